// Registers the ad placement managers and InitializePlaymakerAds with their handlers.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerSharedComponents(engine::ComponentRegistry& registry);
