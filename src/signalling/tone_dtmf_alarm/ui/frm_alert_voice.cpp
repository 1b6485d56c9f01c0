#include "signalling/tone_dtmf_alarm/ui/frm_alert_voice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/codeplug.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "signalling/tone_dtmf_alarm/alarm_tone.h"
#include "signalling/tone_dtmf_alarm/tone_player.h"
#include "signalling/tone_dtmf_alarm/ui/tone_graph.h"

namespace {

enum Text : int32_t {
    kCaptionText = 30261,  // also the tabs, followed by the tone's number
    kRepeatText = 30262,
    kIntervalText = 30263,
    kFrequencyText = 30264,
    kDurationText = 30265,
    kPlayText = 30266,
    kStopText = 30267,
    kStepText = 30268,
    kSilenceText = 30269,
};

constexpr int kStepsPerColumn = 7;

QString Indexed(const char* name, std::size_t index) { return QString("%1_%2").arg(name).arg(index); }

QLabel* TaggedLabel(const QString& name, int32_t key, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty(kTagProperty, key);
    return label;
}

// The lists share their entries: 150 lists, up to 256 entries each.
QStringListModel* EntryModel(int entries, QString (*text)(int), QObject* parent) {
    QStringList texts;
    texts.reserve(entries);
    for (int entry = 0; entry < entries; ++entry) texts.push_back(text(entry));
    return new QStringListModel(texts, parent);
}

QComboBox* ListOf(QStringListModel* entries, const QString& name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setModel(entries);
    combo->setMaxVisibleItems(16);
    return combo;
}

// Shows entry `entry` of the combo; one past the shared entries is a stored value the list lacks,
// given an item of its own in a list of the combo's own.
void ShowEntry(QComboBox* combo, int entry, const std::string& ownText) {
    const auto* shared = qobject_cast<QStringListModel*>(combo->model());
    if (shared != nullptr && entry == shared->rowCount()) {
        QStringList texts = shared->stringList();
        texts.push_back(QString::fromStdString(ownText));
        combo->setModel(new QStringListModel(texts, combo));
    }
    combo->setCurrentIndex(entry);
}

}  // namespace

Frm_AlertVoice::Frm_AlertVoice(QWidget* parent)
    : EditorPage(parent), model_(CurrentCodeplug), SSTab1(new QTabWidget(this)) {
    setObjectName("Frm_AlertVoice");
    setProperty(kTagProperty, kCaptionText);
    SSTab1->setObjectName("SSTab1");
    SSTab1->setUsesScrollButtons(false);  // every tab in sight
    Fields()->addWidget(SSTab1, 0, 0, 1, 2);

    auto* repeats = EntryModel(kRepeatEntries, [](int k) { return QString::fromStdString(RepeatEntryText(k)); }, this);
    auto* milliseconds =
        EntryModel(kMillisecondEntries, [](int k) { return QString::fromStdString(MillisecondEntryText(k)); }, this);
    auto* frequencies = EntryModel(
        kFrequencyEntries,
        [](int k) { return k == 0 ? UiText(kSilenceText) : QString::fromStdString(FrequencyEntryText(k)); }, this);

    std::vector<QWidget*> chain;
    for (std::size_t t = 0; t < kAlarmToneCount; ++t) {
        Combo1[t] = ListOf(repeats, Indexed("Combo1", t), this);
        Combo2[t] = ListOf(milliseconds, Indexed("Combo2", t), this);
        for (std::size_t s = 0; s < kAlarmToneSteps; ++s) {
            const std::size_t n = t * kAlarmToneSteps + s;
            Combo3[n] = ListOf(frequencies, Indexed("Combo3", n), this);
            Combo4[n] = ListOf(milliseconds, Indexed("Combo4", n), this);
        }
        SSTab1->addTab(BuildTab(t), UiText(kCaptionText) + QString::number(t + 1));
    }
    SetTabChain({SSTab1});
    LoadLanguage();
    ShowAlertTones();
    SSTab1->setCurrentIndex(shownTab_);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) { TabChanged(index); });
}

Frm_AlertVoice::~Frm_AlertVoice() { EndPreview(); }

QWidget* Frm_AlertVoice::BuildTab(std::size_t t) {
    auto* tab = new QWidget;
    tab->setObjectName(Indexed("Tab", t));
    auto* layout = new QVBoxLayout(tab);

    auto* top = new QHBoxLayout;
    top->addWidget(TaggedLabel(Indexed("Label1", t), kRepeatText, tab));
    top->addWidget(Combo1[t]);
    top->addSpacing(24);
    top->addWidget(TaggedLabel(Indexed("Label2", t), kIntervalText, tab));
    top->addWidget(Combo2[t]);
    top->addStretch();
    layout->addLayout(top);

    // Steps 0-6 in the left column, 7-13 in the right one: label, frequency, duration.
    auto* steps = new QGridLayout;
    steps->setColumnMinimumWidth(3, 24);
    for (std::size_t column = 0; column < 2; ++column) {
        const int c = static_cast<int>(column) * 4;
        steps->addWidget(TaggedLabel(Indexed("Label3", 2 * t + column), kFrequencyText, tab), 0, c + 1);
        steps->addWidget(TaggedLabel(Indexed("Label4", 2 * t + column), kDurationText, tab), 0, c + 2);
        for (int row = 0; row < kStepsPerColumn; ++row) {
            const std::size_t s = column * kStepsPerColumn + static_cast<std::size_t>(row);
            const std::size_t n = t * kAlarmToneSteps + s;
            auto* label = new QLabel(UiText(kStepText) + " " + QString::number(s), tab);
            label->setObjectName(Indexed("Label5", n));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            steps->addWidget(label, row + 1, c);
            steps->addWidget(Combo3[n], row + 1, c + 1);
            steps->addWidget(Combo4[n], row + 1, c + 2);
            connect(Combo3[n], &QComboBox::activated, this, [this, t, s](int entry) {
                if (model_.ChooseFrequency(t, s, entry)) Picture1[t]->update();
            });
            connect(Combo4[n], &QComboBox::activated, this, [this, t, s](int entry) {
                if (model_.ChooseDuration(t, s, entry)) Picture1[t]->update();
            });
        }
    }
    steps->setColumnStretch(7, 1);
    layout->addLayout(steps);

    auto* bottom = new QHBoxLayout;
    Picture1[t] = new ToneGraph(model_.EditAlarmTones[t], tab);
    Picture1[t]->setObjectName(Indexed("Picture1", t));
    bottom->addWidget(Picture1[t], 1);
    auto* buttons = new QVBoxLayout;
    Command1[t] = new QPushButton(tab);
    Command1[t]->setObjectName(Indexed("Command1", t));
    Command1[t]->setProperty(kTagProperty, kPlayText);
    Command1[t]->setAutoDefault(false);
    Command2[t] = new QPushButton(tab);
    Command2[t]->setObjectName(Indexed("Command2", t));
    Command2[t]->setProperty(kTagProperty, kStopText);
    Command2[t]->setAutoDefault(false);
    buttons->addWidget(Command1[t]);
    buttons->addWidget(Command2[t]);
    buttons->addStretch();
    bottom->addLayout(buttons);
    layout->addLayout(bottom);

    connect(Combo1[t], &QComboBox::activated, this, [this, t](int entry) { model_.ChooseRepeat(t, entry); });
    connect(Combo2[t], &QComboBox::activated, this, [this, t](int entry) { model_.ChooseInterval(t, entry); });
    connect(Command1[t], &QPushButton::clicked, this, [this, t] { Play(t); });
    connect(Command2[t], &QPushButton::clicked, this, [this, t] { StopTonePreview(t); });
    return tab;
}

void Frm_AlertVoice::ShowAlertTones() {
    model_.NormaliseForShow();
    for (std::size_t t = 0; t < kAlarmToneCount; ++t) {
        const AlertTone& tone = model_.EditAlarmTones[t];
        ShowEntry(Combo1[t], model_.RepeatEntry(t), RepeatValueText(tone.Num));
        Combo2[t]->setCurrentIndex(model_.IntervalEntry(t));
        for (std::size_t s = 0; s < kAlarmToneSteps; ++s) {
            ShowEntry(Combo3[t * kAlarmToneSteps + s], model_.FrequencyEntry(t, s), FrequencyValueText(tone.Freq[s]));
            Combo4[t * kAlarmToneSteps + s]->setCurrentIndex(model_.DurationEntry(t, s));
        }
        Picture1[t]->update();
    }
}

void Frm_AlertVoice::Play(std::size_t t) {
    const AlertTone& tone = model_.EditAlarmTones[t];
    if (!CanPlayTone(tone)) return;
    Command1[t]->setEnabled(false);
    const uint64_t playback = PlayAlertTone(tone, [this, t] {
        preview_ = 0;
        Command1[t]->setEnabled(true);
    });
    // An output without a sound card may have played it all already.
    if (RunningTonePlayback() == playback) preview_ = playback;
}

void Frm_AlertVoice::StopTonePreview(std::size_t t) {
    ToneStopFlag = 1;
    Command1[t]->setEnabled(true);
}

void Frm_AlertVoice::TabChanged(int index) {
    if (index != shownTab_ && shownTab_ >= 0) StopTonePreview(static_cast<std::size_t>(shownTab_));
    shownTab_ = index;
}

void Frm_AlertVoice::EndPreview() {
    ToneStopFlag = 1;
    CancelTonePlayback(preview_);
    preview_ = 0;
}

void Frm_AlertVoice::done(int result) {
    EndPreview();
    EditorPage::done(result);
}

bool Frm_AlertVoice::Apply() {
    model_.Store(CurrentCodeplug);
    return true;
}

void ShowAlertVoiceEditor(QWidget* parent) {
    Frm_AlertVoice dialog(parent);
    dialog.exec();
}
