#include "game/shared/value_labels.h"

#include "game/shared/panels.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"

namespace game {

namespace {

// The label beside the component, or null with one error line naming the class.
engine::TextLabel* ownLabel(const engine::Component& c, const char* className) {
  auto* label = c.getComponent<engine::TextLabel>();
  if (!label)
    c.world().log().error(c.gameObject().path() + ": " + className +
                          " needs a TextLabel on its object; it shows nothing");
  return label;
}

}  // namespace

void StoredValueLabel::onCreate() { label_ = ownLabel(*this, "StoredValueLabel"); }

void StoredValueLabel::refresh() {
  if (label_) label_->setText(prefix + engine::intText(world().store().getInt(key)) + suffix);
}

void CopiedLabel::onCreate() {
  label_ = ownLabel(*this, "CopiedLabel");
  if (!source) reportUnset(*this, "CopiedLabel.source");
}

void CopiedLabel::refresh() {
  if (label_ && source) label_->setText(prefix + source->text() + suffix);
}

}  // namespace game
