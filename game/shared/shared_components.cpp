/*
 * Registers the shared components under the names that scene data uses for them, with the fields a
 * scene may set and the handlers it may call. Ad managers with the same set of handlers go through
 * one template, so a further twin takes a single line. registerSharedComponents() is the entry
 * point; it passes the same registry on to the sound cue's and the score record's own registration
 * functions.
 */
#include "game/shared/shared_components.h"

#include <string>

#include "game/shared/ad_managers.h"
#include "game/shared/initialize_playmaker_ads.h"
#include "game/shared/out_of_play.h"
#include "game/shared/score_record.h"
#include "game/shared/shatter.h"
#include "game/shared/sound_cue.h"
#include "game/shared/value_labels.h"
#include "platform/data/registry.h"

namespace {

using engine::ComponentRegistry;
using namespace game;

// One registrar per shape; T is the twin being registered under its own name.
template <class T>
void addPlayRewardedAds12(ComponentRegistry& r, std::string name) {
  // The handler strings are looked up as text, while &T:: makes the compiler refuse a twin that
  // lacks the method.
  r.add<T>(std::move(name))
      .handler("PlayRewardedAds1", &T::PlayRewardedAds1)
      .handler("PlayRewardedAds2", &T::PlayRewardedAds2);
}

template <class T>
void addPlayRewardedAds13(ComponentRegistry& r, std::string name) {
  // These twins offer 1 and 3 but no 2, so they cannot use the registrar above.
  r.add<T>(std::move(name))
      .handler("PlayRewardedAds1", &T::PlayRewardedAds1)
      .handler("PlayRewardedAds3", &T::PlayRewardedAds3);
}

template <class T>
void addRewardedAdsPlay0123(ComponentRegistry& r, std::string name) {
  r.add<T>(std::move(name))
      .handler("RewardedAdsPlay", &T::RewardedAdsPlay)
      .handler("RewardedAdsPlay1", &T::RewardedAdsPlay1)
      .handler("RewardedAdsPlay2", &T::RewardedAdsPlay2)
      .handler("RewardedAdsPlay3", &T::RewardedAdsPlay3);
}

template <class T>
void addLoggedRewardedAdsPlay(ComponentRegistry& r, std::string name) {
  r.add<T>(std::move(name))
      .handler("RewardedAdsPlay", &T::RewardedAdsPlay)
      .handler("RewardedAdsPlay1", &T::RewardedAdsPlay1);
}

// The fields every value label has, then its own.
template <class T>
engine::ClassBuilder<T> addValueLabel(ComponentRegistry& r, std::string name) {
  auto b = r.add<T>(std::move(name));
  // The value type is spelled out so that a member pointer from a base class can convert to one of
  // T; `template` is needed because b's type depends on T.
  b.template field<std::string>("prefix", &T::prefix).template field<std::string>("suffix", &T::suffix);
  // Returned so that the caller can chain the label's own fields onto the same registration.
  return b;
}

}  // namespace

void registerSharedComponents(engine::ComponentRegistry& r) {
  // Each string has to match the type name written in scene data, so renaming a class here must
  // leave its string alone or change the scenes too.
  addPlayRewardedAds12<AdsManager1>(r, "AdsManager1");
  addPlayRewardedAds12<AdsManager2>(r, "AdsManager2");
  addPlayRewardedAds12<AdsManager33>(r, "AdsManager33");
  addPlayRewardedAds13<AdsManagerCS>(r, "AdsManagerCS");
  addPlayRewardedAds13<BottleAdsManager>(r, "BottleAdsManager");
  addRewardedAdsPlay0123<AdsManager12>(r, "AdsManager12");
  addRewardedAdsPlay0123<AdsManagerSpace>(r, "AdsManagerSpace");
  addRewardedAdsPlay0123<PinAdsManager>(r, "PinAdsManager");
  addRewardedAdsPlay0123<AdsManager9>(r, "AdsManager9");
  addLoggedRewardedAdsPlay<AdsManagerRider>(r, "AdsManagerRider");
  addLoggedRewardedAdsPlay<AdsManagerStack>(r, "AdsManagerStack");
  // Its four handlers fit none of the templates above, so it is registered in place.
  r.add<VungleAdsPlay>("VungleAdsPlay")
      .handler("PlayAds", &VungleAdsPlay::PlayAds)
      .handler("PlayAds1", &VungleAdsPlay::PlayAds1)
      .handler("PlayAds2", &VungleAdsPlay::PlayAds2)
      .handler("PlayRewardedAds", &VungleAdsPlay::PlayRewardedAds);
  r.add<InitializePlaymakerAds>("InitializePlaymakerAds");
  // Only lifetime carries a rule, refusing zero and negative values; speed, gravity and spin are
  // taken as given.
  r.add<Shatter>("Shatter")
      .field("speed", &Shatter::speed)
      .field("gravity", &Shatter::gravity)
      .field("spin", &Shatter::spin)
      .field("lifetime", &Shatter::lifetime, engine::mustBePositive);
  r.add<OutOfPlayRemover>("OutOfPlayRemover").field("margin", &OutOfPlayRemover::margin);
  // An empty key is refused, since this label needs one to find its stored value.
  addValueLabel<StoredValueLabel>(r, "StoredValueLabel")
      .field("key", &StoredValueLabel::key, engine::mustNotBeEmpty);
  addValueLabel<CopiedLabel>(r, "CopiedLabel").field("source", &CopiedLabel::source);
  registerSoundCue(r);
  registerScoreRecord(r);
}
