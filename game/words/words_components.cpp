/*
 * Binds the word puzzle's three components to the registry, pairing scene keys with members and
 * handler names with methods. registerWordsComponents is the entry point and runs one helper per
 * component. Members are bound straight to their keys, except the answer, which goes through
 * readWinCode so that a bad tile list fails while the scene data is read. The strings are the
 * contract with the scene: a C++ member can be renamed freely, but changing its string breaks
 * scenes that use it.
 */
#include "game/words/words_components.h"

#include <set>
#include <string>

#include "game/words/create_words.h"
#include "game/words/game_manager_x.h"
#include "game/words/level_manager_l.h"
#include "game/words/words_names.h"
#include "platform/data/registry.h"

namespace {

using engine::ComponentRegistry;
using engine::DataError;
using engine::FieldCodec;
using engine::FieldContext;
using engine::Json;
using namespace game::words;

// The answer names tiles; a name that is no tile, or a tile named twice, could never
// be placed and would leave the level unsolvable.
void readWinCode(CreateWords& c, const Json& j, FieldContext& ctx) {
  // Filled and checked apart from the component, so an entry that throws leaves WinCode1 as it
  // was.
  std::vector<std::string> code;
  FieldCodec<std::vector<std::string>>::read(j, code, ctx);
  std::set<std::string> seen;
  // Entry numbers in the messages count from 0: ["3", "12", "3"] fails at entry 2, since "3" is
  // already in the set, and ["07"] fails at entry 0, since tileNumber takes no leading zero.
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (!tileNumber(code[i]))
      throw DataError("entry " + std::to_string(i) + ": \"" + code[i] +
                      "\" is not a tile name (\"1\" to \"12\")");
    if (!seen.insert(code[i]).second)
      throw DataError("entry " + std::to_string(i) + ": tile \"" + code[i] + "\" is named twice");
  }
  c.WinCode1 = std::move(code);
}

void addCreateWords(ComponentRegistry& r) {
  auto b = r.add<CreateWords>("CreateWords");
  // Index k holds the member of tile k + 1, here and in the home slots below; swapping two entries
  // would still compile but tie the keys to the wrong tiles.
  float CreateWords::*counts[] = {
      &CreateWords::Count1, &CreateWords::Count2,  &CreateWords::Count3,  &CreateWords::Count4,
      &CreateWords::Count5, &CreateWords::Count6,  &CreateWords::Count7,  &CreateWords::Count8,
      &CreateWords::Count9, &CreateWords::Count10, &CreateWords::Count11, &CreateWords::Count12};
  engine::ObjectRef CreateWords::*homes[] = {
      &CreateWords::Position1,  &CreateWords::Position2,  &CreateWords::Position3,
      &CreateWords::Position4,  &CreateWords::Position5,  &CreateWords::Position6,
      &CreateWords::Position7,  &CreateWords::Position8,  &CreateWords::Position9,
      &CreateWords::Position10, &CreateWords::Position11, &CreateWords::Position12};
  // k = 0 binds "Count1" and k = 11 binds "Count12". Both arrays need at least kTileCount entries,
  // or these loops read past their end.
  for (int k = 0; k < kTileCount; ++k) b.field("Count" + std::to_string(k + 1), counts[k]);
  for (int k = 0; k < kTileCount; ++k) b.field("Position" + std::to_string(k + 1), homes[k]);
  b.field("WordLength1", &CreateWords::WordLength1)
      .field("TotalCount", &CreateWords::TotalCount)
      .field("WinCode1", std::function<void(CreateWords&, const Json&, FieldContext&)>(readWinCode))
      .field("WinCheck1", &CreateWords::WinCheck1)
      .field("LevelFinishUI", &CreateWords::LevelFinishUI)
      .field("Temp", &CreateWords::Temp)
      .handler("CheckLevel", &CreateWords::CheckLevel)
      .needsObject(kManager);
}

void addGameManagerX(ComponentRegistry& r) {
  // LevelFinishUI is a separate reference from the one in CreateWords: that component shows the
  // panel and this one hides it, so the scene has to set both to the same object.
  r.add<GameManagerX>("GameManagerX")
      .field("LevelFinishUI", &GameManagerX::LevelFinishUI)
      .field("ThankYouUI", &GameManagerX::ThankYouUI)
      .field("ControlsUI", &GameManagerX::ControlsUI)
      .field("MainMenuUI", &GameManagerX::MainMenuUI)
      .field("IncorrectAnswerUI", &GameManagerX::IncorrectAnswerUI)
      .field("SolvedText", &GameManagerX::SolvedText)
      .handler("Play", &GameManagerX::Play)
      .handler("Restart", &GameManagerX::Restart)
      .handler("NextLevel", &GameManagerX::NextLevel)
      .handler("IncorrectAnswerEnable", &GameManagerX::IncorrectAnswerEnable)
      .handler("IncorrectAnswerDisable", &GameManagerX::IncorrectAnswerDisable)
      .handler("ThankYou", &GameManagerX::ThankYou)
      .handler("Ad1", &GameManagerX::Ad1)
      .handler("Ad2", &GameManagerX::Ad2)
      .handler("Ad3", &GameManagerX::Ad3)
      .handler("Ad4", &GameManagerX::Ad4)
      .handler("Ad5", &GameManagerX::Ad5)
      .handler("Ad6", &GameManagerX::Ad6)
      .handler("Ad7", &GameManagerX::Ad7)
      .loadsScene(kSceneName);
}

void addLevelManagerL(ComponentRegistry& r) {
  r.add<LevelManagerL>("LevelManagerL")
      .field("L1", &LevelManagerL::L1)
      .field("L2", &LevelManagerL::L2)
      .field("L3", &LevelManagerL::L3)
      .field("L4", &LevelManagerL::L4)
      .field("L5", &LevelManagerL::L5)
      .field("L6", &LevelManagerL::L6)
      .field("L7", &LevelManagerL::L7)
      .field("L8", &LevelManagerL::L8)
      .field("L9", &LevelManagerL::L9)
      .field("L10", &LevelManagerL::L10);
}

}  // namespace

void registerWordsComponents(ComponentRegistry& registry) {
  addCreateWords(registry);
  addGameManagerX(registry);
  addLevelManagerL(registry);
}
