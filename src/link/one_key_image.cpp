#include "link/one_key_image.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "core/epm_categories.h"
#include "core/fixed_text.h"
#include "core/image_text.h"
#include "core/record_access.h"
#include "core/reference_codecs.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

constexpr int32_t kOneKeyText = 12026;
constexpr int32_t kQuickCallText = 29122;
constexpr int32_t kOneTouchText = 29124;

constexpr std::size_t kEpmOneKeyCategory = 15;
constexpr uint32_t kQuickCallArea = kOneTouchSettings1;
constexpr uint32_t kStatusArea = kOneTouchSettings1 + 0x100;
constexpr uint32_t kStatusSize = 32;
constexpr std::size_t kStatusTextSize = 31;
constexpr uint32_t kOperationArea = kOneTouchSettings1 + 0x500;
constexpr uint32_t kOperationSize = 48;
constexpr std::size_t kOperationsInImage = 6;
constexpr uint32_t kStatusBitmap = kOneTouchSettings2;
constexpr int kStatusMessages = 32;
constexpr int kLastPresetMessage = 99;
constexpr int16_t kContentPresetMessage = 4;
constexpr int16_t kContentStatusMessage = 6;

// The content number (1-based) that still names a present message of its kind; 0 when the message
// is not there. Other kinds keep their number.
int16_t CheckedContent(const Codeplug& cp, const OneKey& op) {
    const int n = op.Content_ID - 1;
    if (n < 0) return op.Content_ID;
    if (op.CallKind == kContentPresetMessage) {
        const SMSData* message = n <= kLastPresetMessage ? FindPresentRecord(cp.PrefabSmsList, n) : nullptr;
        return message != nullptr ? op.Content_ID : int16_t{0};
    }
    if (op.CallKind == kContentStatusMessage) {
        const auto& statuses = cp.RadioSet.OneKey.StatusList;
        const bool present = n < kStatusMessages && statuses[static_cast<std::size_t>(n)].Valid > 0;
        return present ? op.Content_ID : int16_t{0};
    }
    return op.Content_ID;
}

int QuickCallMaxIndex(int16_t kind) {
    switch (kind) {
        case 1:
            return 15;  // DTMF codes
        case 2:
            return 23;  // 2-Tone encode entries
        case 3:
            return 99;  // 5-Tone codes
        default:
            return -1;
    }
}

}  // namespace

void SetCommDataByOneKey(const Codeplug& cp) {
    RunImageBuild(kOneKeyImageErrorText, kOneKeyText, [&] {
        // The content test adjusts a copy, never the codeplug.
        OneKeySettings settings = cp.RadioSet.OneKey;
        for (std::size_t i = 0; i < settings.QuickCalls.size(); ++i) {
            const QiuckCall& call = settings.QuickCalls[i];
            const uint32_t at = kQuickCallArea + 2 * static_cast<uint32_t>(i);
            PackImagePlace(kQuickCallText, static_cast<int32_t>(i + 1), {},
                           [&] { CommData()[at] = CheckedByte(call.Kind, "Kind"); });
            CommData()[at + 1] = ToRefByte(call.Call_ID, 255);
        }
        for (int j = 0; j < kStatusMessages; ++j) {
            const StatusInformation& status = settings.StatusList[static_cast<std::size_t>(j)];
            const uint32_t at = kStatusArea + kStatusSize * static_cast<uint32_t>(j);
            const bool present = status.Valid > 0;
            // One bit per message, whatever the flag's value.
            if (present) SetBitmapBit(kStatusBitmap, j);
            PutStrAnsi(ImageBytes(at, kStatusTextSize), present ? status.Content.text() : std::string());
            CommData()[at + kStatusTextSize] = 0;
        }
        for (std::size_t k = 0; k < kOperationsInImage; ++k) {
            OneKey& op = settings.OneKeyList[k];
            const uint32_t at = kOperationArea + kOperationSize * static_cast<uint32_t>(k);
            CommData()[at] = 0;
            PackImagePlace(kOneTouchText, static_cast<int32_t>(k + 1), {},
                           [&] { CommData()[at + 1] = CheckedByte(op.MenuType, "MenuType"); });
            CommData()[at + 2] = ToRefByte(op.CallAttr, 255);
            CommData()[at + 3] = ToRefByte(op.CallKind, 255);
            PutRefLong(ImageBytes(at + 4, 4), op.CallList, 1000);
            op.Content_ID = CheckedContent(cp, op);
            CommData()[at + 8] = ToRefByte(op.Content_ID, 255);
        }
        if (IsPackCategoryOn(EpmWriteFlags[kEpmOneKeyCategory])) {
            MarkUsedBlocks(kOneTouchSettings1, kOneTouchSettings1Size);
            MarkUsedBlocks(kOneTouchSettings2, kOneTouchSettings2Size);
        }
    });
}

bool GetOneKeyFromCommData(Codeplug& staging) {
    OneKeySettings settings = staging.RadioSet.OneKey;
    for (std::size_t i = 0; i < settings.QuickCalls.size(); ++i) {
        QiuckCall& call = settings.QuickCalls[i];
        const uint32_t at = kQuickCallArea + 2 * static_cast<uint32_t>(i);
        call.Kind = CommData()[at];
        const int maxIndex = QuickCallMaxIndex(call.Kind);
        call.Call_ID = maxIndex < 0 ? int16_t{0} : static_cast<int16_t>(FromRefByte(CommData()[at + 1], maxIndex));
    }
    for (int j = 0; j < kStatusMessages; ++j) {
        StatusInformation& status = settings.StatusList[static_cast<std::size_t>(j)];
        status.Valid = IsBitmapBitSet(kStatusBitmap, j) ? 1 : 0;
        if (status.Valid == 0) {
            status.Content = "";
            continue;
        }
        const std::string text =
            GetStrAnsi(ImageBytes(kStatusArea + kStatusSize * static_cast<uint32_t>(j), kStatusSize));
        if (CutNullStr(text).empty()) {
            status.Valid = 0;
        } else {
            status.Content = text;
        }
    }
    for (std::size_t k = 0; k < kOperationsInImage; ++k) {
        OneKey& op = settings.OneKeyList[k];
        const uint32_t at = kOperationArea + kOperationSize * static_cast<uint32_t>(k);
        op.Kind = 0;
        op.MenuType = CommData()[at + 1];
        op.CallAttr = static_cast<int16_t>(FromRefByte(CommData()[at + 2], 1));
        op.CallKind = static_cast<int16_t>(FromRefByte(CommData()[at + 3], 8));
        const uint32_t stored = static_cast<uint32_t>(CommData()[at + 4]) | (CommData()[at + 5] << 8) |
                                (CommData()[at + 6] << 16) | (static_cast<uint32_t>(CommData()[at + 7]) << 24);
        op.CallList = (stored & 0x80000000U) != 0 ? 0 : FromRefLong(static_cast<int32_t>(stored), 999);
        if (op.CallKind == kContentPresetMessage) {
            op.Content_ID = static_cast<int16_t>(FromRefByte(CommData()[at + 8], kLastPresetMessage));
        } else if (op.CallKind == kContentStatusMessage) {
            op.Content_ID = static_cast<int16_t>(FromRefByte(CommData()[at + 8], kStatusMessages - 1));
        }
    }
    staging.RadioSet.OneKey = settings;
    return true;
}
