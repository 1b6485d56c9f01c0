#include "link/aes_key_image.h"

#include <algorithm>
#include <stdexcept>

#include "core/fixed_text.h"
#include "core/ui_host.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

constexpr char kBuildErrorText[] = "SetCommDataByEMG_CodeError";
constexpr char kReadErrorText[] = "GetEMG_CodeFromCommData_Error:";
constexpr int32_t kAesKeyText = 12030;
constexpr uint32_t kDigitsOffset = 1;
constexpr std::size_t kCountOffset = 34;
constexpr int kMaxDigits = 64;  // 32 bytes, two digits each

std::span<uint8_t> Record(int i) { return ImageBytes(AesKeyAddress(static_cast<uint32_t>(i)), kAesKeySize); }

void Build(const Codeplug& cp) {
    for (int i = 0; i < kAesKeyPositions; ++i) {
        const EMG_Code32& key = cp.AesKeyList[static_cast<std::size_t>(i)];
        const auto bytes = Record(i);
        bytes[0] = key.key_id;
        // A fresh field holds NULs, which end the key.
        const std::string digits = TrimNullStr(key.EMG_Key.raw());
        PackImagePlace(kAesKeyText, i + 1, {}, [&] {
            PackField("EMG_Key", [&] {
                if (digits.size() > static_cast<std::size_t>(kMaxDigits)) {
                    throw std::length_error("key longer than its field");
                }
                PutHexText(AesKeyAddress(static_cast<uint32_t>(i)) + kDigitsOffset, digits);
            });
        });
        bytes[kCountOffset] = key.aes_key_num;
    }
    MarkUsedBlocks(kAesKeyArea, kAesKeyAreaSize);
}

}  // namespace

void SetCommDataByAesKey(const Codeplug& cp) {
    RunImageBuild(kBuildErrorText, kAesKeyText, [&] { Build(cp); });
}

bool GetAesKeyFromCommData(Codeplug& staging) {
    try {
        for (int i = 0; i < kAesKeyPositions; ++i) {
            EMG_Code32& key = staging.AesKeyList[static_cast<std::size_t>(i)];
            const auto bytes = Record(i);
            key.key_id = bytes[0];
            // A count beyond the 32 digit bytes (erased memory holds 255) would read past the key.
            const int count = std::min<int>(bytes[kCountOffset], kMaxDigits);
            key.aes_key_num = static_cast<uint8_t>(count);
            key.EMG_Key = count != 0 ? GetHexText(AesKeyAddress(static_cast<uint32_t>(i)) + kDigitsOffset, count) : "";
        }
    } catch (...) {
        Ui().ShowMessage(kReadErrorText);
    }
    return true;
}
