// Scripted input for headless runs, one command a line:
//   AT COMMAND ARGS
// AT is seconds of unscaled time ("1.5") or a frame ("f90"); a command runs just before
// the first frame that starts at or after it. Commands:
//   tap X Y | down X Y [F] | move X Y [F] | up [F [X Y]]
//                                               screen pixels, origin top left; F is a
//                                               finger (default 0, the one taps use); up
//                                               lifts where the finger is, or at X Y
//   wheel X Y N                                 turn the mouse wheel N notches at X Y
//                                               (+ away from the user: scrolls up)
//   click NAME | click @HANDLER                 tap an object / control, or a button by handler
//   hold NAME | hold @HANDLER | let NAME        keep a finger of its own down on it, lift it
//   press BUTTON | release BUTTON               virtual buttons ("Fire1", "Jump")
//   key KEY | keyup KEY                         a key down, up: Space, Enter, Left, Right,
//                                               Up, Down, P (the buttons they press:
//                                               input_state.h); Escape is `back`
//   slide NAME VALUE                            set a slider and fire its change handler
//   back                                        Escape: closes an ad, else to the hub;
//                                               in the hub it ends the run
//   pause                                       pause the game, as losing the window's
//                                               focus does (P is `press Pause`)
//   quit                                        end the run
// A word in double quotes may hold blanks: click "Main Camera". Blank lines and lines
// starting with '#' are ignored (a recording's header among them: see recording.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Runtime;

struct ScriptCommand {
  int line = 0;
  bool atFrame = false;  // `at` is a frame number, else seconds
  double at = 0;
  std::string verb;
  std::vector<std::string> args;
};

class Script {
 public:
  // Parses a script; lines that cannot be read are reported in `errors` and skipped.
  static Script parse(const std::string& text, std::vector<std::string>& errors);

  // Runs the commands due before frame `frame` (1-based) that starts at unscaled time `t`.
  // Commands that cannot be done are reported through the runtime as "error" events.
  // Returns false once a `quit` ran.
  bool runDue(Runtime& runtime, long frame, double t);
  bool finished() const { return next_ >= commands_.size(); }

 private:
  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
};

}  // namespace engine
