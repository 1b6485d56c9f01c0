#include "list_io/merge/previous_record_cells.h"

#include <algorithm>
#include <array>

#include "core/fixed_text.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/columns/list_value_columns.h"
#include "list_io/export/list_lines.h"

ProgramLine MakeProgramLine(PortListKind kind, const ListHeaderTables& tables) {
    ProgramLine line;
    ListLineFields cells = SplitListLine(GetListHeaderLine(kind));
    if (!cells.ok()) return line;
    line.headings = std::move(cells.fields);
    for (const std::string& cell : line.headings) line.codes.push_back(tables.GetColumnCode(kind, cell, false));
    return line;
}

// A cell is written through one writer per file, which makes each enumerated text once for the whole
// file, as the export does.
struct PreviousRecordCells::WrittenCells {
    explicit WrittenCells(std::size_t cells) : texts(cells), takeOf(cells, 0) { bytes.Reserve(kCellBytesGuess); }

    static constexpr std::size_t kCellBytesGuess = 1024;
    ListFileBuffer bytes;
    ListFieldWriter writer{bytes, ListLineForm::Text};
    std::string rewritten;  // the text of a cell with a quote inside
    ListKeptTexts kept;
    std::vector<std::string> texts;
    std::vector<uint64_t> takeOf;  // by position: the take its text was written for, 0 none
    uint64_t take = 0;
};

PreviousRecordCells::PreviousRecordCells() = default;
PreviousRecordCells::~PreviousRecordCells() = default;

void PreviousRecordCells::Begin(PortListKind kind, const ProgramLine& line) {
    kind_ = kind;
    lineCells_ = line.codes.size();
    taken_ = false;
    positionOfCode_.clear();
    for (std::size_t i = 0; i < line.codes.size(); ++i) {
        const int16_t code = line.codes[i];
        if (code < 0) continue;
        const auto at = static_cast<std::size_t>(code);
        if (positionOfCode_.size() <= at) positionOfCode_.resize(at + 1, -1);
        if (positionOfCode_[at] < 0) positionOfCode_[at] = static_cast<int>(i);
    }
    // The texts a writer keeps are those of the file before (its language).
    rowCells_ = MakeListRowCells(kind);
    if (rowCells_ != nullptr && rowCells_->CellCount() != lineCells_) rowCells_.reset();
    written_ = std::make_unique<WrittenCells>(lineCells_);
}

bool PreviousRecordCells::Take(const Codeplug& before, int32_t number) {
    taken_ = false;
    if (rowCells_ == nullptr || !written_ || number < 1 || number > GetListCapacity(kind_)) return false;
    ++written_->take;  // the cells written so far were another record's
    taken_ = rowCells_->Select(before, number);
    return taken_;
}

int PreviousRecordCells::PositionOf(int16_t code) const {
    if (code < 0 || static_cast<std::size_t>(code) >= positionOfCode_.size()) return -1;
    return positionOfCode_[static_cast<std::size_t>(code)];
}

std::string_view PreviousRecordCells::CellAt(std::size_t position) const {
    if (!taken_ || position >= lineCells_) return {};
    WrittenCells& w = *written_;
    std::string& text = w.texts[position];
    if (w.takeOf[position] == w.take) return text;
    w.takeOf[position] = w.take;
    if (rowCells_->Read(position, text, w.kept)) return text;
    w.bytes.Clear();
    rowCells_->WriteCell(position, w.writer);
    w.writer.EndLine(TrailingComma::No);  // the next cell starts a line of its own
    std::string_view cell = ReadBackField(w.bytes.bytes(), w.rewritten);
    // A line's reading cuts its last field at a NUL and drops its trailing blanks.
    if (position + 1 == lineCells_) cell = CutNullView(cell);
    text.assign(cell);
    return text;
}

void PreviousRecordCells::MatchAsked() const {
    matchAt_.resize(lineCells_);
    rowCells_->Match(textAt_, matchAt_, written_->kept);
}

CellMatch PreviousRecordCells::MatchOne(std::size_t position, const std::string_view& text) const {
    textAt_.assign(lineCells_, nullptr);
    textAt_[position] = &text;
    MatchAsked();
    return matchAt_[position];
}

bool PreviousRecordCells::Same(int16_t code, std::string_view text) const {
    const int at = PositionOf(code);
    if (at < 0 || !taken_) return false;
    const auto position = static_cast<std::size_t>(at);
    return SameGiven(MatchOne(position, text), code, position, text);
}

bool PreviousRecordCells::SameGiven(CellMatch match, int16_t code, std::size_t position, std::string_view text) const {
    if (match == CellMatch::Same) return true;
    const bool values = IsValueColumn(kind_, code);
    const bool valueList = IsValueListColumn(kind_, code);
    if (match == CellMatch::Differs && !values && !valueList) return false;
    const std::string_view was = CellAt(position);
    // Most cells come back as written; only the others are read as values.
    return was == text || (values && SameCellValue(was, text)) || (valueList && SameCellValues(was, text));
}

void PreviousRecordCells::CompareLine(const ColumnMap& columns, const ListRecordCells& fields) {
    const std::size_t cells = std::min(columns.size(), fields.size());
    sameAt_.assign(cells, 0);
    readsAt_.assign(cells, 0);
    if (!taken_) return;
    // The line's cells stay where they are while they are compared.
    const std::span<const std::string_view> texts(fields.begin(), fields.end());
    textAt_.assign(lineCells_, nullptr);
    repeatedCells_.clear();
    for (std::size_t j = 0; j < cells; ++j) {
        const int at = PositionOf(columns[j]);
        if (at < 0) continue;
        const std::string_view*& text = textAt_[static_cast<std::size_t>(at)];
        if (text == nullptr) {
            text = &texts[j];
        } else {
            repeatedCells_.push_back(j);  // a column the line gives twice: compared on its own
        }
    }
    MatchAsked();
    for (std::size_t position = 0; position < lineCells_; ++position) {
        if (textAt_[position] == nullptr) continue;
        const auto j = static_cast<std::size_t>(textAt_[position] - texts.data());
        const CellMatch match = matchAt_[position];
        const bool reads = match == CellMatch::Same || (match == CellMatch::Unknown && CellAt(position) == texts[j]);
        readsAt_[j] = reads ? 1 : 0;
        sameAt_[j] = reads || SameGiven(match, columns[j], position, texts[j]);
    }
    for (const std::size_t j : repeatedCells_) sameAt_[j] = Same(columns[j], texts[j]);
}

bool PreviousRecordCells::Reads(std::span<const int16_t> codes, std::span<const std::string_view> texts) const {
    if (!taken_ || codes.size() != texts.size()) return false;
    textAt_.assign(lineCells_, nullptr);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int at = PositionOf(codes[i]);
        if (at < 0) return false;
        textAt_[static_cast<std::size_t>(at)] = &texts[i];
    }
    MatchAsked();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto position = static_cast<std::size_t>(PositionOf(codes[i]));
        const CellMatch match = textAt_[position] == &texts[i] ? matchAt_[position] : CellMatch::Unknown;
        if (match == CellMatch::Unknown ? CellAt(position) != texts[i] : match != CellMatch::Same) return false;
    }
    return true;
}

std::string_view PreviousRecordCells::Cell(int16_t code) const {
    const int at = PositionOf(code);
    return at >= 0 ? CellAt(static_cast<std::size_t>(at)) : std::string_view();
}

bool PreviousRecordCells::SameWideMembers(const ColumnMap& columns, const ListRecordCells& fields, int16_t namesCode,
                                          int16_t numbersCode) const {
    std::array<std::string_view, kWideMemberCount> names{};
    std::array<std::string_view, kWideMemberCount> numbers{};
    bool numbersGiven = false;
    for (std::size_t j = 0; j < fields.size() && j < columns.size(); ++j) {
        const int k = columns[j] - kWideFirstMemberColumn;
        if (k < 0 || k >= 2 * kWideMemberCount) continue;
        // A name holding the separator would join into other members than the file gives.
        if (fields[j].find('|') != std::string_view::npos) return false;
        if (k < kWideMemberCount) {
            names[static_cast<std::size_t>(k)] = fields[j];
        } else {
            numbers[static_cast<std::size_t>(k - kWideMemberCount)] = fields[j];
            numbersGiven = true;
        }
    }
    // The reader drops a member without a name, and its number with it.
    std::string joinedNames;
    std::string joinedNumbers;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (names[k].empty()) continue;
        if (!joinedNames.empty()) {
            joinedNames += '|';
            joinedNumbers += '|';
        }
        joinedNames += names[k];
        joinedNumbers += numbers[k];
    }
    return Same(namesCode, joinedNames) && (!numbersGiven || Same(numbersCode, joinedNumbers));
}
