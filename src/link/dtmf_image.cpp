#include "link/dtmf_image.h"

#include <stdexcept>
#include <string>

#include "core/epm_categories.h"
#include "core/unicode.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

constexpr char kBuildErrorText[] = "SetCommDataByDTMFError";
constexpr int kCategory = 6;
constexpr int32_t kDtmfText = 12023;
constexpr uint8_t kDefaultInterCode = 14;  // *
constexpr uint8_t kNoGroupCode = 0xFF;
constexpr std::size_t kIdDigits = 3;
constexpr uint32_t kSpecialAndSettingsSize = 80;

bool IsKeyCode(int value) { return value >= 10 && value <= 15; }

void Build(const DTMFData& d) {
    const auto block = ImageBytes(kDtmfSettings1, kDtmfSettings1Size);
    block[0] = IsKeyCode(d.InterCode) ? static_cast<uint8_t>(d.InterCode) : kDefaultInterCode;
    block[1] = IsKeyCode(d.GroupCode) ? static_cast<uint8_t>(d.GroupCode) : kNoGroupCode;
    block[2] = d.UncodeAck > 2 ? 0 : CheckedByte(d.UncodeAck, "UncodeAck");
    block[3] = CheckedByte(d.DTMF_TM, "DTMF_TM");
    block[4] = d.EncodeDelay > 250 ? 0 : CheckedByte(d.EncodeDelay, "EncodeDelay");
    block[5] = CheckedByte(d.DTMF_DECTM, "DTMF_DECTM");
    const std::u16string id = Utf8ToUtf16(d.DTMFID.text());
    for (std::size_t i = 0; i < kIdDigits; ++i) {
        if (i >= id.size()) {
            block[6 + i] = 0;
        } else if (id[i] >= u'0' && id[i] <= u'9') {
            block[6 + i] = static_cast<uint8_t>(id[i] - u'0');
        } else {
            throw ImageValueError("DTMFID", "own ID not decimal");
        }
    }
    block[9] = CheckedByte(d.DTMF_Beep, "DTMF_Beep");
    block[10] = CheckedByte(d.DTMF_ENDTM, "DTMF_ENDTM");
    block[11] = CheckedByte(d.DTMF_LOCKOUTTM, "DTMF_LOCKOUTTM");
    block[12] = CheckedByte(d.PTTID, "PTTID");
    block[13] = CheckedByte(d.D_Code, "D_Code");

    PackField("PttIdBegin", [&] { PutDigitCode(DtmfSpecialCodeAddress(0), d.PttIdBegin); });
    PackField("PttIdEnd", [&] { PutDigitCode(DtmfSpecialCodeAddress(1), d.PttIdEnd); });
    PackField("RemoteKill", [&] { PutDigitCode(DtmfSpecialCodeAddress(2), d.RemoteKill); });
    PackField("RemoteStun", [&] { PutDigitCode(DtmfSpecialCodeAddress(3), d.RemoteStun); });
    for (std::size_t j = 0; j < d.DTMFCodes.size(); ++j) {
        PackImagePlace(kDtmfText, static_cast<int32_t>(j + 1), {}, [&] {
            PackField("Code", [&] { PutDigitCode(DtmfEncodeCodeAddress(static_cast<uint32_t>(j)), d.DTMFCodes[j]); });
        });
    }

    if (IsPackCategoryOn(EpmWriteFlags[kCategory])) {
        MarkUsedBlocks(kDtmfSettings1, kSpecialAndSettingsSize);
        MarkUsedBlocks(kDtmfEncodeCodes, kDtmfSettings3Size);
    }
}

}  // namespace

void SetCommDataByDTMF(const Codeplug& cp) {
    RunImageBuild(kBuildErrorText, kDtmfText, [&] { Build(cp.RadioSet.DTMF); });
}

bool GetDTMFFromCommData(Codeplug& staging) {
    DTMFData d = staging.RadioSet.DTMF;
    const auto block = ImageBytes(kDtmfSettings1, kDtmfSettings1Size);
    d.InterCode = IsKeyCode(block[0]) ? block[0] : kDefaultInterCode;
    d.GroupCode = IsKeyCode(block[1]) ? block[1] : kNoGroupCode;
    d.UncodeAck = block[2] >= 3 ? 0 : block[2];
    d.DTMF_TM = block[3];
    d.EncodeDelay = block[4] > 250 ? 0 : block[4];
    d.DTMF_DECTM = block[5];
    std::string id;
    for (std::size_t i = 0; i < kIdDigits; ++i) {
        if (block[6 + i] > 9) {
            id = "000";
            break;
        }
        id += static_cast<char>('0' + block[6 + i]);
    }
    d.DTMFID = id;
    d.DTMF_Beep = block[9];
    d.DTMF_ENDTM = block[10];
    d.DTMF_LOCKOUTTM = block[11];
    d.PTTID = block[12];
    d.D_Code = block[13];

    GetDigitCode(DtmfSpecialCodeAddress(0), d.PttIdBegin);
    GetDigitCode(DtmfSpecialCodeAddress(1), d.PttIdEnd);
    GetDigitCode(DtmfSpecialCodeAddress(2), d.RemoteKill);
    GetDigitCode(DtmfSpecialCodeAddress(3), d.RemoteStun);
    for (std::size_t j = 0; j < d.DTMFCodes.size(); ++j) {
        GetDigitCode(DtmfEncodeCodeAddress(static_cast<uint32_t>(j)), d.DTMFCodes[j]);
    }
    staging.RadioSet.DTMF = d;
    return true;
}
