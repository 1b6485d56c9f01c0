#include "link/time_check.h"

#include "core/language.h"

int16_t PcTimeFlag = 0;

namespace {

constexpr int32_t kPcTimeCaptionText = 91002;

}  // namespace

void ShowTimeCheck(TimeCheckView& view) {
    const auto checked = view.AskPcTime(GetLanguageText(kPcTimeCaptionText), PcTimeFlag != 0);
    if (checked) PcTimeFlag = *checked ? 1 : 0;
}
