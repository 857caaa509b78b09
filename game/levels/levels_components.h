// Registers the ball catcher's components.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerLevelsComponents(engine::ComponentRegistry& registry);
