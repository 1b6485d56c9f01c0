#include "list_io/list_merge_report.h"

#include "list_io/list_kind_table.h"

void MergeReport::Fallback(const StagedLists& staged, PortListKind kind, std::size_t index, int16_t code,
                           std::string_view problem, std::string_view outcome) {
    const auto value = static_cast<std::size_t>(kind);
    std::string where;
    if (value < staged.ListImported.size() && staged.ListImported[value]) {
        where = staged.Origins[value].Describe(index, code);
    }
    if (where.empty()) where = GetListKindName(kind) + " " + std::to_string(index + 1);
    Fallback(where, problem, outcome);
}

void MergeReport::Fallback(std::string_view where, std::string_view problem, std::string_view outcome) {
    notes.push_back(std::string(where) + ": " + std::string(problem) + "; " + std::string(outcome) + ".");
}

std::string NoneNamed(std::string_view what, std::string_view name) {
    return "no " + std::string(what) + " \"" + std::string(name) + "\"";
}

std::string UsedInstead(std::string_view what, std::string_view name, bool used) {
    if (!used) return "none is used";
    return std::string(what) + " \"" + std::string(name) + "\" is used instead";
}
