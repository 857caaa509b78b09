/*
 * Formats a recorded ad request as one line of text, adding the yes or no answer only for a
 * HasCached event.
 */
#include "platform/ads/ad_event.h"

namespace engine {

std::string toString(const AdEvent& event) {
  switch (event.kind) {
    case AdEvent::Kind::Cache:
      return "cache " + event.location;
    case AdEvent::Kind::HasCached:
      return "cached? " + event.location + (event.cached ? " yes" : " no");
    case AdEvent::Kind::Show:
      return "show " + event.location;
  }
  return {};
}

}  // namespace engine
