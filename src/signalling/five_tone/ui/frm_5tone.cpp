#include "signalling/five_tone/ui/frm_5tone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/language.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/control_helpers.h"
#include "core/ui/missing_keys.h"
#include "core/ui/stored_value_controls.h"
#include "main_window/window_layout.h"
#include "signalling/five_tone/tone_standards.h"
#include "signalling/five_tone/ui/frm_5tone_def_ts.h"
#include "signalling/five_tone/ui/frm_special.h"

namespace {

constexpr int kGridRows = kCodeRows;
constexpr int kGridColumns = kCodeColumns;
// The name editor takes every printable character but "\\" and "~".
constexpr KeyRule kNameKeys{true,
                            " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`"
                            "abcdefghijklmnopqrstuvwxyz{|}",
                            false};
constexpr std::array<int, kGridColumns> kColumnTwips = {400, 1200, 4300, 1600, 1800, 1050};
constexpr std::array<int32_t, kGridColumns> kColumnHeaders = {60053, 60062, 60079, 60061, 60080, 60305};
constexpr int kHeaderTwips = 500;
// The label keys of Combo1(2) to Combo1(12), in section OPTION.
constexpr std::array<int32_t, 11> kListLabels = {60070, 60071, 60081, 60307, 60308, 60309,
                                                 60310, 60311, 60314, 60315, 60316};
// Rows of the left column, top to bottom: the self ID, then these lists.
constexpr std::array<int, 10> kLeftLists = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};

QString Option(int32_t key) { return FromUtf8(GetLanguageText(key, "OPTION")); }

QComboBox* PickList(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(false);
    return combo;
}

void Fill(QComboBox* combo, const std::vector<std::string>& entries) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const std::string& entry : entries) combo->addItem(FromUtf8(entry));
}

void Select(QComboBox* combo, int position) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(position);
}

// OK and Cancel are pressed without taking the focus, so pressing them is no leaving of the self-ID
// box: Cancel then closes whatever the box holds, and OK makes its own check.
void PressWithoutFocus(QPushButton* button) { button->setFocusPolicy(Qt::TabFocus); }

}  // namespace

Frm5Tone::Frm5Tone(QWidget* parent)
    : EditorPage(parent),
      Text2(new QLineEdit(this)),
      Check1(new QCheckBox(this)),
      Frame3(new QGroupBox(this)),
      Label3(new QLabel(Frame3)),
      Combo6(PickList(Frame3, "Combo6")),
      Text5(new QLineEdit(Frame3)),
      Text7(new QLineEdit(Frame3)),
      MSHFlexGrid1(new QTableWidget(this)),
      Text3(new QLineEdit(MSHFlexGrid1->viewport())),
      Combo2(PickList(MSHFlexGrid1->viewport(), "Combo2")),
      Combo3(PickList(MSHFlexGrid1->viewport(), "Combo3")),
      Text6(new QLineEdit(MSHFlexGrid1->viewport())),
      Text1(new QPlainTextEdit(this)),
      Command1(new QPushButton(this)),
      Command2(new QPushButton(this)),
      Command3(new QPushButton(this)),
      Command4(new QPushButton(this)),
      session_(CurrentCodeplug) {
    setObjectName("Frm5Tone");
    Text2->setObjectName("Text2");
    Check1->setObjectName("Check1");
    MSHFlexGrid1->setObjectName("MSHFlexGrid1");
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setMinimumWidth(TwipsToPixels(2400, logicalDpiX()));
    for (auto [button, name] : {std::pair{Command1, "Command1"}, std::pair{Command2, "Command2"},
                                std::pair{Command3, "Command3"}, std::pair{Command4, "Command4"}}) {
        button->setObjectName(name);
        button->setAutoDefault(false);
    }

    auto* left = new QVBoxLayout;
    left->addLayout(BuildSettings());
    BuildGrid();
    BuildCellEditors();
    left->addWidget(MSHFlexGrid1, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(Text1);
    Fields()->addLayout(top, 0, 0, 1, 2);

    ButtonRow()->insertWidget(0, Command1);
    ButtonRow()->insertWidget(1, Command4);
    static_cast<QVBoxLayout*>(layout())->addLayout(BuildPttIdFrames());
    PressWithoutFocus(CommandOK);
    PressWithoutFocus(CommandCancel);

    SetBoxRule(Text2, {.keys = kDigitKeys,
                       .maxLength = kSelfIdLength,
                       .changed = [this](const QString& text) { session_.general.selfId = text.toStdString(); },
                       .leave = [this] { LeaveSelfId(); }});
    for (std::size_t i = 0; i < 2; ++i) {
        QLineEdit* box = Text4[i];
        const int frame = static_cast<int>(i);
        SetBoxRule(box,
                   {.keys = kHexKeys,
                    .maxLength = kPttIdTyped,
                    .changed = [this, i](const QString& text) { session_.codes.pttIdCode[i] = text.toStdString(); },
                    .leave =
                        [this, frame, box] {
                            session_.LeavePttIdCode(frame);
                            box->setText(FromUtf8(session_.codes.pttIdCode[static_cast<std::size_t>(frame)]));
                        }});
    }
    std::vector<QWidget*> chain = {Text2};
    for (const int list : kLeftLists) chain.push_back(Combo1[static_cast<std::size_t>(list)]);
    chain.insert(chain.end(), {Combo6, Combo7[0], Combo7[1], Text5, Text7, Combo1[11], Combo1[12], Check1, MSHFlexGrid1,
                               Command1, Command4});
    SetTabChain(chain, {Combo4[0], Combo5[0], Text4[0], Command2, Combo4[1], Combo5[1], Text4[1], Command3});

    SetTexts();
    FillOptionLists();
    ConnectControls();
    session_.Load();
    ShowForm();
    ShowStoredCheck(Check1, Tone5Edit.Beep);
    Text2->setFocus(Qt::OtherFocusReason);
}

QLayout* Frm5Tone::BuildSettings() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(TwipsToPixels(100, logicalDpiX()));
    const auto label = [this](int index) {
        auto* text = new QLabel(this);
        text->setObjectName(QString("Label1_%1").arg(index));
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1[static_cast<std::size_t>(index)] = text;
        return text;
    };
    for (int list = 1; list <= kGeneralLists; ++list) {
        Combo1[static_cast<std::size_t>(list)] = PickList(this, QString("Combo1_%1").arg(list));
    }
    grid->addWidget(BuildInfoFrame(), 0, 2, 8, 2);
    grid->addWidget(label(0), 0, 0);
    grid->addWidget(Text2, 0, 1);
    int row = 1;
    for (const int list : kLeftLists) {
        grid->addWidget(label(list), row, 0);
        grid->addWidget(Combo1[static_cast<std::size_t>(list)], row, 1);
        ++row;
    }
    // Right of them: the decode time in the row of the first-digit delay, the first-code delay in the
    // row of the pause code, the side tone under them.
    grid->addWidget(label(11), 8, 2);
    grid->addWidget(Combo1[11], 8, 3);
    grid->addWidget(label(12), 9, 2);
    grid->addWidget(Combo1[12], 9, 3);
    grid->addWidget(Check1, 10, 3);
    grid->setColumnStretch(4, 1);
    return grid;
}

void Frm5Tone::BuildGrid() {
    QTableWidget* grid = MSHFlexGrid1;
    const double dpi = logicalDpiX();
    grid->setRowCount(kGridRows);
    grid->setColumnCount(kGridColumns);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // A scroll commits and hides the cell editor: the grid scrolls to a cell before it is entered
    // (CellEntered), never after, which would close the editor just opened there.
    grid->setAutoScroll(false);
    grid->horizontalHeader()->setFixedHeight(TwipsToPixels(kHeaderTwips, dpi));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    int width = 0;
    for (int column = 0; column < kGridColumns; ++column) {
        auto* header = new QTableWidgetItem;
        header->setForeground(QColor(0, 0, 155));
        grid->setHorizontalHeaderItem(column, header);
        const int pixels = TwipsToPixels(kColumnTwips[static_cast<std::size_t>(column)], dpi);
        grid->setColumnWidth(column, pixels);
        width += pixels;
    }
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            if (column == 0) {
                item->setText(QString::number(row + 1));
                item->setForeground(QColor(0, 0, 255));
            }
            grid->setItem(row, column, item);
        }
    }
    grid->setMinimumSize(width + grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth(),
                         TwipsToPixels(3540, dpi));
}

void Frm5Tone::BuildCellEditors() {
    Text3->setObjectName("Text3");
    Text6->setObjectName("Text6");
    const auto edited = [this](const QString& text) { session_.editorValue = text.toStdString(); };
    SetBoxRule(Text3, {.keys = kHexKeys, .maxLength = kCodeTyped, .changed = edited});
    SetBoxRule(Text6, {.keys = kNameKeys, .maxLength = kNameTyped, .changed = edited});
    cellEditor_ = new GridCellEditor(
        MSHFlexGrid1, {.commit =
                           [this](QWidget*, GridCell cell) {
                               session_.CommitCell(cell.row, cell.column);
                               DrawGrid();
                           },
                       .open = [this](GridCell cell) { CellEntered(cell.row, cell.column); },
                       .next = [this](QWidget* editor, GridCell cell) { return EnterGoesTo(editor, cell); },
                       .dropped =
                           [this](QWidget*, GridCell) {
                               session_.DropCellEditor();
                               DrawGrid();
                               ShowBandText(Text1, session_.toneTable);
                           }});
    // After the box rules, so that the cell editor sees Enter and Escape first.
    for (QWidget* editor : std::initializer_list<QWidget*>{Text3, Combo2, Combo3, Text6})
        cellEditor_->AddEditor(editor);
    connect(Combo2, &QComboBox::activated, this, [this](int position) {
        session_.PickCellStandard(position);
        DrawGrid();
        ShowBandText(Text1, session_.toneTable);
    });
    connect(Combo3, &QComboBox::activated, this,
            [this](int position) { session_.editorValue = Combo3->itemText(position).toStdString(); });
    connect(MSHFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (row >= 0) CellEntered(row + 1, column);
    });
    connect(MSHFlexGrid1, &QTableWidget::cellClicked, this,
            [this](int row, int column) { CellEntered(row + 1, column); });
    connect(MSHFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (!session_.ResetSpecialCode(row + 1, column)) return;
        DrawGrid();
        DrawCellEditor();
    });
}

QWidget* Frm5Tone::BuildInfoFrame() {
    Frame3->setObjectName("Frame3");
    Label3->setObjectName("Label3");
    Text5->setObjectName("Text5");
    Text7->setObjectName("Text7");
    for (std::size_t i = 0; i < Label4.size(); ++i) {
        Label4[i] = new QLabel(Frame3);
        Label4[i]->setObjectName(QString("Label4_%1").arg(i));
        Label4[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (std::size_t i = 0; i < Combo7.size(); ++i) Combo7[i] = PickList(Frame3, QString("Combo7_%1").arg(i));
    auto* rows = new QGridLayout(Frame3);
    rows->setHorizontalSpacing(TwipsToPixels(100, logicalDpiX()));
    const std::array<std::pair<QLabel*, QWidget*>, 5> pairs = {std::pair{Label3, static_cast<QWidget*>(Combo6)},
                                                               {Label4[0], Combo7[0]},
                                                               {Label4[1], Combo7[1]},
                                                               {Label4[2], Text5},
                                                               {Label4[3], Text7}};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        rows->addWidget(pairs[i].first, static_cast<int>(i), 0);
        rows->addWidget(pairs[i].second, static_cast<int>(i), 1);
    }
    for (int number = 1; number <= kInfoCodes; ++number) Combo6->addItem(QString::number(number));
    SetBoxRule(Text5, {.keys = kHexKeys, .maxLength = kInfoCodeTyped, .changed = [this](const QString& text) {
                           session_.infoCode.code = text.toStdString();
                       }});
    SetBoxRule(Text7, {.keys = kPlainKeys, .maxLength = kInfoNameTyped, .changed = [this](const QString& text) {
                           session_.infoCode.name = text.toStdString();
                       }});
    connect(Combo6, &QComboBox::activated, this, [this](int position) {
        session_.ChooseInfoCode(position + 1);
        ShowInfoFrame();
    });
    connect(Combo7[0], &QComboBox::activated, this, [this](int function) {
        session_.ChooseInfoFunction(function);
        ShowInfoFrame();
    });
    connect(Combo7[1], &QComboBox::activated, this, [this](int response) { session_.infoCode.response = response; });
    return Frame3;
}

void Frm5Tone::ShowInfoFrame() {
    const InfoCodeForm& form = session_.infoCode;
    Frame3->setTitle(UiText(3005) + QString::number(session_.CurInfoCodeID));
    Select(Combo6, session_.CurInfoCodeID - 1);
    Select(Combo7[0], form.function);
    {
        const QSignalBlocker blocker(Combo7[1]);
        if (Combo7[1]->count() != form.responses) {
            Combo7[1]->clear();
            for (int i = 0; i < form.responses; ++i) Combo7[1]->addItem(Option(kInfoResponseKeys[i]));
        }
        Combo7[1]->setCurrentIndex(form.response);
    }
    Combo7[1]->setEnabled(form.responseEnabled);
    if (Text5->text() != FromUtf8(form.code)) Text5->setText(FromUtf8(form.code));
    if (Text7->text() != FromUtf8(form.name)) Text7->setText(FromUtf8(form.name));
    Text7->setEnabled(form.nameEnabled);
}

void Frm5Tone::OpenSpecialCall(int16_t target) {
    SpecialCallTarget = target;
    FrmSpecial dialog(session_, MSHFlexGrid1->currentRow() + 1, this);
    dialog.exec();
    ShowForm();
}

QLayout* Frm5Tone::BuildPttIdFrames() {
    auto* frames = new QHBoxLayout;
    const std::array<QPushButton*, 2> special = {Command2, Command3};
    for (std::size_t i = 0; i < 2; ++i) {
        Frame1[i] = new QGroupBox(this);
        Frame1[i]->setObjectName(QString("Frame1_%1").arg(i));
        Combo4[i] = PickList(Frame1[i], QString("Combo4_%1").arg(i));
        Combo5[i] = PickList(Frame1[i], QString("Combo5_%1").arg(i));
        Label2[i] = new QLabel(Frame1[i]);
        Label2[i]->setObjectName(QString("Label2_%1").arg(i));
        Text4[i] = new QLineEdit(Frame1[i]);
        Text4[i]->setObjectName(QString("Text4_%1").arg(i));
        auto* row = new QHBoxLayout(Frame1[i]);
        row->addWidget(Combo4[i]);
        row->addWidget(Combo5[i]);
        row->addWidget(Label2[i]);
        row->addWidget(Text4[i], 1);
        row->addWidget(special[i]);
        frames->addWidget(Frame1[i]);
    }
    return frames;
}

void Frm5Tone::SetTexts() {
    setWindowTitle(Option(60052));
    CommandOK->setText(Option(60024));
    CommandCancel->setText(Option(60025));
    Command4->setText(UiText(3104));
    for (QPushButton* button : {Command1, Command2, Command3}) button->setText(Option(60062));
    Label3->setText(Option(60095));
    for (std::size_t i = 0; i < Label4.size(); ++i) {
        Label4[i]->setText(Option(std::array<int32_t, 4>{60096, 60070, 60097, 60306}[i]));
    }
    for (const int32_t key : kInfoFunctionKeys) Combo7[0]->addItem(Option(key));
    Label1[0]->setText(Option(60072));
    Label1[1]->setText(UiText(3004));
    for (std::size_t i = 0; i < kListLabels.size(); ++i) Label1[i + 2]->setText(Option(kListLabels[i]));
    Check1->setText(Option(60312));
    for (int column = 0; column < kGridColumns; ++column) {
        MSHFlexGrid1->horizontalHeaderItem(column)->setText(Option(kColumnHeaders[static_cast<std::size_t>(column)]));
    }
    Frame1[0]->setTitle(Option(60302));
    Frame1[1]->setTitle(Option(60303));
    for (QLabel* label : Label2) label->setText(Option(60079));
}

void Frm5Tone::FillOptionLists() {
    for (int list = 1; list <= kGeneralLists; ++list) {
        const std::vector<std::string> entries = GeneralListEntries(list);
        Fill(Combo1[static_cast<std::size_t>(list)], entries);
        generalEntries_[static_cast<std::size_t>(list)] = static_cast<int>(entries.size());
    }
    const auto standards = ToneStandardEntries();
    const std::vector<std::string> standardEntries(standards.begin(), standards.end());
    Fill(Combo2, standardEntries);
    Fill(Combo3, TonePeriodEntries());
    for (std::size_t i = 0; i < 2; ++i) {
        Fill(Combo4[i], standardEntries);
        Fill(Combo5[i], TonePeriodEntries());
    }
}

void Frm5Tone::ConnectControls() {
    for (int list = 1; list <= kGeneralLists; ++list) {
        connect(Combo1[static_cast<std::size_t>(list)], &QComboBox::activated, this, [this, list](int position) {
            session_.ChooseGeneral(static_cast<GeneralList>(list), position);
            ShowForm();
        });
    }
    for (int frame = 0; frame < 2; ++frame) {
        const auto i = static_cast<std::size_t>(frame);
        connect(Combo4[i], &QComboBox::activated, this, [this, frame, i](int position) {
            session_.ChoosePttIdStandard(frame, position);
            ShowForm();
        });
        connect(Combo5[i], &QComboBox::activated, this,
                [this, i](int position) { session_.pttId[i].period = ComboItemData(Combo5[i], position); });
    }
    connect(Check1, &QCheckBox::clicked, this, [this](bool ticked) { session_.general.sideTone = ticked; });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { OpenSpecialCall(kSpecialToPttIdBegin); });
    connect(Command3, &QPushButton::clicked, this, [this] { OpenSpecialCall(kSpecialToPttIdEnd); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void Frm5Tone::ShowForm() {
    const QString selfId = FromUtf8(session_.general.selfId);
    if (Text2->text() != selfId) Text2->setText(selfId);
    for (int list = 1; list <= kGeneralLists; ++list) {
        const auto at = static_cast<std::size_t>(list);
        if (!session_.general.items[at].empty()) {
            const QSignalBlocker blocker(Combo1[at]);
            AddStoredValueItems(Combo1[at], session_.general.items[at], generalEntries_[at]);
        }
        Select(Combo1[at], session_.general.position[at]);
    }
    Combo1[static_cast<std::size_t>(GeneralList::PauseTime)]->setEnabled(session_.pauseTimeEnabled);
    Check1->setChecked(session_.general.sideTone);
    for (std::size_t i = 0; i < 2; ++i) {
        Select(Combo4[i], session_.pttId[i].standard);
        const QSignalBlocker periodBlocker(Combo5[i]);
        ShowStoredPosition(Combo5[i], session_.pttId[i].period, static_cast<int>(TonePeriodEntries().size()));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const QString code = FromUtf8(session_.codes.pttIdCode[i]);
        if (Text4[i]->text() != code) Text4[i]->setText(code);
    }
    ShowBandText(Text1, session_.toneTable);
    ShowInfoFrame();
    DrawGrid();
    DrawCellEditor();
}

void Frm5Tone::DrawGrid() {
    for (int row = 1; row <= kCodeRows; ++row) {
        for (int column = 1; column < kCodeColumns; ++column) {
            QTableWidgetItem* item = MSHFlexGrid1->item(row - 1, column);
            const QString text = FromUtf8(session_.codes.Cell(row, column));
            if (item->text() != text) item->setText(text);
        }
    }
}

void Frm5Tone::DrawCellEditor() {
    QWidget* shown = nullptr;
    switch (session_.openEditor) {
        case kCodeColumn:
            shown = Text3;
            break;
        case kStandardColumn:
            shown = Combo2;
            break;
        case kPeriodColumn:
            shown = Combo3;
            break;
        case kNameColumn:
            shown = Text6;
            break;
        default:
            break;
    }
    if (shown == nullptr) {
        // The session closed it with its own commit.
        cellEditor_->Drop();
        return;
    }
    const QString value = FromUtf8(session_.editorValue);
    if (auto* box = qobject_cast<QLineEdit*>(shown)) {
        if (box->text() != value) box->setText(value);
    } else {
        Select(static_cast<QComboBox*>(shown), static_cast<QComboBox*>(shown)->findText(value));
    }
    const GridCell cell{session_.CurTone5Row, session_.CurTone5Col};
    if (cellEditor_->OpenEditor() != shown || !cellEditor_->IsOpenOn(cell)) cellEditor_->Open(shown, cell);
}

void Frm5Tone::CellEntered(int row, int column) {
    MSHFlexGrid1->scrollToItem(MSHFlexGrid1->item(row - 1, column));
    if (cellEditor_->IsOpenOn({row, column})) return;
    cellEditor_->Commit();
    if (!session_.EnterCell(row, column)) return;
    DrawGrid();
    DrawCellEditor();
}

GridCell Frm5Tone::EnterGoesTo(QWidget* editor, GridCell cell) const {
    GridCell next = cell;
    if ((editor == Text3 && !Text3->text().isEmpty()) || editor == Combo2) {
        ++next.column;
    } else if (editor == Text3) {
        ++next.row;
    } else if (editor == Combo3) {
        next = {cell.row + 1, kCodeColumn};
    } else if (editor == Text6) {
        next = {cell.row + 1, kKindColumn};
    }
    // The last row keeps its editor open.
    return next.row > kCodeRows ? cell : next;
}

void Frm5Tone::LeaveSelfId() {
    if (session_.SelfIdComplete()) {
        session_.LeaveSelfId();
        ShowForm();
        return;
    }
    // The refusal waits until the focus has settled: its message box and the focus going back to the
    // box would otherwise run inside the focus change.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || session_.SelfIdComplete()) return;
        session_.LeaveSelfId();
        Text2->setFocus(Qt::OtherFocusReason);
    });
}

void Frm5Tone::CommandOK_Click() {
    // OK pressed from the self-ID box commits the box as leaving it would, when it can be committed.
    if (focusWidget() == Text2 && session_.SelfIdComplete()) LeaveSelfId();
    switch (session_.Ok()) {
        case OkEnd::RefusedSelfId:
            Text2->setFocus(Qt::OtherFocusReason);
            return;
        case OkEnd::RefusedCodes:
            ShowForm();
            return;
        case OkEnd::Closed:
            accept();
            return;
    }
}

void Frm5Tone::Command1_Click() {
    session_.CommitCodeEditor();
    DrawGrid();
    DrawCellEditor();
    OpenSpecialCall(kSpecialToCodeList);
}

void Frm5Tone::Command4_Click() {
    Frm5ToneDefTS dialog(this);
    dialog.exec();
    session_.AfterUserTones();
    ShowForm();
}
