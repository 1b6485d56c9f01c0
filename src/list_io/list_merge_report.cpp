#include "list_io/list_merge_report.h"

#include "list_io/list_kind_table.h"

namespace {

// The note's text besides the path, the unit, the problem and the outcome: the line and column
// numbers, a short heading and the separators.
constexpr std::size_t kPlaceRoom = 64;

// The note after its place: ": <problem>; <outcome>." appended to `note`.
void EndNote(std::string& note, std::string_view problem, std::string_view outcome) {
    note.reserve(note.size() + problem.size() + outcome.size() + 5);
    note.append(": ").append(problem).append("; ").append(outcome).append(".");
}

}  // namespace

void MergeReport::Fallback(const StagedLists& staged, PortListKind kind, std::size_t index, int16_t code,
                           std::string_view problem, std::string_view outcome, std::string_view recordName) {
    // A full set can give hundreds of notes: each is built in place, where it is kept.
    const auto value = static_cast<std::size_t>(kind);
    std::string& note = notes.emplace_back();
    if (value < staged.ListImported.size() && staged.ListImported[value]) {
        // Room for the whole note at once (but a long heading): grown part by part it was allocated
        // two or three times.
        const StagedFileOrigin& origin = staged.Origins[value];
        note.reserve(origin.path.size() + origin.unit.size() + kPlaceRoom + problem.size() + outcome.size());
        origin.AppendDescription(index, code, note);
    }
    if (note.empty()) {
        note = GetListKindName(kind) + " " + std::to_string(index + 1);
        if (!recordName.empty()) note.append(" \"").append(recordName).append("\"");
    }
    EndNote(note, problem, outcome);
}

void MergeReport::Fallback(std::string_view where, std::string_view problem, std::string_view outcome) {
    std::string& note = notes.emplace_back(where);
    EndNote(note, problem, outcome);
}

std::string NoneNamed(std::string_view what, std::string_view name) {
    std::string text;
    text.reserve(what.size() + name.size() + 6);
    text.append("no ").append(what).append(" \"").append(name).append("\"");
    return text;
}

std::string UsedInstead(std::string_view what, std::string_view name, bool used) {
    if (!used) return "none is used";
    return std::string(what) + " \"" + std::string(name) + "\" is used instead";
}
