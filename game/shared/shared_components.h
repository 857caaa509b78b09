// Registers the ad placement managers, InitializePlaymakerAds and the shared effects
// (Shatter, OutOfPlayRemover).
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerSharedComponents(engine::ComponentRegistry& registry);
