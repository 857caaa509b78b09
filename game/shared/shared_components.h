// Registers the ad placement managers, InitializePlaymakerAds and the shared effects
// (Shatter, OutOfPlayRemover), the value labels and the score record.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerSharedComponents(engine::ComponentRegistry& registry);
