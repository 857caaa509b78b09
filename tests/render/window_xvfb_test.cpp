// The real window under an X server (Xvfb in CI): a click made through the X server
// with xdotool reaches a button's handler, and keys reach the game and the caller.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/render/button.h"
#include "platform/render/sdl_window.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"
#include "platform/render/ui_system.h"

namespace engine::test {
namespace {

class JumpWatcher : public Component {
 public:
  int jumps = 0;
  void onUpdate() override {
    if (world().input().buttonDown("Jump")) ++jumps;
  }
};

bool haveXdotool() { return std::system("command -v xdotool > /dev/null 2>&1") == 0; }

// Runs frames until `done` holds or about five seconds pass; true if it held.
template <class F>
bool runUntil(World& w, Window& win, F done, Window::Events* events = nullptr) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < until) {
    Window::Events e = win.pollEvents(w);
    if (events) {
      events->back |= e.back;
      events->quit |= e.quit;
    }
    w.runFrame(1.0f / 60, false);
    win.present(w);
    if (done()) return true;
  }
  return false;
}

TEST(WindowUnderX, AClickThroughTheXServerPressesTheButton) {
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP()
        << "no X display: this test runs under xvfb-run (package xvfb), which was not found";
  ASSERT_TRUE(haveXdotool()) << "xdotool is needed to drive the X server (package xdotool)";

  World w;
  installUi(w);
  GameObject* cam = w.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setPosition({0, 0, -10});
  cam->addComponent<Camera>();
  GameObject* b = w.createObject("Play");
  auto* r = b->addComponent<UIRect>();
  r->position = {0, 300};  // centred, 300 px below the middle: (360, 940)
  r->size = {300, 120};
  b->addComponent<UIImage>();
  int clicks = 0;
  b->addComponent<Button>()->addListener([&] { ++clicks; });
  auto* watcher = cam->addComponent<JumpWatcher>();

  Window win(w.log());
  std::string title = "render-window-test-" + std::to_string(::getpid());
  ASSERT_TRUE(win.open(false, title));
  ASSERT_TRUE(runUntil(w, win, [&, n = 0]() mutable { return ++n >= 10; }));

  Vec2 at = win.logicalToWindow({360, 940});
  std::string click = "xdotool search --sync --name '" + title + "' mousemove --sync --window %1 " +
                      std::to_string(static_cast<int>(at.x)) + " " +
                      std::to_string(static_cast<int>(at.y)) + " click 1";
  ASSERT_EQ(std::system(click.c_str()), 0) << click;
  EXPECT_TRUE(runUntil(w, win, [&] { return clicks > 0; })) << "the click did not reach the button";
  EXPECT_EQ(clicks, 1);

  // A click beside the button is a pointer press for the game, not a click.
  Vec2 beside = win.logicalToWindow({100, 200});
  std::string miss = "xdotool search --sync --name '" + title + "' mousemove --sync --window %1 " +
                     std::to_string(static_cast<int>(beside.x)) + " " +
                     std::to_string(static_cast<int>(beside.y)) + " click 1";
  ASSERT_EQ(std::system(miss.c_str()), 0);
  runUntil(w, win, [&, n = 0]() mutable { return ++n >= 20; });
  EXPECT_EQ(clicks, 1);

  std::string keys = "xdotool search --sync --name '" + title +
                     "' windowfocus --sync %1 key --clearmodifiers space Escape";
  ASSERT_EQ(std::system(keys.c_str()), 0);
  Window::Events events;
  EXPECT_TRUE(runUntil(
      w, win, [&] { return watcher->jumps > 0 && events.back; }, &events))
      << "space gave " << watcher->jumps << " jumps; Escape "
      << (events.back ? "came" : "did not come") << " back";
}

}  // namespace
}  // namespace engine::test
