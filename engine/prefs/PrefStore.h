#pragma once
// The game's persistent key-value store (integers, floats, UTF-8 strings by UTF-8 key).
// Reads and writes work on memory; save() hands a snapshot to a writer thread that replaces
// the file durably (see PrefWriter), so a frame never waits for the disk and a crash leaves
// either the old or the new content. flush() waits for the writes handed over so far.
// A file that cannot be read or understood (not a regular file, over the size limit, not
// the format of PrefFile.h) is logged, moved aside to <name>.corrupt-N and the store starts
// empty, so no saved keys are ever silently overwritten.
// One running game owns a data folder (FolderLock): a second one on the same folder reads
// the preferences, says so once, and never saves.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/prefs/PrefFile.h"

namespace cradle {

class FolderLock;
class Log;
class PrefWriter;

enum class PrefAccess {
  Owner,     // takes the folder's lock, saves while it holds it
  ReadOnly,  // neither locks nor saves (scene checks)
};

class PrefStore {
 public:
  // Called after every set and delete; value is null for a delete.
  using WriteObserver = std::function<void(std::string_view key, const PrefValue* value)>;

  static std::filesystem::path fileIn(const std::filesystem::path& folder) {
    return folder / "prefs.json";
  }

  // Loads file; a missing file is an empty store.
  PrefStore(std::filesystem::path file, Log& log, PrefAccess access = PrefAccess::Owner);
  // Waits for the writes in hand.
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // A key stored with another type reads as the fallback.
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string fallback = "") const;
  bool hasKey(std::string_view key) const;

  // A set replaces whatever type the key held before. Invalid UTF-8 is saved as U+FFFD.
  void setInt(std::string_view key, int value) { set(key, PrefValue(value)); }
  void setFloat(std::string_view key, float value) { set(key, PrefValue(value)); }
  void setString(std::string_view key, std::string value) { set(key, PrefValue(std::move(value))); }
  // Reported to the observer even when the key is absent: the game asked for it.
  void deleteKey(std::string_view key);
  // Reports each deleted key.
  void deleteAll();

  void setObserver(WriteObserver observer) { observer_ = std::move(observer); }
  // Each finished write prints "prefs: saved <file> up to change N" on standard error
  // (the change count of its snapshot), for tests that kill the game at random.
  void setSaveReports(bool on) { reportSaves_ = on; }

  // Hands the current values to the writer. A failed write is logged (by a later save,
  // saveIfDirty or flush) and the values stay in memory, still unsaved.
  void save();
  // Saves when something changed since the last save. After a failed write it waits for
  // the next change before trying again, so a per-frame call does not log the same failure
  // every frame.
  void saveIfDirty();
  // Waits until every write handed over has finished, and logs the failures.
  void flush();
  // Grows with every change of a value (set to something else, deleted), never otherwise.
  std::uint64_t changeCount() const { return changeCount_; }
  // True while changes are not yet on disk.
  bool dirty() const { return changeCount_ != savedAt_; }
  // True when another running game owns the folder, so nothing is saved.
  bool readOnly() const { return readOnly_; }

  const std::filesystem::path& file() const { return file_; }

 private:
  template <class T>
  const T* find(std::string_view key) const;
  void set(std::string_view key, PrefValue value);
  void changed() { ++changeCount_; }
  void report(std::string_view key, const PrefValue* value) const;
  void load();
  void moveAside(std::string_view problem);
  void collect();

  std::filesystem::path file_;
  Log& log_;
  PrefValues values_;
  WriteObserver observer_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<PrefWriter> writer_;  // started by the first save
  std::uint64_t changeCount_ = 0;
  std::uint64_t queuedAt_ = 0;
  std::uint64_t savedAt_ = 0;
  bool readOnly_ = false;
  bool reportSaves_ = false;
  // Set when an unreadable file could not be moved aside: saving would destroy it.
  bool fileProtected_ = false;
};

}  // namespace cradle
