#include "signalling/tone_dtmf_alarm/ui/frm_alert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/codeplug.h"
#include "core/stored_value_item.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "core/ui/stored_value_controls.h"
#include "signalling/tone_dtmf_alarm/ui/frm_alert_voice.h"

namespace {

enum Text : int32_t {
    kCaptionText = 2600,
    kKindText = 2602,
    kNoCodeText = 2436,
    kChannelText = 2609,
    kContinuousText = 2636,
    kTargetText = 20510,
    kCallTypeText = 20521,
    kTonesText = 30260,
    kManDownText = 30146,
    kManDownDelayText = 30163,
    kAnalogueFrameText = 330200,
    kDigitalFrameText = 330201,
    kLoneWorkerFrameText = 330202,
    kAlarmReceiveText = 330250,
};

QStringList Texts(std::initializer_list<int32_t> keys) {
    QStringList texts;
    for (const int32_t key : keys) texts.push_back(UiText(key));
    return texts;
}

// "first" to "last", each followed by the suffix.
QStringList Numbers(int first, int last, const QString& suffix = {}) {
    QStringList texts;
    for (int n = first; n <= last; ++n) texts.push_back(QString::number(n) + suffix);
    return texts;
}

QStringList Cycles() { return QStringList{UiText(kContinuousText)} + Numbers(1, 255); }


QGroupBox* Frame(const char* name, int32_t key, QWidget* parent) {
    auto* frame = new QGroupBox(UiText(key), parent);
    frame->setObjectName(name);
    new QGridLayout(frame);
    return frame;
}

QGridLayout* GridOf(QGroupBox* frame) { return static_cast<QGridLayout*>(frame->layout()); }

}  // namespace

FrmAlert::FrmAlert(QWidget* parent)
    : EditorPage(parent),
      model_(CurrentCodeplug),
      Text1_0(new QLineEdit(this)),
      Check1(new QCheckBox(UiText(kManDownText), this)),
      Check2(new QCheckBox(UiText(kAlarmReceiveText), this)),
      Command_RB(new QPushButton(UiText(kTonesText), this)) {
    setObjectName("FrmAlert");
    setWindowTitle(UiText(kCaptionText));

    QGroupBox* analogue = Frame("Frame1_0", kAnalogueFrameText, this);
    QGridLayout* a = GridOf(analogue);
    int* none = nullptr;
    Combo1[0] = AddList(a, "Combo1_0", "Label1_0", kKindText, &model_.anaKind, Texts({2630, 2631, 2632, 2633}));
    Combo1[1] = AddList(a, "Combo1_1", "Label1_1", 2603, none, {UiText(kNoCodeText), "DTMF", "5Tone"});
    Combo1[2] = AddList(a, "Combo1_2", "Label1_2", 2604, &model_.idCode, {});
    Combo1[3] = AddList(a, "Combo1_3", "Label1_3", 2605, &model_.time, Numbers(1, 255));
    Combo1[4] = AddList(a, "Combo1_4", "Label1_4", 2606, &model_.txTime, Numbers(1, 255));
    Combo1[5] = AddList(a, "Combo1_5", "Label1_5", 2607, &model_.rxTime, Numbers(1, 255));
    Combo1[6] = AddList(a, "Combo1_6", "Label1_6", 2608, &model_.set1, Texts({2634, 2635}));
    Combo1[7] = AddList(a, "Combo1_7", "Label1_7", kChannelText, &model_.anaChannel, {});
    Combo1[8] = AddList(a, "Combo1_8", "Label1_8", 2610, &model_.cycle, Cycles());
    for (const ComboItem& item : model_.analogueChannels) Combo1[7]->addItem(QString::fromStdString(item.text), item.data);
    connect(Combo1[1], &QComboBox::activated, this, [this](int entry) {
        model_.ChooseToneType(ComboItemData(Combo1[1], entry));
        FillIdCodes();
    });

    QGroupBox* digital = Frame("Frame1_1", kDigitalFrameText, this);
    QGridLayout* d = GridOf(digital);
    Combo2[0] = AddList(d, "Combo2_0", "Label2_0", kKindText, &model_.digiKind, Texts({2630, 2631, 330234, 330235}));
    Combo2[4] = AddList(d, "Combo2_4", "Label2_4", 20522, &model_.digiTime, Numbers(1, 255));
    Combo2[5] = AddList(d, "Combo2_5", "Label2_5", 20523, &model_.digiTxTime, Numbers(1, 255));
    Combo2[6] = AddList(d, "Combo2_6", "Label2_6", 20524, &model_.digiRxTime, Numbers(1, 255));
    Combo2[7] = AddList(d, "Combo2_7", "Label2_7", 20525, &model_.digiSet, Texts({2634, 2635}));
    Combo2[1] = AddList(d, "Combo2_1", "Label2_1", kChannelText, &model_.digiChannel, {});
    Combo2[8] = AddList(d, "Combo2_8", "Label2_8", 20526, &model_.digiCycle, Cycles());
    for (const ComboItem& item : model_.digitalChannels) Combo2[1]->addItem(QString::fromStdString(item.text), item.data);
    auto* targetLabel = new QLabel(UiText(kTargetText), digital);
    targetLabel->setObjectName("Label3_0");
    targetLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1_0->setObjectName("Text1_0");
    const int targetRow = d->rowCount();
    d->addWidget(targetLabel, targetRow, 0);
    d->addWidget(Text1_0, targetRow, 1);
    Combo2[3] = AddList(d, "Combo2_3", "Label2_3", kCallTypeText, none, Texts({20550, 20551, 20552}));
    connect(Combo2[3], &QComboBox::activated, this,
            [this](int entry) { model_.ChooseCallType(ComboItemData(Combo2[3], entry)); });
    Check2->setObjectName("Check2");
    d->addWidget(Check2, d->rowCount(), 1);
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { model_.alarmReceive = on ? 1 : 0; });
    SetBoxRule(Text1_0, {.keys = kDigitKeys,
                         .maxLength = kTargetIdLength,
                         .changed = [this](const QString& text) {
                             const QString kept = QString::fromStdString(model_.SetTargetId(text.toStdString()));
                             if (kept != text) Text1_0->setText(kept);
                         }});

    QGroupBox* lone = Frame("Frame1_2", kLoneWorkerFrameText, this);
    QGridLayout* l = GridOf(lone);
    Combo3[0] = AddList(l, "Combo3_0", "Label4_0", 330220, &model_.aloneTime, Numbers(1, 256, " " + UiText(330230)));
    Combo3[1] = AddList(l, "Combo3_1", "Label4_1", 330221, &model_.aloneProTime, Numbers(1, 256, " " + UiText(330231)));
    Combo3[2] = AddList(l, "Combo3_2", "Label4_2", 330222, &model_.aloneAck, Texts({330232, 330233}));

    // Below the digital frame: man down (with the accessory only) and the alarm tones.
    auto* below = new QGridLayout;
    Check1->setObjectName("Check1");
    below->addWidget(Check1, 0, 1);
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { model_.failAlarm = on ? 1 : 0; });
    Combo4 = AddList(below, "Combo4", "Label5", kManDownDelayText, &model_.manDownWait, Numbers(0, 255));
    Label5 = findChild<QLabel*>("Label5");
    Command_RB->setObjectName("Command_RB");
    Command_RB->setAutoDefault(false);
    below->addWidget(Command_RB, below->rowCount(), 1, Qt::AlignLeft);
    connect(Command_RB, &QPushButton::clicked, this, [this] { ShowAlertVoiceEditor(this); });

    Fields()->addWidget(analogue, 0, 0);
    Fields()->addWidget(digital, 0, 1, 2, 1);
    Fields()->addWidget(lone, 1, 0, 2, 1, Qt::AlignTop);
    Fields()->addLayout(below, 2, 1, Qt::AlignTop);

    // What the lists show, then the rules on what they show.
    for (const auto& [combo, field] : fieldLists_) combo->setCurrentIndex(*field);
    ShowStoredPosition(Combo1[1], model_.toneType);
    FillIdCodes();
    ShowStoredPosition(Combo2[3], model_.callType);
    Text1_0->setText(QString::fromStdString(model_.targetId));
    Check1->setVisible(model_.manDownShown);
    Combo4->setVisible(model_.manDownShown);
    Label5->setVisible(model_.manDownShown);
    ApplyRules();

    SetTabChain({Combo1[0], Combo1[1], Combo1[2], Combo1[3], Combo1[4], Combo1[5], Combo1[6], Combo1[7], Combo1[8],
                 Combo2[0], Combo2[4], Combo2[5], Combo2[6], Combo2[7], Combo2[1], Combo2[8], Text1_0, Combo2[3],
                 Check2, Combo3[0], Combo3[1], Combo3[2], Check1, Combo4, Command_RB});
    LoadLanguage();
    ShowStoredCheck(Check1, model_.failAlarm);
    ShowStoredCheck(Check2, model_.alarmReceive);
    Combo1[0]->setFocus();
}

QComboBox* FrmAlert::AddList(QGridLayout* grid, const QString& name, const QString& labelName, int32_t labelKey,
                             int* field, const QStringList& entries) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->addItems(entries);
    if (const auto list = model_.ListOf(field)) AddStoredValueItems(combo, model_.lists[*list]);
    combo->setMaxVisibleItems(16);
    auto* label = new QLabel(UiText(labelKey), this);
    label->setObjectName(labelName);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(combo, row, 1);
    if (field != nullptr) {
        fieldLists_.emplace_back(combo, field);
        // Only the user's choices reach the model; showing selects without them.
        connect(combo, &QComboBox::activated, this, [this, field](int entry) {
            *field = entry;
            ApplyRules();
        });
    }
    return combo;
}

void FrmAlert::FillIdCodes() {
    Combo1[2]->clear();
    std::vector<ComboItem> listed;
    for (const int number : model_.idCodes) listed.push_back({std::to_string(number), number});
    if (model_.idCodeOwn && !listed.empty()) {
        const int own = listed.back().data;
        listed.pop_back();
        ShowStoredValue(listed, own);
    }
    for (const ComboItem& item : listed) Combo1[2]->addItem(QString::fromStdString(item.text));
    Combo1[2]->setCurrentIndex(model_.idCode);
}

void FrmAlert::ApplyRules() {
    const AlertEnables enables = model_.Enables();
    Combo1[3]->setEnabled(enables.alarmTime);
    for (QComboBox* combo : {Combo1[1], Combo1[2], Combo1[4], Combo1[5]}) combo->setEnabled(enables.idCodeType);
    Combo1[7]->setEnabled(enables.analogueChannel);
    Combo2[1]->setEnabled(enables.digitalChannel);
}

bool FrmAlert::Apply() {
    model_.Save();
    return true;
}

void ShowAlertPage(QWidget* parent) {
    FrmAlert page(parent);
    page.exec();
}
