// Which picture addresses and names the ad widget loads: http(s) as given, local pictures only
// inside the streaming folder, whatever "..", absolute paths or symbolic links say.

#include "game/ads/AdPictureSource.h"

#include "engine/pictures/PictureFetch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace cradle {
namespace {

namespace fs = std::filesystem;

// Builds a small directory tree for each test: a streaming folder with panel.png and an empty ads
// subfolder, and next to it an outside folder with secret.png. The files hold different single
// letters, so a read shows which of them was reached. The parameterised suites below derive from
// this class and share the tree layout.
class AdPictureSourceTest : public ::testing::Test {
 protected:
  AdPictureSourceTest() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs that run at the same time apart, and the counter keeps
    // fixtures within one process apart, so no test sees or deletes another's tree.
    root = fs::temp_directory_path() /
           ("cradle-adpicture-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    streaming = root / "streaming";
    fs::create_directories(streaming / "ads");
    fs::create_directories(root / "outside");
    std::ofstream(streaming / "panel.png") << "p";
    std::ofstream(root / "outside" / "secret.png") << "s";
    // The path link/secret.png reads as if it lay inside the streaming folder while its target
    // lies outside, so a check on the text of the path alone would accept it.
    fs::create_directory_symlink(root / "outside", streaming / "link");
  }
  ~AdPictureSourceTest() override {
    std::error_code ec;
    // The overload with an error code is used so that a failed clean-up does not throw out of the
    // destructor, which would end the whole test program.
    fs::remove_all(root, ec);
  }

  // "{streaming}" stands for the streaming folder.
  std::string expand(std::string text) const {
    const std::string mark = "{streaming}";
    // Text without the mark comes back unchanged, so web addresses and the empty expectation of a
    // refused row can go through the same call.
    if (auto at = text.find(mark); at != std::string::npos)
      text.replace(at, mark.size(), streaming.string());
    return text;
  }

  fs::path root, streaming;
};

struct AddressCase {
  const char* name;
  std::string address;
  std::string expected;   // the source handed on; empty when refused
  const char* errorPart;  // part of the refusal
  friend void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }
};

// The table exists before any fixture does, so it cannot hold the real folder and uses the mark
// instead. ads/../panel.png climbs back to the streaming folder and is accepted, while
// ads/../../outside/secret.png climbs one level further and is refused. ads/icon.png is accepted
// although the fixture never creates it, so the check does not need the file to exist. The
// explicit length 17 (9 + 1 + 7) keeps the text behind the NUL, which a plain literal would cut
// off.
const AddressCase kAddressCases[] = {
    {"Http", "http://example.org/a.png?x=1", "http://example.org/a.png?x=1", ""},
    {"HttpsAnyCase", "HTTPS://example.org/a", "HTTPS://example.org/a", ""},
    {"NameInTheFolder", "panel.png", "{streaming}/panel.png", ""},
    {"NameInASubfolder", "ads/icon.png", "{streaming}/ads/icon.png", ""},
    {"DotDotThatStaysInside", "ads/../panel.png", "{streaming}/panel.png", ""},
    {"AbsolutePathInside", "{streaming}/panel.png", "{streaming}/panel.png", ""},
    {"DotDotOut", "../outside/secret.png", "", "outside the streaming folder"},
    {"DeepDotDotOut", "ads/../../outside/secret.png", "", "outside the streaming folder"},
    {"AbsolutePathOutside", "/etc/passwd", "", "outside the streaming folder"},
    {"SymbolicLinkOut", "link/secret.png", "", "outside the streaming folder"},
    {"TheFolderItself", ".", "", "outside the streaming folder"},
    {"FileAddress", "file:///etc/passwd", "", "uses scheme 'file'"},
    {"OtherScheme", "ftp://example.org/a.png", "", "uses scheme 'ftp'"},
    {"Empty", "", "", "empty picture address"},
    {"NulCharacter", std::string("panel.png\0../../x", 17), "", "NUL"},
};

class AdPictureAddresses : public AdPictureSourceTest,
                           public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AdPictureAddresses, PassOrAreRefusedWithAReason) {
  const AddressCase& c = GetParam();
  const AdPictureSource source = adPictureFromAddress(expand(c.address), streaming);
  EXPECT_EQ(source.source, expand(c.expected));
  EXPECT_EQ(source.ok(), !c.expected.empty());
  // An empty errorPart is found at position 0 of any string, so accepted rows pass here. The next
  // line is what proves that they carry no error.
  EXPECT_NE(source.error.find(c.errorPart), std::string::npos) << source.error;
  EXPECT_EQ(source.error.empty(), source.ok());
}

INSTANTIATE_TEST_SUITE_P(Cases, AdPictureAddresses, ::testing::ValuesIn(kAddressCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct NameCase {
  const char* name;
  std::string fileName;
  std::string expected;
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

// The ending .png is appended even when the name already has a dot, so btn.v2 becomes btn.v2.png.
// Unlike an address, a name may not contain a folder at all: ads/btn is refused although it would
// stay inside.
const NameCase kNameCases[] = {
    {"Plain", "btn", "{streaming}/btn.png"},
    {"WithDots", "btn.v2", "{streaming}/btn.v2.png"},
    {"Empty", "", ""},
    {"Dot", ".", ""},
    {"DotDot", "..", ""},
    {"Folder", "ads/btn", ""},
    {"Backslash", "ads\\btn", ""},
    {"Escape", "../secret", ""},
    {"Absolute", "/etc/passwd", ""},
    {"Nul", std::string("btn\0x", 5), ""},
};

class AdPictureNames : public AdPictureSourceTest,
                       public ::testing::WithParamInterface<NameCase> {};

TEST_P(AdPictureNames, AreOnePlainFileName) {
  const NameCase& c = GetParam();
  const AdPictureSource source = adPictureFromName(c.fileName, streaming);
  EXPECT_EQ(source.source, expand(c.expected));
  EXPECT_EQ(source.error.empty(), source.ok());
}

INSTANTIATE_TEST_SUITE_P(Cases, AdPictureNames, ::testing::ValuesIn(kNameCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The address is checked when the answer arrives and the file read later: a link swapped in
// between must not carry the read outside, and an unswapped one still reads.
TEST_F(AdPictureSourceTest, ALinkSwappedAfterTheCheckIsRefusedWhenTheFileIsRead) {
  fs::create_symlink(streaming / "panel.png", streaming / "swapped.png");
  // The result has to keep the link's own name for the swap to matter. A resolved path would name
  // panel.png and would still read well afterwards.
  const AdPictureSource source = adPictureFromAddress("swapped.png", streaming);
  ASSERT_TRUE(source.ok()) << source.error;
  const FetchedBytes before = readPictureFile(source.source, PictureLimits{}, streaming);
  EXPECT_EQ(before.failure, PictureFailure::None) << before.reason;
  EXPECT_EQ(std::string(before.bytes.begin(), before.bytes.end()), "p");

  fs::remove(streaming / "swapped.png");
  fs::create_symlink(root / "outside" / "secret.png", streaming / "swapped.png");
  // The same source string is read again and only the disk has changed, so the refusal must come
  // from a check made by the read itself.
  const FetchedBytes after = readPictureFile(source.source, PictureLimits{}, streaming);
  EXPECT_EQ(after.failure, PictureFailure::BadAddress) << after.reason;
  EXPECT_TRUE(after.bytes.empty());
  EXPECT_NE(after.reason.find("outside"), std::string::npos) << after.reason;
}

}  // namespace
}  // namespace cradle
