#include "signalling/tone_dtmf_alarm/ui/frm_dtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <optional>

#include "core/language.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "core/ui/stored_value_controls.h"
#include "core/ui_host.h"
#include "signalling/tone_dtmf_alarm/ui/frm_dtmf_special.h"

namespace {

enum Text : int32_t {
    kCodesText = 1602,
    kHintText = 1603,
    kGroupText = 1605,
    kDecodeAckText = 1606,
    kFirstDelayText = 1607,
    kPreDelayText = 1608,
    kResetTimeText = 1609,
    kPostDelayText = 1610,
    kPauseText = 1611,
    kSideToneText = 1612,
    kPttIdText = 1614,
    kDCodeText = 1615,
    kSpeedText = 1741,
    kOffText = 1755,
    kMillisecondsText = 1780,
    kSecondsText = 1781,
    kOwnIdText = 3002,
    kSpecialText = 3003,
};
constexpr int32_t kAckTexts[] = {1650, 1651, 1653};
// Labels of the PTT-ID, kill and stun boxes, from section OPTION.
constexpr int32_t kOptionTexts[] = {60302, 60303, 60069, 60093};
constexpr int kOKDelay = 50;
constexpr KeyRule kDtmfKeys{true, "0123456789ABCDabcd*#", true};

QString Q(const std::string& text) { return QString::fromStdString(text); }

QStringList Entries(int count, std::string (*text)(int), const QString& suffix = {}) {
    QStringList entries;
    for (int entry = 0; entry < count; ++entry) entries.push_back(Q(text(entry)) + suffix);
    return entries;
}

QString Indexed(const char* name, std::size_t index) { return QString("%1_%2").arg(name).arg(index); }

// The model's list a control shows; none for the pause list, filled from the reset time.
std::optional<DtmfList> ListOf(int control) {
    switch (control) {
        case 2: return kDtmfSpeedList;
        case 6: return kDtmfGroupList;
        case 7: return kDtmfAckList;
        case 8: return kDtmfFirstDelayList;
        case 9: return kDtmfPreDelayList;
        case 10: return kDtmfResetTimeList;
        case 11: return kDtmfPostDelayList;
        case 14: return kDtmfDCodeList;
        default: return std::nullopt;
    }
}

}  // namespace

FrmDTMF::FrmDTMF(QWidget* parent)
    : EditorPage(parent),
      model_(CurrentCodeplug),
      Text3(new QLineEdit(this)),
      CommandSpecial(new QPushButton(this)),
      OKTimer(new QTimer(this)) {
    setObjectName("FrmDTMF");
    setWindowTitle(QStringLiteral("DTMF"));
    OKTimer->setObjectName("OKTimer");
    OKTimer->setSingleShot(true);
    OKTimer->setInterval(kOKDelay);
    connect(OKTimer, &QTimer::timeout, this, [this] { OKTimer_Timer(); });

    const QString off = UiText(kOffText);
    List(2, UiText(kSpeedText), Entries(kDtmfSpeeds, DtmfSpeedText, " " + UiText(kMillisecondsText)));
    const int ownIdRow = Fields()->rowCount();
    auto* ownIdLabel = new QLabel(UiText(kOwnIdText), this);
    ownIdLabel->setObjectName("Label3");
    ownIdLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text3->setObjectName("Text3");
    Fields()->addWidget(ownIdLabel, ownIdRow, 0);
    Fields()->addWidget(Text3, ownIdRow, 1);
    List(6, UiText(kGroupText), {off, "A", "B", "C", "D", "*", "#"});
    QStringList acks;
    for (const int32_t key : kAckTexts) acks.push_back(UiText(key));
    List(7, UiText(kDecodeAckText), acks);
    List(8, UiText(kFirstDelayText), Entries(kDtmfTimeEntries, DtmfFirstDelayText));
    List(9, UiText(kPreDelayText), Entries(kDtmfDelayEntries, DtmfDelayText));
    List(10, UiText(kResetTimeText), Entries(kDtmfTimeEntries, DtmfResetTimeText));
    List(11, UiText(kPostDelayText), Entries(kDtmfDelayEntries, DtmfDelayText));
    List(12, UiText(kPauseText), {off});
    QStringList dCodes{off};
    for (int pause = 1; pause < kDtmfDCodeEntries; ++pause) dCodes.push_back(QString::number(pause) + " " + UiText(kSecondsText));
    List(14, UiText(kDCodeText), dCodes);
    for (std::size_t i = 0; i < Check1.size(); ++i) {
        Check1[i] = new QCheckBox(UiText(i == 0 ? kSideToneText : kPttIdText), this);
        Check1[i]->setObjectName(Indexed("Check1", i));
        Fields()->addWidget(Check1[i], Fields()->rowCount(), 1);
    }
    connect(Check1[0], &QCheckBox::toggled, this, [this](bool on) { model_.sideTone = on; });
    connect(Check1[1], &QCheckBox::toggled, this, [this](bool on) { model_.pttId = on; });

    for (std::size_t box = 0; box < kDtmfCodeBoxes; ++box) {
        Text2[box] = new QLineEdit(this);
        Text2[box]->setObjectName(Indexed("Text2", box));
        const bool remote = box >= kDtmfKillBox;
        SetBoxRule(Text2[box], {.keys = kDtmfKeys,
                                .maxLength = remote ? kDtmfRemoteLength : kDtmfCodeLength,
                                .changed =
                                    [this, box](const QString& text) {
                                        const QString kept = Q(model_.SetCode(box, text.toStdString()));
                                        if (kept != text) Text2[box]->setText(kept);
                                    },
                                .enter = [this, box] { CurDTMFEditID = static_cast<int16_t>(box); }});
    }
    for (std::size_t i = 0; i < 4; ++i) {
        auto* label = new QLabel(Q(GetLanguageText(kOptionTexts[i], "OPTION")), this);
        label->setObjectName(Indexed("Label4", i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int row = Fields()->rowCount();
        Fields()->addWidget(label, row, 0);
        Fields()->addWidget(Text2[kDtmfPttIdBegin + i], row, 1);
    }
    SetBoxRule(Text3, {.keys = kDigitKeys,
                       .maxLength = 3,
                       .changed =
                           [this](const QString& text) {
                               const QString kept = Q(model_.SetOwnId(text.toStdString()));
                               if (kept != text) Text3->setText(kept);
                           },
                       .leave =
                           [this] {
                               model_.CompleteOwnId();
                               Text3->setText(Q(model_.ownId));
                               ShowCodes();
                           }});

    // The sixteen encode codes at the right.
    auto* frame = new QGroupBox(UiText(kCodesText), this);
    frame->setObjectName("Frame1");
    auto* codes = new QGridLayout(frame);
    for (std::size_t box = 0; box < 16; ++box) {
        const int row = static_cast<int>(box % 8);
        const int column = static_cast<int>(box / 8) * 2;
        auto* label = new QLabel(QString("M%1").arg(box + 1), frame);
        label->setObjectName(Indexed("Label1", box));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        codes->addWidget(label, row, column);
        codes->addWidget(Text2[box], row, column + 1);
        Text2[box]->setMinimumWidth(Text2[box]->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 18);
    }
    auto* hint = new QLabel(UiText(kHintText), frame);
    hint->setObjectName("Label2");
    codes->addWidget(hint, 8, 0, 1, 4);
    CommandSpecial->setObjectName("CommandSpecial");
    CommandSpecial->setText(UiText(kSpecialText));
    CommandSpecial->setAutoDefault(false);
    codes->addWidget(CommandSpecial, 9, 3);
    Fields()->addWidget(frame, 0, 2, Fields()->rowCount(), 1, Qt::AlignTop);
    Fields()->setColumnMinimumWidth(2, 0);
    connect(CommandSpecial, &QPushButton::clicked, this, [this] { CommandSpecial_Click(); });

    std::vector<QWidget*> chain{Combo1[2], Text3};
    for (int i : {6, 7, 8, 9, 10, 11, 12, 14}) chain.push_back(Combo1[static_cast<std::size_t>(i)]);
    chain.push_back(Check1[0]);
    chain.push_back(Check1[1]);
    for (std::size_t box = kDtmfPttIdBegin; box < kDtmfCodeBoxes; ++box) chain.push_back(Text2[box]);
    for (std::size_t box = 0; box < kDtmfPttIdBegin; ++box) chain.push_back(Text2[box]);
    chain.push_back(CommandSpecial);
    SetTabChain(chain);
    LoadLanguage();
    ShowDTMFData();
    Combo1[2]->setFocus();
}

QComboBox* FrmDTMF::List(int index, const QString& labelText, const QStringList& entries) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(Indexed("Combo1", static_cast<std::size_t>(index)));
    combo->addItems(entries);
    if (const auto list = ListOf(index)) AddStoredValueItems(combo, model_.lists[*list]);
    combo->setMaxVisibleItems(16);
    auto* label = new QLabel(labelText, this);
    label->setObjectName(Indexed("Label1", static_cast<std::size_t>(index) + 16));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int row = Fields()->rowCount();
    Fields()->addWidget(label, row, 0);
    Fields()->addWidget(combo, row, 1);
    Combo1[static_cast<std::size_t>(index)] = combo;
    // Only the user's choices reach the model; showing the data selects without them.
    connect(combo, &QComboBox::activated, this, [this, index](int entry) {
        switch (index) {
            case 2: model_.speed = entry; break;
            case 6: model_.group = entry; break;
            case 7: model_.decodeAck = entry; break;
            case 8: model_.firstDelay = entry; break;
            case 9: model_.preDelay = entry; break;
            case 10:
                model_.ChooseResetTime(entry);
                FillPauseList();
                break;
            case 11: model_.postDelay = entry; break;
            case 12: model_.pause = entry == 0 ? 0 : Combo1[12]->itemData(entry).toInt(); break;
            case 14: model_.dCode = entry; break;
            default: break;
        }
    });
    return combo;
}

void FrmDTMF::FillPauseList() {
    QComboBox* pause = Combo1[12];
    const QSignalBlocker blocker(pause);
    pause->clear();
    pause->addItem(UiText(kOffText), 0);
    for (const int value : model_.PauseChoices()) pause->addItem(QString::number(value), value);
    AddStoredValueItems(pause, model_.PauseItems());
    const int shown = pause->findData(model_.pause);
    pause->setCurrentIndex(shown < 0 ? 0 : shown);
}

void FrmDTMF::ShowCodes() {
    for (std::size_t box = 0; box < kDtmfCodeBoxes; ++box) Text2[box]->setText(Q(model_.codes[box]));
}

void FrmDTMF::ShowDTMFData() {
    Combo1[2]->setCurrentIndex(model_.speed);
    Text3->setText(Q(model_.ownId));
    Combo1[6]->setCurrentIndex(model_.group);
    ShowCodes();
    Combo1[7]->setCurrentIndex(model_.decodeAck);
    Combo1[8]->setCurrentIndex(model_.firstDelay);
    Combo1[9]->setCurrentIndex(model_.preDelay);
    Combo1[10]->setCurrentIndex(model_.resetTime);
    FillPauseList();
    Combo1[11]->setCurrentIndex(model_.postDelay);
    Combo1[14]->setCurrentIndex(model_.dCode);
    ShowStoredCheck(Check1[0], CurrentCodeplug.RadioSet.DTMF.DTMF_Beep);
    ShowStoredCheck(Check1[1], CurrentCodeplug.RadioSet.DTMF.PTTID);
}

void FrmDTMF::CommandSpecial_Click() {
    // The save waits on OKTimer: a composer opened now would run it inside its own loop, stay open
    // over the closed page, and what it composes would never be saved.
    if (OKTimer->isActive()) return;
    const auto box = static_cast<std::size_t>(CurDTMFEditID);
    if (!DtmfPageModel::CanCompose(box)) return;
    FrmDTMFSpecial composer(DtmfDigitChar(model_.separator), Text3->text().toStdString(), this);
    if (composer.exec() != QDialog::Accepted) return;
    Text2[box]->setText(Q(model_.SetCode(box, composer.Composed())));
}

void FrmDTMF::CommandOK_Click() {
    LeaveFocusedBox();
    if (const auto refusal = model_.Check()) {
        Text2[kDtmfKillBox]->setFocus(Qt::OtherFocusReason);
        Ui().ShowMessage(LookUpUiText(*refusal), MsgButtons::Ok);
        return;
    }
    if (!OKTimer->isActive()) OKTimer->start();
}

void FrmDTMF::OKTimer_Timer() {
    model_.Save();
    accept();
}

void FrmDTMF::done(int result) {
    OKTimer->stop();  // closed before the save: nothing is saved
    EditorPage::done(result);
}

void ShowDtmfPage(QWidget* parent) {
    FrmDTMF page(parent);
    page.exec();
}
