// The settings store of the browser page, kept in the browser's IndexedDB.
//
// Reads are served from memory. Each frame's changes go to the page as one batch, which
// applies them in one IndexedDB readwrite transaction to what the database holds then,
// through applyChange (storeApplyText below, called back from the page inside that
// transaction), so a batch is written whole or not at all and a tab closed mid-write
// loses that batch only. Transactions on one database run one after another, so two tabs'
// batches apply in turn to each other's results: a best is never lowered, a purchase
// never undone. After a commit the page tells the other tabs, which read the database
// again; their own uncommitted changes are applied again on top.
#pragma once

#include <string>
#include <vector>

#include "platform/store/settings_store.h"

namespace engine {

class BrowserStore final : public SettingsStore {
 public:
  // Starts from what the page read from the database before the run began.
  BrowserStore();

  int getInt(std::string_view key) override;
  bool hasKey(std::string_view key) override;
  bool change(const StoreChange& change) override;
  void save() override;
  bool flush(double seconds) override;
  std::string unsavedReport() override;
  void tick(float unscaledSeconds) override;
  std::map<std::string, int> snapshot() override;
  // Takes in what the database holds now, when the page has read it since the last call
  // (a commit of ours or another tab's).
  void takeIn();

 private:
  void rebase(const std::string& committedText, long committedBatch);
  StoreValues values_;
  std::vector<StoreChange> pending_;   // not yet handed to the page
  std::vector<StoreChange> inFlight_;  // handed to the page, not yet committed
  long batch_ = 0;                     // the last batch handed to the page
};

// A store's values as text, "KEY\tVALUE" lines, and back.
std::string storeValuesText(const StoreValues& values);
StoreValues storeValuesFromText(const std::string& text);
// Changes as text, one a line, and back; unreadable lines are skipped.
std::string storeChangesText(const std::vector<StoreChange>& changes);
std::vector<StoreChange> storeChangesFromText(const std::string& text);
// `changes` applied in order to `values`: what a commit writes.
std::string storeApplyText(const std::string& valuesText, const std::string& changesText);

}  // namespace engine
