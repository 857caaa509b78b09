/*
 * Fetches a value on each refresh and writes it into the label found at creation. Subclasses
 * supply only value(); when it returns false, the label keeps its previous text.
 */
#include "game/shared/value_labels.h"

#include "game/shared/panels.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"

namespace game {

void ValueLabel::onCreate() {
  label_ = getComponent<engine::TextLabel>();
  if (!label_)
    world().log().error(gameObject().path() + ": " + className() +
                        " needs a TextLabel on its object; it shows nothing");
}

void ValueLabel::refresh() {
  std::string shown;
  if (label_ && value(shown)) label_->setText(prefix + shown + suffix);
}

bool StoredValueLabel::value(std::string& out) const {
  out = engine::intText(world().store().getInt(key));
  return true;
}

void CopiedLabel::onCreate() {
  // The base call finds the label that refresh() writes to; without it nothing would show.
  ValueLabel::onCreate();
  if (!source) reportUnset(*this, "CopiedLabel.source");
}

bool CopiedLabel::value(std::string& out) const {
  if (!source) return false;
  out = source->text();
  return true;
}

}  // namespace game
