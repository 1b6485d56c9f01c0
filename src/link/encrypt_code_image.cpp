#include "link/encrypt_code_image.h"

#include <string_view>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "core/epm_categories.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

constexpr std::size_t kEpmEmgCodeCategory = 17;
constexpr int32_t kEncryptCodeText = 12016;
constexpr uint32_t kFirstCodeSize = 2;
constexpr uint32_t kEntrySize = 40;
constexpr uint32_t kSecondCodeOffset = 16;

uint32_t FirstCodeAddress(std::size_t i) { return kEncryptCodes1 + kFirstCodeSize * static_cast<uint32_t>(i); }
uint32_t SecondCodeAddress(std::size_t i) {
    return kEncryptCodes2 + kEntrySize * static_cast<uint32_t>(i) + kSecondCodeOffset;
}

// High byte first, unlike the other numbers of the image.
void PutCode(uint32_t address, int32_t code, std::string_view field) {
    if (code < 0 || code > 0xFFFF) throw ImageValueError(field, "encryption code");
    CommData()[address] = static_cast<uint8_t>(code >> 8);
    CommData()[address + 1] = static_cast<uint8_t>(code & 0xFF);
}

int32_t GetCode(uint32_t address) { return CommData()[address] * 256 + CommData()[address + 1]; }

}  // namespace

void SetCommDataByEMG_Code(const Codeplug& cp) {
    RunImageBuild(kEmgCodeImageErrorText, kEncryptCodeText, [&] {
        for (std::size_t i = 0; i < cp.EncryptCodeList.size(); ++i) {
            PackImagePlace(kEncryptCodeText, static_cast<int32_t>(i + 1), {}, [&] {
                PutCode(FirstCodeAddress(i), cp.EncryptCodeList[i].Code_N, "Code_N");
                PutCode(SecondCodeAddress(i), cp.EncryptCodeList[i].Code_E, "Code_E");
            });
        }
        if (IsPackCategoryOn(EpmWriteFlags[kEpmEmgCodeCategory])) {
            MarkUsedBlocks(kEncryptCodes1, kEncryptCodes1Size);
            MarkUsedBlocks(kEncryptCodes2, kEncryptCodes2Size);
        }
    });
}

bool GetEMG_CodeFromCommData(Codeplug& staging) {
    for (std::size_t i = 0; i < staging.EncryptCodeList.size(); ++i) {
        staging.EncryptCodeList[i].Code_N = GetCode(FirstCodeAddress(i));
        staging.EncryptCodeList[i].Code_E = GetCode(SecondCodeAddress(i));
    }
    return true;
}
