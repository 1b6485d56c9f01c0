#include "editors/channel_plan/repeater_offset_editor.h"

#include <cmath>

#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/ui_host.h"

namespace {

constexpr double kNoOffsetBelow = 0.00001;
constexpr double kSmallestOffset = 0.001;
constexpr double kLargestOffset = 90;

}  // namespace

RepeaterOffsetValue GetRepeaterOffset(std::string_view text) {
    const auto number = ParseNumber(CutNullStr(text));
    if (!number) return {};
    RepeaterOffsetValue result{std::fabs(*number), 0};
    if (result.mhz < kNoOffsetBelow) {
        result.mhz = 0;
    } else if (result.mhz < kSmallestOffset) {
        result = {0, RepeaterOffsetEditor::kTooSmallText};
    } else if (result.mhz > kLargestOffset) {
        result = {kLargestOffset, RepeaterOffsetEditor::kTooLargeText};
    }
    if (result.mhz > 0 && *number < 0) result.mhz = -result.mhz;
    return result;
}

RepeaterOffsetEditor::RepeaterOffsetEditor(Codeplug& cp) : RecordEditorModel(cp, ListKind::RepeaterOffset) {}

void RepeaterOffsetEditor::LoadRecord() {
    offsetText = FormatFreq(EntryOf(&Codeplug::RepeaterOffsetList));
    loadedText_ = offsetText;
}

void RepeaterOffsetEditor::WriteBack() {
    if (offsetText == loadedText_) return;
    const RepeaterOffsetValue offset = GetRepeaterOffset(offsetText);
    EntryOf(&Codeplug::RepeaterOffsetList) = offset.mhz;
    if (offset.messageKey != 0) Ui().ShowMessage(GetLanguageText(offset.messageKey));
}
