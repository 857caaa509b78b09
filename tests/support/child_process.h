// Another program started in the background, its output read line by line as it comes,
// which a test can stop (SIGSTOP), resume and wait for: a second window whose timing the
// test controls.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace engine::test {

class ChildProcess {
 public:
  // Runs `program` with `args`, stdout and stderr together into a pipe. The program's
  // stdout is made line-buffered (coreutils' stdbuf), so each line arrives as it is written.
  ChildProcess(const std::string& program, const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], 1);
      dup2(fds[1], 2);
      close(fds[0]);
      close(fds[1]);
      // stdbuf preloads a library of its own, ahead of a sanitizer build's runtime.
      std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
      setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "verify_asan_link_order=0").c_str(), 1);
      std::vector<std::string> all = {"stdbuf", "-oL", program};
      all.insert(all.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (auto& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      execvp("stdbuf", argv.data());
      _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
  }
  ~ChildProcess() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Reads lines until one satisfies `match` (true) or the output ends (false).
  bool readUntil(const std::function<bool(const std::string&)>& match) {
    for (;;) {
      std::size_t nl;
      while ((nl = partial_.find('\n')) != std::string::npos) {
        lines_.push_back(partial_.substr(0, nl));
        partial_.erase(0, nl + 1);
        if (match(lines_.back())) return true;
      }
      char buffer[4096];
      ssize_t n = out_ >= 0 ? read(out_, buffer, sizeof buffer) : 0;
      if (n <= 0) return false;
      partial_.append(buffer, static_cast<std::size_t>(n));
    }
  }
  // Returns once the program is stopped.
  void stop() {
    kill(pid_, SIGSTOP);
    int status = 0;
    waitpid(pid_, &status, WUNTRACED);
  }
  void resume() { kill(pid_, SIGCONT); }
  // Reads the rest of the output and waits for the end: the exit code, or -1 if killed.
  int wait() {
    readUntil([](const std::string&) { return false; });
    if (!partial_.empty()) lines_.push_back(partial_);
    partial_.clear();
    int status = 0;
    waitpid(pid_, &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::vector<std::string>& lines() const { return lines_; }
  bool started() const { return pid_ > 0 && out_ >= 0; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool waited_ = false;
  std::string partial_;
  std::vector<std::string> lines_;
};

}  // namespace engine::test
