// The platform modules the runtime puts together: their component classes, their
// world systems, the store and ad backends, and what the runner asks of the UI
// (where an object is on screen, what a label says, which button runs a handler).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/ad_service.h"
#include "platform/ads/ad_service_factory.h"
#include "platform/core/world.h"
#include "platform/data/registry.h"
#include "platform/store/settings_store.h"

namespace engine {
class AudioBackend;
}

namespace engine::modules {

void registerPlatformComponents(ComponentRegistry& registry);
// Physics, UI and audio (silent when `audio` is null); buttons give the built-in "click"
// at this volume (0..1) as they act.
inline constexpr float kButtonClickVolume = 0.6f;
void installSystems(World& world, std::unique_ptr<AudioBackend> audio);

// The SQLite store in `dataDir`; `warn` gets its problems, one line each, and may be
// called until the store is destroyed.
std::unique_ptr<SettingsStore> openStore(const std::filesystem::path& dataDir,
                                         std::function<void(std::string_view)> warn);
std::unique_ptr<AdService> makeAds(std::string_view mode, std::uint64_t seed, const AdTuning& tuning);
// Wraps a service so every call is reported: "cache L", "cached? L yes|no", "show L".
std::unique_ptr<AdService> recordAds(AdService& inner, std::function<void(const std::string&)> report);

// The screen point (pixels, origin top left) a player taps to hit this object; inside a
// scroll view, the middle of what the view shows of it.
std::optional<Vec2> screenPointOf(const GameObject& o);
// Scrolls the scroll views holding the object so that it shows, as a player would first.
void bringIntoView(GameObject& o);
// The text of a label on the object, if it carries one.
std::optional<std::string> labelText(const GameObject& o);
// The active, interactable button whose click or press runs the named handler.
GameObject* buttonBoundTo(World& world, std::string_view handler);
bool hasSlider(const GameObject& o);
// Sets a slider's value and fires its change handler; false if the object has none.
bool setSlider(GameObject& o, float value);

}  // namespace engine::modules
