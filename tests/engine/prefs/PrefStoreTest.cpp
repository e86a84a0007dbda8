/*
 * Exercises the preference store against real files: what it keeps in memory, what reaches the
 * disk and what it does with a file it cannot use. A set or delete applies in memory at once,
 * save() hands a snapshot to a writer thread, and flush() waits for that write, so the tests flush
 * before they look at the disk. The store that opens a folder first owns it, and later ones only
 * read, which is why many tests close one store in an inner block before opening the next. The
 * fixture collects logged errors so that tests can count them.
 */
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/prefs/DataFolder.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;

void writeText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Appends to the file name itself, where the / operator would start a new path component:
// prefs.json becomes prefs.json.corrupt-1.
fs::path withSuffix(fs::path file, const std::string& suffix) {
  file += suffix;
  return file;
}

class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    folder_ = fs::temp_directory_path() /
              ("cradle-prefs-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::create_directories(folder_);
    // Keeps errors only, so a test can demand an empty list even when a store logs a warning.
    log_.setListener([this](LogLevel level, std::string_view msg) {
      if (level == LogLevel::Error) errors_.emplace_back(msg);
    });
  }

  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  fs::path file() const { return PrefStore::fileIn(folder_); }

  std::set<std::string> folderEntries(const fs::path& folder) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  fs::path folder_;
  Clock clock_;
  Trace trace_{clock_};
  Log log_{trace_};
  std::vector<std::string> errors_;
};

// Picks the setter from the type the variant holds, so a table of mixed values can be written in
// one loop.
void put(PrefStore& store, std::string_view key, const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) {
    store.setInt(key, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    store.setFloat(key, *f);
  } else {
    store.setString(key, std::get<std::string>(value));
  }
}

// Floats compare by bits so NaN and -0 must survive exactly.
void expectHolds(const PrefStore& store, std::string_view key, const PrefValue& value) {
  SCOPED_TRACE(std::string(key));
  ASSERT_TRUE(store.hasKey(key));
  if (const int* i = std::get_if<int>(&value)) {
    // The fallback is the bitwise complement, which differs from the value for every int: for 7 it
    // is -8. A read that falls back can therefore not pass.
    EXPECT_EQ(store.getInt(key, ~*i), *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat(key, 42)),
              std::bit_cast<std::uint32_t>(*f));
  } else {
    EXPECT_EQ(store.getString(key, "fallback"), std::get<std::string>(value));
  }
}

TEST_F(PrefStoreTest, EachTypeRoundTripsExactlyAcrossReopen) {
  // The floats include values that plain JSON numbers cannot express, NaN and infinity, and a
  // negative zero, which an ordinary comparison would not tell from zero.
  const std::vector<std::pair<std::string, PrefValue>> entries = {
      {"Lose_Ad_Count", 7},
      {"观看次视频", INT_MIN},
      {"", INT_MAX},
      {"volume", 0.1f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"huge", -FLT_MAX},
      {"negativeZero", -0.0f},
      {"notANumber", std::numeric_limits<float>::quiet_NaN()},
      {"infinite", -std::numeric_limits<float>::infinity()},
      {"name", std::string("宝宝 \"quoted\"\n\ttab")},
      {"blank", std::string()},
  };
  {
    // Closed before the file is opened again, so that the second store owns the folder and reads
    // only what was written.
    PrefStore store(file(), log_);
    for (const auto& [key, value] : entries)
      put(store, key, value);
    store.save();
    store.flush();
  }
  PrefStore reopened(file(), log_);
  for (const auto& [key, value] : entries)
    expectHolds(reopened, key, value);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefStoreTest, ReadingAnotherTypeOrMissingKeyGivesFallback) {
  PrefStore store(file(), log_);
  store.setInt("int", 5);
  store.setFloat("float", 1.5f);
  store.setString("string", "text");

  // A number is not converted either: the stored 5 is not returned as 5.0, the caller gets its
  // fallback 9.
  EXPECT_EQ(store.getFloat("int", 9.f), 9.f);
  EXPECT_EQ(store.getString("int", "fb"), "fb");
  EXPECT_EQ(store.getInt("float", 3), 3);
  EXPECT_EQ(store.getString("float", "fb"), "fb");
  EXPECT_EQ(store.getInt("string", 3), 3);
  EXPECT_EQ(store.getFloat("string", 2.f), 2.f);
  EXPECT_EQ(store.getInt("missing", 4), 4);

  // A key holds one type at a time, so setting a string drops the int that was there.
  store.setString("int", "now a string");
  EXPECT_EQ(store.getInt("int", -1), -1);
  EXPECT_EQ(store.getString("int"), "now a string");
}

TEST_F(PrefStoreTest, DeletesApplyAtOnceAndPersist) {
  {
    PrefStore store(file(), log_);
    store.setInt("a", 1);
    store.setFloat("b", 2);
    store.setString("c", "3");
    store.deleteKey("b");
    EXPECT_TRUE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("b"));
    store.save();
    store.flush();
  }
  {
    PrefStore store(file(), log_);
    EXPECT_TRUE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_TRUE(store.hasKey("c"));
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("c"));
    store.save();
    store.flush();
  }
  // A third opening shows that deleteAll() reached the disk and did not just empty the second
  // store's memory.
  PrefStore store(file(), log_);
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_FALSE(store.hasKey("c"));
}

TEST_F(PrefStoreTest, ObserverSeesEveryWriteAfterItApplies) {
  struct Write {
    std::string key;
    // Empty for a delete, where the observer is passed a null pointer.
    std::optional<PrefValue> value;
    // Asked from inside the callback, so it records whether the change had already been applied
    // when the observer ran.
    bool presentInStore;
    bool operator==(const Write&) const = default;
  };
  PrefStore store(file(), log_);
  std::vector<Write> writes;
  store.setObserver([&](std::string_view key, const PrefValue* value) {
    writes.push_back(
        {std::string(key), value ? std::optional(*value) : std::nullopt, store.hasKey(key)});
  });

  store.setInt("a", 1);
  // Setting an equal value still notifies, although it does not make the store dirty.
  store.setInt("a", 1);
  store.setString("b", "x");
  store.deleteKey("a");
  store.deleteKey("never-set");
  store.setFloat("c", 2.5f);
  // Reports each key that is left, here b and c; a was deleted earlier and is not reported again.
  store.deleteAll();

  const std::vector<Write> expected = {
      {"a", PrefValue(1), true},  {"a", PrefValue(1), true},          {"b", PrefValue("x"), true},
      {"a", std::nullopt, false}, {"never-set", std::nullopt, false}, {"c", PrefValue(2.5f), true},
      {"b", std::nullopt, false}, {"c", std::nullopt, false},
  };
  // Must stop the test on a mismatch, because the loop below indexes both lists by the same
  // position.
  ASSERT_EQ(writes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(writes[i] == expected[i]) << writes[i].key;
  }
}

TEST_F(PrefStoreTest, SaveIfDirtyWritesOnlyAfterAChange) {
  PrefStore store(file(), log_);
  // Nothing has been set yet, so no file may appear.
  store.saveIfDirty();
  EXPECT_FALSE(fs::exists(file()));

  store.setInt("a", 1);
  EXPECT_TRUE(store.dirty());
  store.saveIfDirty();
  store.flush();
  EXPECT_TRUE(fs::exists(file()));
  EXPECT_FALSE(store.dirty());

  // With the file gone, a write would be visible.
  fs::remove(file());
  store.saveIfDirty();
  // The key already holds 1 and the deleted key does not exist, so neither call counts as a change
  // and the file must stay away.
  store.setInt("a", 1);
  store.deleteKey("never-set");
  store.saveIfDirty();
  store.flush();
  EXPECT_FALSE(fs::exists(file()));

  store.setInt("a", 2);
  store.saveIfDirty();
  store.flush();
  EXPECT_EQ(PrefStore(file(), log_).getInt("a"), 2);
}

// Saves hand snapshots to the writer thread; a burst of them ends with the latest on disk,
// and each store change the writer reported is one it wrote.
TEST_F(PrefStoreTest, ABurstOfSavesEndsWithTheLatestSnapshotOnDisk) {
  {
    PrefStore store(file(), log_);
    // The two keys change together in each round, so a file that mixed two snapshots would show up
    // as a count and a text that disagree.
    for (int i = 1; i <= 500; ++i) {
      store.setInt("count", i);
      store.setString("text", "value " + std::to_string(i));
      store.saveIfDirty();
    }
    store.flush();
    EXPECT_FALSE(store.dirty());
    // The owner is still open, so this asks for read-only access from the start.
    PrefStore reader(file(), log_, PrefAccess::ReadOnly);
    EXPECT_EQ(reader.getInt("count"), 500);
    EXPECT_EQ(reader.getString("text"), "value 500");
    store.setInt("count", 501);
    // No flush() follows, so 501 is on disk afterwards only if the destructor finishes the write.
    store.save();
  }
  // The store's end waits for the write in hand.
  EXPECT_EQ(PrefStore(file(), log_, PrefAccess::ReadOnly).getInt("count"), 501);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefStoreTest, MissingFolderIsCreatedForItsLockAndSavesLeaveNoTemporary) {
  const fs::path folder = folder_ / "not" / "yet";
  PrefStore store(PrefStore::fileIn(folder), log_);
  // Opening and reading create the folder and the lock file; prefs.json appears only with the
  // first save.
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_EQ(folderEntries(folder), std::set<std::string>{"prefs.lock"});

  store.setInt("a", 1);
  store.save();
  store.flush();
  // The second save replaces an existing file where the first created one, and neither may leave a
  // temporary behind.
  store.setInt("a", 2);
  store.save();
  store.flush();
  EXPECT_EQ(folderEntries(folder), (std::set<std::string>{"prefs.json", "prefs.lock"}));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefStoreTest, TemporariesOfAKilledSaveAreRemovedByTheNextOwner) {
  // Six characters follow the dash in the first name and four in the second. Only the first is
  // removed, so the cleanup must match the form of the name and not just its prefix.
  writeText(withSuffix(file(), ".tmp-a1B2c3"), "{\"i\":{");
  writeText(withSuffix(file(), ".tmp-keep"), "not ours");
  PrefStore store(file(), log_);
  EXPECT_EQ(folderEntries(folder_), (std::set<std::string>{"prefs.json.tmp-keep", "prefs.lock"}));
}

TEST_F(PrefStoreTest, ASecondStoreOnTheFolderReadsButNeverWrites) {
  std::vector<std::string> warnings;
  // Warnings are collected apart from errors because a folder in use is reported as a warning. The
  // list is declared before the stores and so outlives anything they log while closing.
  log_.setListener([&](LogLevel level, std::string_view msg) {
    (level == LogLevel::Error ? errors_ : warnings).emplace_back(msg);
  });
  PrefStore owner(file(), log_);
  owner.setInt("a", 1);
  owner.save();
  owner.flush();
  {
    // Asks for normal access but becomes read-only, with one warning, since the owner still holds
    // the folder.
    PrefStore second(file(), log_);
    EXPECT_TRUE(second.readOnly());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("another running game is using " + folder_.string()),
              std::string::npos)
        << warnings[0];
    EXPECT_EQ(second.getInt("a"), 1);
    // This value may change in the second store's memory, but neither save() nor the end of that
    // store may carry it to disk.
    second.setInt("a", 2);
    second.save();
    second.flush();
  }
  EXPECT_EQ(PrefStore(file(), log_, PrefAccess::ReadOnly).getInt("a"), 1);
  // The owner goes on writing after the second store has closed, and its save still holds a = 1.
  owner.setInt("b", 3);
  owner.save();
  owner.flush();
  PrefStore reader(file(), log_, PrefAccess::ReadOnly);
  EXPECT_EQ(reader.getInt("a"), 1);
  EXPECT_EQ(reader.getInt("b"), 3);
  EXPECT_TRUE(errors_.empty());
}

// One broken file: the name becomes part of the test's name, so it must be unique and made of
// letters and digits, and the problem is text that the logged error must contain.
struct CorruptCase {
  const char* name;
  std::string bytes;
  const char* problem;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class CorruptPrefFileTest : public PrefStoreTest,
                            public ::testing::WithParamInterface<CorruptCase> {};

// Every case has a valid "good" key before the fault, which must not be half-loaded.
const CorruptCase kCorruptCases[] = {
    {"Garbage", "good = 1, this is not json", "not valid JSON"},
    {"Empty", "", "not valid JSON"},
    {"Truncated", R"({"f":{"good":1.5},"s":{"name":"ab)", "not valid JSON"},
    {"Array", R"([{"f":{"good":1.5}}])", "top level is an array"},
    {"StringForInt", R"({"f":{"good":1.5},"i":{"count":"7"}})", "expected an integer"},
    {"FractionForInt", R"({"f":{"good":1.5},"i":{"count":1.5}})", "expected an integer"},
    {"IntOutOfRange", R"({"f":{"good":1.5},"i":{"count":4294967296}})", "outside int range"},
    {"FloatOutOfRange", R"({"f":{"good":1.5,"huge":1e39}})", "outside float range"},
    {"NumberForString", R"({"f":{"good":1.5},"s":{"name":3}})", "expected a string"},
    {"SectionNotObject", R"({"f":{"good":1.5},"s":["x"]})", "section \"s\" is an array"},
    {"UnknownSection", R"({"f":{"good":1.5},"x":{}})", "unknown section \"x\""},
    {"KeyInTwoSections", R"({"f":{"good":1.5},"s":{"good":"a"}})", "more than one section"},
};

// Take IntOutOfRange: 4294967296 is 2 to the power 32, above INT_MAX, so the whole file is
// refused. The key good, which came earlier and was valid, must then be absent too, and the
// original bytes must be found in the copy.
TEST_P(CorruptPrefFileTest, IsReportedMovedAsideIntactAndReplacedByAFreshStore) {
  const CorruptCase& c = GetParam();
  writeText(file(), c.bytes);
  const fs::path aside = withSuffix(file(), ".corrupt-1");
  {
    PrefStore store(file(), log_);
    // One error has to carry everything a user needs: the file, what is wrong with it and where
    // the copy went.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(file().string()), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(c.problem), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(aside.string()), std::string::npos) << errors_[0];
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(readText(aside), c.bytes);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_FALSE(store.hasKey("good"));

    store.setInt("fresh", 1);
    store.save();
    store.flush();
  }
  PrefStore reopened(file(), log_);
  EXPECT_EQ(reopened.getInt("fresh"), 1);
  // Still the single error from the first opening, so the replacement file loaded without
  // complaint.
  EXPECT_EQ(errors_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptPrefFileTest, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

TEST_F(PrefStoreTest, LaterCorruptFileDoesNotOverwriteEarlierCopy) {
  // Opening a store is enough to move the bad file aside, so each store below is closed at once
  // without a save.
  writeText(file(), "first bad file");
  { PrefStore first(file(), log_); }
  writeText(file(), "second bad file");
  { PrefStore second(file(), log_); }

  // The number in the suffix goes up when a copy already exists, which keeps the first file's
  // contents.
  EXPECT_EQ(readText(withSuffix(file(), ".corrupt-1")), "first bad file");
  EXPECT_EQ(readText(withSuffix(file(), ".corrupt-2")), "second bad file");
  EXPECT_EQ(errors_.size(), 2u);
}

TEST_F(PrefStoreTest, FailedSaveKeepsValuesAndRetriesOnlyAfterNextChange) {
  // A regular file where the data folder should be: unwritable even for root.
  const fs::path blocker = folder_ / "blocker";
  writeText(blocker, "");
  const fs::path target = PrefStore::fileIn(blocker / "data");
  PrefStore store(target, log_);
  store.setString("name", "kept");

  store.save();
  store.flush();
  // Opening the store and saving it give one error between them, and the values stay in memory.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find(target.string()), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("cannot create folder"), std::string::npos) << errors_[0];
  EXPECT_EQ(store.getString("name"), "kept");
  EXPECT_TRUE(store.dirty());

  // Nothing has changed since the failure, so no second attempt is made; otherwise a caller that
  // saves regularly would log the same error each time.
  store.saveIfDirty();
  EXPECT_EQ(errors_.size(), 1u);
  // A new change permits another attempt, which fails in the same way and adds the second error.
  store.setInt("count", 1);
  store.saveIfDirty();
  store.flush();
  EXPECT_EQ(errors_.size(), 2u);

  fs::remove(blocker);
  // A plain save() tries again without a further change, and writes the value from before the
  // failures as well as the later one.
  store.save();
  store.flush();
  EXPECT_FALSE(store.dirty());
  PrefStore reopened(target, log_);
  EXPECT_EQ(reopened.getString("name"), "kept");
  EXPECT_EQ(reopened.getInt("count"), 1);
}

// A file-size limit makes the write itself fail, even for root.
class FileSizeLimit {
 public:
  // Lowers only the soft limit and leaves the hard one as it was, so the process may raise it
  // again afterwards without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // By default this signal ends the process; ignored, it lets the write return an error instead.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit covers the whole process, writer thread included, so it must stay until the write
  // has ended. It is lifted before the signal's old handling returns, leaving no moment when a
  // large write could kill the process.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(PrefStoreTest, FailedSaveLeavesPreviousFileAndNoTemporary) {
  PrefStore store(file(), log_);
  store.setInt("a", 1);
  store.save();
  store.flush();
  const std::string before = readText(file());
  {
    FileSizeLimit limit(4096);
    // Twice the limit, so the write cannot complete.
    store.setString("long", std::string(8192, 'x'));
    store.save();
    // Has to happen inside the block: the write runs on another thread and could succeed once the
    // limit is lifted.
    store.flush();
  }
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find(file().string()), std::string::npos) << errors_[0];
  // The earlier file is unchanged to the byte, so a failed write must not have touched it.
  EXPECT_EQ(readText(file()), before);
  EXPECT_EQ(store.getString("long").size(), 8192u);
  EXPECT_EQ(folderEntries(folder_), (std::set<std::string>{"prefs.json", "prefs.lock"}));
}

// What stands at the file's path is not a preference file: it is moved aside at once (a
// FIFO must not block the start, a device must not be read to the end).
TEST_F(PrefStoreTest, AnythingButASmallRegularFileIsMovedAsideWithoutBeingRead) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* problem;
  } cases[] = {
      {"Fifo", [](const fs::path& at) { ::mkfifo(at.c_str(), 0644); }, "not a regular file"},
      {"LinkToDevZero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
       "not a regular file"},
      {"Folder", [](const fs::path& at) { fs::create_directory(at); }, "a folder"},
      {"OverOneMegabyte",
       [](const fs::path& at) {
         // Well-formed JSON that is 14 bytes longer than kMaxPrefFileBytes, so size is the only
         // ground for refusing it.
         writeText(at, "{\"s\":{\"k\":\"" + std::string(kMaxPrefFileBytes, 'x') + "\"}}");
       },
       "larger than the limit of 1048576 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    errors_.clear();
    // An empty folder for each case makes the copy's suffix .corrupt-1 every time. The previous
    // round's store is already closed by now.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    c.make(file());
    PrefStore store(file(), log_);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(c.problem), std::string::npos) << errors_[0];
    // Looks at the moved entry itself; a plain exists() would follow the link and answer for
    // /dev/zero.
    EXPECT_TRUE(fs::exists(fs::symlink_status(withSuffix(file(), ".corrupt-1"))));
    store.setInt("fresh", 1);
    store.save();
    store.flush();
    // The path is free again after the move, so an ordinary file can be saved there.
    EXPECT_EQ(PrefStore(file(), log_, PrefAccess::ReadOnly).getInt("fresh"), 1);
  }
}

// An absolute XDG value wins and a relative one is passed over: relative/data with home /home/u
// gives /home/u/.local/share/cradle. The values are passed in as arguments, so the process
// environment is left alone.
TEST(DataFolderTest, FollowsXdgThenHomeThenTemp) {
  const struct {
    const char* xdgDataHome;
    const char* home;
    fs::path expected;
  } cases[] = {
      {"/xdg/data", "/home/u", "/xdg/data/cradle"},
      {nullptr, "/home/u", "/home/u/.local/share/cradle"},
      {"", "/home/u", "/home/u/.local/share/cradle"},
      {"relative/data", "/home/u", "/home/u/.local/share/cradle"},
      {nullptr, "", fs::temp_directory_path() / "cradle"},
      {nullptr, nullptr, fs::temp_directory_path() / "cradle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.string());
    EXPECT_EQ(dataFolderFor(c.xdgDataHome, c.home), c.expected);
  }
}

}  // namespace
}  // namespace cradle
