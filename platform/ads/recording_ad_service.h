// Wraps any ad service and records every request made of it (cache, has-cached with its
// answer, show), so a run can report its ad events; a listener sees each one as it happens.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ads/ad_event.h"
#include "platform/ads/ad_service.h"

namespace engine {

class RecordingAdService final : public AdService {
 public:
  using Listener = std::function<void(const AdEvent&)>;

  // Owns the service it wraps.
  explicit RecordingAdService(std::unique_ptr<AdService> inner, Listener listener = {});
  // Wraps a service that outlives this one.
  explicit RecordingAdService(AdService& inner, Listener listener = {});

  void cache(std::string_view location) override;
  bool hasCached(std::string_view location) override;
  void show(std::string_view location) override;
  void tick(float unscaledSeconds) override { inner_->tick(unscaledSeconds); }
  AdOverlayState overlay() const override { return inner_->overlay(); }
  void overlayTap(Vec2 screenPoint) override { inner_->overlayTap(screenPoint); }
  bool overlayBack() override { return inner_->overlayBack(); }

  const std::vector<AdEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  void setListener(Listener listener) { listener_ = std::move(listener); }
  AdService& inner() { return *inner_; }

 private:
  void record(AdEvent event);

  std::unique_ptr<AdService> owned_;
  AdService* inner_;
  Listener listener_;
  std::vector<AdEvent> events_;
};

}  // namespace engine
