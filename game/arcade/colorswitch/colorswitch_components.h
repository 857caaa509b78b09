// Registration of the colour-switch jumper's components.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerColorSwitchComponents(engine::ComponentRegistry& registry);
