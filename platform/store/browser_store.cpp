/*
 * Serves settings from memory in a browser run and trades them with the page's JavaScript as
 * tab-separated text. A change is applied to values_ and queued, save() hands the queue to the
 * page as one numbered batch, and takeIn() brings back what the database holds, with the changes
 * it lacks laid on top again by rebase(). The page calls minigames_store_apply to work out a
 * commit, so memory and database go through the same applyChange.
 */
#include "platform/store/browser_store.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

// The page's side (app/web/page/store.js).
EM_JS(char*, pageStoreInitial, (), {
  return (function (s) { var n = lengthBytesUTF8(s) + 1; var p = _malloc(n); stringToUTF8(s, p, n); return p; })(Module.minigamesStore ? Module.minigamesStore.initialText() : "");
});
// The text behind `changes` lives only for the length of this call, so UTF8ToString copies it into
// a JavaScript string before commit gets it.
EM_JS(void, pageStoreCommit, (long batch, const char* changes), {
  if (Module.minigamesStore) Module.minigamesStore.commit(batch, UTF8ToString(changes));
});
// The database's values when they changed since the last call, with the last batch of
// ours they hold; null otherwise.
EM_JS(char*, pageStoreTakeIn, (long* committedBatch), {
  var s = Module.minigamesStore && Module.minigamesStore.takeIn();
  if (!s) return 0;
  HEAP32[committedBatch >> 2] = s.batch;
  return (function (s) { var n = lengthBytesUTF8(s) + 1; var p = _malloc(n); stringToUTF8(s, p, n); return p; })(s.text);
});

// Takes ownership of a block the page allocated with _malloc and frees it. Null gives an empty
// string, and free accepts null.
std::string takeText(char* text) {
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

bool readInt(const std::string& text, int& out) {
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  // The whole text has to be one number: "12x" stops at the x and is refused. A number too long
  // for long long is clamped by strtoll and then fails the range test.
  if (text.empty() || *end || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  for (;;) {
    auto tab = line.find('\t', start);
    // On the last field tab is npos, and substr cuts the huge count down to what is left. Empty
    // fields are kept: "a\t\tb" gives three, and an empty line gives one.
    out.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return out;
    start = tab + 1;
  }
}

}  // namespace

std::string storeValuesText(const StoreValues& values) {
  std::string out;
  for (const auto& [key, value] : values) out += key + "\t" + std::to_string(value) + "\n";
  return out;
}

StoreValues storeValuesFromText(const std::string& text) {
  StoreValues out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    auto f = fields(line);
    int v = 0;
    if (f.size() == 2 && !f[0].empty() && readInt(f[1], v)) out[f[0]] = v;
  }
  return out;
}

std::string storeChangesText(const std::vector<StoreChange>& changes) {
  std::string out;
  for (const StoreChange& c : changes)
    out += std::to_string(static_cast<int>(c.kind)) + "\t" + c.key + "\t" + std::to_string(c.value) + "\t" +
           std::to_string(c.atLeast) + "\t" + c.flagKey + "\n";
  return out;
}

std::vector<StoreChange> storeChangesFromText(const std::string& text) {
  std::vector<StoreChange> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    auto f = fields(line);
    int kind = 0, value = 0, atLeast = 0;
    // The kind is checked against the enum's range before the cast below. The flag key may be
    // empty, the main key may not.
    if (f.size() != 5 || !readInt(f[0], kind) || kind < 0 || kind > static_cast<int>(StoreChange::Kind::Purchase) ||
        f[1].empty() || !readInt(f[2], value) || !readInt(f[3], atLeast))
      continue;
    out.push_back(StoreChange::make(static_cast<StoreChange::Kind>(kind), f[1], value, atLeast, f[4]));
  }
  return out;
}

std::string storeApplyText(const std::string& valuesText, const std::string& changesText) {
  StoreValues values = storeValuesFromText(valuesText);
  for (const StoreChange& c : storeChangesFromText(changesText)) applyChange(values, c);
  return storeValuesText(values);
}

BrowserStore::BrowserStore() { values_ = storeValuesFromText(takeText(pageStoreInitial())); }

int BrowserStore::getInt(std::string_view key) {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool BrowserStore::hasKey(std::string_view key) { return values_.find(key) != values_.end(); }

bool BrowserStore::change(const StoreChange& c) {
  if (!applyChange(values_, c)) return false;
  // Only a change that took effect is queued, so a purchase refused here never reaches the page.
  pending_.push_back(c);
  return true;
}

void BrowserStore::save() {
  // One batch at a time: the next waits for the one in flight, so batches commit in order.
  if (pending_.empty() || !inFlight_.empty()) return;
  inFlight_ = std::move(pending_);
  pending_.clear();
  // The number lets rebase() tell whether the database already holds this batch; inFlight_ keeps
  // the changes until then.
  pageStoreCommit(++batch_, storeChangesText(inFlight_).c_str());
}

bool BrowserStore::flush(double) {
  save();
  // The page's transaction finishes after this frame; what is left is said by unsavedReport.
  return pending_.empty() && inFlight_.empty();
}

std::string BrowserStore::unsavedReport() {
  std::size_t n = pending_.size() + inFlight_.size();
  return n == 0 ? std::string() : std::to_string(n) + " change(s) still being written to the browser's storage";
}

void BrowserStore::tick(float) { save(); }

std::map<std::string, int> BrowserStore::snapshot() { return {values_.begin(), values_.end()}; }

void BrowserStore::takeIn() {
  long committed = 0;
  char* text = pageStoreTakeIn(&committed);
  if (text) rebase(takeText(text), committed);
}

void BrowserStore::rebase(const std::string& committedText, long committedBatch) {
  // The database may have been read because of another tab's commit, before ours was in. With
  // batch 3 in flight, a text that holds batch 2 keeps inFlight_, and one that holds 3 clears it.
  if (committedBatch >= batch_) inFlight_.clear();
  values_ = storeValuesFromText(committedText);
  // Ours that the database does not hold yet, again on top, in their order.
  std::vector<StoreChange> ours = inFlight_;
  // In-flight changes are older than pending ones, so they go first.
  ours.insert(ours.end(), pending_.begin(), pending_.end());
  for (const StoreChange& c : ours) applyChange(values_, c);
}

}  // namespace engine

extern "C" {
// Called by the page inside the commit's transaction; the page frees the result.
EMSCRIPTEN_KEEPALIVE char* minigames_store_apply(const char* values, const char* changes) {
  std::string out = engine::storeApplyText(values, changes);
  // The local string is gone after the return, so the page gets a heap copy, with one byte more
  // for the closing zero.
  char* copy = static_cast<char*>(std::malloc(out.size() + 1));
  std::copy(out.c_str(), out.c_str() + out.size() + 1, copy);
  return copy;
}
}
