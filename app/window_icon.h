// The collection's icon for the window (packaging/minigames-64.png, compiled in so the
// window shows it wherever the program runs from).
#pragma once

#include <string>

namespace engine {

const std::string& windowIconPng();

}  // namespace engine
