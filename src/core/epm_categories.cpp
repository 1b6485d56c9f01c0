#include "core/epm_categories.h"

namespace {

std::array<int16_t, kEpmCategoryCount + 1> AllCategoriesOn() {
    std::array<int16_t, kEpmCategoryCount + 1> flags{};
    flags.fill(1);
    flags[kEpmCategoryCount] = 0;
    return flags;
}

}  // namespace

std::array<int16_t, kEpmCategoryCount + 1> EpmWriteFlags = AllCategoriesOn();

void ResetEpmCategories() { EpmWriteFlags = AllCategoriesOn(); }
