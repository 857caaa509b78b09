// The ad service for tests: the test sets which locations have an ad ready and whether
// showing one uses it up; every call is recorded in order.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_event.h"
#include "platform/ads/ad_service.h"

namespace engine {

class AdTestDouble final : public AdService {
 public:
  // Whether hasCached answers true for the location (and show shows there).
  void setCached(std::string_view location, bool cached = true);
  // true (the default): a shown ad is gone until setCached again; false: it stays ready.
  void setShowConsumes(bool consumes) { showConsumes_ = consumes; }
  // true: cache() makes the location ready at once; false (the default): only setCached does.
  void setCacheFills(bool fills) { cacheFills_ = fills; }

  void cache(std::string_view location) override;
  bool hasCached(std::string_view location) override;
  void show(std::string_view location) override;

  // Every call, in order.
  const std::vector<AdEvent>& calls() const { return calls_; }
  // The locations of the calls of one kind, in order.
  std::vector<std::string> locations(AdEvent::Kind kind) const;
  // Locations where show found an ad ready and showed it, in order.
  const std::vector<std::string>& shown() const { return shown_; }
  void clearCalls();

 private:
  std::set<std::string, std::less<>> cached_;
  bool showConsumes_ = true;
  bool cacheFills_ = false;
  std::vector<AdEvent> calls_;
  std::vector<std::string> shown_;
};

}  // namespace engine
