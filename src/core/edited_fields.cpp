#include "core/edited_fields.h"

std::string EntryFieldName(std::string_view field, std::size_t entry) {
    return std::string(field) + "[" + std::to_string(entry) + "]";
}

const std::vector<std::vector<std::string_view>>& WrittenTogether() {
    static const std::vector<std::vector<std::string_view>> groups{
        // A count and its members, a number and its digit count, a key and its length.
        {"CH_Count", "Chs"},
        {"cH_Count", "Zone_Index", "CH_Index"},
        {"G_Count", "G_List"},
        {"RomaCH_Count", "RomaCH_Index"},
        {"CallID", "Num"},
        {"EMG_Key", "aes_key_num"},
        {"Code", "Length"},
        {"UncodeTones", "UncodeToneCount"},
        // The frequencies of a channel.
        {"RX_Fre", "Dup", "Offset_Fre"},
        // A kind and what its lists show: the tones of a tone kind, the channels of a priority mode,
        // the alarm's ID code of its tone type, the DTMF pause its reset time allows.
        {"Dec_Type", "Dec_CTCSS", "Dec_DCS"},
        {"Enc_Type", "Enc_CTCSS", "Enc_DCS"},
        {"Scn_PriorityCh", "Scn_PriorityCH1", "Scn_PriorityCH2", "Scn_RevertCh"},
        {"ToneType", "Tone_ID"},
        {"DTMF_DECTM", "DTMF_LOCKOUTTM"},
        // A position's degrees and minutes: a stored one the boxes show otherwise is never half replaced.
        {"LatiDegree", "LatiMinInt", "LatiMinMark"},
        {"LongtiDegree", "LongtiMinInt", "LongtiMinMark"},
        // A 5-Tone code with its count and flag, and its standard with the period it proposes, each apart:
        // an edit of a code's name or standard leaves its tones as stored, in whatever form.
        {"Valid", "ToneCount", "Tones"},
        {"ToneSet", "ToneLong"},
        // An information code is written whole.
        {"CodeType", "UncodeAck", "ToneCount", "Tones", "ToneShow", "Spare"},
    };
    return groups;
}
