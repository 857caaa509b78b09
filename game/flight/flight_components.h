// Registers both variants of the flight game with their scene fields and button handlers.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerFlightComponents(engine::ComponentRegistry& registry);
