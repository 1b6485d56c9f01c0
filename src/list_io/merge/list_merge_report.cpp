#include "list_io/merge/list_merge_report.h"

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

std::string NoneNamed(int32_t what, std::string_view name) {
    return ReportText(report_key::kNoneNamedKey, {ListText(what), name});
}

std::string UsedInstead(int32_t what, std::string_view name, bool used) {
    if (!used) return NoneUsed();
    return ReportText(report_key::kUsedInsteadKey, {ListText(what), name});
}

std::string NoneUsed() { return ListText(report_key::kNoneUsedKey); }

std::string LeftOut() { return ListText(report_key::kLeftOutKey); }
