// Local picture requests: paths and file addresses, failures with their reasons, and when
// and to whom answers are delivered.

#include "engine/pictures/PictureService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;
using Rgba = std::array<std::uint8_t, 4>;

// These tests request pictures from local files and check what the callback receives. The fixture
// writes a set of unusable files into the test's data folder and takes the good picture from the
// streaming folder. Sources are written with placeholders, which are expanded to real folders just
// before the request. A request never calls back by itself: the answer waits until
// deliverCompleted(), and the delivery tests rely on that gap to queue, nest or orphan requests.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not replaced again: "a" to "aa" ends after one pass. The searched text must not be empty,
  // since it would match at every position.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

class PictureServiceTest : public ::testing::Test {
 protected:
  PictureServiceTest() {
    // A directory with a picture's extension, for the row that expects "not a regular file".
    fs::create_directories(ctx.dataDir / "folder.png");
    std::ofstream(ctx.dataDir / "notes.png") << "plain text, not a picture";
    // Opening the stream is enough to create the file, with no bytes in it.
    std::ofstream(ctx.dataDir / "empty.png");
    std::ifstream pattern(pictures.streamingPath("test-pattern.png"), std::ios::binary);
    // A PNG begins with an 8-byte signature and a 25-byte header chunk, 33 bytes together. Cutting
    // at 40 keeps both and breaks off in the next chunk, so the file is recognised as a picture
    // but fails in decoding.
    std::string head(40, '\0');
    pattern.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(ctx.dataDir / "truncated.png", std::ios::binary) << head;
  }

  // {streaming} and {data} stand for the streaming folder and the test's data folder.
  std::string expand(const std::string& source) const {
    return replaced(replaced(source, "{streaming}", pictures.streamingFolder().string()), "{data}",
                    ctx.dataDir.string());
  }

  std::optional<PictureResult> load(const std::string& source) {
    std::optional<PictureResult> got;
    pictures.request(expand(source), owner, [&](const PictureResult& r) { got = r; });
    // One delivery without waiting is enough for local sources, and it must come before the return
    // because the callback writes to a local variable.
    pictures.deliverCompleted();
    return got;
  }

  // The order of these members matters: the service reference and the owner are both taken from
  // the context, so it has to be built first.
  test::TestContext ctx{CRADLE_ASSET_DIR};
  PictureService& pictures = ctx->pictures();
  GameObject* owner = ctx.world().createObject("Owner");
};

// ---- loading ------------------------------------------------------------------------------

class LocalPictureSources : public PictureServiceTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(LocalPictureSources, LoadsTheTestPatternWithItsPixelsInPlace) {
  std::optional<PictureResult> result = load(GetParam());
  ASSERT_TRUE(result) << "answer delivered";
  ASSERT_TRUE(result->ok()) << result->reason;
  const Texture& t = *result->texture;
  EXPECT_EQ(t.name, "test-pattern");
  EXPECT_EQ(t.width, 4);
  EXPECT_EQ(t.height, 4);
  // Four bytes per pixel, 4 by 4 pixels: 64 bytes with no padding between rows.
  ASSERT_EQ(t.pixels.size(), 4u * 4 * 4);
  EXPECT_EQ(t.pixel(0, 0), (Rgba{255, 0, 0, 255})) << "top-left is red";
  EXPECT_EQ(t.pixel(2, 0), (Rgba{0, 0, 255, 255})) << "rows run from the top, not columns";
  EXPECT_EQ(t.pixel(1, 1), (Rgba{0, 0, 0, 0})) << "alpha is kept";
  EXPECT_EQ(t.pixel(3, 2), (Rgba{16, 32, 64, 200}));
  EXPECT_EQ(result->failure, PictureFailure::None);
  EXPECT_TRUE(ctx.logLines.empty());
}

// The last form combines an upper-case scheme, an explicit localhost and an escaped hyphen (%2D).
// It must still lead to the same file and to the unescaped texture name.
INSTANTIATE_TEST_SUITE_P(PathsAndFileAddresses, LocalPictureSources,
                         ::testing::Values("{streaming}/test-pattern.png",
                                           "file://{streaming}/test-pattern.png",
                                           "FILE://localhost{streaming}/test%2Dpattern.png"));

TEST_F(PictureServiceTest, StreamingFolderIsInsideTheAssetFolder) {
  EXPECT_EQ(pictures.streamingFolder(), fs::path(CRADLE_ASSET_DIR) / "streaming");
  EXPECT_EQ(pictures.streamingPath("a.png"), fs::path(CRADLE_ASSET_DIR) / "streaming" / "a.png");
}

// ---- failures -----------------------------------------------------------------------------

struct LocalFailure {
  const char* name;
  // May hold the placeholders, so both the request and the checks pass it through expand().
  const char* source;
  PictureFailure failure;
  const char* reasonPart;
  // Rows that leave this out run with the default limits.
  PictureLimits limits = {};
};
// Lets GoogleTest show a failing row by name; it has to be in the same namespace as the type to be
// found.
void PrintTo(const LocalFailure& c, std::ostream* out) {
  *out << c.name;
}

class LocalPictureFailures : public PictureServiceTest,
                             public ::testing::WithParamInterface<LocalFailure> {};

TEST_P(LocalPictureFailures, FailWithTheirReasonAndAWarning) {
  const LocalFailure& c = GetParam();
  // Has to precede the load, since two rows depend on limits tighter than the defaults.
  pictures.setLimits(c.limits);
  std::optional<PictureResult> result = load(c.source);
  ASSERT_TRUE(result) << "failures are delivered too";
  EXPECT_FALSE(result->ok());
  EXPECT_EQ(result->texture, nullptr);
  EXPECT_EQ(result->failure, c.failure) << result->reason;
  EXPECT_NE(result->reason.find(c.reasonPart), std::string::npos) << result->reason;
  EXPECT_EQ(result->source, expand(c.source));
  ASSERT_EQ(ctx.logLines.size(), 1u);
  // The whole line is compared, so the log must quote the source as it was requested, together
  // with the very reason given to the callback.
  EXPECT_EQ(ctx.logLines[0], "picture '" + expand(c.source) + "' failed: " + result->reason);
  EXPECT_TRUE(ctx.errors.empty()) << "a missing picture is a warning, not an error";
}

PictureLimits tinyFiles() {
  PictureLimits limits;
  limits.maxBytes = 50;
  return limits;
}
PictureLimits tinyPictures() {
  PictureLimits limits;
  // One less than the pattern's 4 pixels a side, so the file passes the byte limit and fails on
  // its dimensions.
  limits.maxDimension = 3;
  return limits;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalPictureFailures,
    ::testing::Values(
        LocalFailure{"Missing", "{data}/absent.png", PictureFailure::NoSuchFile, "no such file"},
        LocalFailure{"MissingByAddress", "file://{data}/absent.png", PictureFailure::NoSuchFile,
                     "absent.png"},
        LocalFailure{"Folder", "{data}/folder.png", PictureFailure::Unreadable,
                     "not a regular file"},
        LocalFailure{"Text", "{data}/notes.png", PictureFailure::NotAnImage, "not a picture"},
        LocalFailure{"Empty", "{data}/empty.png", PictureFailure::NotAnImage, "no data"},
        LocalFailure{"Truncated", "{data}/truncated.png", PictureFailure::NotAnImage,
                     "cannot decode"},
        LocalFailure{"FileOverTheByteLimit", "{streaming}/test-pattern.png",
                     PictureFailure::TooLarge, "limit of 50 bytes", tinyFiles()},
        LocalFailure{"PictureOverTheSizeLimit", "{streaming}/test-pattern.png",
                     PictureFailure::TooLarge, "4x4 pixels", tinyPictures()},
        LocalFailure{"EmptyAddress", "", PictureFailure::BadAddress, "empty address"},
        LocalFailure{"OtherScheme", "ftp://example.org/a.png", PictureFailure::BadAddress,
                     "unsupported scheme 'ftp'"},
        LocalFailure{"RelativeFileAddress", "file://pictures/a.png", PictureFailure::BadAddress,
                     "absolute path"},
        LocalFailure{"BadEscape", "file:///a%zz.png", PictureFailure::BadAddress,
                     "percent-escape"}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- delivery -----------------------------------------------------------------------------

TEST_F(PictureServiceTest, AnswersWaitForDeliveryAndArriveInRequestOrder) {
  std::vector<std::string> got;
  // Neither file exists, which does not matter here: failures are queued and delivered like
  // successes. The name is captured by value because the loop variable is gone when the callbacks
  // run.
  for (const char* name : {"first", "second"})
    pictures.request(expand("{data}/" + std::string(name) + ".png"), owner,
                     [&got, name](const PictureResult&) { got.emplace_back(name); });
  EXPECT_TRUE(got.empty()) << "no callback from inside request()";
  // A request counts as pending until its answer is delivered, not merely until the work is done.
  EXPECT_EQ(pictures.pending(), 2u);
  pictures.deliverCompleted();
  EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(pictures.pending(), 0u);
}

// The first callback makes a second request while a delivery is running. That delivery must not
// pick it up, or a callback that always asks again could keep a single delivery going without end.
TEST_F(PictureServiceTest, RequestMadeByACallbackWaitsForTheNextDelivery) {
  int answers = 0;
  pictures.request(expand("{streaming}/test-pattern.png"), owner, [&](const PictureResult&) {
    ++answers;
    pictures.request(expand("{streaming}/test-pattern.png"), owner,
                     [&](const PictureResult&) { ++answers; });
  });
  pictures.deliverCompleted();
  EXPECT_EQ(answers, 1);
  pictures.deliverCompleted();
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(pictures.pending(), 0u);
}

TEST_F(PictureServiceTest, AnswerToADestroyedObjectIsDropped) {
  bool called = false;
  pictures.request(expand("{streaming}/test-pattern.png"), owner,
                   [&](const PictureResult&) { called = true; });
  ctx.world().destroy(*owner);
  // destroy() is followed by a flush so that the owner is really gone before the delivery looks
  // for it.
  ctx.world().flushDestroyed();
  pictures.deliverCompleted();
  EXPECT_FALSE(called);
  EXPECT_EQ(pictures.pending(), 0u) << "the dropped request is forgotten";
}

// The owner of a request can be a component as well as an object. Two components on one object
// show that the check follows the component itself: the object is alive for both requests, yet
// only the surviving component gets its answer.
TEST_F(PictureServiceTest, AnswerToADestroyedComponentIsDroppedWhileItsObjectLives) {
  Camera* script = owner->addComponent<Camera>();
  Camera* other = owner->addComponent<Camera>();
  std::vector<std::string> got;
  pictures.request(expand("{streaming}/test-pattern.png"), script,
                   [&](const PictureResult&) { got.emplace_back("destroyed"); });
  pictures.request(expand("{streaming}/test-pattern.png"), other,
                   [&](const PictureResult&) { got.emplace_back("alive"); });
  ctx.world().destroy(*script);
  ctx.world().flushDestroyed();
  pictures.deliverCompleted();
  EXPECT_EQ(got, (std::vector<std::string>{"alive"}));
}

}  // namespace
}  // namespace cradle
