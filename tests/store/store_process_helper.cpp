// A separate program that opens the settings store, does one thing and exits:
//   store_process_helper FILE set KEY VALUE      (saved by the destructor)
//   store_process_helper FILE set-then-die KEY VALUE
//                                            (one second of frames, then exits without cleanup)
//   store_process_helper FILE add-forever KEY N  (adds N every frame, printing "queued K")
//   store_process_helper FILE raise KEY VALUE    (a best score: stored only when beaten)
//   store_process_helper FILE get KEY            (prints the value)
//   store_process_helper FILE save-forever KEY VALUE
//                                            (raises KEY by one and saves, over and over,
//                                             printing "saved N" after each save is
//                                             committed; for the crash test, which kills it)
#include <unistd.h>

#include <chrono>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/store/sqlite_store.h"

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  std::string_view command = argv[2];
  engine::SqliteStore store(argv[1], [](std::string_view line) {
    std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(line.size()), line.data());
  });
  if (command == "get") {
    std::printf("%d\n", store.getInt(argv[3]));
    return 0;
  }
  if (argc < 5) return 2;
  int value = std::atoi(argv[4]);
  if (command == "set") {
    store.setInt(argv[3], value);
    return 0;
  }
  if (command == "raise") {
    store.raiseInt(argv[3], value);
    return 0;
  }
  if (command == "save-forever") {
    // Other keys change too, so a save is a transaction of several rows and a removal.
    for (int n = value;; ++n) {
      store.raiseInt(argv[3], store.getInt(argv[3]) + 1);
      store.setInt("plays", n);
      if (n % 2) store.setInt("scratch", n);
      else store.deleteKey("scratch");
      if (store.flush(5.0)) {
        std::printf("saved %d\n", store.getInt(argv[3]));
        std::fflush(stdout);
      }
    }
  }
  if (command == "add-forever") {
    // Adds VALUE once a frame, printing "queued N" after each frame's hand-over; for the
    // test that kills it while its commits wait for another program's lock.
    for (int n = 1;; ++n) {
      store.addInt(argv[3], value);
      store.tick(1.0f / 60.0f);
      std::printf("queued %d\n", n);
      std::fflush(stdout);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  if (command == "set-then-die") {
    store.setInt(argv[3], value);
    // A second of frames, each its real time long.
    for (int frame = 0; frame < 60; ++frame) {
      store.tick(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
    std::fflush(stdout);
    _exit(0);  // no destructor: only the scheduled save can have kept the value
  }
  return 2;
}
