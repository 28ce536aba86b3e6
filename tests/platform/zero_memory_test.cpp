// Columns in zeroed memory: every entry the column did not get a value for reads zero, however the
// column got to its size (grown, shrunk and grown again, assigned a shorter content, copied), for
// small columns and for large ones that are mapped from the system.
#include "platform/zero_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vovida::platform {
namespace {

template <class T>
bool ZeroFrom(const ZeroColumn<T>& c, std::size_t first) {
  for (std::size_t i = first; i < c.size(); ++i)
    if (c[i] != T{}) return false;
  return true;
}

TEST(ZeroMemoryTest, EntriesWithoutAValueAreZeroWhateverTheWayToTheSize) {
  for (const std::size_t n : {std::size_t{100}, std::size_t{1} << 20}) {  // below and above the mapped size
    ZeroColumn<float> c;
    c.resize(n);
    EXPECT_TRUE(ZeroFrom(c, 0)) << n;
    for (std::size_t i = 0; i < n; ++i) c[i] = 1.5f;

    c.resize(n / 2);  // given up, then taken again in the same memory
    c.resize(n);
    EXPECT_EQ(c[n / 2 - 1], 1.5f);
    EXPECT_TRUE(ZeroFrom(c, n / 2)) << n;

    for (std::size_t i = 0; i < n; ++i) c[i] = 2.5f;
    c.clear();
    c.resize(n);
    EXPECT_TRUE(ZeroFrom(c, 0)) << n;

    for (std::size_t i = 0; i < n; ++i) c[i] = 3.5f;
    const std::vector<float> shorter(n / 4, 7.0f);
    c.assign(shorter.begin(), shorter.end());
    c.resize(n);
    EXPECT_EQ(c[n / 4 - 1], 7.0f);
    EXPECT_TRUE(ZeroFrom(c, n / 4)) << n;

    for (std::size_t i = 0; i < n; ++i) c[i] = 4.5f;
    ZeroColumn<float> small;
    small.resize(n / 8, 9.0f);
    c = small;
    c.resize(n);
    EXPECT_EQ(c[0], 9.0f);
    EXPECT_TRUE(ZeroFrom(c, n / 8)) << n;

    for (std::size_t i = 0; i < n; ++i) c[i] = 5.5f;
    c.resize(n / 3, 6.0f);
    c.resize(n);
    EXPECT_TRUE(ZeroFrom(c, n / 3)) << n;

    ResetZeroColumn(c, n - 1);
    EXPECT_EQ(c.size(), n);
    EXPECT_TRUE(ZeroFrom(c, 0)) << n;
  }
}

TEST(ZeroMemoryTest, ColumnsGrowKeepingTheirEntriesAndStartOnCacheLines) {
  ZeroColumn<int32_t> c;
  for (int32_t i = 0; i < 300000; ++i) c.push_back(i);
  c.resize(1000000);
  EXPECT_EQ(c[299999], 299999);
  EXPECT_TRUE(ZeroFrom(c, 300000));
  std::vector<ZeroColumn<float>> columns(20);
  for (auto& column : columns) {
    column.resize(500000);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(column.data()) % 64, 0u);
  }
}


// The undo columns grow by a fixed step per resize: each resize keeps the entries both sizes share,
// new entries read zero, a smaller size moves to fresh memory of just that size, and growing moves
// the storage only a logarithmic number of times (the copies stay linear in the final size).
TEST(ZeroMemoryTest, FreshResizesKeepEntriesZeroNewOnesAndGrowGeometrically) {
  struct Case {
    std::vector<std::size_t> sizes;
    int maxMoves;  // storage moves allowed over the whole sequence
  };
  std::vector<std::size_t> steps;  // 101, 2101, ... as a history raised by 2000 at a time
  for (std::size_t n = 101; n < 200000; n += 2000) steps.push_back(n);
  std::vector<std::size_t> shrinkThenGrow = {101, 60000, 70000, 2101, 4101, 6101, 300000, 50, 0, 2001, 4001};
  const Case cases[] = {
      {steps, 20},
      {shrinkThenGrow, 11},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, 8},
      {{0, 0, 5, 0, 5}, 4},
  };
  for (const Case& k : cases) {
    ZeroColumn<std::int32_t> c;
    const std::int32_t* storage = c.data();
    int moves = 0;
    std::size_t before = 0;
    for (std::size_t step = 0; step < k.sizes.size(); ++step) {
      const std::size_t n = k.sizes[step];
      ResizeZeroColumnFresh(c, n);
      ASSERT_EQ(c.size(), n);
      if (c.data() != storage && n > 0) {
        ++moves;
        storage = c.data();
      }
      const std::size_t kept = std::min(before, n);
      for (std::size_t i = 0; i < kept; ++i)
        ASSERT_EQ(c[i], static_cast<std::int32_t>(i * 7 + step)) << "step " << step << " entry " << i;
      EXPECT_TRUE(ZeroFrom(c, kept)) << "step " << step;
      if (n < before) {
        EXPECT_EQ(c.capacity(), n) << "a smaller column keeps only its own memory";
      }
      for (std::size_t i = 0; i < n; ++i) c[i] = static_cast<std::int32_t>(i * 7 + step + 1);
      before = n;
    }
    EXPECT_LE(moves, k.maxMoves) << k.sizes.size() << " sizes";
  }
}

}  // namespace
}  // namespace vovida::platform
