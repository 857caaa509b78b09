// Coins: a coin on the road. When the car (tagged "Player") enters its trigger it adds
// one to this game's coins and to the stored total, and is destroyed.
#pragma once

#include "platform/core/component.h"
#include "platform/core/contacts.h"
#include "platform/core/object_template.h"

namespace game {

class Coins : public engine::Component {
 public:
  engine::TemplateRef CoinsEffect;  // nothing spawns it

  void onTriggerEnter2D(const engine::Contact2D& contact) override;

 private:
  bool taken_ = false;
};

}  // namespace game
