// Scene registration of the audio component classes: AudioSource.
#pragma once

namespace engine {

class ComponentRegistry;

void registerAudioComponents(ComponentRegistry& registry);

}  // namespace engine
