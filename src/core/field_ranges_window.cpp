#include "core/field_ranges_window.h"

#include <array>

namespace {

FieldRange Count(double low, double high) { return FieldRange{low, high, std::nullopt, 1, 0, ""}; }

// Each line: the values the field's bits or byte hold in the radio image.
const std::array<NamedFieldRange, 61> kWindowRanges = {{
    {"ChannelData", "Type", Count(0, 3)},
    {"ChannelData", "Power", Count(0, 3)},
    {"ChannelData", "WN", Count(0, 3)},
    {"ChannelData", "Dup", Count(0, 3)},
    {"ChannelData", "Dec_Type", Count(0, 3)},
    {"ChannelData", "Enc_Type", Count(0, 3)},
    {"ChannelData", "Invert", Count(0, 1)},
    {"ChannelData", "OVIE", Count(0, 1)},
    {"ChannelData", "OacsuSet", Count(0, 1)},
    {"ChannelData", "TalkAround", Count(0, 1)},
    {"ChannelData", "Enc_CTCSS", Count(0, 255)},
    {"ChannelData", "Dec_CTCSS", Count(0, 255)},
    {"ChannelData", "Own_ID", Count(0, 255)},
    {"ChannelData", "Ptt_ID", Count(0, 15)},
    {"ChannelData", "SQLCON", Count(0, 15)},
    {"ChannelData", "RepLock", Count(0, 15)},
    {"ChannelData", "RPGA", Count(0, 15)},
    {"ChannelData", "RPGRCODE_2T", Count(0, 255)},
    {"ChannelData", "RPGRCODE_5T", Count(0, 255)},
    {"ChannelData", "DTMFCode", Count(0, 255)},
    {"ChannelData", "Slot", Count(0, 3)},
    {"ChannelData", "TDMA", Count(0, 3)},
    {"ChannelData", "TRUNK", Count(0, 1)},
    {"ChannelData", "GPS_Report", Count(0, 1)},
    {"ChannelData", "EMG_Kind", Count(0, 1)},
    {"ChannelData", "Alone", Count(0, 1)},
    {"ChannelData", "emgonoff", Count(0, 1)},
    {"ChannelData", "roam_forbid", Count(0, 1)},
    {"ChannelData", "auto_scan", Count(0, 1)},
    {"ChannelData", "mul_emg", Count(0, 1)},
    {"ChannelData", "random_emg", Count(0, 1)},
    {"DTMFData", "UncodeAck", Count(0, 32767)},  // above 2: none, as the radio reads it
    {"DTMFData", "DTMF_TM", Count(0, 255)},
    {"DTMFData", "EncodeDelay", Count(0, 32767)},  // above 250: none
    {"DTMFData", "DTMF_DECTM", Count(0, 255)},
    {"DTMFData", "DTMF_Beep", Count(0, 255)},
    {"DTMFData", "DTMF_ENDTM", Count(0, 255)},
    {"DTMFData", "DTMF_LOCKOUTTM", Count(0, 255)},
    {"DTMFData", "PTTID", Count(0, 255)},
    {"DTMFData", "D_Code", Count(0, 255)},
    {"DTMFInfomation", "Length", Count(0, 16)},
    {"Alert_Information", "AnaKind", Count(0, 255)},
    {"Alert_Information", "ToneType", Count(0, 255)},
    {"Alert_Information", "Tone_ID", Count(0, 255)},
    {"Alert_Information", "Time", Count(0, 255)},
    {"Alert_Information", "Tx_Time", Count(0, 255)},
    {"Alert_Information", "Rx_Time", Count(0, 255)},
    {"Alert_Information", "AnaChan", Count(0, 32767)},
    {"Alert_Information", "Set1", Count(0, 255)},
    {"Alert_Information", "Cycle", Count(0, 255)},
    {"Alert_Information", "DigiKind", Count(0, 255)},
    {"Alert_Information", "DigiChan", Count(0, 32767)},
    {"Alert_Information", "Digi_Time", Count(0, 255)},
    {"Alert_Information", "Digi_Tx_Time", Count(0, 255)},
    {"Alert_Information", "Digi_Rx_Time", Count(0, 255)},
    {"Alert_Information", "Digi_Set", Count(0, 255)},
    {"Alert_Information", "Digi_Cycle", Count(0, 255)},
    {"Alert_Information", "AloneTime", Count(0, 255)},
    {"Alert_Information", "AloneProTime", Count(0, 255)},
    {"Alert_Information", "AloneAck", Count(0, 255)},
    {"Alert_Information", "DigiAlarmRevEn", Count(0, 255)},
}};

}  // namespace

const FieldRange* FindWindowFieldRange(std::string_view record, std::string_view field) {
    for (const auto& entry : kWindowRanges) {
        if (entry.record == record && entry.field == field) return &entry.range;
    }
    return nullptr;
}
