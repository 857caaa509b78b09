// SoundCue: plays a clip when something happens to its object, so a game gets its hit
// and score sounds from scene data alone, without a line of game code:
//
//   {"type": "SoundCue", "clip": "hit", "on": "contact", "tag": "Enemy"}
//
// on: "contact" (a 2D or 3D collision or trigger begins), "collision" or "trigger" (only
// that kind), "press" (its object's button is clicked, or a finger goes down on its
// collider). tag: only contacts whose other side carries it (the other collider's object
// or its body's object); empty, any. A contact sounds at most once per `minInterval` real
// seconds, so a body that rests on another and keeps touching it again stays quiet; every
// press sounds.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

class SoundCue : public engine::Component {
 public:
  enum class On { Contact, Collision, Trigger, Press };
  engine::AudioClip clip;
  On on = On::Contact;
  std::string tag;
  float volume = 1;          // 0..1, under the listener volume
  float minInterval = 0.05f;  // real seconds between two contact sounds

  // Plays asked of this cue so far.
  int plays() const { return plays_; }

  void onCreate() override;
  void onPress() override;
  void onCollisionEnter2D(const engine::Contact2D& c) override;
  void onTriggerEnter2D(const engine::Contact2D& c) override;
  void onCollisionEnter(const engine::Contact3D& c) override;
  void onTriggerEnter(const engine::Contact3D& c) override;

 private:
  void contact(bool trigger, const engine::GameObject* other, const engine::GameObject* otherBody);
  void play();
  double lastContact_ = 0;
  int contacts_ = 0;  // contacts that sounded
  int plays_ = 0;
};

void registerSoundCue(engine::ComponentRegistry& registry);

}  // namespace game
