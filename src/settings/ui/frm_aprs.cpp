#include "settings/ui/frm_aprs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/codeplug.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/form_language.h"

namespace {

QString Indexed(const char* name, int n) { return QString("%1_%2").arg(name).arg(n); }

QLabel* TaggedLabel(QWidget* parent, const QString& name, int32_t key) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty(kTagProperty, key);
    return label;
}

}  // namespace

Frm_APRS::Frm_APRS(QWidget* parent) : EditorPage(parent), SSTab1(new QTabWidget(this)), model_(CurrentCodeplug) {
    setObjectName("Frm_APRS");
    setProperty(kTagProperty, kAprsCaptionText);
    drawing_ = true;
    for (int n = 0; n < kAprsComboCount; ++n) Combo1[static_cast<std::size_t>(n)] = MakeCombo(n);
    for (int n = 0; n < kAprsBoxCount; ++n) Text1[static_cast<std::size_t>(n)] = MakeBox(n);
    // The work mode exists but is never shown.
    Combo1[kAprsWorkMode]->hide();
    Label1[kAprsWorkMode] = TaggedLabel(this, "Label1_0", kAprsFirstComboLabelText);
    Label1[kAprsWorkMode]->hide();

    auto* top = new QGridLayout;
    int row = 0;
    for (const int n : {kAprsPower, kAprsInterval, kAprsTimedSend, kAprsBeacon}) PutCombo(top, row++, 0, n);
    SSTab1->setObjectName("SSTab1");
    SSTab1->addTab(MakePositionTab(kAprsMinutesTab), "ddd.mm.mm");
    SSTab1->addTab(MakePositionTab(kAprsDecimalTab), "ddd.ddddd");
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (drawing_) return;
        model_.SwitchTab(tab);
        Draw();
    });
    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(SSTab1);
    left->addStretch();

    auto* body = new QGridLayout;
    body->addLayout(left, 0, 0);
    body->addWidget(MakeDigitalFrame(), 0, 1);
    body->addWidget(MakeAnalogueFrame(), 1, 0, 1, 2);
    Fields()->addLayout(body, 0, 0, 1, 2);

    SetRules();
    LoadLanguage();
    drawing_ = false;
    Draw();
    Combo1[kAprsPower]->setFocus(Qt::OtherFocusReason);
}

QComboBox* Frm_APRS::MakeCombo(int n) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(Indexed("Combo1", n));
    for (const std::string& text : AprsComboTexts(n)) combo->addItem(FromUtf8(text));
    AddStoredValueItems(combo, model_.ComboItems(n));
    combo->setMaxVisibleItems(16);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, n](int index) {
        if (drawing_) return;
        model_.SelectCombo(n, index);
        Draw();
    });
    return combo;
}

QLineEdit* Frm_APRS::MakeBox(int n) {
    auto* box = new QLineEdit(this);
    box->setObjectName(Indexed("Text1", n));
    return box;
}

void Frm_APRS::PutCombo(QGridLayout* grid, int row, int column, int n) {
    const auto i = static_cast<std::size_t>(n);
    Label1[i] = TaggedLabel(this, Indexed("Label1", n), kAprsFirstComboLabelText + n);
    Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Label1[i], row, column);
    grid->addWidget(Combo1[i], row, column + 1);
}

void Frm_APRS::PutBox(QGridLayout* grid, int row, int column, int n) {
    const auto i = static_cast<std::size_t>(n);
    Label2[i] = TaggedLabel(this, Indexed("Label2", n), kAprsFirstBoxLabelText + n);
    Label2[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Label2[i], row, column);
    grid->addWidget(Text1[i], row, column + 1);
}

QWidget* Frm_APRS::MakePositionTab(int tab) {
    auto* frame = new QWidget;
    frame->setObjectName(Indexed("Frame1", tab));
    auto* grid = new QGridLayout(frame);
    if (tab == kAprsMinutesTab) {
        PutCombo(grid, 0, 0, kAprsLatDegrees);
        PutBox(grid, 1, 0, kAprsLatMinutesBox);
        PutCombo(grid, 2, 0, kAprsLatKind);
        PutCombo(grid, 3, 0, kAprsLonDegrees);
        PutBox(grid, 4, 0, kAprsLonMinutesBox);
        PutCombo(grid, 5, 0, kAprsLonKind);
    } else {
        PutBox(grid, 0, 0, kAprsLatDecimalBox);
        PutCombo(grid, 1, 0, kAprsLatKindTwin);
        PutBox(grid, 2, 0, kAprsLonDecimalBox);
        PutCombo(grid, 3, 0, kAprsLonKindTwin);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    return frame;
}

QGroupBox* Frm_APRS::MakeDigitalFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame4");
    frame->setProperty(kTagProperty, kAprsDigitalFrameText);
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(TaggedLabel(frame, Indexed("Label3", i), kAprsFirstHeadingText + i), 0, i);
    }
    std::vector<ComboItem> items = model_.ChannelItems();
    for (int i = 0; i < kAprsReportRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        auto* number = new QLabel(QString::number(i + 1), frame);
        number->setObjectName(Indexed("Label4", i));
        Combo2[r] = new QComboBox(frame);
        Combo2[r]->setObjectName(Indexed("Combo2", i));
        if (i == 0) {
            for (const ComboItem& item : items) Combo2[r]->addItem(FromUtf8(item.text), item.data);
        } else {
            CopyComboList(Combo2[0], Combo2[r]);
        }
        AddStoredValueItems(Combo2[r], model_.ChannelItems(i), static_cast<int>(items.size()));
        Combo3[r] = new QComboBox(frame);
        Combo3[r]->setObjectName(Indexed("Combo3", i));
        for (const std::string& text : AprsSlotTexts()) Combo3[r]->addItem(FromUtf8(text));
        AddStoredValueItems(Combo3[r], model_.SlotItems(i));
        grid->addWidget(number, i + 1, 0);
        grid->addWidget(Combo2[r], i + 1, 1);
        grid->addWidget(Combo3[r], i + 1, 2);
        connect(Combo2[r], &QComboBox::currentIndexChanged, this, [this, i](int index) {
            if (drawing_) return;
            model_.SelectChannel(i, index);
            Draw();
        });
        connect(Combo3[r], &QComboBox::currentIndexChanged, this, [this, i](int index) {
            if (drawing_) return;
            model_.SelectSlot(i, index);
            Draw();
        });
    }
    auto* bottom = new QGridLayout;
    PutBox(bottom, 0, 0, kAprsUploadIdBox);
    PutCombo(bottom, 1, 0, kAprsCallType);
    grid->addLayout(bottom, kAprsReportRows + 1, 0, 1, 3);
    grid->setRowStretch(kAprsReportRows + 2, 1);
    return frame;
}

QGroupBox* Frm_APRS::MakeAnalogueFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame3");
    frame->setProperty(kTagProperty, kAprsAnalogueFrameText);
    auto* grid = new QGridLayout(frame);
    PutCombo(grid, 0, 0, kAprsSideTone);
    PutBox(grid, 1, 0, kAprsDestBox);
    PutCombo(grid, 2, 0, kAprsDestSsid);
    PutBox(grid, 3, 0, kAprsOwnBox);
    PutCombo(grid, 4, 0, kAprsOwnSsid);
    PutBox(grid, 5, 0, kAprsTableBox);
    PutBox(grid, 6, 0, kAprsSymbolBox);
    PutBox(grid, 7, 0, kAprsPathBox);
    int row = 0;
    for (const int n : {kAprsTxDelay, kAprsToneType, kAprsCtcss, kAprsDcs, kAprsPreCarrier}) {
        if (row == 0) PutBox(grid, row++, 2, kAprsFreqBox);
        PutCombo(grid, row++, 2, n);
    }
    // The comment, the widest box, across the frame.
    PutBox(grid, 8, 0, kAprsCommentBox);
    grid->removeWidget(Text1[kAprsCommentBox]);
    grid->addWidget(Text1[kAprsCommentBox], 8, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return frame;
}

void Frm_APRS::SetRules() {
    for (int n = 0; n < kAprsBoxCount; ++n) {
        QLineEdit* box = Text1[static_cast<std::size_t>(n)];
        // The clipboard keys pass: the model keeps only what the box takes from a paste.
        const KeyRule keys{true, AprsBoxCharacters(n), false, true};
        SetBoxRule(box, {.keys = keys,
                         .maxLength = kAprsBoxMaxLength[static_cast<std::size_t>(n)],
                         .changed =
                             [this, box, n](const QString& text) {
                                 const QString kept = FromUtf8(model_.EditBox(n, text.toStdString()));
                                 if (kept != text) box->setText(kept);
                             },
                         .leave =
                             [this, n] {
                                 model_.LeaveBox(n);
                                 Draw();
                             }});
    }
    SetTabChain({Combo1[kAprsPower],
                 Combo1[kAprsInterval],
                 Combo1[kAprsTimedSend],
                 Combo1[kAprsBeacon],
                 SSTab1,
                 Combo1[kAprsLatDegrees],
                 Text1[kAprsLatMinutesBox],
                 Combo1[kAprsLatKind],
                 Combo1[kAprsLonDegrees],
                 Text1[kAprsLonMinutesBox],
                 Combo1[kAprsLonKind],
                 Text1[kAprsLatDecimalBox],
                 Combo1[kAprsLatKindTwin],
                 Text1[kAprsLonDecimalBox],
                 Combo1[kAprsLonKindTwin],
                 Combo2[0],
                 Combo3[0],
                 Combo2[1],
                 Combo3[1],
                 Combo2[2],
                 Combo3[2],
                 Combo2[3],
                 Combo3[3],
                 Combo2[4],
                 Combo3[4],
                 Combo2[5],
                 Combo3[5],
                 Combo2[6],
                 Combo3[6],
                 Combo2[7],
                 Combo3[7],
                 Text1[kAprsUploadIdBox],
                 Combo1[kAprsCallType],
                 Combo1[kAprsSideTone],
                 Text1[kAprsDestBox],
                 Combo1[kAprsDestSsid],
                 Text1[kAprsOwnBox],
                 Combo1[kAprsOwnSsid],
                 Text1[kAprsTableBox],
                 Text1[kAprsSymbolBox],
                 Text1[kAprsPathBox],
                 Text1[kAprsCommentBox],
                 Text1[kAprsFreqBox],
                 Combo1[kAprsTxDelay],
                 Combo1[kAprsToneType],
                 Combo1[kAprsCtcss],
                 Combo1[kAprsDcs],
                 Combo1[kAprsPreCarrier]});
}

void Frm_APRS::Draw() {
    drawing_ = true;
    const AprsPageState& state = model_.State();
    const auto select = [](QComboBox* combo, int index) {
        if (combo->currentIndex() != index) combo->setCurrentIndex(index);
    };
    for (std::size_t n = 0; n < Combo1.size(); ++n) select(Combo1[n], state.combo[n]);
    for (std::size_t n = 0; n < Text1.size(); ++n) {
        const QString text = FromUtf8(state.box[n]);
        if (Text1[n]->text() != text) Text1[n]->setText(text);
    }
    for (std::size_t r = 0; r < kAprsReportRows; ++r) {
        select(Combo2[r], state.channel[r]);
        select(Combo3[r], state.slot[r]);
    }
    if (SSTab1->currentIndex() != state.tab) SSTab1->setCurrentIndex(state.tab);
    Combo1[kAprsBeacon]->setEnabled(state.beaconEnabled);
    SSTab1->setEnabled(state.positionEnabled);
    Text1[kAprsUploadIdBox]->setEnabled(state.uploadIdEnabled);
    drawing_ = false;
}

bool Frm_APRS::Apply() {
    model_.Ok();
    return true;
}
