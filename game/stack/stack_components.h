// Registers the tile-stacking game's classes (TheStackver2, GameManagerStack,
// MainMenu, RemoveRubble) with their scene fields and handlers.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerStackComponents(engine::ComponentRegistry& registry);
