// The rendered-text cache: what makes two texts the same entry, and when entries go.

#include "engine/render/TextCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace cradle {
namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  std::vector<unsigned> released;
  std::unique_ptr<TextCache> cache = std::make_unique<TextCache>(
      [this](const TextImage& image) { released.push_back(image.texture); }, 2);
};

TEST_F(TextCacheTest, EveryPartOfTheKeyTellsEntriesApart) {
  const TextKey base{"好的", 28, 220, 1};
  cache->insert(base, {1, 10, 10});
  EXPECT_NE(cache->find(base), nullptr);
  for (const TextKey& other : {TextKey{"好", 28, 220, 1}, TextKey{"好的", 29, 220, 1},
                               TextKey{"好的", 28, 221, 1}, TextKey{"好的", 28, 220, 2}})
    EXPECT_EQ(cache->find(other), nullptr) << other.text << " " << other.pixelSize;
}

TEST_F(TextCacheTest, ReleasesEntriesLeftUnusedLongerThanItKeepsThem) {
  cache->insert({"0:41", 40, 200, 1}, {1, 1, 1});
  cache->insert({"Hunger", 20, 80, 1}, {2, 1, 1});
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_NE(cache->find({"Hunger", 20, 80, 1}), nullptr);
    cache->endFrame();
  }
  EXPECT_EQ(released, std::vector<unsigned>{1});
  EXPECT_EQ(cache->size(), 1u);
}

TEST_F(TextCacheTest, ReplacingAnEntryReleasesTheOldImage) {
  cache->insert({"a", 10, 0, 0}, {7, 1, 1});
  EXPECT_EQ(cache->insert({"a", 10, 0, 0}, {8, 1, 1}).texture, 8u);
  EXPECT_EQ(released, std::vector<unsigned>{7});
}

TEST_F(TextCacheTest, ReleasesEverythingWhenItGoes) {
  cache->insert({"a", 10, 0, 0}, {3, 1, 1});
  cache->insert({"b", 10, 0, 0}, {4, 1, 1});
  cache.reset();
  EXPECT_EQ(released, (std::vector<unsigned>{3, 4}));
}

}  // namespace
}  // namespace cradle
