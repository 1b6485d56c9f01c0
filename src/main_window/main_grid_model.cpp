#include "main_window/main_grid_model.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cstddef>
#include <string>

#include "core/codeplug.h"
#include "core/language.h"
#include "core/record_numbers.h"
#include "main_window/grid/grid_rows.h"

namespace {

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Names held as whole fixed fields end in blanks, which a cell would otherwise elide into "...".
QString WithoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
    return text.left(end);
}

}  // namespace

MainGridModel::MainGridModel(ListKind kind, QObject* parent) : QAbstractTableModel(parent), kind_(kind) {}

void MainGridModel::SetFrame(const GridFrame& frame) {
    beginResetModel();
    frame_ = frame;
    titles_.assign(static_cast<std::size_t>(std::max(frame.cols, 0)), QString());
    const auto titles = GetGridColTitles(kind_, frame.cols);
    for (std::size_t column = 0; column < titles.size() && column < titles_.size(); ++column) {
        titles_[column] = ToQString(titles[column]);
    }
    const auto dataRows = static_cast<std::size_t>(std::max(frame.rows - 1, 0));
    rowNumbers_.assign(dataRows, QString());
    cells_.assign(dataRows, {});
    endResetModel();
    WriteRowNumbers();
}

void MainGridModel::WriteRowNumbers() {
    if (cells_.empty() || titles_.empty()) return;
    for (std::size_t r = 0; r < cells_.size(); ++r) {
        rowNumbers_[r] = ToQString(GetGridRowNumText(kind_, static_cast<int>(r) + 1));
    }
    emit dataChanged(index(0, 0), index(static_cast<int>(cells_.size()) - 1, 0), {Qt::DisplayRole});
}

bool MainGridModel::FillRow(int row) {
    if (row < 1 || row > static_cast<int>(cells_.size())) return false;
    auto texts = GetGridRowTexts(CurrentCodeplug, kind_, row, frame_.cols);
    if (!texts) return false;
    auto& cells = cells_[static_cast<std::size_t>(row) - 1];
    if (titles_.empty()) return true;
    // Column 0 keeps its row number: the renderer never writes it. A row left all blank (a record
    // not present) holds no cells.
    const std::size_t written = std::min(titles_.size(), texts->size());
    const bool blank = std::all_of(texts->begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(written, 1)),
                                   texts->begin() + static_cast<std::ptrdiff_t>(written),
                                   [](const std::string& text) { return text.empty(); });
    if (blank && (cells.empty() || written == titles_.size())) {
        cells = {};
        return true;
    }
    cells.resize(titles_.size() - 1);
    for (std::size_t column = 1; column < written; ++column) cells[column - 1] = ToQString((*texts)[column]);
    return true;
}

void MainGridModel::ShowRow(int row) {
    if (!FillRow(row)) return;
    emit dataChanged(index(row - 1, 0), index(row - 1, columnCount() - 1), {Qt::DisplayRole});
}

void MainGridModel::ShowAllRows() {
    if (cells_.empty() || titles_.empty()) return;
    const LanguageTextScope texts;  // one look at the language file for the whole grid
    for (int row = 1; row <= static_cast<int>(cells_.size()); ++row) FillRow(row);
    emit dataChanged(index(0, 0), index(static_cast<int>(cells_.size()) - 1, columnCount() - 1), {Qt::DisplayRole});
}

QString MainGridModel::CellText(int row, int column) const {
    if (column < 0 || column >= static_cast<int>(titles_.size())) return {};
    if (row == 0) return titles_[static_cast<std::size_t>(column)];
    if (row < 1 || row > static_cast<int>(cells_.size())) return {};
    if (column == 0) return rowNumbers_[static_cast<std::size_t>(row) - 1];
    const auto& cells = cells_[static_cast<std::size_t>(row) - 1];
    const auto cell = static_cast<std::size_t>(column) - 1;
    return cell < cells.size() ? cells[cell] : QString();
}

int MainGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cells_.size());
}

int MainGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant MainGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return WithoutTrailingBlanks(CellText(index.row() + 1, index.column()));
        case Qt::TextAlignmentRole:
            return static_cast<int>(Qt::AlignCenter);
        case Qt::BackgroundRole:
            // The row numbers look like the title row, as a fixed column.
            if (index.column() == 0) return QGuiApplication::palette().button();
            return {};
        default:
            return {};
    }
}

QVariant MainGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return CellText(0, section);
    // Long titles take a second line rather than being cut.
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter | Qt::TextWordWrap);
    return {};
}

Qt::ItemFlags MainGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
