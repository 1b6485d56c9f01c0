#include "editors/digital_lists/ui/frm_contact_sel.h"

#include <algorithm>

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/codeplug.h"
#include "core/ui/missing_keys.h"

namespace {

constexpr int32_t kCaptionText = 99281;

// A column as wide as the original grid's 2920 twips.
constexpr int kColumnWidth = 2920 / 15;

}  // namespace

Frm_Contact_Sel::Frm_Contact_Sel(QWidget* parent)
    : QDialog(parent), MSFlexGrid1(new QTableWidget(this)), picker_(CurrentCodeplug) {
    setObjectName("Frm_Contact_Sel");
    setWindowTitle(UiText(kCaptionText));
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setTabKeyNavigation(false);
    MSFlexGrid1->installEventFilter(this);

    // Drawing waits until the grid is filled.
    MSFlexGrid1->setUpdatesEnabled(false);
    MSFlexGrid1->setColumnCount(ContactPicker::kColumns);
    MSFlexGrid1->setRowCount(picker_.Rows());
    for (int column = 0; column < ContactPicker::kColumns; ++column) {
        MSFlexGrid1->setColumnWidth(column, kColumnWidth);
    }
    for (int row = 0; row < picker_.Rows(); ++row) {
        for (int column = 0; column < ContactPicker::kColumns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            MSFlexGrid1->setItem(row, column, item);
            ShowCell(CellIndex(row, column));
        }
    }
    // The marked cell is the current one; without it the first cell is, unmarked (the signals are
    // not connected yet).
    const int current = std::max(picker_.Marked(), 0);
    if (picker_.Rows() > 0) {
        MSFlexGrid1->setCurrentCell(current / ContactPicker::kColumns, current % ContactPicker::kColumns);
    }
    MSFlexGrid1->setUpdatesEnabled(true);

    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { CurrentCellChanged(row, column); });
    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this] { ChooseCurrent(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MSFlexGrid1);
    resize(kColumnWidth * ContactPicker::kColumns + 24, 320);
}

Frm_Contact_Sel::~Frm_Contact_Sel() = default;

int Frm_Contact_Sel::CellIndex(int row, int column) const { return row * ContactPicker::kColumns + column; }

void Frm_Contact_Sel::ShowCell(int cell) {
    if (cell < 0) return;
    if (QTableWidgetItem* item = MSFlexGrid1->item(cell / ContactPicker::kColumns, cell % ContactPicker::kColumns)) {
        item->setText(QString::fromStdString(picker_.CellText(cell)));
    }
}

void Frm_Contact_Sel::CurrentCellChanged(int row, int column) {
    const int before = picker_.Marked();
    picker_.MoveTo(row < 0 || column < 0 ? -1 : CellIndex(row, column));
    ShowCell(before);
    ShowCell(picker_.Marked());
}

void Frm_Contact_Sel::ChooseCurrent() {
    const int row = MSFlexGrid1->currentRow();
    const int column = MSFlexGrid1->currentColumn();
    if (row < 0 || column < 0) return;
    if (picker_.Choose(CellIndex(row, column))) accept();
}

bool Frm_Contact_Sel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseCurrent();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowContactPicker(QWidget* owner) {
    Frm_Contact_Sel picker(owner);
    picker.exec();
}
