/*
 * Declares the registration entry point for the sideways dodger's components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerDodgerComponents(engine::ComponentRegistry& registry);
