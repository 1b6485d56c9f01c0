#include "settings/ui/frm_opt.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/codeplug.h"
#include "core/program_records.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"

namespace {

constexpr int32_t kCaptionText = 30100;
constexpr int32_t kReportIdText = 30101;  // + box
constexpr int32_t kPasswordText = 30108;
constexpr int32_t kPinText = 301000;
// The melody's play button, captioned as the alarm-tone editor's.
constexpr int32_t kPlayText = 30266;

// Where the boxes that are not option rows stand: their tab, and the row they follow.
constexpr std::array<int, kReportIdBoxCount> kReportIdTabs{0, 5, 5};
constexpr std::array<int, kReportIdBoxCount> kReportTypeRows{39, 51, 55};
constexpr int kPasswordTab = 6;
constexpr int kPinTab = 8;
constexpr int kMelodyTab = 7;
// A tab with more entries than this lays them out in two columns.
constexpr int kOneColumnEntries = 12;

// Room the window's margins and frame take beside its tab control.
constexpr int kWindowAllowance = 64;

// As wide as the shown tabs' captions, so that the tab bar opens without scroll arrows, as far as
// the screen allows.
void WidenForTabs(QTabWidget* tabs) {
    const QScreen* screen = tabs->screen();
    const int tabsWidth = tabs->tabBar()->sizeHint().width();
    tabs->setMinimumWidth(screen != nullptr ? std::min(tabsWidth, screen->availableGeometry().width() - kWindowAllowance)
                                            : tabsWidth);
}

QString Name(const char* base, int index) { return QString("%1_%2").arg(base).arg(index); }

QLabel* TaggedLabel(const QString& name, int32_t key, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty(kTagProperty, key);
    label->setText(UiText(key));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* Box(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// A label and its field, as a tab lays them out.
struct Entry {
    QWidget* label;
    QWidget* field;
};

void LayOut(const std::vector<Entry>& entries, QGridLayout* grid) {
    const int count = static_cast<int>(entries.size());
    const int perColumn = count > kOneColumnEntries ? (count + 1) / 2 : std::max(count, 1);
    for (int i = 0; i < count; ++i) {
        const int column = 2 * (i / perColumn);
        grid->addWidget(entries[At(i)].label, i % perColumn, column);
        grid->addWidget(entries[At(i)].field, i % perColumn, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

}  // namespace

Frm_Opt::Frm_Opt(MelodyPlayer play, QWidget* parent)
    : EditorPage(parent), SSTab1(new QTabWidget(this)), session_(CurrentCodeplug, std::move(play)) {
    setObjectName("Frm_Opt");
    setProperty(kTagProperty, kCaptionText);
    SSTab1->setObjectName("SSTab1");
    Fields()->addWidget(SSTab1, 0, 0, 1, 2);
    // The caption, the font and the buttons first: the controls made afterwards take the font as they
    // are made (a font set on a finished page reaches hundreds of them one by one), and each takes its
    // text from its key as it is made.
    LoadLanguage();
    BuildControls();
    ApplyAccessoryLayout();
    WidenForTabs(SSTab1);
    ShowOptData();
    SSTab1->setCurrentIndex(kFirstTab);

    // Only now: the load enables no tab's controls.
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this] { EnableCurrentTab(); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { EnableCurrentTab(); });
    SSTab1->tabBar()->installEventFilter(this);
}

void Frm_Opt::BuildControls() {
    for (int tab = 0; tab < kOptionTabCount; ++tab) {
        auto* page = new QWidget;
        page->setObjectName(Name("Frame3", tab));
        SSTab1->addTab(page, UiText(OptionTabCaptionKey(tab)));
        SSTab1->tabBar()->setTabData(tab, OptionTabCaptionKey(tab));
        Frame3[At(tab)] = page;
    }
    for (const OptionRow& row : OptionRows()) {
        QWidget* parent = row.tab >= 0 ? Frame3[At(row.tab)] : static_cast<QWidget*>(this);
        Label1[At(row.row)] = TaggedLabel(Name("Label1", row.row), OptionRowLabelKey(row.row), parent);
        auto* combo = new QComboBox(parent);
        combo->setObjectName(Name("Combo1", row.row));
        Combo1[At(row.row)] = combo;
        connect(combo, &QComboBox::activated, this, [this, r = row.row](int position) { RowChosen(r, position); });
    }
    for (int box = 0; box < kReportIdBoxCount; ++box) {
        Text1[At(box)] = Box(Name("Text1", box), Frame3[At(kReportIdTabs[At(box)])]);
        SetNumberRule(
            Text1[At(box)], static_cast<int>(kReportIdBoxLength),
            [this, box](std::string_view text) -> const std::string& { return session_.EditReportId(box, text); },
            [this, box]() -> const std::string& {
                session_.LeaveReportId(box);
                return session_.rows.reportIds[At(box)].text;
            });
    }
    Text2 = Box("Text2", Frame3[kPasswordTab]);
    SetBoxRule(
        Text2,
        {.keys = kPlainKeys, .maxLength = static_cast<int>(kPasswordBoxLength), .changed = [this](const QString& text) {
             const QString kept = FromUtf8(session_.EditPassword(text.toStdString()));
             if (kept != text) Text2->setText(kept);
         }});
    txtText3 = Box("txtText3", Frame3[kPinTab]);
    SetBoxRule(txtText3, {.keys = kPlainKeys,
                          .maxLength = static_cast<int>(kPinBoxLength),
                          .changed =
                              [this](const QString& text) {
                                  const QString kept = FromUtf8(session_.EditPin(text.toStdString()));
                                  if (kept != text) txtText3->setText(kept);
                              },
                          .leave = [this] { PinLeft(); },
                          .selectOnEnter = false});

    std::vector<QWidget*> chain{SSTab1};
    BuildTabPages(chain);
    SetTabChain(chain);
}

void Frm_Opt::BuildTabPages(std::vector<QWidget*>& chain) {
    std::array<std::vector<const OptionRow*>, kOptionTabCount> rowsOfTab;
    for (const OptionRow& row : OptionRows()) {
        if (row.visibility == OptionVisibility::Never) {
            // Loaded, shown and stored like the others; never seen.
            Label1[At(row.row)]->hide();
            Combo1[At(row.row)]->hide();
            continue;
        }
        rowsOfTab[At(row.tab)].push_back(&row);
    }
    for (int tab = 0; tab < kOptionTabCount; ++tab) {
        auto& rows = rowsOfTab[At(tab)];
        std::stable_sort(rows.begin(), rows.end(),
                         [](const OptionRow* a, const OptionRow* b) { return a->order < b->order; });
        std::vector<Entry> entries;
        for (const OptionRow* row : rows) {
            entries.push_back({Label1[At(row->row)], Combo1[At(row->row)]});
            for (int box = 0; box < kReportIdBoxCount; ++box) {
                if (kReportTypeRows[At(box)] != row->row) continue;
                entries.push_back(
                    {TaggedLabel(Name("Label2", box), kReportIdText + box, Frame3[At(tab)]), Text1[At(box)]});
            }
        }
        if (tab == kPasswordTab) entries.push_back({TaggedLabel("Label3", kPasswordText, Frame3[At(tab)]), Text2});
        if (tab == kPinTab) entries.push_back({TaggedLabel("lblLabel4", kPinText, Frame3[At(tab)]), txtText3});
        for (const Entry& entry : entries) chain.push_back(entry.field);

        auto* grid = new QGridLayout;
        LayOut(entries, grid);
        auto* layout = new QVBoxLayout(Frame3[At(tab)]);
        layout->addLayout(grid);
        if (tab == kMelodyTab) {
            auto* melodies = new QHBoxLayout;
            for (int melody = 0; melody < kMelodyCount; ++melody) melodies->addWidget(BuildMelodyFrame(melody, chain));
            layout->addLayout(melodies);
        }
        layout->addStretch();
    }
}

QGroupBox* Frm_Opt::BuildMelodyFrame(int melody, std::vector<QWidget*>& chain) {
    auto* frame = new QGroupBox(Frame3[kMelodyTab]);
    frame->setObjectName(Name("Frame1", melody));
    frame->setProperty(kTagProperty, 39300 + melody);
    frame->setTitle(UiText(39300 + melody));
    Frame1[At(melody)] = frame;
    auto* grid = new QGridLayout(frame);
    for (int column = 0; column < 2; ++column) {
        auto* header = TaggedLabel(Name("Label6", 2 * melody + column), 39310 + column, frame);
        header->setAlignment(Qt::AlignCenter);
        grid->addWidget(header, 0, column + 1);
    }
    for (int n = 0; n < kMelodyNotes; ++n) {
        const int note = kMelodyNotes * melody + n;
        grid->addWidget(TaggedLabel(Name("Label7", note), 39312 + n, frame), n + 1, 0);
        Text5[At(note)] = Box(Name("Text5", note), frame);
        Text6[At(note)] = Box(Name("Text6", note), frame);
        grid->addWidget(Text5[At(note)], n + 1, 1);
        grid->addWidget(Text6[At(note)], n + 1, 2);
        SetNumberRule(
            Text5[At(note)], static_cast<int>(kFrequencyBoxLength),
            [this, note](std::string_view text) -> const std::string& { return session_.EditFrequency(note, text); },
            [this, note]() -> const std::string& {
                session_.LeaveFrequency(note);
                return session_.frequencies[At(note)];
            });
        SetNumberRule(
            Text6[At(note)], static_cast<int>(kDurationBoxLength),
            [this, note](std::string_view text) -> const std::string& { return session_.EditDuration(note, text); },
            [this, note]() -> const std::string& {
                session_.LeaveDuration(note);
                return session_.durations[At(note)];
            });
        chain.push_back(Text5[At(note)]);
        chain.push_back(Text6[At(note)]);
    }
    auto* play = new QPushButton(UiText(kPlayText), frame);
    play->setObjectName(Name("Command_Play", melody));
    play->setProperty(kTagProperty, kPlayText);
    play->setAutoDefault(false);
    grid->addWidget(play, kMelodyNotes + 1, 1, 1, 2);
    connect(play, &QPushButton::clicked, this, [this, melody] { Play(melody); });
    chain.push_back(play);
    return frame;
}

void Frm_Opt::SetNumberRule(QLineEdit* box, int maxLength, std::function<const std::string&(std::string_view)> edit,
                            std::function<const std::string&()> leave) {
    SetBoxRule(box, {.keys = kDigitKeys,
                     .maxLength = maxLength,
                     .changed =
                         [box, edit = std::move(edit)](const QString& text) {
                             // A paste or drop that brought other characters keeps only its digits.
                             const QString kept = FromUtf8(edit(text.toStdString()));
                             if (kept != text) box->setText(kept);
                         },
                     .leave = [box, leave = std::move(leave)] { box->setText(FromUtf8(leave())); }});
}

void Frm_Opt::ApplyAccessoryLayout() {
    for (const int tab : {0, kPinTab}) SSTab1->setTabEnabled(tab, IsOptionTabOn(tab, OptionBlock));
    for (const OptionRow& row : OptionRows()) {
        if (row.visibility != OptionVisibility::WithOptionByte) continue;
        const bool shown = IsOptionRowShown(row.row, OptionBlock);
        Label1[At(row.row)]->setVisible(shown);
        Combo1[At(row.row)]->setVisible(shown);
    }
}

void Frm_Opt::ShowOptData() {
    session_.Load();
    txtText3->setText(FromUtf8(session_.pin));
    for (int row = 0; row < kOptionRowCount; ++row) {
        QComboBox* combo = Combo1[At(row)];
        const QSignalBlocker blocker(combo);
        QStringList texts;
        for (const ComboItem& item : session_.rows.items[At(row)]) texts << FromUtf8(item.text);
        combo->addItems(texts);
    }
    ShowRowChoices();
    for (int box = 0; box < kReportIdBoxCount; ++box) ShowReportIdBox(box);
    ShowNotes();
    Text2->setText(FromUtf8(session_.password));
}

void Frm_Opt::ShowRowChoices() {
    for (int row = 0; row < kOptionRowCount; ++row) {
        const QSignalBlocker blocker(Combo1[At(row)]);
        Combo1[At(row)]->setCurrentIndex(session_.rows.selected[At(row)]);
    }
}

void Frm_Opt::ShowReportIdBox(int box) {
    const ReportIdBox& state = session_.rows.reportIds[At(box)];
    Text1[At(box)]->setText(FromUtf8(state.text));
    Text1[At(box)]->setEnabled(!state.locked);
}

void Frm_Opt::ShowNotes() {
    for (int note = 0; note < kNoteBoxCount; ++note) {
        Text5[At(note)]->setText(FromUtf8(session_.frequencies[At(note)]));
        Text6[At(note)]->setText(FromUtf8(session_.durations[At(note)]));
    }
}

void Frm_Opt::RowChosen(int row, int position) {
    if (!session_.StoreRow(row, position)) return;
    // A choice may set another row back, and a report type fills or frees its report-ID box.
    ShowRowChoices();
    const OptionRow* chosen = FindOptionRow(row);
    if (chosen->effect == OptionEffect::ReportIdBox) ShowReportIdBox(chosen->effectTarget);
}

void Frm_Opt::EnableCurrentTab() {
    const int current = SSTab1->currentIndex();
    for (const OptionRow& row : OptionRows()) {
        QComboBox* combo = Combo1[At(row.row)];
        if (!combo->isHidden()) combo->setEnabled(row.tab == current);
    }
    // This frees a report-ID box of the current tab that its report type had locked.
    for (int box = 0; box < kReportIdBoxCount; ++box) Text1[At(box)]->setEnabled(kReportIdTabs[At(box)] == current);
    Text2->setEnabled(current == kPasswordTab);
    for (QGroupBox* frame : Frame1) {
        if (!frame->isHidden()) frame->setEnabled(current == kMelodyTab);
    }
}

void Frm_Opt::PinLeft() {
    // Cancel never checks the PIN: the page may always be abandoned.
    if (QApplication::focusWidget() == CommandCancel) return;
    if (session_.PinLengthAllowed()) {
        session_.LeavePin();
        return;
    }
    // After the focus change has finished: the PIN box may just be going out of sight with its tab.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !txtText3->hasFocus() && QApplication::focusWidget() != CommandCancel &&
            !session_.PinLengthAllowed()) {
            RefusePin();
        }
    });
}

void Frm_Opt::RefusePin() {
    session_.LeavePin();
    SSTab1->setCurrentIndex(kPinTab);
    txtText3->setFocus(Qt::OtherFocusReason);
}

void Frm_Opt::Play(int melody) {
    session_.Play(melody);
    ShowNotes();
}

void Frm_Opt::CommandOK_Click() {
    // An edited PIN is checked even when its box has lost the focus to a control that checks nothing.
    if (txtText3->hasFocus() || session_.PinPending()) {
        if (!session_.PinLengthAllowed()) {
            RefusePin();
            return;
        }
        session_.LeavePin();
    }
    EditorPage::CommandOK_Click();
}

bool Frm_Opt::Apply() {
    session_.Commit();
    return true;
}

bool Frm_Opt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SSTab1->tabBar() && event->type() == QEvent::FocusIn) EnableCurrentTab();
    return EditorPage::eventFilter(watched, event);
}
