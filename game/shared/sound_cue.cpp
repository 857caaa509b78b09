/*
 * Plays one clip in answer to either presses or physics contacts. A press reaches play() through
 * the button's listener or through onPress, while the four contact callbacks all pass through
 * contact(), which filters by kind, tag and elapsed time first. Only contacts are rate-limited,
 * using lastContact_ and contacts_.
 */
#include "game/shared/sound_cue.h"

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/data/registry.h"
#include "platform/render/button.h"

namespace game {

using engine::ComponentRef;

void SoundCue::onCreate() {
  // `on` is read once here, so a cue switched to Press later gets no button listener.
  if (on != On::Press) return;
  if (auto* button = getComponent<engine::Button>()) {
    // A click often hides the button's own panel: the cue still sounds for it.
    button->addListener([cue = ComponentRef<SoundCue>(this)] {
      if (SoundCue* c = cue.get(); c && c->enabled()) c->play();
    });
  }
}

void SoundCue::onPress() {
  // With a Button the listener already plays the cue; without this test one click could sound
  // twice.
  if (on == On::Press && !getComponent<engine::Button>()) play();
}

void SoundCue::onCollisionEnter2D(const engine::Contact2D& c) { contact(false, c.other, c.otherBody); }
void SoundCue::onTriggerEnter2D(const engine::Contact2D& c) { contact(true, c.other, c.otherBody); }
void SoundCue::onCollisionEnter(const engine::Contact3D& c) { contact(false, c.other, nullptr); }
void SoundCue::onTriggerEnter(const engine::Contact3D& c) { contact(true, c.other, nullptr); }

void SoundCue::contact(bool trigger, const engine::GameObject* other, const engine::GameObject* otherBody) {
  // Contact passes both kinds; Collision drops triggers, and Trigger drops collisions.
  if (on == On::Press || (on == On::Collision && trigger) || (on == On::Trigger && !trigger)) return;
  bool tagged = tag.empty() || (other && other->tag() == tag) || (otherBody && otherBody->tag() == tag);
  if (!tagged) return;
  double now = world().time().unscaledTime();
  // lastContact_ starts at 0, so contacts_ lets the first contact through at any time. A dropped
  // contact does not restart the wait: with 0.05, contacts at 1.00, 1.03 and 1.06 sound at 1.00
  // and 1.06.
  if (contacts_ > 0 && now - lastContact_ < minInterval) return;
  lastContact_ = now;
  ++contacts_;
  play();
}

void SoundCue::play() {
  // Counted before the backend is looked up, so plays() rises even when there is no audio.
  ++plays_;
  if (engine::AudioBackend* audio = engine::audioOf(world()))
    audio->play(clip, engine::clamp01(volume), false);
}

void registerSoundCue(engine::ComponentRegistry& r) {
  r.add<SoundCue>("SoundCue")
      .field("clip", &SoundCue::clip)
      .check("clip", [](const SoundCue& c) { return c.clip.empty() ? std::string("must name a clip") : ""; })
      .enumField("on", &SoundCue::on,
                 {{"contact", SoundCue::On::Contact},
                  {"collision", SoundCue::On::Collision},
                  {"trigger", SoundCue::On::Trigger},
                  {"press", SoundCue::On::Press}})
      .field("tag", std::function<void(SoundCue&, const engine::Json&, engine::FieldContext&)>(
                        [](SoundCue& c, const engine::Json& j, engine::FieldContext& ctx) {
                          engine::FieldCodec<std::string>::read(j, c.tag, ctx);
                          // An empty tag accepts every contact, so there is no tag to report.
                          if (!c.tag.empty()) ctx.testsTag(c.tag);
                        }))
      .copies([](const SoundCue& from, SoundCue& to, const engine::CopyContext&) { to.tag = from.tag; })
      .field("volume", &SoundCue::volume, engine::ranges::kVolume)
      .field("minInterval", &SoundCue::minInterval, engine::ranges::kInterval);
}

}  // namespace game
