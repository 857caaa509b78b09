/*
 * Checks the timed command scripts that drive a runtime, from parsing to execution. Script::parse
 * reports malformed lines and keeps the others; runDue, called before each frame with its number
 * and time, then runs what has fallen due. Faults in a line's time, command word or quoting show
 * up in the parse errors, while number arguments and object names are judged when the command runs
 * and become "error" events of the runtime.
 */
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

// A time or frame that is not a finite number would never fall due, and the run, waiting
// for the script to finish, would never end; a pointer at NaN is nowhere on screen.
TEST(Script, NumbersMustBeFinite) {
  std::vector<std::string> errors;
  Script s = Script::parse(
      "nan tap 1 1\ninf quit\nfinf up\nf1e300 up\n1e999 up\nf2 tap nan 5\nf3 move 1 inf\n", errors);
  ASSERT_EQ(errors.size(), 5u) << ::testing::PrintToString(errors);
  for (int line = 1; line <= 5; ++line)
    EXPECT_NE(errors[line - 1].find("script line " + std::to_string(line) + ": "),
              std::string::npos)
        << errors[line - 1];

  RuntimeOptions o;
  o.assets = MINIGAMES_SOURCE_DIR;
  o.build = "hub";
  Runtime rt(o, {});
  for (long f = 1; f <= 4; ++f) {
    s.runDue(rt, f, (f - 1) / 60.0);
    rt.frame();
  }
  // A command that fails still counts as done; otherwise a run waiting for the script would not
  // end.
  EXPECT_TRUE(s.finished());
  std::vector<std::string> reported;
  for (auto& e : rt.events())
    if (e.kind == "error") reported.push_back(e.text);
  EXPECT_EQ(reported, (std::vector<std::string>{"script line 6: tap: \"nan\" is not a number",
                                                "script line 7: move: \"inf\" is not a number"}));
  EXPECT_FALSE(rt.world().input().pointerHeld());
}

// Names with blanks are common ("Main Camera"); quotes keep them one word (the command
// line test clicks one in the real hub).
TEST(Script, QuotedWordsHoldBlanksAndNumbersStayInFloatRange) {
  std::vector<std::string> errors;
  // 1e300 fits a double but not a float, so the tap parses and is refused only at frame 2.
  Script s = Script::parse("f1 press \"Fire 1\"\nf2 click \"Main\nf2 tap 1e300 5\n  # indented comment\n", errors);
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors[0], "script line 2: a quote is not closed");

  RuntimeOptions o;
  o.assets = MINIGAMES_SOURCE_DIR;
  o.build = "hub";
  Runtime rt(o, {});
  for (long f = 1; f <= 3; ++f) {
    s.runDue(rt, f, (f - 1) / 60.0);
    rt.frame();
  }
  // The button was pressed in frame 1 and still reads as down after frame 3: press holds it.
  EXPECT_TRUE(rt.world().input().button("Fire 1"));
  std::vector<std::string> reported;
  for (auto& e : rt.events())
    if (e.kind == "error") reported.push_back(e.text);
  EXPECT_EQ(reported, (std::vector<std::string>{"script line 3: tap: \"1e300\" is beyond the float range"}));
}

TEST(Script, CommandsRunWhenDueAndQuitEndsTheRun) {
  RuntimeOptions o;
  o.assets = MINIGAMES_SOURCE_DIR;
  o.build = "hub";
  Runtime rt(o, {});
  std::vector<std::string> errors;
  // The lines are deliberately out of time order. At 60 frames a second they fall due at frames 7,
  // 3, 4 and 20, so "down" comes after "move".
  Script s = Script::parse("0.1 down 100 200\nf3 move 300 400\n0.05 click Nobody\nf20 quit\n", errors);
  ASSERT_TRUE(errors.empty());
  long f = 1;
  for (; f < 100; ++f) {
    // On quit runDue returns false before the frame is run, so the loop leaves with f at 20.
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
  // Matching at position 0 requires the message to begin with the script line. The failed click
  // did not stop the script, which went on to its quit.
  for (auto& e : rt.events())
    reported |= e.kind == "error" && e.text.find("script line 3: click: no active object named \"Nobody\"") == 0;
  EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace engine::test
