// Registers the ad placement managers, InitializePlaymakerAds and the shared effects.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerSharedComponents(engine::ComponentRegistry& registry);
