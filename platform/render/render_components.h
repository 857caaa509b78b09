// Scene registration of the drawing and UI component classes:
// UIRect, UIImage, TextLabel, Button, Slider, SpriteRenderer, MeshRenderer.
#pragma once

namespace engine {

class ComponentRegistry;

void registerRenderComponents(ComponentRegistry& registry);

}  // namespace engine
