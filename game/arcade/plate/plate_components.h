// Registers the plate game's components with their scene fields and button handlers.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerPlateComponents(engine::ComponentRegistry& registry);
