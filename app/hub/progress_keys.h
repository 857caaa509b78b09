// The store keys that hold each game's progress, as the games write them, for the
// settings' reset: a game's reset deletes exactly these. Some keys are shared ("HighScore"
// by the road, both flight builds and the ball game; the flight builds' tutorial keys):
// resetting one of those games resets them for the others too, which the screen says.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The keys of a build's progress (its `best.BUILD` record at least).
std::vector<std::string> progressKeys(std::string_view build);
// The other builds among `builds` whose progress holds one of `build`'s keys.
std::vector<std::string> buildsSharingKeys(std::string_view build, const std::vector<std::string>& builds);

}  // namespace engine
