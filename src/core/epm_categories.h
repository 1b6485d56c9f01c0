#pragma once

// The categories of the production export and which of them the next export writes.

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kEpmCategoryCount = 18;

// Entries 0 to 17: the category is written when greater than 0. The entry after them is kept
// at 0 and belongs to no category.
extern std::array<int16_t, kEpmCategoryCount + 1> EpmWriteFlags;

// Every category on, the entry after them 0.
void ResetEpmCategories();
