// Registers the turret shooter's components with their scene fields and button handlers.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerTurretComponents(engine::ComponentRegistry& registry);
