/*
 * Carries data between C++ and the page's Module object. readPageOptions pulls text parameters
 * through param and turns them into options; the other public functions push events, results and
 * timings to hooks on the page. A hook the page did not define is skipped, so the run goes on
 * without it.
 */
#include "app/web/page_link.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {

namespace {

// Returns 0 for a missing parameter, else a malloc'd UTF-8 copy that the caller must free; the
// extra byte holds the terminator.
EM_JS(char*, pageParam, (const char* name), {
  var v = Module.minigamesParams ? Module.minigamesParams[UTF8ToString(name)] : undefined;
  return v === undefined || v === null ? 0 : (function (s) { var n = lengthBytesUTF8(s) + 1; var p = _malloc(n); stringToUTF8(s, p, n); return p; })(String(v));
});
EM_JS(void, pageEventJs, (const char* kind, const char* text), {
  if (Module.minigamesEvent) Module.minigamesEvent(UTF8ToString(kind), UTF8ToString(text));
});
EM_JS(void, pageFailedJs, (const char* words), {
  if (Module.minigamesFailed) Module.minigamesFailed(UTF8ToString(words));
});
EM_JS(void, pageRunEndedJs, (int code), {
  if (Module.minigamesEnded) Module.minigamesEnded(code);
});
EM_JS(void, pageScreenshotJs, (const char* path), {
  if (Module.minigamesScreenshot) Module.minigamesScreenshot(UTF8ToString(path));
});
EM_JS(void, pageFrameDoneJs, (double ms), {
  if (Module.minigamesFrameDone) Module.minigamesFrameDone(ms);
});

// A missing parameter leaves `out` untouched, which is how the defaults in PageOptions survive.
bool param(const char* name, std::string& out) {
  char* v = pageParam(name);
  if (!v) return false;
  out = v;
  std::free(v);
  return true;
}

}  // namespace

PageOptions readPageOptions() {
  PageOptions o;
  std::string text;
  param("build", o.build);
  if (param("seed", text)) o.seed = std::strtoull(text.c_str(), nullptr, 10);
  param("ads", o.ads);
  if (o.ads != "none" && o.ads != "instant" && o.ads != "house") o.ads = "house";
  param("scriptText", o.script);
  if (param("at", text)) o.screenshotAt = std::strtod(text.c_str(), nullptr);
  if (param("frames", text)) o.frames = std::strtol(text.c_str(), nullptr, 10);
  if (param("width", text)) o.screenshotWidth = std::atoi(text.c_str());
  // `text` may still hold an earlier parameter, so param's result must be tested before the
  // comparison.
  o.scriptOnPageStore = param("store", text) && text == "page";
  // A width outside 0 to 720 falls back to the default 0: 1080 becomes 0.
  if (o.screenshotWidth < 0 || o.screenshotWidth > 720) o.screenshotWidth = 0;
  return o;
}

void pageEvent(const std::string& kind, const std::string& text) { pageEventJs(kind.c_str(), text.c_str()); }
void pageFailed(const std::string& words) { pageFailedJs(words.c_str()); }
void pageRunEnded(int code) { pageRunEndedJs(code); }
void pageScreenshotReady(const std::string& path) { pageScreenshotJs(path.c_str()); }
void pageFrameDone(double ms) { pageFrameDoneJs(ms); }

}  // namespace engine
