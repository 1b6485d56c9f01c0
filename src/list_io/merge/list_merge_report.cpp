#include "list_io/merge/list_merge_report.h"

#include <utility>

#include "list_io/columns/list_kind_table.h"
#include "list_io/shared/list_texts.h"

void MergeReport::Fallback(const StagedLists& staged, PortListKind kind, std::size_t index, int16_t code,
                           std::string_view problem, std::string_view outcome, std::string_view recordName) {
    Fallback(Place(staged, kind, index, code, recordName), problem, outcome);
}

std::string MergeReport::Place(const StagedLists& staged, PortListKind kind, std::size_t index, int16_t code,
                               std::string_view recordName) {
    const auto value = static_cast<std::size_t>(kind);
    std::string place;
    if (value < staged.ListImported.size() && staged.ListImported[value]) {
        staged.Origins[value].AppendDescription(index, code, place);
    }
    if (place.empty()) {
        const std::string number = std::to_string(index + 1);
        place = recordName.empty()
                    ? GetListKindName(kind) + " " + number
                    : ReportText(report_key::kNamedRecordKey, {GetListKindName(kind), number, recordName});
    }
    return place;
}

void MergeReport::Fallback(std::string_view where, std::string_view problem, std::string_view outcome) {
    notes.push_back(ReportText(report_key::kNoteKey, {where, problem, outcome}));
}

void MergeReport::LeftOutNoneNamed(const StagedLists& staged, PortListKind kind, std::size_t index, int16_t code,
                                   int32_t what, std::string_view name) {
    const auto value = static_cast<std::size_t>(kind);
    const bool imported = value < staged.ListImported.size() && staged.ListImported[value];
    const StagedFileOrigin* origin = imported ? &staged.Origins[value] : nullptr;
    // Where the file gives no place, the note names the record, as Place does.
    const bool placed = origin != nullptr && index < origin->placeOfRecord.size() && origin->placeOfRecord[index] != 0;
    const LeftOutNote* pattern = placed ? &LeftOutPattern(*origin, kind, code, what) : nullptr;
    if (pattern == nullptr || pattern->placeless) {
        Fallback(staged, kind, index, code, NoneNamed(what, name), LeftOut());
        return;
    }
    const std::string line = std::to_string(origin->placeOfRecord[index]);
    notes.push_back(pattern->note.Filled({line, name}));
}

const MergeReport::LeftOutNote& MergeReport::LeftOutPattern(const StagedFileOrigin& origin, PortListKind kind,
                                                            int16_t code, int32_t what) {
    // The notes of one column mostly come one after another.
    for (auto it = leftOutNotes_.rbegin(); it != leftOutNotes_.rend(); ++it) {
        if (it->kind == kind && it->code == code && it->what == what) return *it;
    }
    const ReportPattern place = origin.DescriptionPattern(code);
    const ReportPattern problem =
        ReportPattern::Of(report_key::kNoneNamedKey, {ReportPattern(ListText(what)), ReportPattern::Hole(1)});
    ReportPattern note = ReportPattern::Of(report_key::kNoteKey, {place, problem, ReportPattern(LeftOut())});
    // A line number is never empty: a place that reads empty for one line reads so for every line.
    const bool placeless = place.Filled({"1"}).empty();
    return leftOutNotes_.emplace_back(LeftOutNote{kind, code, what, std::move(note), placeless});
}

std::string NoneNamed(int32_t what, std::string_view name) {
    return ReportText(report_key::kNoneNamedKey, {ListText(what), name});
}

std::string UsedInstead(int32_t what, std::string_view name, bool used) {
    if (!used) return NoneUsed();
    return ReportText(report_key::kUsedInsteadKey, {ListText(what), name});
}

std::string NoneUsed() { return ListText(report_key::kNoneUsedKey); }

std::string LeftOut() { return ListText(report_key::kLeftOutKey); }
