// What the page's script (app/web/page/) and the run tell each other.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The page's parameters: ?build=NAME&seed=N&ads=MODE&script=URL&at=S&frames=N&width=W
// &store=page (the script's text is fetched by the page before the run starts).
struct PageOptions {
  std::string build;
  std::uint64_t seed = 1;
  std::string ads = "house";
  std::string script;
  double screenshotAt = -1;  // scripted: seconds in for the screenshot; negative: none
  long frames = -1;          // scripted: the run's last frame; negative: a second after the script
  int screenshotWidth = 0;
  bool scriptOnPageStore = false;  // store=page: a script plays on the page's own progress
};

PageOptions readPageOptions();
// A run event (as the headless runner prints it), for the page's Back and its tests.
void pageEvent(const std::string& kind, const std::string& text);
// The page cannot go on: said on the page in plain words.
void pageFailed(const std::string& words);
void pageRunEnded(int code);
// The scripted screenshot is in the in-memory file `path` ("" when it failed).
void pageScreenshotReady(const std::string& path);
// Milliseconds the frame's own work took.
void pageFrameDone(double ms);

}  // namespace engine
