// Crash test of the settings store: a process saving to the store over and over is killed
// (SIGKILL, no cleanup) at random moments, many times. After every kill the store must
// open without being found damaged, and the best score must be at least what the killed
// process had reported saved, and never lower than after the kill before.
//
//   store_crash_test HELPER KILLS [SEED]
//
// HELPER is store_process_helper. Prints one summary line; exits 1 on any fault.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/store/sqlite_store.h"

namespace fs = std::filesystem;

namespace {

// Starts the helper saving forever; returns its pid and the read end of its stdout.
pid_t startSaver(const char* helper, const fs::path& file, int& readFd) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    execl(helper, helper, file.c_str(), "save-forever", "best", "0", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  readFd = fds[0];
  return pid;
}

// Blocks until the helper has printed its first line (it is saving by then); what was
// read is kept in `out`.
void waitForFirstSave(int fd, std::string& out) {
  char buffer[256];
  while (out.find('\n') == std::string::npos) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    out.append(buffer, static_cast<std::size_t>(n));
  }
}

// The last "saved N" the helper printed before it died, or -1.
int lastSaved(int fd, std::string out) {
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  int last = -1;
  std::size_t at = out.rfind("saved ");
  // A line cut short by the kill has no newline yet: the one before it counts.
  if (at != std::string::npos && out.find('\n', at) == std::string::npos)
    at = at == 0 ? std::string::npos : out.rfind("saved ", at - 1);
  if (at != std::string::npos) last = std::atoi(out.c_str() + at + 6);
  return last;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s HELPER KILLS [SEED]\n", argv[0]);
    return 2;
  }
  const char* helper = argv[1];
  const int kills = std::atoi(argv[2]);
  std::mt19937 random(argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1u);
  fs::path dir = fs::temp_directory_path() / ("minigames-crash-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path file = dir / engine::SqliteStore::kFileName;

  int damaged = 0, lowered = 0, lost = 0, best = 0;
  for (int k = 0; k < kills; ++k) {
    int fd = -1;
    pid_t pid = startSaver(helper, file, fd);
    if (pid < 0) {
      std::perror("fork");
      return 2;
    }
    // One kill in ten falls while the store opens; the others at a random moment once the
    // saves are under way, most of them inside a save.
    std::string out;
    if (k % 10 != 0) waitForFirstSave(fd, out);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    int acknowledged = lastSaved(fd, out);

    int warnings = 0;
    engine::SqliteStore store(file, [&](std::string_view line) {
      ++warnings;
      std::fprintf(stderr, "kill %d: %.*s\n", k, static_cast<int>(line.size()), line.data());
    });
    int now = store.getInt("best");
    if (warnings || store.movedAside() || !store.persistent()) ++damaged;
    if (now < best) {
      ++lowered;
      std::fprintf(stderr, "kill %d: best went down from %d to %d\n", k, best, now);
    }
    if (now < acknowledged) {
      ++lost;
      std::fprintf(stderr, "kill %d: best %d is below the %d the process had saved\n", k, now, acknowledged);
    }
    best = std::max(best, now);
  }
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().filename().string().find(".damaged-") != std::string::npos) ++damaged;
  fs::remove_all(dir, ec);
  std::printf("store crash test: %d kills, %d damaged stores, %d saved values lost, %d lowered; best reached %d\n",
              kills, damaged, lost, lowered, best);
  return damaged || lost || lowered ? 1 : 0;
}
