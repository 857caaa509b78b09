/*
 * Joins the platform's separate modules into what the runtime needs: it registers component
 * classes under the names scenes use, installs the UI, physics and audio systems in a world, and
 * creates the store and ad services. The remaining functions answer questions about UI objects or
 * act on them, by looking up components on the object or its parents. They keep no state of their
 * own, so each answer reflects the world at the moment of the call.
 */
#include "app/runtime/modules.h"

#include "app/runtime/key_cursor.h"

#include "platform/core/camera.h"
#include "platform/core/follow_camera.h"

#include "platform/ads/ad_service_factory.h"
#include "platform/ads/recording_ad_service.h"
#include "platform/audio/audio_components.h"
#include "platform/audio/audio_system.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics3d/physics3d.h"
#include "platform/render/button.h"
#include "platform/render/render_components.h"
#include "platform/render/screen_point.h"
#include "platform/render/scroll_view.h"
#include "platform/render/slider.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_rect.h"
#include "platform/render/ui_system.h"
#include "platform/store/sqlite_store.h"

namespace engine::modules {

void registerPlatformComponents(ComponentRegistry& registry) {
  registry.add<Camera>("Camera")
      .field("orthographic", &Camera::orthographic)
      .field("orthographicSize", &Camera::orthographicSize, ranges::kViewSize)
      .field("fieldOfView", &Camera::fieldOfView, ranges::kFieldOfView)
      .field("nearClip", &Camera::nearClip, ranges::kClipPlane)
      .field("farClip", &Camera::farClip, ranges::kClipPlane)
      .check("farClip", [](const Camera& c) {
        // Equal planes fail too: near 1 and far 1 gives the message, near 1 and far 2 gives the
        // empty string that means no complaint.
        return c.farClip > c.nearClip ? std::string()
                                      : "must lie beyond nearClip (" + detail::numberText(c.nearClip) + "), got " +
                                            detail::numberText(c.farClip);
      })
      .field("background", &Camera::background)
      .field("depth", &Camera::depth);
  registry.add<FollowCamera>("FollowCamera")
      .field("target", &FollowCamera::target)
      .field("offset", std::function<void(FollowCamera&, const Json&, FieldContext&)>(
                           [](FollowCamera& f, const Json& j, FieldContext& ctx) {
                             Vec3 o;
                             FieldCodec<Vec3>::read(j, o, ctx);
                             // The offset goes through its setter, so it needs this reader instead
                             // of a plain member pointer like the fields around it.
                             f.setOffset(o);
                           }))
      .field("lockX", &FollowCamera::lockX)
      .field("lockY", &FollowCamera::lockY)
      .field("lockZ", &FollowCamera::lockZ);
  registerRenderComponents(registry);
  registerAudioComponents(registry);
  registerPhysics2DComponents(registry);
  registerPhysics3DComponents(registry);
  registerKeyCursor(registry);
}

void installSystems(World& world, std::unique_ptr<AudioBackend> audio) {
  // The UI system has to be in the world before the button sound is set below, because that
  // pointer is used without a null check.
  installUi(world);
  installPhysics2D(world);
  installPhysics3D(world);
  installAudio(world, std::move(audio));
  // Every game's buttons click, through the listener volume like any other sound.
  world.system<UiSystem>()->setButtonSound([&world](const Button&) {
    // The backend is looked up at each click, and a world without one just stays silent. The
    // callback holds the world by reference, so it must not outlive it.
    if (AudioBackend* backend = audioOf(world)) backend->play(AudioClip::named("click"), kButtonClickVolume, false);
  });
}

std::unique_ptr<SettingsStore> openStore(const std::filesystem::path& dataDir,
                                         std::function<void(std::string_view)> warn) {
  return std::make_unique<SqliteStore>(dataDir / SqliteStore::kFileName, std::move(warn));
}

std::unique_ptr<AdService> makeAds(std::string_view mode, std::uint64_t seed, const AdTuning& tuning) { return makeAdService(mode, seed, tuning); }

// The caller keeps ownership of `inner`, which has to outlive the returned wrapper.
std::unique_ptr<AdService> recordAds(AdService& inner, std::function<void(const std::string&)> report) {
  return std::make_unique<RecordingAdService>(inner, [report](const AdEvent& e) { report(toString(e)); });
}

std::optional<Vec2> screenPointOf(const GameObject& o) {
  // The qualifier selects the enclosing namespace's function over this one of the same name.
  auto point = engine::screenPointOf(o);
  auto* rect = o.getComponent<UIRect>();
  auto area = clipAreaOf(o);
  if (!point || !rect || !area) return point;
  Rect r = rect->screenRect();
  // Intersects the object's rect with the clip area. With x 100 and width 200 against a clip at
  // 150 and width 400, the overlap runs from 150 to 300, so the tap lands at x 225 rather than the
  // object's own middle, 200.
  float x0 = std::max(r.x, area->x), y0 = std::max(r.y, area->y);
  float x1 = std::min(r.x + r.w, area->x + area->w), y1 = std::min(r.y + r.h, area->y + area->h);
  if (x1 < x0 || y1 < y0) return point;  // not shown at all: its middle, which hits nothing
  return Vec2{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
}

void bringIntoView(GameObject& o) {
  // Outer views first, so an inner view's place on screen is known when it scrolls.
  std::vector<ScrollView*> views;
  // Starts at the parent, so a scroll view on the object itself is not scrolled. The list comes
  // out innermost first, hence the reverse walk below.
  for (GameObject* p = o.parent(); p; p = p->parent())
    if (auto* v = p->getComponent<ScrollView>(); v && v->isActiveAndEnabled()) views.push_back(v);
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    (*it)->stop();
    (*it)->reveal(o);
  }
}

// A label with empty text yields an empty string, which differs from the nullopt of an object
// without a label.
std::optional<std::string> labelText(const GameObject& o) {
  if (auto* label = o.getComponent<TextLabel>()) return label->text();
  return std::nullopt;
}

GameObject* buttonBoundTo(World& world, std::string_view handler) {
  // If several buttons share the handler, the first one found wins; those not interactable are
  // passed over.
  for (Button* b : world.findComponents<Button>())
    if (b->interactable && (b->onClick.handler == handler || b->onPress.handler == handler))
      return &b->gameObject();
  return nullptr;
}

bool hasSlider(const GameObject& o) { return o.getComponent<Slider>() != nullptr; }

bool setSlider(GameObject& o, float value) {
  auto* s = o.getComponent<Slider>();
  if (!s) return false;
  // The value is handed on as given, with no range check here.
  s->setValue(value);
  return true;
}

}  // namespace engine::modules
