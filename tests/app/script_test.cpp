#include <gtest/gtest.h>

#include "app/runtime/runtime.h"
#include "app/runtime/script.h"

namespace engine::test {
namespace {

TEST(Script, BadLinesAreReportedAndSkipped) {
  std::vector<std::string> errors;
  Script s = Script::parse(
      "# a comment\n"
      "\n"
      "0.5 tap 10 20\n"
      "soon tap 1 2\n"
      "1 fly away\n"
      "2 tap 10\n"
      "f-3 up\n"
      "f10 quit\n",
      errors);
  ASSERT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("script line 4: \"soon\" is not a time"), std::string::npos);
  EXPECT_NE(errors[1].find("script line 5: unknown command \"fly\""), std::string::npos);
  EXPECT_NE(errors[2].find("script line 6: \"tap\" takes 2 argument(s)"), std::string::npos);
  EXPECT_NE(errors[3].find("script line 7"), std::string::npos);
  EXPECT_FALSE(s.finished());
}

TEST(Script, CommandsRunWhenDueAndQuitEndsTheRun) {
  RuntimeOptions o;
  o.assets = MINIGAMES_SOURCE_DIR;
  o.build = "hub";
  Runtime rt(o, {});
  std::vector<std::string> errors;
  Script s = Script::parse("0.1 down 100 200\nf3 move 300 400\n0.05 click Nobody\nf20 quit\n", errors);
  ASSERT_TRUE(errors.empty());
  long f = 1;
  for (; f < 100; ++f) {
    if (!s.runDue(rt, f, (f - 1) / 60.0)) break;
    rt.frame();
    if (f == 3) {
      EXPECT_EQ(rt.world().input().pointerPosition(), (Vec2{300, 400}));
    }
    if (f == 7) {
      EXPECT_TRUE(rt.world().input().pointerHeld());
      EXPECT_EQ(rt.world().input().pointerPosition(), (Vec2{100, 200}));
    }
  }
  EXPECT_EQ(f, 20);
  bool reported = false;
  for (auto& e : rt.events())
    reported |= e.kind == "error" && e.text.find("script line 3: click: no active object named \"Nobody\"") == 0;
  EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace engine::test
