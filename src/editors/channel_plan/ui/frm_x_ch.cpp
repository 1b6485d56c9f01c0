#include "editors/channel_plan/ui/frm_x_ch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "core/codeplug.h"
#include "core/default_channel.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "core/ui/stored_value_controls.h"
#include "editors/channel_plan/ui/frm_ch_scan_list.h"
#include "editors/digital_lists/contact_picker.h"
#include "editors/digital_lists/ui/frm_contact_sel.h"

namespace {

// The caption of the scan-list button.
constexpr int32_t kScanEditText = 99280;

// Where each control of the table stands: the frame and the row order within it.
enum class Place { Common, Digital, Analogue };

struct ComboRow {
    int box;
    Place place;
};

// Combo1 by frame, in the order the rows are drawn; the tone rows take their Combo3 boxes beside them.
constexpr ComboRow kComboRows[] = {
    {0, Place::Common},    {1, Place::Common},    {2, Place::Common},    {7, Place::Common},    {26, Place::Common},
    {21, Place::Common},   {22, Place::Common},   {23, Place::Common},   {24, Place::Common},   {16, Place::Common},
    {5, Place::Digital},   {6, Place::Digital},   {14, Place::Digital},  {15, Place::Digital},  {17, Place::Digital},
    {18, Place::Digital},  {19, Place::Digital},  {25, Place::Digital},  {27, Place::Digital},  {28, Place::Digital},
    {3, Place::Analogue},  {4, Place::Analogue},  {8, Place::Analogue},  {9, Place::Analogue},  {10, Place::Analogue},
    {11, Place::Analogue}, {12, Place::Analogue}, {13, Place::Analogue}, {20, Place::Analogue}, {29, Place::Analogue},
    {30, Place::Analogue},
};

struct CheckPlace {
    int box;
    Place place;
};

constexpr CheckPlace kCheckPlaces[] = {
    {0, Place::Common},   {7, Place::Common},   {8, Place::Common},   {4, Place::Common},    {5, Place::Common},
    {9, Place::Common},   {2, Place::Digital},  {3, Place::Digital},  {6, Place::Digital},   {10, Place::Digital},
    {11, Place::Digital}, {13, Place::Digital}, {1, Place::Analogue}, {12, Place::Analogue},
};

QString Indexed(const char* name, int index) { return QStringLiteral("%1_%2").arg(name).arg(index); }

QLabel* TaggedLabel(const QString& name, int32_t key, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty(kTagProperty, key);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QComboBox* ListBox(const QString& name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(10);
    box->setMaxVisibleItems(16);
    return box;
}

// The box shows the items (refilled only when they changed) and the selection, without signals.
void Draw(QComboBox* combo, const ChoiceBox& box, std::vector<ComboItem>& shown) {
    const QSignalBlocker blocker(combo);
    if (shown != box.items) {
        combo->clear();
        for (const ComboItem& item : box.items) combo->addItem(FromUtf8(item.text), item.data);
        shown = box.items;
    }
    combo->setCurrentIndex(box.index);
    combo->setEnabled(box.enabled);
    combo->setVisible(box.visible);
}

// A commit waits on Timer_OK: a dialog opened now would run it inside its own loop, and the choice
// made there would land on the record the commit moves to, or on none.
bool CommitPending(const QObject* dialog) {
    const auto* timer = dialog->findChild<QTimer*>("Timer_OK");
    return timer != nullptr && timer->isActive();
}

}  // namespace

Frm_X_CH::Frm_X_CH(QWidget* parent)
    : RecordEditorDialog(ChannelEditor::kCaptionText, parent),
      Text3(new QLineEdit(this)),
      Text2(new QLineEdit(this)),
      Combo2(ListBox("Combo2", this)),
      Combo4(ListBox("Combo4", this)),
      Command_Contact(new QPushButton(this)),
      Command_ScanEdit(new QPushButton(UiText(kScanEditText), this)),
      List1(new QListWidget(this)),
      Frame1(new QWidget(this)),
      Frame3(new QGroupBox(this)),
      model_(CurrentCodeplug),
      shownItems_(ChannelEditor::kCombo1Count + ChannelEditor::kToneBoxes + 2) {
    setObjectName("Frm_X_CH");
    Text3->setObjectName("Text3");
    Text3->setFixedWidth(Text3->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 20);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(TaggedLabel("Label4", 20001, this));
    nameRow->addWidget(Text3);
    nameRow->addStretch();
    Fields()->addLayout(nameRow, 0, 0, 1, 2);
    Frame1->setObjectName("Frame1");
    Fields()->addWidget(Frame1, Fields()->rowCount(), 0, 1, 2);
    Combo2->hide();
    Combo4->hide();

    for (int i = 0; i < 2; ++i) {
        Frame2[static_cast<std::size_t>(i)] = new QGroupBox(Frame1);
        Frame2[static_cast<std::size_t>(i)]->setObjectName(Indexed("Frame2", i));
        Frame2[static_cast<std::size_t>(i)]->setProperty(kTagProperty, 20004 + i);
    }
    Frame3->setObjectName("Frame3");
    Frame3->setProperty(kTagProperty, 20036);
    auto* common = new QWidget(Frame1);
    auto* commonRows = new QGridLayout(common);
    commonRows->setContentsMargins(0, 0, 0, 0);
    auto* digitalRows = new QGridLayout(Frame2[0]);
    auto* analogueRows = new QGridLayout(Frame2[1]);
    const auto rowsOf = [&](Place place) {
        return place == Place::Common ? commonRows : place == Place::Digital ? digitalRows : analogueRows;
    };
    const auto parentOf = [&](Place place) -> QWidget* {
        return place == Place::Common ? common : Frame2[place == Place::Digital ? 0 : 1];
    };
    const auto addRow = [](QGridLayout* rows, QLabel* label, QWidget* field) {
        const int row = rows->rowCount();
        if (label != nullptr) rows->addWidget(label, row, 0);
        rows->addWidget(field, row, 1);
    };

    // The two frequencies stand first among the common rows.
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(common);
        box->setObjectName(Indexed("Text1", i));
        Text1[static_cast<std::size_t>(i)] = box;
        addRow(commonRows, TaggedLabel(Indexed("Label1", i), 20010 + i, common), box);
    }
    for (const ComboRow& row : kComboRows) {
        QWidget* parentWidget = parentOf(row.place);
        auto* box = ListBox(Indexed("Combo1", row.box), parentWidget);
        auto* label = TaggedLabel(Indexed("Label2", row.box), ChannelEditor::ComboLabelKey(row.box), parentWidget);
        Combo1[static_cast<std::size_t>(row.box)] = box;
        Label2[static_cast<std::size_t>(row.box)] = label;
        if (row.box == 3 || row.box == 4) {
            // The tone type, then its CTCSS and DCS lists (only the chosen one is shown).
            auto* tones = new QHBoxLayout;
            tones->addWidget(box, 1);
            for (const int tone : {row.box - 3, row.box - 1}) {
                auto* toneBox = ListBox(Indexed("Combo3", tone), parentWidget);
                toneBox->setMinimumContentsLength(6);
                Combo3[static_cast<std::size_t>(tone)] = toneBox;
                tones->addWidget(toneBox, 1);
            }
            const int at = rowsOf(row.place)->rowCount();
            rowsOf(row.place)->addWidget(label, at, 0);
            rowsOf(row.place)->addLayout(tones, at, 1);
        } else if (row.box == 5) {
            // Combo1(5) is never shown; its label names the contact button.
            box->hide();
            Command_Contact->setParent(parentWidget);
            Command_Contact->setObjectName("Command_Contact");
            Command_Contact->setAutoDefault(false);
            addRow(digitalRows, label, Command_Contact);
        } else {
            addRow(rowsOf(row.place), label, box);
        }
        if (row.box == 4) {
            Text2->setParent(parentWidget);
            addRow(analogueRows, TaggedLabel("Label3", 20002, parentWidget), Text2);
        }
    }
    Text2->setObjectName("Text2");
    for (const CheckPlace& place : kCheckPlaces) {
        auto* check = new QCheckBox(parentOf(place.place));
        check->setObjectName(Indexed("Check1", place.box));
        check->setProperty(kTagProperty, ChannelEditor::CheckCaptionKey(place.box));
        Check1[static_cast<std::size_t>(place.box)] = check;
        addRow(rowsOf(place.place), nullptr, check);
    }

    List1->setObjectName("List1");
    List1->setMaximumHeight(List1->fontMetrics().height() * 9);
    Command_ScanEdit->setObjectName("Command_ScanEdit");
    Command_ScanEdit->setAutoDefault(false);
    auto* scanLists = new QVBoxLayout(Frame3);
    scanLists->addWidget(List1);
    scanLists->addWidget(Command_ScanEdit, 0, Qt::AlignRight);
    Frame3->setParent(common);
    commonRows->addWidget(Frame3, commonRows->rowCount(), 0, 1, 2);
    commonRows->setRowStretch(commonRows->rowCount(), 1);
    for (QGridLayout* rows : {digitalRows, analogueRows}) rows->setRowStretch(rows->rowCount(), 1);

    auto* frames = new QHBoxLayout(Frame1);
    frames->setContentsMargins(0, 0, 0, 0);
    frames->addWidget(common, 0, Qt::AlignTop);
    frames->addWidget(Frame2[0], 0, Qt::AlignTop);
    frames->addWidget(Frame2[1], 0, Qt::AlignTop);

    ConnectRules();
    connect(Command_Contact, &QPushButton::clicked, this, [this] { Command_Contact_Click(); });
    connect(Command_ScanEdit, &QPushButton::clicked, this, [this] { Command_ScanEdit_Click(); });
    UseCommitTimer(200);

    std::vector<QWidget*> chain{Text3, Text1[0], Text1[1]};
    for (const ComboRow& row : kComboRows) {
        chain.push_back(row.box == 5 ? static_cast<QWidget*>(Command_Contact)
                                     : Combo1[static_cast<std::size_t>(row.box)]);
        if (row.box == 3 || row.box == 4) {
            chain.push_back(Combo3[static_cast<std::size_t>(row.box - 3)]);
            chain.push_back(Combo3[static_cast<std::size_t>(row.box - 1)]);
        }
        if (row.box == 4) chain.push_back(Text2);
    }
    for (const CheckPlace& place : kCheckPlaces) chain.push_back(Check1[static_cast<std::size_t>(place.box)]);
    chain.push_back(List1);
    chain.push_back(Command_ScanEdit);
    SetTabChain(chain);
    Open(model_, Text3);
}

void Frm_X_CH::ShowRecord() {
    const ChannelEditor& m = model_;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < Combo1.size(); ++i) {
        Draw(Combo1[i], m.Combo1[i], shownItems_[shown++]);
        if (i != 5) Label2[i]->setVisible(m.Combo1[i].visible);  // Label2(5) names the contact button
    }
    for (std::size_t i = 0; i < Combo3.size(); ++i) Draw(Combo3[i], m.Combo3[i], shownItems_[shown++]);
    Draw(Combo2, m.Combo2, shownItems_[shown++]);
    Draw(Combo4, m.Combo4, shownItems_[shown++]);
    Label2[ChannelEditor::kBusyLockBox]->setProperty(kTagProperty, m.busyLockLabel);
    Label2[ChannelEditor::kBusyLockBox]->setText(UiText(m.busyLockLabel));
    for (std::size_t k = 0; k < Check1.size(); ++k) {
        const QSignalBlocker blocker(Check1[k]);
        ShowStoredCheck(Check1[k], m.Check1[k].value, m.Check1[k].ticked);
        Check1[k]->setEnabled(m.Check1[k].enabled);
        Check1[k]->setVisible(m.Check1[k].visible);
    }
    for (QLineEdit* box : {Text3, Text1[0], Text1[1], Text2}) {
        const QSignalBlocker blocker(box);
        box->setText(FromUtf8(box == Text3 ? m.Text3 : box == Text2 ? m.Text2 : m.Text1[box == Text1[0] ? 0 : 1]));
    }
    Text3->setEnabled(m.text3Enabled);
    Text2->setEnabled(m.text2Enabled);
    Command_Contact->setEnabled(m.contactEnabled);
    Frame1->setEnabled(m.frame1Enabled);
    ShowContact();
    ShowScanLists();
    Command_Prev->setVisible(m.stepsShown);
    Command_Next->setVisible(m.stepsShown);
}

// Every user action goes to the model, which stores it and runs its rules; the dialog then redraws.
void Frm_X_CH::ConnectRules() {
    for (std::size_t i = 0; i < Combo1.size(); ++i) {
        connect(Combo1[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
            model_.SelectCombo1(static_cast<int>(i), index);
            ShowRecord();
        });
    }
    for (std::size_t i = 0; i < Combo3.size(); ++i) {
        connect(Combo3[i], &QComboBox::currentIndexChanged, this,
                [this, i](int index) { model_.SelectCombo3(static_cast<int>(i), index); });
    }
    for (std::size_t k = 0; k < Check1.size(); ++k) {
        connect(Check1[k], &QCheckBox::toggled, this, [this, k](bool ticked) {
            model_.ClickCheck1(static_cast<int>(k), ticked);
            ShowRecord();
        });
    }
    const auto leaveFrequencies = [this] {
        model_.Text1[0] = Text1[0]->text().toStdString();
        model_.Text1[1] = Text1[1]->text().toStdString();
        model_.LeaveFrequencies();
        ShowRecord();
    };
    for (QLineEdit* box : Text1) {
        box->setMaxLength(9);
        SetBoxRule(box, {.keys = kFrequencyKeys, .maxLength = 9, .leave = leaveFrequencies});
    }
    SetBoxRule(Text2, {.keys = kFrequencyKeys,
                       .maxLength = 5,
                       .leave = [this] {
                           model_.Text2 = Text2->text().toStdString();
                           model_.LeaveText2();
                           ShowRecord();
                       }});
    SetBoxRule(Text3, {.maxBytes = ChannelEditor::kNameLength,
                       .changed =
                           [this](const QString& text) {
                               model_.SetName(text.toStdString());
                               if (FromUtf8(model_.Text3) != text) {
                                   const QSignalBlocker blocker(Text3);
                                   Text3->setText(FromUtf8(model_.Text3));
                               }
                               Frame1->setEnabled(model_.frame1Enabled);
                           },
                       .enter =
                           [this] {
                               model_.EnterName();
                               ShowRecord();
                           }});
}

void Frm_X_CH::ShowContact() {
    Command_Contact->setText(FromUtf8(model_.contactName));
    Command_Contact->setToolTip(FromUtf8(model_.contactTip));
}

void Frm_X_CH::ShowScanLists() {
    List1->clear();
    for (const std::string& name : model_.List1) List1->addItem(FromUtf8(name));
}

void Frm_X_CH::Command_Contact_Click() {
    if (CommitPending(this)) return;
    ContactSelNone = false;
    ContactSelName = model_.contactName;
    ContactSelId = Command_Contact->toolTip().toInt();
    ContactSelIndex = model_.contactIndex;
    ShowContactPicker(this);
    model_.TakeContactChoice();
    ShowContact();
}

void Frm_X_CH::Command_ScanEdit_Click() {
    if (CommitPending(this)) return;
    ShowChannelScanListDialog(this);
    model_.TakeScanListChoice();
    ShowScanLists();
}

void ShowDefaultChannelEditor(QWidget* owner) {
    DefaultChMode = true;
    // Cleared however the dialog ends, an exception included.
    struct ModeGuard {
        ~ModeGuard() { DefaultChMode = false; }
    } guard;
    Frm_X_CH dialog(owner);
    dialog.exec();
}
