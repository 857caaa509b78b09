// Registers the pin shooter's components with their scene fields and button handlers.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerPinsComponents(engine::ComponentRegistry& registry);
