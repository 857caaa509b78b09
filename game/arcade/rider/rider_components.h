// Registration of the rider's components.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerRiderComponents(engine::ComponentRegistry& registry);
