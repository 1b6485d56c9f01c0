#include "list_io/reading/list_import.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/default_channel.h"
#include "core/fixed_text.h"
#include "core/language.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_state.h"
#include "list_io/columns/list_field_setters.h"
#include "list_io/columns/list_import_fields.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/columns/list_value_columns.h"
#include "list_io/columns/list_value_texts.h"
#include "list_io/merge/list_kept_record.h"
#include "list_io/merge/previous_record_cells.h"
#include "list_io/reading/downloaded_list_reader.h"
#include "list_io/reading/list_file_encoding.h"
#include "list_io/shared/list_line_splitter.h"
#include "list_io/shared/list_reason_texts.h"
#include "list_io/shared/list_reference_columns.h"
#include "list_io/shared/list_report_texts.h"
#include "list_io/shared/list_texts.h"
#include "list_io/shared/record_identity.h"
#include "main_window/grid/lookups.h"
#include "platform/file_io.h"

namespace {

constexpr std::size_t kMaxFileBytes = 64u << 20;  // far beyond the largest list file

std::string ErrorPrefix(std::string_view prefix, PortListKind kind, std::string_view path) {
    return std::string(prefix) + std::to_string(static_cast<int>(kind)) + "--" + std::string(path);
}
// Why a header with no heading of the list was refused: a spreadsheet that separates its cells by
// semicolons (a European default) or tabs writes the whole header into one comma-separated cell, and
// the user is better told to save it again with commas.
int32_t UnrecognisedHeaderKey(const ListRecordCells& fields) {
    std::size_t semicolons = 0;
    std::size_t tabs = 0;
    for (const std::string_view cell : fields) {
        semicolons += static_cast<std::size_t>(std::count(cell.begin(), cell.end(), ';'));
        tabs += static_cast<std::size_t>(std::count(cell.begin(), cell.end(), '\t'));
    }
    if (semicolons == 0 && tabs == 0) return reason_key::kNoHeadingKey;
    return semicolons >= tabs ? reason_key::kSemicolonsKey : reason_key::kTabsKey;
}

// A file whose form is wrong, and one that failed while it was read or stored.
std::string FormError(PortListKind kind, std::string_view path) {
    return ErrorPrefix("ImportFromFileError---", kind, path);
}
std::string ReadError(PortListKind kind, std::string_view path) {
    return ErrorPrefix("ImportFromFileErrorr---", kind, path);
}

// The APRS and position-based zone files carry one record per line and no record-number column; the
// APRS file's first column (code 0) is its transmit power.
bool HasRecordNumberColumn(PortListKind kind) { return kind != PortListKind::Aprs && kind != PortListKind::GpsZone; }

// The language a header line is read in: the user's when each of its cells that is a heading of the
// kind in some shipped language is one in the user's, else the first other such language. A line whose
// headings no one language holds all of is a mix: mixedCell is then the first heading that the
// language holding most of them lacks.
struct FileLanguage {
    int16_t language = LangIndex;
    int mixedCell = -1;
};

FileLanguage ChooseFileLanguage(ListImportSession& session, PortListKind kind, const ListRecordCells& cells,
                                bool wideLayout) {
    const std::vector<int16_t>& user = session.HeaderCodes(kind, cells, wideLayout, LangIndex);
    // Most files hold only headings of the user's language (or cells that are no heading at all, as an
    // empty cell after a trailing comma): the other languages are not looked at.
    bool allKnown = true;
    for (std::size_t i = 0; i < cells.size() && allKnown; ++i) {
        allKnown = user[i] != kUnknownColumn || TrimNullView(cells[i]).empty();
    }
    if (allKnown) return {};

    std::array<int16_t, kShippedLanguageCount> order{};
    std::array<const std::vector<int16_t>*, kShippedLanguageCount> codes{};
    order[0] = LangIndex;
    codes[0] = &user;
    std::size_t n = 1;
    for (int16_t language = 1; language <= kShippedLanguageCount && n < order.size(); ++language) {
        if (language == LangIndex) continue;
        order[n] = language;
        codes[n++] = &session.HeaderCodes(kind, cells, wideLayout, language);
    }
    std::vector<bool> heading(cells.size(), false);  // a heading of the kind in some language
    for (std::size_t l = 0; l < n; ++l) {
        for (std::size_t i = 0; i < cells.size(); ++i) heading[i] = heading[i] || (*codes[l])[i] != kUnknownColumn;
    }
    std::size_t best = 0;
    std::size_t bestCount = 0;
    for (std::size_t l = 0; l < n; ++l) {
        std::size_t count = 0;
        bool all = true;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!heading[i]) continue;
            if ((*codes[l])[i] != kUnknownColumn) {
                ++count;
            } else {
                all = false;
            }
        }
        if (all) return {order[l], -1};
        if (count > bestCount) {
            best = l;
            bestCount = count;
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (heading[i] && (*codes[best])[i] == kUnknownColumn) return {order[best], static_cast<int>(i)};
    }
    return {order[best], -1};
}

// Ok: go on with the file (a bad record line was noted and passed over); Refused: the file cannot be
// read on (its header, its form); Stopped: the record check stopped the whole import.
enum class Outcome { Ok, Refused, Stopped };

// One file of one kind: the header, then record after record. Every bad place is noted in the
// session's problems and the reading goes on, so that one try names them all.
class FileImport {
  public:
    FileImport(ListImportSession& session, PortListKind kind, std::string_view path, RecordUnit unit)
        : session_(session),
          kind_(kind),
          path_(path),
          unit_(unit),
          capacity_(GetListCapacity(kind)),
          setter_(GetImportFieldSetter(kind)),
          lineEndColumn_(GetLineEndColumn(kind)),
          lineEndBaseColumn_(GetLineEndBaseColumn(kind)) {}

    Outcome Header(const ListRecordCells& fields, std::size_t place, bool wideLayout) {
        wideLayout_ = wideLayout;
        // Every cell of the header is looked at: a column a file adds or moves never pushes a real one
        // out of the map.
        columns_ = InitColumnMap(kind_, session_.allowSameName(), wideLayout);
        if (columns_.size() < fields.size()) columns_.resize(fields.size(), kUnknownColumn);
        const FileLanguage read = ChooseFileLanguage(session_, kind_, fields, wideLayout);
        language_ = read.language;
        if (read.mixedCell >= 0) {
            const auto cell = static_cast<std::size_t>(read.mixedCell);
            return Refuse(FormError(kind_, path_), place, cell + 1,
                          ReasonText(reason_key::kMixedLanguageKey, {TrimNullView(fields[cell])}));
        }
        // From here on the file's headings, values and key names are those of its language.
        fileLanguage_.emplace(language_);
        const std::vector<int16_t>& codes = session_.HeaderCodes(kind_, fields, wideLayout, language_);
        bool recognised = false;
        bool presence = false;
        bool numbered = false;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            columns_[i] = codes[i];
            if (columns_[i] > 0) recognised = true;
            if (columns_[i] == kRecordNumberColumn) numbered = true;
            if (IsPresenceColumn(kind_, columns_[i], wideLayout)) presence = true;
        }
        if (!recognised) return Refuse(FormError(kind_, path_), place, 0, ReasonText(UnrecognisedHeaderKey(fields)));
        // Without the column its records stand on, every record would arrive not present and the
        // merge would empty the list.
        if (!presence) {
            return Refuse(
                FormError(kind_, path_), place, 0,
                ReasonText(reason_key::kNoPresenceColumnKey,
                           {session_.headers(language_).PresenceHeading(kind_, wideLayout), GetListKindName(kind_)}));
        }
        if (!numbered && HasRecordNumberColumn(kind_)) NoteNumberedByLine(fields);
        previous_.Begin(kind_, session_.ProgramLineOf(kind_, language_));
        session_.NoteFileLanguage(language_, path_);
        session_.staged().ListImported[KindIndex()] = true;
        session_.PrepareStagedList(kind_);
        StagedFileOrigin& origin = session_.staged().Origins[KindIndex()];
        origin.path = path_;
        origin.unit = unit_;
        origin.placeOfRecord.assign(static_cast<std::size_t>(capacity_), 0);
        origin.numberGiven.assign(static_cast<std::size_t>(capacity_), false);
        origin.previousOf.assign(static_cast<std::size_t>(capacity_), -1);
        origin.ClearUnchangedCodes(static_cast<std::size_t>(capacity_));
        origin.columns = columns_;
        references_.resize(columns_.size());
        for (std::size_t j = 0; j < columns_.size(); ++j) references_[j] = FindReferenceColumn(kind_, columns_[j]);
        origin.headings.assign(fields.begin(), fields.end());
        origin.groupListWideLayout = wideLayout;
        origin.language = language_;
        placeOfRecord_ = &origin.placeOfRecord;
        numberGiven_ = &origin.numberGiven;
        previousOf_ = &origin.previousOf;
        FindIdentityCells();
        unchangedCodes_ = &origin.unchangedCodes;
        headerCells_ = &origin.headings;
        return Outcome::Ok;
    }

    // `counter` is the record's line among the record lines (1 for the first).
    Outcome Record(ListRecordCells& fields, std::size_t place, int32_t counter) {
        if (session_.hooks().stepProgress) session_.hooks().stepProgress();
        if (AllCellsEmpty(fields)) return Outcome::Ok;
        if (fields.size() != headerCells_->size()) {
            return Refuse(FormError(kind_, path_), place, 0,
                          ReasonText(reason_key::kFieldCountKey,
                                     {std::to_string(fields.size()), std::to_string(headerCells_->size())}),
                          Outcome::Ok);
        }
        const std::size_t mapped = std::min(fields.size(), columns_.size());

        // A surveyed line's number was read by the survey, from the same cells.
        const std::size_t surveyed = SurveyedLine(counter);
        std::size_t numberColumn = 0;
        int32_t number = 0;
        if (surveyed != kNotSurveyed) {
            number = lines_[surveyed].number;
            numberColumn = numberColumnOf_[surveyed];
        } else {
            number = LineNumber(fields, counter, numberColumn);
        }
        if (number < 1) {
            return Refuse(FormError(kind_, path_), place, numberColumn,
                          ReasonText(reason_key::kNotARecordNumberKey,
                                     {TrimNullView(fields[numberColumn - 1]), std::to_string(capacity_)}),
                          Outcome::Ok);
        }
        if (number > capacity_) {
            return Refuse(FormError(kind_, path_), place, numberColumn,
                          ReasonText(reason_key::kBeyondListKey, {std::to_string(number), std::to_string(capacity_)}),
                          Outcome::Ok);
        }
        // A record's place is noted before its fields are stored: a line that repeats it is refused
        // even when the first one was refused too.
        auto& firstPlace = (*placeOfRecord_)[static_cast<std::size_t>(number - 1)];
        if (firstPlace != 0) {
            return Refuse(
                FormError(kind_, path_), place, numberColumn,
                ReasonText(unit_ == RecordUnit::Record ? reason_key::kGivenInRecordKey : reason_key::kGivenInLineKey,
                           {std::to_string(number), std::to_string(firstPlace)}),
                Outcome::Ok);
        }
        firstPlace = place;
        (*numberGiven_)[static_cast<std::size_t>(number - 1)] = numberColumn != 0;

        if (session_.hooks().checkRecord && !session_.hooks().checkRecord(kind_, number, columns_, fields)) {
            session_.staged().ListImported[KindIndex()] = false;
            return Outcome::Stopped;
        }

        std::string note;
        const ImportFieldTarget target{session_.staged(), session_.allowSameName(), wideLayout_, &session_.live(),
                                       &note};
        const int16_t lowestData = HasRecordNumberColumn(kind_) ? 1 : 0;
        const std::size_t problemsBefore = session_.problems().count();
        // A line that is a record of before (at its number or moved) starts from what that record held:
        // the fields no column carries keep its values, and so does every cell that reads as the export
        // wrote it for that record. Only the cells that name records are still read, for the merge to
        // fall back on their names. The APRS settings and the position-based zones, numbered by line,
        // start from the user's own records already (ResetStagedList).
        const int32_t previousNumber = PreviousNumber(counter, number, numberColumn != 0);
        const bool kept = previousNumber > 0 && setter_ != nullptr && previous_.Take(session_.live(), previousNumber);
        if (kept && HasRecordNumberColumn(kind_)) {
            KeepPreviousRecord(session_.staged(), kind_, number, previousNumber, session_.live());
        }
        (*previousOf_)[static_cast<std::size_t>(number - 1)] = kept ? previousNumber - 1 : -1;
        std::vector<int16_t>& unchanged = (*unchangedCodes_)[static_cast<std::size_t>(number - 1)];
        // Room for every cell at once, cut to those that read the same after the line.
        unchanged.assign(kept ? mapped + 1 : 0, 0);
        std::size_t unchangedCount = 0;
        // The one-column-per-member group-list layout spreads the program's member columns over several:
        // they are compared together.
        if (kept && wideLayout_ &&
            previous_.SameWideMembers(columns_, fields, kMembersColumn, static_cast<int16_t>(kMembersColumn + 1))) {
            unchanged[unchangedCount++] = kMembersColumn;
        }
        const std::span<const uint8_t> sameCells =
            kept ? CompareWithPrevious(fields, surveyed, number, previousNumber) : std::span<const uint8_t>();
        std::size_t lineEnd = mapped;
        bool lineEndSame = false;
        bool lineEndBaseChanged = false;
        for (std::size_t j = 0; j < mapped; ++j) {
            const int16_t code = columns_[j];
            if (code < lowestData || setter_ == nullptr) continue;
            const ReferenceColumn* reference = references_[j];
            const bool spread = wideLayout_ && reference != nullptr && reference->members;
            const bool same = !spread && j < sameCells.size() && sameCells[j] != 0;
            if (same) unchanged[unchangedCount++] = code;
            if (code == lineEndColumn_) {
                lineEnd = j;
                lineEndSame = same;
                continue;
            }
            if (same && (reference == nullptr || !reference->byName)) continue;
            if (code == lineEndBaseColumn_) lineEndBaseChanged = true;
            Store(target, fields, place, number, j);
        }
        unchanged.resize(unchangedCount);
        if (lineEnd < mapped && (!lineEndSame || lineEndBaseChanged)) Store(target, fields, place, number, lineEnd);
        if (session_.problems().count() == problemsBefore) ++records_;
        return Outcome::Ok;
    }

    // Which cells of the line read the same as in the record of before just taken (by cell): the
    // survey's comparison when it compared this line, as it stands, with that very record.
    std::span<const uint8_t> CompareWithPrevious(const ListRecordCells& fields, std::size_t surveyed, int32_t number,
                                                 int32_t previousNumber) {
        if (surveyed != kNotSurveyed && previousNumber == number && !fields.HasReplacedCells()) {
            const SurveyedComparison& compared = comparisonOf_[surveyed];
            if (compared.count != kNotSurveyed) {
                return std::span<const uint8_t>(surveyedSame_).subspan(compared.from, compared.count);
            }
        }
        previous_.CompareLine(columns_, fields);
        return previous_.SameCells();
    }

    // The place of the line of record line `counter` among the surveyed ones; kNotSurveyed none.
    std::size_t SurveyedLine(int32_t counter) const {
        const auto c = static_cast<std::size_t>(counter);
        return c < surveyed_.size() && surveyed_[c] >= 0 ? static_cast<std::size_t>(surveyed_[c]) : kNotSurveyed;
    }

    // A line's or a record's identity into `identity`: the name as it stands, each key by its value (a
    // spreadsheet writes "401.2625" for the export's "401.26250"). `key` is room for one key's text.
    template <class CellAt>
    static void BuildIdentity(std::size_t count, CellAt cellAt, std::string& key, std::string& identity) {
        identity.clear();
        if (count > 0) AppendIdentityCell(cellAt(0), identity);
        for (std::size_t i = 1; i < count; ++i) {
            key.clear();
            AppendCellValueKey(cellAt(i), key);
            AppendIdentityCell(key, identity);
        }
    }

    // Learns what a record line says of its record's number, before any line is read: which record of
    // before each line is depends on every line of the file. `kept` is the line's place among those
    // the survey keeps, for its name and key cells when they are asked for.
    void Survey(const ListRecordCells& fields, int32_t counter, std::size_t kept) {
        if (identityCells_.empty() || fields.size() != headerCells_->size()) return;
        std::size_t numberColumn = 0;
        const int32_t number = LineNumber(fields, counter, numberColumn);
        if (number < 1 || number > capacity_) return;
        if (surveyed_.size() <= static_cast<std::size_t>(counter)) surveyed_.resize(static_cast<std::size_t>(counter) + 1, -1);
        surveyed_[static_cast<std::size_t>(counter)] = static_cast<int32_t>(lines_.size());
        lines_.push_back({number, numberColumn != 0, {}});
        keptLineOf_.push_back(kept);
        numberColumnOf_.push_back(numberColumn);
        comparisonOf_.push_back({});
        allInPlace_ = allInPlace_ && DescribesItsOwnRecord(fields, number);
    }

    // Whether the line is the record of its number as far as the decision goes: the first line of that
    // number, and its name and key cells read as that record's do now (as they stand, so that the
    // identity texts made of them are the same).
    bool DescribesItsOwnRecord(const ListRecordCells& fields, int32_t number) {
        const auto at = static_cast<std::size_t>(number - 1);
        if (numberSurveyed_[at]) return false;
        numberSurveyed_[at] = true;
        if (!previous_.Take(session_.live(), number)) return false;
        // Name and key cells with nothing around them to trim are the texts an identity is made of: the
        // whole line is compared here, once, and the reading takes the answers when the line is this
        // record.
        const bool trimmed = std::all_of(identityCells_.begin(), identityCells_.end(), [&](std::size_t cell) {
            const std::string_view text = fields[cell];
            if (!fields.nulFree()) return TrimNullView(text).size() == text.size();
            return text.empty() || (text.front() != ' ' && text.back() != ' ');
        });
        if (trimmed) {
            previous_.CompareLine(columns_, fields);
            const std::span<const uint8_t> same = previous_.SameCells();
            comparisonOf_.back() = {surveyedSame_.size(), same.size()};
            surveyedSame_.insert(surveyedSame_.end(), same.begin(), same.end());
            return std::all_of(identityCells_.begin(), identityCells_.end(),
                               [&](std::size_t cell) { return previous_.ReadsAt(cell); });
        }
        identityCellTexts_.clear();
        for (const std::size_t cell : identityCells_) {
            const std::string_view text = TrimNullView(fields[cell]);
            if (TrimNullView(text) != text) return false;
            identityCellTexts_.push_back(text);
        }
        return previous_.Reads(identityCodes_, identityCellTexts_);
    }

    // After the survey: which record of before each surveyed line is. `cellsOf(kept)` gives the cells
    // of a line the survey kept.
    template <class CellsOf>
    void DecideIdentities(CellsOf cellsOf) {
        if (identityCells_.empty()) return;
        identitiesDecided_ = true;
        // Every line the record of its own number: each is that record, whatever the others hold.
        if (allInPlace_) {
            identities_.clear();
            for (const IdentityLine& line : lines_) identities_.push_back(line.number);
            return;
        }
        // Else the name and key each line gives, and each record of before, decide.
        for (std::size_t l = 0; l < lines_.size(); ++l) {
            const auto& cells = cellsOf(keptLineOf_[l]);
            BuildIdentity(identityCells_.size(), [&](std::size_t i) { return TrimNullView(cells[identityCells_[i]]); },
                          identityKey_, identity_);
            lines_[l].identity = identityTexts_.Keep(identity_);
        }
        std::vector<std::optional<std::string_view>> before(static_cast<std::size_t>(capacity_));
        for (int32_t n = 1; n <= capacity_; ++n) {
            if (!previous_.Take(session_.live(), n)) continue;
            BuildIdentity(identityCodes_.size(),
                          [&](std::size_t i) { return TrimNullView(previous_.Cell(identityCodes_[i])); }, identityKey_,
                          identity_);
            before[static_cast<std::size_t>(n - 1)] = identityTexts_.Keep(identity_);
        }
        identities_ = MatchRecordIdentities(lines_, before);
    }

    // Notes the bad place (column 0 names none) and gives `outcome`: by default the file is not read on.
    Outcome Refuse(const std::string& prefix, std::size_t place, std::size_t column, const std::string& reason,
                   Outcome outcome = Outcome::Refused) {
        session_.staged().ListImported[KindIndex()] = false;
        ImportProblems& problems = session_.problems();
        if (!begun_) {
            problems.BeginFile(prefix);
            begun_ = true;
        }
        problems.Add(Where(place, column), reason);
        return outcome;
    }

    bool refused() const { return begun_; }
    int32_t records() const { return records_; }

  private:
    static constexpr std::size_t kNotSurveyed = static_cast<std::size_t>(-1);

    std::size_t KindIndex() const { return static_cast<std::size_t>(kind_); }

    // The record number of a line: its number cell's (numberColumn its 1-based cell then), else
    // `counter`; below 1 when the cell holds no record number, above the capacity when it is beyond.
    int32_t LineNumber(const ListRecordCells& fields, int32_t counter, std::size_t& numberColumn) {
        numberColumn = 0;
        if (!HasRecordNumberColumn(kind_)) return counter;
        const std::size_t mapped = std::min(fields.size(), columns_.size());
        for (std::size_t i = 0; i < mapped; ++i) {
            if (columns_[i] != kRecordNumberColumn) continue;
            const std::string_view text = TrimNullView(fields[i]);
            if (text.empty()) break;
            numberColumn = i + 1;
            return ParseRecordNumber(kind_, text, session_.keyNames(language_));
        }
        return counter;
    }

    // The cells of the kind's name and key columns in this file; none when the file has no name column
    // or the kind's records are known by their number alone.
    void FindIdentityCells() {
        identityCells_.clear();
        identityCodes_.clear();
        lines_.clear();
        keptLineOf_.clear();
        numberColumnOf_.clear();
        comparisonOf_.clear();
        surveyedSame_.clear();
        surveyed_.clear();
        identities_.clear();
        identitiesDecided_ = false;
        allInPlace_ = true;
        numberSurveyed_.assign(static_cast<std::size_t>(std::max(capacity_, 0)), false);
        const std::optional<IdentityColumns> identity = IdentityColumnsOf(kind_);
        if (!identity || !HasRecordNumberColumn(kind_)) return;
        const auto cellOf = [&](int16_t code) {
            return static_cast<std::size_t>(std::find(columns_.begin(), columns_.end(), code) - columns_.begin());
        };
        if (cellOf(identity->name) >= columns_.size()) return;
        identityCodes_.push_back(identity->name);
        identityCells_.push_back(cellOf(identity->name));
        // A key the file leaves out tells nothing.
        for (const int16_t key : identity->keys) {
            if (cellOf(key) >= columns_.size()) continue;
            identityCodes_.push_back(key);
            identityCells_.push_back(cellOf(key));
        }
    }

    // The 1-based number of the record of before that the line is, 0 none: the survey's answer, else
    // the record of the number the line gave.
    int32_t PreviousNumber(int32_t counter, int32_t number, bool numberGiven) const {
        if (!HasRecordNumberColumn(kind_)) return number;
        if (identitiesDecided_) {
            const std::size_t surveyed = SurveyedLine(counter);
            return surveyed != kNotSurveyed ? identities_[surveyed] : 0;
        }
        return numberGiven ? number : 0;
    }
    static std::string Capitalised(std::string text) {
        if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
        return text;
    }

    // "Line 3, column 9 (\"Name\")".
    std::string Where(std::size_t place, std::size_t column) const {
        std::string where = Capitalised(RecordPlace(unit_, place));
        if (column == 0) return where;
        std::optional<std::string_view> heading;
        if (headerCells_ != nullptr && column <= headerCells_->size()) {
            heading = TrimNullView((*headerCells_)[column - 1]);
        }
        return ColumnPlace(where, column, heading);
    }

    // Stores cell j; a cell that cannot be stored is noted and the line goes on.
    void Store(const ImportFieldTarget& target, const ListRecordCells& fields, std::size_t place, int32_t number,
               std::size_t j) {
        const std::string_view text = fields.nulFree() ? FieldViewWithoutNul(fields[j]) : FieldView(fields[j]);
        try {
            setter_(target, kind_, number, columns_[j], text);
        } catch (const ImportFieldFailure& failure) {
            Refuse(ReadError(kind_, path_), place, j + 1, failure.what(), Outcome::Ok);
            return;
        }
        if (!target.note->empty()) {
            session_.AddNote(
                ReportText(report_key::kReasonKey,
                           {ReportText(report_key::kWithinKey, {path_, Where(place, j + 1)}), *target.note}));
            target.note->clear();
        }
    }

    // A file without the record-number column is numbered by line, which moves every record when a
    // line was deleted or added: the user is told, with the headings that were not recognised (a
    // garbled or renamed number heading among them).
    void NoteNumberedByLine(const ListRecordCells& fields) {
        const std::string heading = session_.headers(language_).RecordNumberHeading(kind_, wideLayout_);
        std::string unknown;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (columns_[i] != kUnknownColumn) continue;
            const std::string quoted = ReportText(report_key::kQuotedKey, {TrimNullView(fields[i])});
            unknown = unknown.empty() ? quoted : ReportText(report_key::kWithinKey, {unknown, quoted});
        }
        session_.AddHeaderNote(unknown.empty()
                                   ? ReportText(report_key::kNumberedByLineKey, {path_, heading})
                                   : ReportText(report_key::kNumberedByLineHeadingsKey, {path_, heading, unknown}));
    }

    ListImportSession& session_;
    PortListKind kind_;
    std::string path_;
    RecordUnit unit_;
    int32_t capacity_;
    ImportFieldSetter setter_;
    int16_t lineEndColumn_;
    int16_t lineEndBaseColumn_;
    bool wideLayout_ = false;
    int16_t language_ = LangIndex;                  // the shipped language the file is read in
    std::optional<ListFileLanguage> fileLanguage_;  // while its records are read
    bool begun_ = false;                            // a bad place of this file was noted
    ColumnMap columns_;
    std::vector<const ReferenceColumn*> references_;  // by cell, the column's reference; nullptr none
    PreviousRecordCells previous_;
    const std::vector<std::string>* headerCells_ = nullptr;  // the staged origin's, once the header is read
    std::vector<std::size_t>* placeOfRecord_ = nullptr;      // the staged origin's, once the header is read
    std::vector<bool>* numberGiven_ = nullptr;               // the same
    std::vector<int>* previousOf_ = nullptr;                 // the same
    // The survey of the record lines: the cells and codes of the name and key columns, what each line
    // says, by line counter the line's place among them, and the record of before each one is.
    std::vector<std::size_t> identityCells_;
    std::vector<int16_t> identityCodes_;
    std::string identityKey_;  // reused from line to line: the text of one key
    std::string identity_;     // and of one whole identity
    IdentityTexts identityTexts_;  // the identities of the lines and of the records of before
    std::vector<IdentityLine> lines_;
    std::vector<std::size_t> keptLineOf_;  // by surveyed line: its place among the lines the survey kept
    std::vector<std::size_t> numberColumnOf_;  // by surveyed line: its number's cell (1-based), 0 none
    // By surveyed line: where its comparison with the record of its own number lies in `surveyedSame_`
    // (count kNotSurveyed: it was not compared), and those comparisons' SameAt answers one after another.
    struct SurveyedComparison {
        std::size_t from = 0;
        std::size_t count = kNotSurveyed;
    };
    std::vector<SurveyedComparison> comparisonOf_;
    std::vector<uint8_t> surveyedSame_;
    std::vector<int32_t> surveyed_;
    std::vector<int32_t> identities_;
    bool identitiesDecided_ = false;
    bool allInPlace_ = true;             // every line surveyed so far is the record of its own number
    std::vector<bool> numberSurveyed_;  // by record: a line of its number was surveyed
    std::vector<std::string_view> identityCellTexts_;  // reused from line to line
    std::vector<std::vector<int16_t>>* unchangedCodes_ = nullptr;  // the same
    int32_t records_ = 0;
};

ListImportResult Finish(const ListImportSession& session, const FileImport& file, Outcome outcome) {
    if (outcome == Outcome::Stopped) return {ListImportStatus::Stopped, {}, file.records()};
    if (file.refused()) return {ListImportStatus::Refused, session.problems().FileMessage(), file.records()};
    return {ListImportStatus::Read, {}, file.records()};
}

// The next line of the text and where the one after it starts; a line ends at CR, CR LF or LF.
std::string_view NextLine(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    // Most lines end in CR LF: the first LF bounds the search for a CR.
    std::size_t end = std::min(text.find('\n', start), text.size());
    end = std::min(text.substr(0, end).find('\r', start), end);
    position = end;
    if (position < text.size() && text[position] == '\r') {
        ++position;
        if (position < text.size() && text[position] == '\n') ++position;
    } else if (position < text.size()) {
        ++position;
    }
    return text.substr(start, end - start);
}

// The text that marks the one-column-per-member group-list layout in shipped language `language`: looked
// up in that language's file again only once the file changed, as a lookup there costs more than the
// rest of a header.
const std::string& WideGroupListMarker(int16_t language) {
    constexpr std::string_view kMarkerKey = "11515";
    struct Kept {
        std::optional<uint64_t> version;
        std::string marker;
    };
    static auto* kept = new std::array<Kept, kShippedLanguageCount>;  // a session may end during exit
    Kept& slot = kept->at(static_cast<std::size_t>(language - 1));
    const uint64_t version = ShippedLanguageFileVersion(language);
    if (slot.version != version) slot = {version, GetShippedLanguageText(language, kMarkerKey, "OTHER")};
    return slot.marker;
}

// The group-list layout with one column per member is marked by a text of the language it was written
// in: the user's, or another shipped one.
bool IsWideGroupListHeader(std::string_view line) {
    if (IsKnownDataVersion(line)) return true;
    for (int16_t language = 1; language <= kShippedLanguageCount; ++language) {
        if (language == LangIndex) continue;
        const std::string& marker = WideGroupListMarker(language);
        if (!marker.empty() && line.find(marker) != std::string_view::npos) return true;
    }
    return false;
}

// The record lines of a file, split once for the survey and kept for the reading after it.
struct SplitRecordLines {
    struct Line {
        std::size_t number = 0;  // the line's number in the file
        std::size_t first = 0;   // in `cells`
        std::size_t count = 0;
        bool nulFree = false;
        std::string problem;  // why the line could not be split; empty when it was
        std::size_t problemField = 0;
    };
    std::vector<std::string_view> cells;  // into the file's text, or into `rewritten`
    std::deque<std::string> rewritten;    // the few cells that are not the line's text as it stands
    std::vector<Line> lines;              // the lines that are not empty, in file order

    // Empty for the next file; the memory stays, as a file's lines take up to a few megabytes.
    void Clear() {
        cells.clear();
        rewritten.clear();
        lines.clear();
    }

    void Add(std::string_view text, std::size_t number, const ListLineCells& split) {
        Line& line = lines.emplace_back();
        line.number = number;
        line.first = cells.size();
        line.count = split.cells.size();
        line.nulFree = split.cells.nulFree();
        line.problem = split.problem;
        line.problemField = split.problemField;
        cells.insert(cells.end(), split.cells.begin(), split.cells.end());
        // The few cells that are not views into the text are kept beside it.
        const std::less_equal<const char*> notAfter;
        for (auto cell = cells.begin() + static_cast<std::ptrdiff_t>(line.first); cell != cells.end(); ++cell) {
            if (!notAfter(text.data(), cell->data()) ||
                !notAfter(cell->data() + cell->size(), text.data() + text.size())) {
                *cell = rewritten.emplace_back(*cell);
            }
        }
    }
    // Line `l`'s cells into `split`, as SplitListLine would give them; gives the line's number.
    std::size_t Take(std::size_t l, ListLineCells& split) const {
        const Line& line = lines.at(l);
        const auto from = cells.begin() + static_cast<std::ptrdiff_t>(line.first);
        split.cells.Refill(line.nulFree).assign(from, from + static_cast<std::ptrdiff_t>(line.count));
        split.problem = line.problem;
        split.problemField = line.problemField;
        return line.number;
    }
};

// Lets the file survey the record lines from `position` on (`lineNumber` the number of the line
// before), then decide which record each is.
void SurveyLines(FileImport& file, std::string_view text, std::size_t position, std::size_t lineNumber,
                 SplitRecordLines& kept) {
    ListLineCells split;
    int32_t counter = 1;
    while (position < text.size()) {
        const std::string_view line = NextLine(text, position);
        ++lineNumber;
        if (line.empty()) continue;
        SplitListLine(line, split);
        kept.Add(text, lineNumber, split);
        if (split.ok()) file.Survey(split.cells, counter, kept.lines.size() - 1);
        ++counter;
    }
    file.DecideIdentities([&kept](std::size_t line) {
        const SplitRecordLines::Line& cells = kept.lines[line];
        return std::span<const std::string_view>(kept.cells).subspan(cells.first, cells.count);
    });
}

ListImportResult ImportCommaSeparated(ListImportSession& session, PortListKind kind, std::string_view text,
                                      std::string_view path) {
    FileImport file(session, kind, path, RecordUnit::Line);
    // The header is the first line that is not empty.
    std::size_t position = 0;
    std::size_t lineNumber = 0;
    std::string_view header;
    while (header.empty() && position < text.size()) {
        header = NextLine(text, position);
        ++lineNumber;
    }
    if (header.empty()) {
        file.Refuse(FormError(kind, path), lineNumber, 0, ReasonText(reason_key::kNoHeaderLineKey));
        return Finish(session, file, Outcome::Refused);
    }
    ListLineCells split;  // reused from line to line
    SplitListLine(header, split);
    // A bad header leaves nothing to read the lines by.
    if (!split.ok()) {
        file.Refuse(FormError(kind, path), lineNumber, split.problemField, split.problem);
        return Finish(session, file, Outcome::Refused);
    }
    const bool wide = kind == PortListKind::GroupCall && IsWideGroupListHeader(header);
    const Outcome headerOutcome = file.Header(split.cells, lineNumber, wide);
    if (headerOutcome != Outcome::Ok) return Finish(session, file, headerOutcome);

    static thread_local SplitRecordLines records;  // split once, by the survey
    records.Clear();
    SurveyLines(file, text, position, lineNumber, records);
    for (std::size_t l = 0; l < records.lines.size(); ++l) {
        const std::size_t place = records.Take(l, split);
        const auto counter = static_cast<int32_t>(l + 1);  // among the record lines
        if (!split.ok()) {
            file.Refuse(FormError(kind, path), place, split.problemField, split.problem, Outcome::Ok);
            continue;
        }
        const Outcome outcome = file.Record(split.cells, place, counter);
        if (outcome != Outcome::Ok) return Finish(session, file, outcome);
    }
    return Finish(session, file, Outcome::Ok);
}

ListImportResult ImportDownloaded(ListImportSession& session, PortListKind kind, std::string_view text,
                                  std::string_view path) {
    FileImport file(session, kind, path, RecordUnit::Record);
    DownloadedRecords read = ReadDownloadedRecords(text);
    if (!read.ok()) {
        file.Refuse(FormError(kind, path), read.problemRecord, 0, read.problem);
        return Finish(session, file, Outcome::Refused);
    }
    if (read.records.empty()) {
        file.Refuse(FormError(kind, path), 1, 0, ReasonText(reason_key::kNoHeaderRecordKey));
        return Finish(session, file, Outcome::Refused);
    }
    ListRecordCells cells;
    cells.Assign(read.records[0]);
    Outcome outcome = file.Header(cells, 1, false);
    if (outcome == Outcome::Ok) {
        for (std::size_t r = 1; r < read.records.size(); ++r) {
            cells.Assign(read.records[r]);
            file.Survey(cells, static_cast<int32_t>(r), r);
        }
        file.DecideIdentities([&read](std::size_t record) -> const std::vector<std::string>& { return read.records[record]; });
    }
    for (std::size_t r = 1; r < read.records.size() && outcome == Outcome::Ok; ++r) {
        cells.Assign(read.records[r]);
        outcome = file.Record(cells, r + 1, static_cast<int32_t>(r));
    }
    return Finish(session, file, outcome);
}

// A file that cannot be read at all.
ListImportResult RefuseFile(ListImportSession& session, std::string heading, std::string_view why) {
    session.problems().BeginFile(std::move(heading));
    session.problems().Add({}, why);
    return {ListImportStatus::Refused, session.problems().FileMessage(), 0};
}

std::array<std::string, 18> ReadKeyNames() {
    std::array<std::string, 18> names;
    for (std::size_t k = 0; k < names.size(); ++k) {
        names[k] = GetKeyName(static_cast<int32_t>(k + 1), [](int32_t key) { return ListCellText(key); });
    }
    return names;
}

}  // namespace

struct ListImportSession::Headings {
    ListHeaderTables tables = ListHeaderTables::Build();
    std::array<std::string, 18> keyNames = ReadKeyNames();

    // The last header line read for each kind (and for the wide group-list layout) with its cells'
    // codes: a list set's files come back with the headers they were written with, and looking each
    // cell up among the kind's headings costs more than the rest of a small file.
    struct ReadHeader {
        std::vector<std::string> cells;
        std::vector<int16_t> codes;
    };
    std::array<ReadHeader, kPortListKindCount + 2> lastHeaders;  // the last: a kind outside the list
    // Per kind, without and with AllowSameName (which adds columns): the program's own line's codes.
    std::array<std::array<std::optional<ProgramLine>, 2>, kPortListKindCount> programLines;

    // Building them reads some two hundred texts, as long as reading a small list set: they are kept
    // for as long as the language file is what they were read from.
    static std::shared_ptr<Headings> Current() {
        static auto* kept = new KeptForLanguageFile<std::shared_ptr<Headings>>;  // a session may end during exit
        return kept->Current([] { return std::make_shared<Headings>(); });
    }
    // Those of another shipped language, kept in the same way while that language's file stays the same:
    // a list set read in another language would otherwise read them again at each import.
    static std::shared_ptr<Headings> Of(int16_t language) {
        struct Kept {
            uint64_t version = 0;
            std::shared_ptr<Headings> headings;
        };
        static auto* kept = new std::array<Kept, kShippedLanguageCount>;  // a session may end during exit
        Kept& slot = (*kept)[static_cast<std::size_t>(language - 1)];
        const uint64_t version = ShippedLanguageFileVersion(language);
        if (!slot.headings || slot.version != version) {
            const ListFileLanguage read(language);
            slot = {version, std::make_shared<Headings>()};
        }
        return slot.headings;
    }
};

ListImportSession::ListImportSession(StagedLists& staged, const Codeplug& live, ListImportHooks hooks)
    : staged_(staged),
      live_(live),
      allowSameName_(AllowSameName),
      headings_(Headings::Current()),
      hooks_(std::move(hooks)) {}

ListImportSession::Headings& ListImportSession::In(int16_t language) {
    if (language == LangIndex || language < 1 || language > kShippedLanguageCount) return *headings_;
    auto& other = otherLanguages_[static_cast<std::size_t>(language - 1)];
    if (!other) other = Headings::Of(language);
    return *other;
}

const ListHeaderTables& ListImportSession::headers() const { return headings_->tables; }
const ListHeaderTables& ListImportSession::headers(int16_t language) { return In(language).tables; }

const std::array<std::string, 18>& ListImportSession::keyNames() const { return headings_->keyNames; }
const std::array<std::string, 18>& ListImportSession::keyNames(int16_t language) { return In(language).keyNames; }

const std::vector<int16_t>& ListImportSession::HeaderCodes(PortListKind kind, const ListRecordCells& cells,
                                                           bool groupListWideLayout, int16_t language) {
    Headings& headings = In(language);
    const auto value = static_cast<std::size_t>(kind);
    const bool known = value < static_cast<std::size_t>(kPortListKindCount);
    std::size_t slot = known ? value : kPortListKindCount + 1;
    if (kind == PortListKind::GroupCall && groupListWideLayout) slot = kPortListKindCount;
    Headings::ReadHeader& read = headings.lastHeaders[slot];
    if (!known || !std::equal(read.cells.begin(), read.cells.end(), cells.begin(), cells.end())) {
        read.cells.assign(cells.begin(), cells.end());
        read.codes.resize(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            read.codes[i] = headings.tables.GetColumnCode(kind, cells[i], groupListWideLayout);
        }
    }
    return read.codes;
}

const ProgramLine& ListImportSession::ProgramLineOf(PortListKind kind, int16_t language) {
    Headings& headings = In(language);
    auto& line = headings.programLines.at(static_cast<std::size_t>(kind))[allowSameName_ > 0 ? 1 : 0];
    if (!line) {
        const ListFileLanguage written(language);
        line = MakeProgramLine(kind, headings.tables);
    }
    return *line;
}

void ListImportSession::PrepareStagedList(PortListKind kind) { ResetStagedList(staged_, kind, live_); }

void ListImportSession::AddNote(std::string note) { notes_.push_back(std::move(note)); }

void ListImportSession::AddHeaderNote(std::string note) {
    notes_.insert(notes_.begin() + static_cast<std::ptrdiff_t>(headerNotes_), std::move(note));
    ++headerNotes_;
}

void ListImportSession::NoteFileLanguage(int16_t language, std::string_view path) {
    if (language == LangIndex || language < 1 || language > kShippedLanguageCount) return;
    auto& note = languageNotes_[static_cast<std::size_t>(language - 1)];
    const std::string quoted = ReportText(report_key::kQuotedKey, {path});
    if (!note) {
        // The header notes after it are inserted behind it, so its place stays.
        note = LanguageNote{headerNotes_, quoted};
        AddHeaderNote({});
    } else {
        note->files = ReportText(report_key::kWithinKey, {note->files, quoted});
    }
    notes_[note->place] = ReportText(report_key::kReadInLanguageKey, {LanguageName(language), note->files});
}

int32_t ParseRecordNumber(PortListKind kind, std::string_view field, const std::array<std::string, 18>& keyNames) {
    const std::string_view text = TrimNullView(field);
    if (kind == PortListKind::OneTouch) {
        for (std::size_t k = 0; k < keyNames.size(); ++k) {
            if (keyNames[k] == text) return static_cast<int32_t>(k + 1);
        }
    }
    // Most cells are the number in digits alone, which the general reading gives as that whole number.
    if (!text.empty() && text.size() <= 9 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int32_t whole = 0;
        for (const char c : text) whole = whole * 10 + (c - '0');
        return whole > GetListCapacity(kind) ? -1 : whole;
    }
    const auto number = ParseNumber(text);
    if (!number || *number > GetListCapacity(kind)) return -1;
    return RoundToInt32(*number).value_or(-1);
}

ListImportResult ImportListText(ListImportSession& session, PortListKind kind, std::string_view text, bool downloaded,
                                std::string_view path) {
    if (!IsListImported(kind)) return {ListImportStatus::Skipped, {}, 0};
    if (GetListCapacity(kind) < 0) {
        return RefuseFile(session, FormError(kind, path), ReasonText(reason_key::kNoSuchListKey));
    }
    // The places and notes of one file read their texts once.
    const ListTextScope texts;
    return downloaded ? ImportDownloaded(session, kind, text, path) : ImportCommaSeparated(session, kind, text, path);
}

ListImportResult ImportListFromFile(ListImportSession& session, PortListKind kind, const std::filesystem::path& path) {
    const std::string name = path.string();
    if (!IsListImported(kind)) return {ListImportStatus::Skipped, {}, 0};
    if (GetListCapacity(kind) < 0) {
        return RefuseFile(session, FormError(kind, name), ReasonText(reason_key::kNoSuchListKey));
    }
    // Not zeroed first: the room is overwritten by the file's bytes straight away.
    const UnfilledFileReadResult file = ReadWholeFileUnfilled(path, kMaxFileBytes);
    if (file.status != FileReadStatus::Ok || file.truncated) {
        const int32_t why = file.truncated ? reason_key::kTooLargeKey
                                           : (file.status == FileReadStatus::Missing ? reason_key::kMissingKey
                                                                                     : reason_key::kUnreadableKey);
        std::string reason = ReasonText(why);
        return RefuseFile(session, ReadError(kind, name), reason);
    }
    const bool downloaded = name.size() >= 4 && name.compare(name.size() - 4, 4, ".cgi") == 0;
    return ImportListBytes(session, kind, std::string_view(file.bytes.data(), file.bytes.size()), downloaded, name);
}

ListImportResult ImportListBytes(ListImportSession& session, PortListKind kind, std::string_view bytes, bool downloaded,
                                 std::string_view path) {
    if (!IsListImported(kind)) return {ListImportStatus::Skipped, {}, 0};
    const ListFileText decoded = DecodeListFileBytes(bytes);
    if (!decoded.ok()) return RefuseFile(session, FormError(kind, path), decoded.problem);
    return ImportListText(session, kind, decoded.text, downloaded, path);
}
