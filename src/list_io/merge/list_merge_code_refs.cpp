#include "list_io/merge/list_merge_code_refs.h"

#include <string>

#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "list_io/shared/list_report_texts.h"
#include "list_io/shared/list_texts.h"

namespace {

using K = PortListKind;

constexpr int16_t kNoColumn = -1;

constexpr int16_t kDtmfKind = 1;
constexpr int16_t kTwoToneKind = 2;
constexpr int16_t kFiveToneKind = 3;

// A code list: the word for its codes, and the check of a number against the codes in use.
struct CodeList {
    int32_t what;
    int (*check)(const Codeplug& cp, int ref, int base, bool useFirst);
};

constexpr CodeList kDtmf{report_key::kDtmfCodeWord, CheckDTMFCodeRef};
constexpr CodeList kTwoTone{report_key::kTwoToneCodeWord, Check2ToneCodeRef};
constexpr CodeList kFiveTone{report_key::kFiveToneCodeWord, Check5ToneCodeRef};

const CodeList* ListOfKind(int16_t kind) {
    switch (kind) {
        case kDtmfKind:
            return &kDtmf;
        case kTwoToneKind:
            return &kTwoTone;
        case kFiveToneKind:
            return &kFiveTone;
        default:
            return nullptr;
    }
}

// Where a number is held: a record of a list (with its name, when it has one) or a place outside.
struct CodePlace {
    K kind = K::Channel;
    std::size_t index = 0;
    int16_t column = kNoColumn;
    std::string name;
    std::string_view where;
};

// "the <what> number <given> names no code in use; <outcome>", at the place.
void Note(MergeContext& m, const CodePlace& place, int32_t what, int given, const std::string& outcome) {
    const std::string problem = ReportText(report_key::kNoCodeInUseKey, {ListText(what), std::to_string(given)});
    if (!place.where.empty()) {
        m.report.Fallback(place.where, problem, outcome);
    } else {
        m.report.Fallback(m.staged, place.kind, place.index, place.column, problem, outcome, place.name);
    }
}

// A 0-based number: one that names no code in use takes the first code in use, or 0 when there is none.
void KeepCodeNumber(MergeContext& m, const CodeList& list, int16_t& value, const CodePlace& place) {
    const int given = value;
    value = static_cast<int16_t>(list.check(m.cp, given, 0, true));
    if (value == given) return;
    // Counted from 1, the check answers 0 only where no code is in use.
    const bool inUse = list.check(m.cp, -1, 1, true) > 0;
    Note(m, place, list.what, given + 1,
         inUse ? ReportText(report_key::kCodeUsedInsteadKey, {ListText(list.what), std::to_string(value + 1)})
               : ReportText(report_key::kNumberStoredKey, {std::to_string(value + 1)}));
}

// A 1-based number, 0 none: one that names nothing in use becomes none.
void NoteNoneStored(MergeContext& m, int32_t what, int given, int16_t now, const CodePlace& place) {
    if (now != given) Note(m, place, what, given, NoneUsed());
}

void KeepChannelCodes(MergeContext& m, bool channels, bool dtmf, bool twoTone, bool fiveTone) {
    Codeplug& cp = m.cp;
    for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) {
        ChannelData& channel = cp.ChannelList[i];
        if (!IsPresent(channel)) continue;
        CodePlace place{K::Channel, i, kNoColumn, channel.Name.text(), {}};
        if (channels || dtmf) {
            place.column = kChDtmfColumn;
            KeepCodeNumber(m, kDtmf, channel.DTMFCode, place);
        }
        if (channels || twoTone) {
            place.column = kChTwoToneColumn;
            KeepCodeNumber(m, kTwoTone, channel.RPGRCODE_2T, place);
        }
        if (channels || fiveTone) {
            place.column = kChFiveToneColumn;
            KeepCodeNumber(m, kFiveTone, channel.RPGRCODE_5T, place);
        }
        const int16_t group = channel.R2ToneDecGroup;
        if (channels && group > 0 && FindPresentRecord(cp.Tone2DecodeList, group - 1) == nullptr) {
            channel.R2ToneDecGroup = 0;
            place.column = kNoColumn;
            NoteNoneStored(m, report_key::kTwoToneDecodeGroupWord, group, channel.R2ToneDecGroup, place);
        }
    }
}

}  // namespace

void KeepCodeRefsValid(MergeContext& m) {
    Codeplug& cp = m.cp;
    const bool channels = m.Imported(K::Channel);
    const bool dtmf = m.Imported(K::DtmfCode);
    const bool twoTone = m.Imported(K::TwoToneCode);
    const bool fiveTone = m.Imported(K::FiveToneCode);
    const bool quickCalls = m.Imported(K::QuickCall);
    if (channels || dtmf || twoTone || fiveTone) KeepChannelCodes(m, channels, dtmf, twoTone, fiveTone);

    auto& alert = cp.RadioSet.Alert;
    const std::string alarmSettings = ListText(report_key::kAlarmSettingsKey);
    const CodePlace alarm{K::Channel, 0, kNoColumn, {}, alarmSettings};
    if (alert.ToneType == 1 && dtmf) KeepCodeNumber(m, kDtmf, alert.Tone_ID, alarm);
    if (alert.ToneType == 2 && fiveTone) KeepCodeNumber(m, kFiveTone, alert.Tone_ID, alarm);

    auto& calls = cp.RadioSet.OneKey.QuickCalls;
    for (std::size_t q = 0; q < calls.size(); ++q) {
        QiuckCall& call = calls[q];
        const CodeList* list = ListOfKind(call.Kind);
        const bool check = quickCalls || (call.Kind == kDtmfKind && dtmf) || (call.Kind == kTwoToneKind && twoTone) ||
                           (call.Kind == kFiveToneKind && fiveTone);
        if (list == nullptr || !check) continue;
        const int16_t given = call.Call_ID;
        call.Call_ID = static_cast<int16_t>(CheckQuickCallCodeRef(cp, call));
        NoteNoneStored(m, list->what, given, call.Call_ID, {K::QuickCall, q, kQuickCallCodeColumn, {}, {}});
    }
}
