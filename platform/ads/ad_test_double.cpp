/*
 * Stands in for a real ad service by keeping a set of ready locations and a log of calls. cache,
 * hasCached and show each log themselves, whatever the outcome, while shown_ grows only when an ad
 * was ready.
 */
#include "platform/ads/ad_test_double.h"

namespace engine {

void AdTestDouble::setCached(std::string_view location, bool cached) {
  if (cached)
    cached_.emplace(location);
  else if (auto it = cached_.find(location); it != cached_.end())
    cached_.erase(it);
}

void AdTestDouble::cache(std::string_view location) {
  calls_.push_back({AdEvent::Kind::Cache, std::string(location)});
  if (cacheFills_) cached_.emplace(location);
}

bool AdTestDouble::hasCached(std::string_view location) {
  // Looked up before logging, so the event carries the same answer the caller gets.
  bool ready = cached_.find(location) != cached_.end();
  calls_.push_back({AdEvent::Kind::HasCached, std::string(location), ready});
  return ready;
}

void AdTestDouble::show(std::string_view location) {
  calls_.push_back({AdEvent::Kind::Show, std::string(location)});
  auto it = cached_.find(location);
  // A show with nothing ready stays in calls_ but does not reach shown_.
  if (it == cached_.end()) return;
  shown_.emplace_back(location);
  if (showConsumes_) cached_.erase(it);
}

std::vector<std::string> AdTestDouble::locations(AdEvent::Kind kind) const {
  std::vector<std::string> out;
  for (const AdEvent& e : calls_)
    if (e.kind == kind) out.push_back(e.location);
  return out;
}

// Clears only the logs; the ready locations and both switches stay as set.
void AdTestDouble::clearCalls() {
  calls_.clear();
  shown_.clear();
}

}  // namespace engine
