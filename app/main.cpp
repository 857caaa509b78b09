// minigames: the one executable of the collection.
//
//   minigames                         the hub: every game by its title
//   minigames --build NAME [--scene SCENE] [--fullscreen]
//   minigames --build NAME --headless [--frames N | --seconds S] [--script FILE] [--stats] ...
//   minigames validate
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "app/asset_location.h"
#include "app/games.h"
#include "app/headless_run.h"
#include "app/help_format.h"
#include "app/runtime/recording.h"
#include "platform/data/build_files.h"
#include "platform/data/file_asset_source.h"
#ifdef MINIGAMES_WINDOW_PROGRAM
#include <unistd.h>

#include <cerrno>
#include <cstring>
#else
#include "app/window_run.h"
#endif

namespace {

#ifdef MINIGAMES_WINDOW_PROGRAM
// This program carries no SDL; a run that needs it goes on in the program beside it that
// has everything, with the same arguments (and the same process).
int continueWithWindowProgram(char** argv) {
  std::filesystem::path full = engine::programFile(argv[0]).parent_path() / MINIGAMES_WINDOW_PROGRAM;
  ::execv(full.c_str(), argv);
  // execv returns only when it fails. On success the other program has taken over this process and
  // reads the arguments afresh.
  std::cerr << "cannot start " << full.string() << " (windows and screenshots need it): "
            << std::strerror(errno) << "\n";
  return 1;
}
#endif

// Seconds on the command line: "nan" or "inf" would never end a run or take a screenshot.
const CLI::Validator kSeconds(
    [](std::string& text) -> std::string {
      char* end = nullptr;
      double d = std::strtod(text.c_str(), &end);
      // end must reach the end of the text, so 5s is refused. Empty text needs its own test, since
      // there end equals the start and the value 0 would pass. 1e999 overflows to infinity, which
      // isfinite refuses.
      if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(d) || d < 0)
        return "must be a finite number of seconds, 0 or more, not \"" + text + "\"";
      // An empty string tells CLI11 the value is good; any other text is the error it prints.
      return {};
    },
    "SECONDS");

// A share from 0 to 1; "nan" would pass a plain range check.
const CLI::Validator kFraction(
    [](std::string& text) -> std::string {
      char* end = nullptr;
      double d = std::strtod(text.c_str(), &end);
      // Comparisons with nan are false, so neither bound would stop it; isfinite does. Both ends
      // belong to the range: 0 and 1 pass.
      if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(d) || d < 0 || d > 1)
        return "must be a number from 0 to 1, not \"" + text + "\"";
      return {};
    },
    "0..1");

// Whole numbers written plainly, up to `max`: a sign would be wrapped around into a huge
// unsigned value, and a number past the type's range would be cut to its largest.
CLI::Validator wholeNumber(unsigned long long max) {
  return CLI::Validator(
      [max](std::string& text) -> std::string {
        // Only digits pass, so -1, +5, 0x10 and text with blanks are refused before strtoull could
        // read them its own way.
        bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
        // refuse a good number.
        errno = 0;
        unsigned long long n = digits ? std::strtoull(text.c_str(), nullptr, 10) : 0;
        // The ERANGE test matters where max is the type's largest value: 18446744073709551616
        // comes back as 18446744073709551615, which is not above max.
        if (!digits || errno == ERANGE || n > max)
          return "must be a whole number from 0 to " + std::to_string(max) + ", not \"" + text + "\"";
        return {};
      },
      "N");
}

}  // namespace

// Reads the command line into opt, settles where assets are read from, then goes one of three
// ways: validate the builds, run headless or open a window. The order matters: options are parsed
// before missing assets are reported, so --help works without any, and a recording's header is
// applied before the default build is chosen. Apart from the parser's own exit codes, 1 here means
// something is missing or faulty, such as the assets, and 2 means options that do not go together
// or a recording header that cannot be read.
int main(int argc, char** argv) {
  CLI::App app{
      "minigames: a collection of casual portrait games (720 x 1280).\n"
      "With no options it opens the hub, a window listing every game; a tap opens that game,\n"
      "Escape (the phone's back button) closes an interstitial, else returns to the hub; a\n"
      "game's own Exit returns to the hub too, and quits only a game started with --build.",
      MINIGAMES_PROGRAM_NAME};
  // Set before the validate subcommand is added, because a subcommand takes over its parent's
  // formatter when it is made.
  engine::useHelpFormat(app);
  app.set_help_flag("-h,--help", "Print this help and exit");
  app.set_version_flag("--version", MINIGAMES_PROGRAM_NAME " " MINIGAMES_VERSION,
                       "Print the program's name and version and exit");

  // The options below are bound to opt and assets by reference: parse writes into them, so both
  // must stay alive while app is used.
  engine::RunOptions opt;
  std::string assets;
  // Looked up before parsing but judged after it: finding nothing is a failure only when no
  // --assets is given.
  const engine::AssetLocation own = engine::findProgramAssets(argv[0]);
  // No folder of this machine in the help: the manual page is made from it.
  const std::string assetsHelp =
      "A folder of your own holding builds/ and scenes/, to run your own scenes; files it lacks\n"
      "are read from the program's assets. Default: the program's assets, found from where the\n"
      "program is: installed, share/minigames beside its folder; in its build tree, the source\n"
      "tree. validate names the folder it read";
  app.add_option("--build", opt.build, "Open this build profile (builds/NAME.json) instead of the hub")
      ->type_name("NAME");
  app.add_option("--scene", opt.scene, "Open this scene of the build instead of its first scene")
      ->type_name("SCENE");
  app.add_flag("--headless", opt.headless,
               "Run without a window at a fixed 1/60 s frame; prints events to stdout, one a line:\n"
               "FRAME<TAB>KIND<TAB>TEXT with KIND log (engine log lines, as logged), error (its\n"
               "warnings and errors, and script commands that cannot be done), ad\n"
               "(cache LOCATION | cached? LOCATION yes|no | show LOCATION), scene (NAME INDEX) and, with\n"
               "--stats, stats at the end.\n"
               "Without --build it runs the hub. Without --frames or --seconds it ends 10 s in, or\n"
               "with a script 1 s after its last command");
  app.add_option("--frames", opt.frames,
                 "Headless: end the run after N frames (0: at once, on the scene as loaded)")
      ->check(wholeNumber(1000000000000000ull));
  // With --frames as well, runHeadless ends at the sooner of the two: --frames 100 --seconds 1
  // runs 60 frames.
  app.add_option("--seconds", opt.seconds, "Headless: end the run after S seconds (S x 60 frames)")
      ->check(kSeconds);
  app.add_option("--seed", opt.seed, "Seed of the random source (default 1); same seed and script, same run")
      ->check(wholeNumber(std::numeric_limits<std::uint64_t>::max()));
  // With a recording that carries a store, a folder given here is changed to match it: runHeadless
  // deletes the keys the recording lacks and sets the others.
  app.add_option("--data-dir", opt.dataDir,
                 "Folder of the settings store (settings.db); default: the per-user data folder")
      ->type_name("DIR");
  app.add_option("--assets", assets, assetsHelp)->type_name("DIR");
  app.add_option("--ads", opt.ads, "Interstitial ads: none (never fills), instant (fills at once, every ask), house (default:\n"
                 "offline house ads, paced as a real network)")
      ->check(CLI::IsMember({"none", "instant", "house"}));
  // These callbacks run only for an option on the command line, so a setting left out keeps its
  // starting value and may still be filled from a recording's header.
  app.add_option_function<float>(
         "--ad-delay", [&opt](float v) { opt.adTuning.fetchSeconds = v; },
         "House ads: real seconds from a cache request to a ready ad (default 1.5)")
      ->check(kSeconds);
  app.add_option_function<float>(
         "--ad-fill", [&opt](float v) { opt.adTuning.fillRate = v; },
         "House ads: chance from 0 to 1 that a request brings an ad (default 1)")
      ->check(kFraction);
  app.add_option_function<float>(
         "--ad-interval", [&opt](float v) { opt.adTuning.minIntervalSeconds = v; },
         "House ads: least real seconds between two interstitials (default 30). A shown ad\n"
         "covers the screen half a second after the game asks for it, and its location stays\n"
         "empty until the game's next cache request. instant and none ignore these three")
      ->check(kSeconds);
  app.add_option("--script", opt.script,
                 "Headless: scripted input, lines 'AT COMMAND ARGS', AT in seconds or fN for frame N;\n"
                 "commands: tap X Y, down X Y [F], move X Y [F], up [F [X Y]], click NAME, click @HANDLER,\n"
                 "hold NAME, hold @HANDLER, let NAME, press BUTTON, release BUTTON, slide NAME VALUE,\n"
                 "wheel X Y N (the mouse wheel N notches, + scrolls up),\n"
                 "back (Escape: closes an interstitial, else returns to the hub, in the hub ends the\n"
                 "run), quit (screen pixels, origin top left); a NAME with blanks goes in double quotes:\n"
                 "click \"Main Camera\". F is a finger, 0 (the default, the one taps use), 1, 2, ...:\n"
                 "several fingers down at once hold several controls. hold puts a finger of its own\n"
                 "on a control and keeps it there until let lifts it. click first scrolls a control\n"
                 "inside a scrolling list into view, as a player would.\n"
                 "While an interstitial is shown it takes every tap; its close control is at 660 70")
      ->type_name("FILE");
  app.add_option("--record", opt.record,
                 "Window: write the session to FILE as a headless script, each input at the game frame\n"
                 "that took it in, in game pixels (down X Y F, move X Y F, up F X Y, wheel X Y N,\n"
                 "press/release BUTTON, back, quit), after a header of '#! NAME VALUE' lines: version,\n"
                 "build, scene, seed, ads and their settings, and the store's contents at the start.\n"
                 "--headless --script FILE replays it from that header to the same end (options given\n"
                 "on the command line win; the store is replayed in memory unless --data-dir is given).\n"
                 "F9 in the window saves a bug report (the recording so far, a screenshot, the store,\n"
                 "the version) into the data folder's reports/ and says where")
      ->type_name("FILE");
  // In a headless run the store lines come after the object and stats lines.
  app.add_flag("--dump-store", opt.dumpStore, "At exit print 'store' lines KEY=VALUE sorted by key (window: on stdout)");
  app.add_flag("--dump-scene", opt.dumpScene,
               "At exit print an 'object' line per active object: PATH, TAB, world position X Y Z,\n"
               "and for a text label TAB and its text (window: on stdout)");
  app.add_option("--screenshot", opt.screenshot,
                 "Write a PNG of the screen to FILE at --at (headless too); a window keeps running after it")
      ->type_name("FILE");
  // In a headless run 1 becomes frame 60, 0 takes the picture before the first frame, and a run
  // that ends earlier takes it at its end.
  app.add_option("--at", opt.screenshotAt, "Seconds into the run for --screenshot (default 1)")->check(kSeconds);
  app.add_option("--screenshot-width", opt.screenshotWidth,
                 "Scale the --screenshot down to this many pixels across, keeping the screen's shape\n"
                 "(240 gives 240 x 427; default: the full 720 x 1280)")
      ->check(CLI::Range(1, 720));
  app.add_flag("--fullscreen", opt.fullscreen, "Open the window full screen");
  app.add_flag("--stats", opt.stats,
               "At exit print what the run cost: frames run, mean, 99th percentile and worst frame\n"
               "time, live objects and bodies, peak memory, time from start to the first frame;\n"
               "headless as 'stats' lines, in a window on stderr with the presented frames a second\n"
               "and the share of a core used (F3 in the window prints them at any time)");

  auto* validate = app.add_subcommand("validate", "Check every build profile and the scene files they list; exit 0 when all are sound");
  // Writes the same variable as the --assets above, so the option works before or after the word
  // validate.
  validate->add_option("--assets", assets, "The asset folder to check (default: the program's assets)")
      ->type_name("DIR");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version arrive here too, as kinds of ParseError; exit prints what belongs to
    // each and gives the exit code, 0 for those two.
    return app.exit(e);
  }
  if (assets.empty() && own.root.empty()) {
    std::cerr << "no assets found: looked in " << own.searched << "; give --assets DIR\n";
    return 1;
  }
  opt.assets = assets.empty() ? own.root : std::filesystem::path(assets);
  {
    std::vector<std::filesystem::path> fallbacks = own.fallbacks;
    // The user's folder comes first, then the program's root, then its fallbacks: with a note
    // listing A and B, --assets X reads X, A, B. Without --assets the root is A and the only
    // fallback is B.
    if (!assets.empty() && !own.root.empty()) fallbacks.insert(fallbacks.begin(), own.root);
    opt.assetSource = std::make_shared<engine::FileAssetSource>(opt.assets, fallbacks);
  }
  // A folder of one's own must hold builds: through the fallbacks the program's own hub
  // would otherwise stand in for a mistyped folder, and the run would look like success.
  if (!assets.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(opt.assets, ec)) {
      std::cerr << "--assets " << assets << ": no such folder\n";
      return 1;
    }
    if (engine::listBuilds(*opt.assetSource).empty()) {
      std::cerr << "--assets " << assets << ": no build profiles (builds/*.json) in it\n";
      return 1;
    }
  }

  // A subcommand tests true once it was named on the command line. This comes before the run
  // options are looked at, so they have no effect on validate.
  if (*validate) {
    engine::ComponentRegistry registry;
    engine::registerEverything(registry);
    auto errors = engine::validateBuilds(registry, opt.assetSource);
    for (auto& e : errors) std::cerr << e << "\n";
    if (!errors.empty()) {
      std::cerr << errors.size() << " fault(s) in " << opt.assets.string() << "\n";
      return 1;
    }
    auto builds = engine::listBuilds(*opt.assetSource);
    std::cout << "ok: " << builds.size() << " build profiles in " << opt.assets.string() << "\n";
    return 0;
  }
  if (opt.headless && !opt.script.empty()) {
    // A recording's header says what the session started from; the command line wins.
    auto given = [&app](const std::string& option) { return app.count(option) > 0; };
    // Changes opt in place, so the checks below see the recording's values. A plain script without
    // a header leaves opt as it was.
    if (!engine::applyRecordingHeader(opt, given, std::cerr)) return 2;
  }
  if (opt.headless) {
    if (!opt.record.empty()) {
      std::cerr << "--record records a window; a headless run is its own script\n";
      return 2;
    }
    // Comes after the header, which may have named a build. A window run does not pass here and
    // gets the build as given, even empty.
    if (opt.build.empty()) opt.build = "hub";
#ifdef MINIGAMES_WINDOW_PROGRAM
    // Decided before the run starts, so the other program does the whole run and no event is
    // printed twice.
    if (!opt.screenshot.empty()) return continueWithWindowProgram(argv);
#endif
    return engine::runHeadless(opt, std::cout, std::cerr);
  }
  // Only a window run gets this far. The validators let no negative number through, so 0 or more
  // means the option was given, --frames 0 included.
  if (!opt.script.empty() || opt.frames >= 0 || opt.seconds >= 0) {
    std::cerr << "--script, --frames and --seconds need --headless\n";
    return 2;
  }
#ifdef MINIGAMES_WINDOW_PROGRAM
  // Reached only when the checks above have passed, so options that do not go together are refused
  // without starting the other program.
  return continueWithWindowProgram(argv);
#else
  return engine::runWindowed(opt, std::cout, std::cerr);
#endif
}
