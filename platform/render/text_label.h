// TextLabel: a line (or wrapped lines) of text. On an object with a UIRect it is
// screen text laid out in that rect, `fontSize` in pixels; without one it is
// world-space text centred at the object's position, `fontSize` then being the
// height of a line in world units (letters on the word puzzle's tiles).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextLabel : public Component {
 public:
  float fontSize = 36;
  Color color{1, 1, 1, 1};
  TextAlignment alignment = TextAlignment::Center;
  int sortingOrder = 0;  // world-space text only, as for sprites

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace engine
