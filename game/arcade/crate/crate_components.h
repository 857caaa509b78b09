// Registration of the falling-objects dodger's components.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerCrateComponents(engine::ComponentRegistry& registry);
