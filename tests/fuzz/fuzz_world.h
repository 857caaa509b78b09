// What both fuzz targets share: a scratch asset folder holding a copy of the real scenes,
// and one headless runtime of every game on it, kept from input to input as a running
// game keeps its world across scene loads.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/games.h"
#include "app/runtime/runtime.h"
#include "platform/store/settings_store.h"

namespace engine::fuzz {

class FuzzWorld {
 public:
  // The folder starts with a one-scene build "fuzz" (scenes/fuzz.json) and the real scenes.
  FuzzWorld() {
    namespace fs = std::filesystem;
    root_ = fs::temp_directory_path() / ("minigames-fuzz-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "builds");
    fs::copy(fs::path(MINIGAMES_SOURCE_DIR) / "scenes", root_ / "scenes", fs::copy_options::recursive);
    write("builds/fuzz.json", R"({"name": "fuzz", "scenes": [{"name": "S", "file": "scenes/fuzz.json"}]})");
    write("scenes/fuzz.json", R"({"scene": "S", "objects": []})");
    RuntimeOptions o;
    o.assets = root_;
    o.build = "fuzz";
    o.store = &store_;
    o.adsMode = "instant";
    runtime_ = std::make_unique<Runtime>(o, allGames());
    std::string error;
    if (!runtime_->start(error)) {
      std::fprintf(stderr, "fuzz world does not start: %s\n", error.c_str());
      std::abort();
    }
  }
  ~FuzzWorld() {
    runtime_.reset();
    removeFolder();
  }

  // libFuzzer ends the process with exit(), so the world itself is never destroyed; the
  // targets call this at exit so a run leaves no copy of the scenes behind.
  void removeFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  void write(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(root_ / relative, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  void write(const std::string& relative, const std::string& text) {
    write(relative, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  }

  // A few frames of whatever is loaded, with a tap in the middle; events are dropped so
  // memory stays flat over millions of inputs.
  void play() {
    runtime_->frame();
    runtime_->tap({360, 640});
    runtime_->frames(2);
    runtime_->clearEvents();
  }

  Runtime& runtime() { return *runtime_; }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  MemoryStore store_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::fuzz
