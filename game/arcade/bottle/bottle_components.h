// Registers the bottle game's components with their scene fields and button handlers.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerBottleComponents(engine::ComponentRegistry& registry);
