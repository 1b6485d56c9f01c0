#include "signalling/tone_dtmf_alarm/ui/frm_2tone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/codeplug.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/stored_value_controls.h"

namespace {

constexpr int kToneEditorLength = 6;
constexpr int kEncodeLabelLength = 7;
constexpr int kDecodeLabelLength = 16;

QString Text(int32_t key) { return FromUtf8(Tone2Text(key)); }

// Every printable character but "\" and "~".
std::string_view LabelCharacters() {
    static const std::string characters = [] {
        std::string all;
        for (char c = 32; c < 127; ++c) {
            if (c != '\\' && c != '~') all.push_back(c);
        }
        return all;
    }();
    return characters;
}

QString Indexed(const char* name, int n) { return QString("%1_%2").arg(name).arg(n); }

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A grid of `rows` entries: the header row and the entry numbers fixed, the cells edited only through
// the editors laid over them.
QTableWidget* MakeGrid(QWidget* parent, const char* name, int rows, int columns) {
    auto* grid = new QTableWidget(rows, columns + 1, parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grid->setColumnWidth(0, 40);
    for (int row = 0; row < rows; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::NoItemFlags);
        number->setForeground(QColor(0, 0, 255));
        number->setTextAlignment(Qt::AlignCenter);
        grid->setItem(row, 0, number);
        for (int col = 1; col <= columns; ++col) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            grid->setItem(row, col, cell);
        }
    }
    return grid;
}

void SetCell(QTableWidget* grid, int row, int col, const std::string& text) {
    const QString shown = FromUtf8(text);
    QTableWidgetItem* item = grid->item(row - 1, col);
    if (item->text() != shown) item->setText(shown);
}

}  // namespace

Frm2Tone::Frm2Tone(QWidget* parent)
    : EditorPage(parent),
      SSTab1(new QTabWidget(this)),
      MSHFlexGrid1(nullptr),
      MSHFlexGrid2(nullptr),
      Check1(new QCheckBox(this)),
      Text1(nullptr),
      Text3(nullptr),
      Text4(nullptr),
      model_(CurrentCodeplug) {
    setObjectName("Frm2Tone");
    SSTab1->setObjectName("SSTab1");
    SSTab1->addTab(MakeEncodeTab(), QString());
    SSTab1->addTab(MakeOwnPairTab(), QString());
    SSTab1->addTab(MakeDecodeTab(), QString());
    // The own pair keeps its loaded values: its tab is never brought to the front, nor drawn (a greyed
    // tab beside the decode tab read as a second "Decode"). The tabs keep their numbers.
    SSTab1->setTabEnabled(1, false);
    SSTab1->setTabVisible(1, false);
    Fields()->addWidget(SSTab1, 0, 0, 1, 2);

    SetTexts();
    // The captions came while the tabs were hidden, which leaves the nested layouts measuring them
    // empty: the window would open too narrow for the encode grid and cut its last column.
    for (QLayout* layout : SSTab1->findChildren<QLayout*>()) layout->invalidate();
    SetRules();
    MakeCellEditors();
    ShowData();
    SSTab1->setCurrentIndex(2);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { decodeEditor_->Commit(); });
    SSTab1->tabBar()->installEventFilter(this);
    loaded_ = true;
    MSHFlexGrid2->setFocus(Qt::OtherFocusReason);
}

QWidget* Frm2Tone::MakeEncodeTab() {
    auto* tab = new QWidget;
    auto* times = new QGridLayout;
    for (int i = 0; i < kTone2TimeLists; ++i) {
        auto* label = new QLabel(tab);
        label->setObjectName(Indexed("Label1", i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo1[static_cast<std::size_t>(i)] = new QComboBox(tab);
        QComboBox* combo = Combo1[static_cast<std::size_t>(i)];
        combo->setObjectName(Indexed("Combo1", i));
        for (const std::string& item : GetTone2TimeList(i).items) combo->addItem(FromUtf8(item));
        AddStoredValueItems(combo, model_.timeLists[static_cast<std::size_t>(i)]);
        combo->setMaxVisibleItems(16);
        times->addWidget(label, i, 0);
        times->addWidget(combo, i, 1);
    }
    Check1->setObjectName("Check1");
    times->addWidget(Check1, kTone2TimeLists, 1);
    times->setRowStretch(kTone2TimeLists + 1, 1);

    MSHFlexGrid1 = MakeGrid(tab, "MSHFlexGrid1", kTone2EncodeRows, kTone2EncodeColumns);
    MSHFlexGrid1->setMinimumSize(420, 360);
    Text1 = new QLineEdit(MSHFlexGrid1->viewport());
    Text1->setObjectName("Text1");
    Text3 = new QLineEdit(MSHFlexGrid1->viewport());
    Text3->setObjectName("Text3");
    for (QLineEdit* editor : {Text1, Text3}) editor->setAlignment(Qt::AlignCenter);
    connect(MSHFlexGrid1, &QTableWidget::currentCellChanged, this, [this] { EnterEncodeCell(); });
    connect(MSHFlexGrid1, &QTableWidget::cellClicked, this, [this] { EnterEncodeCell(); });

    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(times);
    layout->addWidget(MSHFlexGrid1, 1);
    return tab;
}

QWidget* Frm2Tone::MakeOwnPairTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(tab);
        label->setObjectName(Indexed("Label3", i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text2[static_cast<std::size_t>(i)] = new QLineEdit(tab);
        Text2[static_cast<std::size_t>(i)]->setObjectName(Indexed("Text2", i));
        grid->addWidget(label, i, 0);
        grid->addWidget(Text2[static_cast<std::size_t>(i)], i, 1);
    }
    auto* label = new QLabel(tab);
    label->setObjectName("Label2_0");
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo2[0] = new QComboBox(tab);
    Combo2[0]->setObjectName("Combo2_0");
    grid->addWidget(label, 2, 0);
    grid->addWidget(Combo2[0], 2, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
    return tab;
}

QWidget* Frm2Tone::MakeDecodeTab() {
    auto* tab = new QWidget;
    MSHFlexGrid2 = MakeGrid(tab, "MSHFlexGrid2", kTone2DecodeRows, kTone2DecodeColumns);
    MSHFlexGrid2->setMinimumSize(620, 360);
    QWidget* viewport = MSHFlexGrid2->viewport();
    for (int i = 2; i < 4; ++i) {
        Text2[static_cast<std::size_t>(i)] = new QLineEdit(viewport);
        Text2[static_cast<std::size_t>(i)]->setObjectName(Indexed("Text2", i));
    }
    Combo2[1] = new QComboBox(viewport);
    Combo2[1]->setObjectName("Combo2_1");
    Text4 = new QLineEdit(viewport);
    Text4->setObjectName("Text4");
    MSHFlexGrid2->installEventFilter(this);
    connect(MSHFlexGrid2, &QTableWidget::cellClicked, this, [this] { decodeEditor_->Commit(); });
    connect(MSHFlexGrid2, &QTableWidget::cellDoubleClicked, this, [this] { OpenDecodeEditor(); });

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(MSHFlexGrid2);
    return tab;
}

void Frm2Tone::SetTexts() {
    using namespace tone2_text;
    setWindowTitle(Text(kCaption));
    SSTab1->setTabText(0, Text(kEncodeTab));
    SSTab1->setTabText(1, Text(kDecodeTab));
    SSTab1->setTabText(2, Text(kDecodeTab));
    for (std::size_t i = 0; i < kTimeLabels.size(); ++i) {
        findChild<QLabel*>(Indexed("Label1", static_cast<int>(i)))->setText(Text(kTimeLabels[i]));
    }
    Check1->setText(Text(kSideTone));
    findChild<QLabel*>("Label2_0")->setText(Text(kResponse));
    findChild<QLabel*>("Label3_0")->setText(Text(kFirstTone));
    findChild<QLabel*>("Label3_1")->setText(Text(kSecondTone));
    MSHFlexGrid1->setHorizontalHeaderLabels({Text(kNumber), Text(kFirstTone), Text(kSecondTone), Text(kLabel)});
    MSHFlexGrid2->setHorizontalHeaderLabels(
        {Text(kNumber), Text(kFirstTone), Text(kSecondTone), Text(kResponse), Text(kLabel)});
    for (QTableWidget* grid : {MSHFlexGrid1, MSHFlexGrid2}) {
        for (int col = 0; col < grid->columnCount(); ++col) {
            grid->horizontalHeaderItem(col)->setForeground(QColor(0, 0, 155));
        }
    }
    for (const std::string& response : model_.Responses()) Combo2[0]->addItem(FromUtf8(response));
    AddStoredValueItems(Combo2[0], model_.responseList);
    CopyComboList(Combo2[0], Combo2[1]);
    CommandOK->setText(Text(kOk));
    CommandCancel->setText(Text(kCancel));
}

void Frm2Tone::SetRules() {
    const KeyRule labelKeys{true, LabelCharacters(), false};
    SetBoxRule(Text1, {.keys = kFrequencyKeys, .maxLength = kToneEditorLength});
    SetBoxRule(Text3, {.keys = labelKeys, .maxLength = kEncodeLabelLength});
    for (int i = 0; i < 4; ++i) {
        BoxRule rule{.keys = kFrequencyKeys, .maxLength = kToneEditorLength};
        if (i < 2) {
            rule.changed = [this, i](const QString& text) {
                model_.ownTone[static_cast<std::size_t>(i)] = text.toStdString();
            };
            rule.leave = [this, i] {
                model_.LeaveOwnTone(i);
                Text2[static_cast<std::size_t>(i)]->setText(FromUtf8(model_.ownTone[static_cast<std::size_t>(i)]));
            };
        }
        SetBoxRule(Text2[static_cast<std::size_t>(i)], rule);
    }
    SetBoxRule(Text4, {.keys = labelKeys, .maxLength = kDecodeLabelLength});
    Combo2[0]->installEventFilter(this);
    SetTabChain({SSTab1, Combo1[0], Combo1[1], Combo1[2], Combo1[3], Combo1[4], Check1, MSHFlexGrid1, Text2[0],
                 Text2[1], Combo2[0], MSHFlexGrid2});
}

void Frm2Tone::ShowData() {
    DrawEncode();
    for (std::size_t i = 0; i < Combo1.size(); ++i) Combo1[i]->setCurrentIndex(model_.timeItem[i]);
    ShowStoredCheck(Check1, CurrentCodeplug.RadioSet.Tone2.Beep);
    Combo2[0]->setCurrentIndex(model_.ownResponse);
    for (std::size_t i = 0; i < 2; ++i) Text2[i]->setText(FromUtf8(model_.ownTone[i]));
    DrawDecode();
}

void Frm2Tone::DrawEncode() {
    for (int row = 1; row <= kTone2EncodeRows; ++row) {
        for (int col = 1; col <= kTone2EncodeColumns; ++col)
            SetCell(MSHFlexGrid1, row, col, model_.EncodeCell(row, col));
    }
}

void Frm2Tone::DrawDecode() {
    for (int row = 1; row <= kTone2DecodeRows; ++row) {
        for (int col = 1; col <= kTone2DecodeColumns; ++col)
            SetCell(MSHFlexGrid2, row, col, model_.DecodeCell(row, col));
    }
}

void Frm2Tone::MakeCellEditors() {
    encodeEditor_ = new GridCellEditor(
        MSHFlexGrid1, {.commit =
                           [this](QWidget*, GridCell cell) {
                               model_.SaveEncodeCell(cell.row, cell.column, Text1->text().toStdString(),
                                                     Text3->text().toStdString());
                               DrawEncode();
                           },
                       .open = [this](GridCell) { EnterEncodeCell(); },
                       .next = [this](QWidget* editor, GridCell cell) { return EncodeNext(editor, cell); }});
    for (QWidget* editor : {Text1, Text3}) encodeEditor_->AddEditor(editor);
    decodeEditor_ = new GridCellEditor(
        MSHFlexGrid2, {.commit =
                           [this](QWidget* editor, GridCell cell) {
                               auto* box = qobject_cast<QLineEdit*>(editor);
                               model_.SaveDecodeCell(cell.row, cell.column,
                                                     box != nullptr ? box->text().toStdString() : "",
                                                     Combo2[1]->currentIndex());
                               DrawDecode();
                           },
                       .open = [this](GridCell) { OpenDecodeEditor(); },
                       .next = [](QWidget*, GridCell cell) { return CellBelow(cell, kTone2DecodeRows); }});
    for (int col = 1; col <= kTone2DecodeColumns; ++col) decodeEditor_->AddEditor(DecodeEditor(col));
}

void Frm2Tone::EnterEncodeCell() {
    if (!loaded_) return;
    const int row = MSHFlexGrid1->currentRow() + 1;
    const int col = MSHFlexGrid1->currentColumn();
    // The editor opened last goes to its own cell first; a first tone just typed opens the rest of its row.
    encodeEditor_->Commit();
    const auto enter = model_.EnterEncodeCell(row, col);
    if (enter == Tone2PageModel::Enter::MoveToFirstTone) {
        MSHFlexGrid1->setCurrentCell(row - 1, 1);  // enters that cell in turn
        return;
    }
    if (enter != Tone2PageModel::Enter::Open) return;
    QLineEdit* editor = col == 3 ? Text3 : Text1;
    editor->setText(FromUtf8(model_.EncodeCell(row, col)));
    encodeEditor_->Open(editor, {row, col});
}

GridCell Frm2Tone::EncodeNext(QWidget* editor, GridCell cell) const {
    const auto [row, col] = editor == Text3
                                ? Tone2PageModel::EncodeLabelEnter(cell.row)
                                : Tone2PageModel::EncodeToneEnter(cell.row, cell.column, Text1->text().isEmpty());
    return {row, col};
}

QWidget* Frm2Tone::DecodeEditor(int col) const {
    switch (col) {
        case 1:
            return Text2[2];
        case 2:
            return Text2[3];
        case 3:
            return Combo2[1];
        case 4:
            return Text4;
        default:
            return nullptr;
    }
}

void Frm2Tone::OpenDecodeEditor() {
    decodeEditor_->Commit();
    const int row = MSHFlexGrid2->currentRow() + 1;
    const int requested = MSHFlexGrid2->currentColumn();
    const int col = model_.OpenDecodeEditor(row, requested);
    if (col == 0) return;
    if (col != requested) MSHFlexGrid2->setCurrentCell(row - 1, col);
    const std::string cell = model_.DecodeCell(row, col);
    if (col == 3) {
        Combo2[1]->setCurrentIndex(model_.ResponseIndex(cell));
    } else {
        qobject_cast<QLineEdit*>(DecodeEditor(col))->setText(FromUtf8(cell));
    }
    decodeEditor_->Open(DecodeEditor(col), {row, col});
}

bool Frm2Tone::eventFilter(QObject* watched, QEvent* event) {
    if (IsEnter(event)) {
        if (watched == MSHFlexGrid2) {
            OpenDecodeEditor();
            return true;
        }
        if (watched == Combo2[0]) {
            focusNextChild();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn && (watched == MSHFlexGrid2 || watched == SSTab1->tabBar())) {
        decodeEditor_->Commit();
    }
    return EditorPage::eventFilter(watched, event);
}

bool Frm2Tone::Apply() {
    for (std::size_t i = 0; i < Combo1.size(); ++i) model_.timeItem[i] = Combo1[i]->currentIndex();
    model_.sideTone = Check1->isChecked();
    model_.ownResponse = Combo2[0]->currentIndex();
    for (std::size_t i = 0; i < 2; ++i) model_.ownTone[i] = Text2[i]->text().toStdString();
    // The open editors go to their own cells; one closed by a scroll or Escape has nothing more to give.
    encodeEditor_->Commit();
    decodeEditor_->Commit();
    model_.Ok();
    return true;
}
