// Registers the word puzzle's components (CreateWords, GameManagerX, LevelManagerL)
// with their scene fields and handlers.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerWordsComponents(engine::ComponentRegistry& registry);
