/*
 * Passes ad requests on to a wrapped service while appending an event for each cache, hasCached
 * and show call, then handing that event to the listener if one is set.
 */
#include "platform/ads/recording_ad_service.h"

namespace engine {

// inner_ is read from owned_, which works because owned_ is declared, and so initialised, first.
RecordingAdService::RecordingAdService(std::unique_ptr<AdService> inner, Listener listener)
    : owned_(std::move(inner)), inner_(owned_.get()), listener_(std::move(listener)) {}

RecordingAdService::RecordingAdService(AdService& inner, Listener listener)
    : inner_(&inner), listener_(std::move(listener)) {}

void RecordingAdService::record(AdEvent event) {
  events_.push_back(std::move(event));
  if (listener_) listener_(events_.back());
}

void RecordingAdService::cache(std::string_view location) {
  record({AdEvent::Kind::Cache, std::string(location)});
  inner_->cache(location);
}

bool RecordingAdService::hasCached(std::string_view location) {
  // The inner service answers first, because the event carries that answer.
  bool ready = inner_->hasCached(location);
  record({AdEvent::Kind::HasCached, std::string(location), ready});
  return ready;
}

void RecordingAdService::show(std::string_view location) {
  record({AdEvent::Kind::Show, std::string(location)});
  inner_->show(location);
}

}  // namespace engine
