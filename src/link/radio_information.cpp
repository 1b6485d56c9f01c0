#include "link/radio_information.h"

#include <span>
#include <string>

#include "core/fixed_text.h"
#include "core/image_text.h"
#include "core/program_records.h"
#include "link/memory_image.h"

namespace {

constexpr uint32_t kModelText = 0x2FA0010;
constexpr std::size_t kModelTextLength = 7;
constexpr uint32_t kUserCode = 0x2FA0024;
constexpr uint32_t kAreaCode = 0x2FA002C;
constexpr std::size_t kAreaCodeLength = 4;
constexpr uint32_t kSerialNum = 0x2FA0030;
constexpr uint32_t kManufactureDate = 0x2FA0040;
constexpr uint32_t kManufactureGroup = 0x2FA0050;
constexpr uint32_t kMaintainDate = 0x2FA0060;
constexpr uint32_t kDealerCode = 0x2FA0070;
constexpr uint32_t kStockDate = 0x2FA0080;
constexpr uint32_t kSellDate = 0x2FA0090;
constexpr uint32_t kSellMan = 0x2FA00A0;
constexpr uint32_t kMaintainRemark = 0x2FA00B0;

// One character per byte up to the first 00 or FF (erased memory), trimmed.
std::string SingleByteText(uint32_t address, std::size_t length) {
    return CutNullStr(GetStrRaw(ImageBytes(address, length)));
}

// The field's bytes up to the first 00 only, decoded in the system code page and trimmed.
std::string CodePageText(uint32_t address, std::size_t length) {
    std::string raw;
    for (const uint8_t byte : ImageBytes(address, length)) {
        if (byte == 0x00) break;
        raw.push_back(static_cast<char>(byte));
    }
    return CutNullStr(CodePageToUtf8(raw, SystemAnsiCodePage()));
}

// The two decimal digits of a packed-BCD byte; an erased byte and one with a digit above 9 give 0.
int BcdPair(uint8_t byte) {
    const int high = byte >> 4;
    const int low = byte & 0x0F;
    if (byte == 0xFF || high > 9 || low > 9) return 0;
    return high * 10 + low;
}

}  // namespace

void GetEMGFromCommData() {
    RadioInfo.RadioTypeStr = SingleByteText(kModelText, kModelTextLength);
    // The byte at the higher address holds the upper two digits.
    const auto code = ImageBytes(kUserCode, 2);
    RadioInfo.UserCode = BcdPair(code[1]) * 100 + BcdPair(code[0]);
    RadioInfo.AreaCode = SingleByteText(kAreaCode, kAreaCodeLength);
    RadioInfo.SerialNum = CodePageText(kSerialNum, 16);
    RadioInfo.ManufactureDate = CodePageText(kManufactureDate, 16);
    RadioInfo.ManufactureGroup = CodePageText(kManufactureGroup, 8);
    RadioInfo.MaintainDate = CodePageText(kMaintainDate, 16);
    RadioInfo.DealerCode = CodePageText(kDealerCode, 16);
    RadioInfo.StockDate = CodePageText(kStockDate, 16);
    RadioInfo.SellDate = CodePageText(kSellDate, 16);
    RadioInfo.SellMan = CodePageText(kSellMan, 16);
    RadioInfo.MaintainRemark = CodePageText(kMaintainRemark, 80);
}
