// Registers the chaser dodger's components with their scene fields and button handlers.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerChaserComponents(engine::ComponentRegistry& registry);
