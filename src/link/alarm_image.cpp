#include "link/alarm_image.h"

#include <tuple>

#include <string_view>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "core/epm_categories.h"
#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/image_text.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

constexpr std::size_t kEpmAlarmCategory = 9;
constexpr int32_t kAlarmText = 12025;
constexpr uint32_t kSettingsBlock = kAlarmSettings1;
constexpr uint32_t kTargetContact = kAlarmSettings2;
constexpr uint32_t kToneArea = kAlarmSettings3;
constexpr uint32_t kToneSize = 32;
constexpr std::size_t kToneSteps = 14;

// The one-byte fields of the settings block at their offsets; the two channel words sit at 6 and 14.
template <class A>
auto ByteFields(A& a) {
    return std::array{
        std::tuple{0U, &a.AnaKind, "AnaKind"},
        std::tuple{1U, &a.ToneType, "ToneType"},
        std::tuple{2U, &a.Tone_ID, "Tone_ID"},
        std::tuple{3U, &a.Time, "Time"},
        std::tuple{4U, &a.Tx_Time, "Tx_Time"},
        std::tuple{5U, &a.Rx_Time, "Rx_Time"},
        std::tuple{8U, &a.Set1, "Set1"},
        std::tuple{9U, &a.Cycle, "Cycle"},
        std::tuple{10U, &a.DigiKind, "DigiKind"},
        std::tuple{11U, &a.Digi_Time, "Digi_Time"},
        std::tuple{12U, &a.Digi_Tx_Time, "Digi_Tx_Time"},
        std::tuple{13U, &a.Digi_Rx_Time, "Digi_Rx_Time"},
        std::tuple{16U, &a.Digi_Set, "Digi_Set"},
        std::tuple{17U, &a.Digi_Cycle, "Digi_Cycle"},
        std::tuple{18U, &a.AloneTime, "AloneTime"},
        std::tuple{19U, &a.AloneProTime, "AloneProTime"},
        std::tuple{20U, &a.AloneAck, "AloneAck"},
        std::tuple{21U, &a.DigiAlarmRevEn, "DigiAlarmRevEn"},
    };
}

constexpr uint32_t kAnaChanOffset = 6;
constexpr uint32_t kDigiChanOffset = 14;

void PutChannel(uint32_t address, int16_t channel, std::string_view field) {
    if (channel < 0) throw ImageValueError(field, "alarm channel");
    CommData()[address] = static_cast<uint8_t>(channel & 0xFF);
    CommData()[address + 1] = static_cast<uint8_t>(channel / 256);
}

// A word that no 16-bit channel field can hold reads as the first channel.
int16_t GetChannel(uint32_t address) {
    const int value = CommData()[address + 1] * 256 + CommData()[address];
    return value <= 0x7FFF ? static_cast<int16_t>(value) : int16_t{0};
}

void PutTarget(const DigiContactData& target) {
    CommData()[kTargetContact] = CheckedByte(target.Call_Type, "DigiContact.Call_Type");
    PutStrAnsi(ImageBytes(kTargetContact + 1, 18), target.Name.text());
    PutStrAnsi(ImageBytes(kTargetContact + 19, 16), target.City.text());
    if (target.Code < 0 ||
        !PutBcd8(CommData().subspan(kTargetContact + 35).first<4>(), static_cast<uint32_t>(target.Code))) {
        throw ImageValueError("DigiContact.Code", "alarm call ID");
    }
    CommData()[kTargetContact + 39] = CheckedByte(target.Ring, "DigiContact.Ring");
}

void ReadTarget(DigiContactData& target) {
    target.Call_Type = CommData()[kTargetContact];
    target.Name = GetStrAnsi(ImageBytes(kTargetContact + 1, 18));
    target.City = GetStrAnsi(ImageBytes(kTargetContact + 19, 16));
    const std::span<const uint8_t, 4> code = CommData().subspan(kTargetContact + 35).first<4>();
    target.Code = static_cast<int32_t>(GetBcd8(code).value_or(0));
    target.Ring = CommData()[kTargetContact + 39];
}

}  // namespace

void SetCommDataByAlarm(const Codeplug& cp) {
    RunImageBuild(kAlarmImageErrorText, kAlarmText, [&] {
        const Alert_Information alert = cp.RadioSet.Alert;
        for (const auto& [offset, field, name] : ByteFields(alert)) {
            CommData()[kSettingsBlock + offset] = CheckedByte(*field, name);
        }
        PutChannel(kSettingsBlock + kAnaChanOffset, alert.AnaChan, "AnaChan");
        PutChannel(kSettingsBlock + kDigiChanOffset, alert.DigiChan, "DigiChan");
        PutTarget(alert.DigiContact);
        for (std::size_t t = 0; t < alert.AlertTones.size(); ++t) {
            const AlertTone& tone = alert.AlertTones[t];
            const uint32_t at = kToneArea + kToneSize * static_cast<uint32_t>(t);
            CommData()[at] = CheckedByte(tone.Num, "AlertTones.Num");
            CommData()[at + 1] = CheckedByte(tone.Space, "AlertTones.Space");
            for (std::size_t i = 0; i < kToneSteps; ++i) {
                CommData()[at + 2 + i] = CheckedByte(tone.Freq[i], "AlertTones.Freq");
                CommData()[at + 2 + kToneSteps + i] = CheckedByte(tone.Time[i], "AlertTones.Time");
            }
        }
        if (IsPackCategoryOn(EpmWriteFlags[kEpmAlarmCategory])) {
            MarkUsedBlocks(kAlarmSettings1, kAlarmSettings1Size);
            MarkUsedBlocks(kAlarmSettings2, kAlarmSettings2Size);
            MarkUsedBlocks(kAlarmSettings3, kAlarmSettings3Size);
        }
    });
}

bool GetAlarmFromCommData(Codeplug& staging) {
    Alert_Information alert{};
    for (const auto& [offset, field, name] : ByteFields(alert)) *field = CommData()[kSettingsBlock + offset];
    alert.AnaChan = GetChannel(kSettingsBlock + kAnaChanOffset);
    alert.DigiChan = GetChannel(kSettingsBlock + kDigiChanOffset);
    ReadTarget(alert.DigiContact);
    for (std::size_t t = 0; t < alert.AlertTones.size(); ++t) {
        AlertTone& tone = alert.AlertTones[t];
        const uint32_t at = kToneArea + kToneSize * static_cast<uint32_t>(t);
        tone.Num = CommData()[at];
        tone.Space = CommData()[at + 1];
        for (std::size_t i = 0; i < kToneSteps; ++i) {
            tone.Freq[i] = CommData()[at + 2 + i];
            tone.Time[i] = CommData()[at + 2 + kToneSteps + i];
        }
    }
    staging.RadioSet.Alert = alert;
    return true;
}
