/*
 * Declares the road game's registration function; the registry is only forward-declared.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerRoadComponents(engine::ComponentRegistry& registry);
