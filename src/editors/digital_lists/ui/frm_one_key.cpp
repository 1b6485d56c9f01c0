#include "editors/digital_lists/ui/frm_one_key.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "core/codeplug.h"
#include "core/ui/missing_keys.h"
#include "editors/digital_lists/contact_picker.h"
#include "editors/digital_lists/ui/frm_contact_sel.h"

namespace {

// Twips as pixels at the original's 15 twips to the pixel.
constexpr int Pixels(int twips) { return twips / 15; }

// The widths the page sets (column 0 and the wide text columns); other columns take the default.
int ColumnWidth(int grid, int column) {
    if (column == 0) return Pixels(grid == OneKeyModel::kOneTouchGrid ? 800 : 600);
    if ((grid == OneKeyModel::kStatusGrid && column == 1) || (grid == OneKeyModel::kOneTouchGrid && column == 6)) {
        return Pixels(7200);
    }
    return Pixels(1800);
}

QComboBox* EditorCombo(const char* name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    return combo;
}

}  // namespace

Frm_OneKey::Frm_OneKey(QWidget* parent) : EditorPage(parent), SSTab1(new QTabWidget(this)), model_(CurrentCodeplug) {
    setObjectName("Frm_OneKey");
    SSTab1->setObjectName("SSTab1");
    Fields()->addWidget(SSTab1, 0, 0, 1, 2);
    const char* gridNames[] = {"MSFlexGrid1_0", "MSFlexGrid1_1", "MSFlexGrid1_2"};
    for (int grid = 0; grid < OneKeyModel::kGrids; ++grid) {
        auto* table = new QTableWidget(OneKeyModel::Rows(grid), OneKeyModel::Columns(grid));
        table->setObjectName(gridNames[grid]);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setSectionsClickable(false);
        table->horizontalHeader()->setMinimumHeight(Pixels(500));
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setTabKeyNavigation(false);
        int width = 0;
        for (int column = 0; column < OneKeyModel::Columns(grid); ++column) {
            int columnWidth = ColumnWidth(grid, column);
            if (column == 0) {
                // The labels (the keys' names) in any language fit their column.
                for (int row = 0; row <= OneKeyModel::Rows(grid); ++row) {
                    const QString label = QString::fromStdString(model_.CellText(grid, row, 0));
                    columnWidth = std::max(columnWidth, table->fontMetrics().horizontalAdvance(label) + 16);
                }
            }
            table->setColumnWidth(column, columnWidth);
            table->setColumnHidden(column, !OneKeyModel::ColumnShown(grid, column));
            if (OneKeyModel::ColumnShown(grid, column)) width += columnWidth;
        }
        table->setMinimumSize(width + 24, 240);
        table->installEventFilter(this);
        connect(table, &QTableWidget::cellDoubleClicked, this,
                [this, grid](int row, int column) { MSFlexGrid1_DblClick(grid, row + 1, column); });
        MSFlexGrid1[static_cast<std::size_t>(grid)] = table;
        SSTab1->addTab(table, UiText(OneKeyModel::kTabText + grid));
    }
    QWidget* quickCalls = MSFlexGrid1[OneKeyModel::kQuickCallGrid]->viewport();
    QWidget* statuses = MSFlexGrid1[OneKeyModel::kStatusGrid]->viewport();
    QWidget* keys = MSFlexGrid1[OneKeyModel::kOneTouchGrid]->viewport();
    Combo1_0 = EditorCombo("Combo1_0", quickCalls);
    Combo1_1 = EditorCombo("Combo1_1", quickCalls);
    Text1 = new QLineEdit(statuses);
    Text1->setObjectName("Text1");
    Combo1_4 = EditorCombo("Combo1_4", keys);
    Combo1_5 = EditorCombo("Combo1_5", keys);
    Command_Contact = new QPushButton(keys);
    Command_Contact->setObjectName("Command_Contact");
    Command_Contact->setAutoDefault(false);
    Combo2 = EditorCombo("Combo2", keys);
    Combo1_7 = EditorCombo("Combo1_7", keys);
    SetBoxRule(Text1, {.maxLength = OneKeyModel::kStatusLength, .maxBytes = OneKeyModel::kStatusLength});
    MakeCellEditors();
    connect(Command_Contact, &QPushButton::clicked, this, [this] { Command_Contact_Click(); });
    // A tab change takes the open edit as the tab bar's focus would.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { ApplyOneKeyEdit(); });
    SSTab1->tabBar()->installEventFilter(this);
    CommandOK->installEventFilter(this);
    CommandCancel->installEventFilter(this);

    LoadLanguage();
    setWindowTitle(UiText(OneKeyModel::kCaptionText));
    ShowAllOneKeyRows();
    SSTab1->setCurrentIndex(OneKeyModel::kFirstTab);
}

void Frm_OneKey::MakeCellEditors() {
    const std::array<std::vector<QWidget*>, OneKeyModel::kGrids> editors = {
        std::vector<QWidget*>{Combo1_0, Combo1_1}, std::vector<QWidget*>{Text1},
        std::vector<QWidget*>{Combo1_4, Combo1_5, Command_Contact, Combo2, Combo1_7}};
    for (int grid = 0; grid < OneKeyModel::kGrids; ++grid) {
        const auto index = static_cast<std::size_t>(grid);
        GridCellEditor::Hooks hooks{
            .commit = [this, grid](QWidget* editor, GridCell cell) { ApplyCell(grid, editor, cell); },
            .open = [this, grid](GridCell cell) { MSFlexGrid1_DblClick(grid, cell.row, cell.column); }};
        // Quick calls and status messages are typed one row after another.
        if (grid != OneKeyModel::kOneTouchGrid) {
            hooks.next = [grid](QWidget*, GridCell cell) { return CellBelow(cell, OneKeyModel::Rows(grid)); };
        }
        cellEditors_[index] = new GridCellEditor(MSFlexGrid1[index], std::move(hooks));
        for (QWidget* editor : editors[index]) cellEditors_[index]->AddEditor(editor);
    }
}

QWidget* Frm_OneKey::EditorWidget(OneKeyControl control) const {
    switch (control) {
        case OneKeyControl::Combo1_0:
            return Combo1_0;
        case OneKeyControl::Combo1_1:
            return Combo1_1;
        case OneKeyControl::Text1:
            return Text1;
        case OneKeyControl::Combo1_4:
            return Combo1_4;
        case OneKeyControl::Combo1_5:
            return Combo1_5;
        case OneKeyControl::Command_Contact:
            return Command_Contact;
        case OneKeyControl::Combo2:
            return Combo2;
        case OneKeyControl::Combo1_7:
            return Combo1_7;
        case OneKeyControl::None:
            break;
    }
    return nullptr;
}

void Frm_OneKey::ShowAllOneKeyRows() {
    const QPalette colours = palette();
    for (int grid = 0; grid < OneKeyModel::kGrids; ++grid) {
        QTableWidget* table = MSFlexGrid1[static_cast<std::size_t>(grid)];
        table->setUpdatesEnabled(false);
        QStringList headings;
        for (int column = 0; column < OneKeyModel::Columns(grid); ++column) {
            headings << QString::fromStdString(model_.CellText(grid, 0, column));
        }
        table->setHorizontalHeaderLabels(headings);
        for (int row = 1; row <= OneKeyModel::Rows(grid); ++row) {
            for (int column = 0; column < OneKeyModel::Columns(grid); ++column) {
                QTableWidgetItem* item = table->item(row - 1, column);
                if (item == nullptr) {
                    item = new QTableWidgetItem;
                    item->setTextAlignment(Qt::AlignCenter);
                    table->setItem(row - 1, column, item);
                }
                item->setText(QString::fromStdString(model_.CellText(grid, row, column)));
                // The label column looks fixed, a disabled cell grey.
                const bool fixed = column == 0;
                const bool enabled = model_.CellEnabled(grid, row, column);
                item->setBackground(fixed || !enabled ? colours.button() : colours.base());
                item->setForeground(enabled ? colours.text() : colours.brush(QPalette::Disabled, QPalette::Text));
            }
        }
        table->setUpdatesEnabled(true);
    }
}

void Frm_OneKey::MSFlexGrid1_DblClick(int grid, int row, int column) {
    // The grid took the focus before the double-click, and with it any edit still open.
    ApplyOneKeyEdit();
    const OneKeyEditor editor = model_.OpenEditor(grid, row, column);
    QWidget* widget = EditorWidget(editor.control);
    if (widget == nullptr) return;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->clear();
        for (const ComboItem& item : editor.items) combo->addItem(QString::fromStdString(item.text), item.data);
        combo->setCurrentIndex(editor.selected);
    } else if (widget == Text1) {
        Text1->setText(QString::fromStdString(editor.text));
    } else {
        Command_Contact->setText(QString::fromStdString(editor.text));
        Command_Contact->setToolTip(QString::number(editor.contactId));
        contactIndex_ = editor.contactIndex;
    }
    cellEditors_[static_cast<std::size_t>(grid)]->Open(widget, {row, column});
    CurOneKeyGrid = grid;
    CurOneKeyRow[static_cast<std::size_t>(grid)] = row;
    CurOneKeyCol[static_cast<std::size_t>(grid)] = column;
}

void Frm_OneKey::ApplyOneKeyEdit() {
    if (CurOneKeyGrid < 0) return;
    // An editor on a tab not shown is hidden with its tab, not closed: its edit still counts.
    cellEditors_[static_cast<std::size_t>(CurOneKeyGrid)]->Commit();
}

void Frm_OneKey::ApplyCell(int grid, QWidget* editor, GridCell cell) {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model_.Apply(grid, cell.row, cell.column, combo->currentIndex() < 0 ? 0 : combo->currentData().toInt());
    } else if (editor == Text1) {
        model_.Apply(grid, cell.row, cell.column, Text1->text().toStdString());
    } else {
        model_.Apply(grid, cell.row, cell.column, contactIndex_);
    }
    ShowAllOneKeyRows();
}

void Frm_OneKey::Command_Contact_Click() {
    ContactSelNone = true;
    ContactSelName = Command_Contact->text().toStdString();
    ContactSelId = Command_Contact->toolTip().toInt();
    ContactSelIndex = contactIndex_;
    ShowContactPicker(this);
    if (!ContactSelOK) return;
    Command_Contact->setText(QString::fromStdString(ContactSelName));
    Command_Contact->setToolTip(QString::number(ContactSelId));
    contactIndex_ = ContactSelIndex;
    ApplyOneKeyEdit();
}

bool Frm_OneKey::Apply() {
    ApplyOneKeyEdit();
    model_.Save();
    return true;
}

bool Frm_OneKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const bool takesEdit = watched == SSTab1->tabBar() || watched == CommandOK || watched == CommandCancel ||
                               std::find(MSFlexGrid1.begin(), MSFlexGrid1.end(), watched) != MSFlexGrid1.end();
        if (takesEdit) ApplyOneKeyEdit();
    }
    return EditorPage::eventFilter(watched, event);
}

void ShowOneKeyPage(QWidget* owner) {
    Frm_OneKey page(owner);
    page.exec();
}
