// Registers the flip runner's components with their scene fields and button handlers.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerFlipComponents(engine::ComponentRegistry& registry);
