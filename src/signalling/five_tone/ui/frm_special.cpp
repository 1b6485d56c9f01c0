#include "signalling/five_tone/ui/frm_special.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "core/language.h"
#include "core/ui_host.h"
#include "core/unicode.h"
#include "signalling/five_tone/five_tone_session.h"

namespace {

constexpr KeyRule kIdKeys{true, "0123456789Aa", true};
constexpr KeyRule kMessageKeys{true, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", true};

QString Option(int32_t key) { return FromUtf8(GetLanguageText(key, "OPTION")); }

QLabel* Caption(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

FrmSpecial::FrmSpecial(FiveToneSession& session, int currentRow, QWidget* parent)
    : EditorPage(parent),
      Frame2(new QGroupBox(Option(60073), this)),
      Frame4(new QGroupBox(this)),
      Label3(Caption(Frame2, "Label3", Option(60077))),
      Text2(new QLineEdit(Frame2)),
      Label5(Caption(Frame4, "Label5", Option(60313))),
      Combo3(new QComboBox(Frame4)),
      session_(session) {
    setObjectName("FrmSpecial");
    setWindowTitle(Option(60062));
    CommandOK->setText(Option(60024));
    CommandCancel->setText(Option(60025));
    // Pressed without taking the focus: pressing them is no leaving of an ID box.
    CommandOK->setFocusPolicy(Qt::TabFocus);
    CommandCancel->setFocusPolicy(Qt::TabFocus);
    Frame2->setObjectName("Frame2");
    Frame4->setObjectName("Frame4");
    Text2->setObjectName("Text2");
    Combo3->setObjectName("Combo3");

    const int target = SpecialCallTarget;
    const QString numberLabel = target == kSpecialToPttIdBegin ? Option(60302)
                                : target == kSpecialToPttIdEnd ? Option(60303)
                                                               : Option(60063);
    const std::array<QString, 2> labels = {numberLabel, Option(60064)};
    for (std::size_t i = 0; i < 2; ++i) {
        Combo1[i] = new QComboBox(this);
        Label1[i] = AddField(QString("Label1_%1").arg(i).toUtf8().constData(), 0, Combo1[i],
                             QString("Combo1_%1").arg(i).toUtf8().constData());
        Label1[i]->setText(labels[i]);
    }
    for (int number = 0; number < kCodeRows; ++number) Combo1[0]->addItem(QString::number(number));
    Combo1[0]->setCurrentIndex(PresetCodeNumber(currentRow));
    if (target != kSpecialToCodeList) Combo1[0]->hide();
    Combo1[1]->addItems({Option(60073), FromUtf8(kAniKind), FromUtf8(kPttIdKind)});

    const std::array<QGroupBox*, 2> frames = {Frame2, Frame4};
    for (std::size_t i = 0; i < 2; ++i) {
        Label2[i] = Caption(frames[i], QString("Label2_%1").arg(i), Option(60076));
        Text1[i] = new QLineEdit(QStringLiteral("12345"), frames[i]);
        Text1[i]->setObjectName(QString("Text1_%1").arg(i));
        QLineEdit* box = Text1[i];
        SetBoxRule(box, {.keys = kIdKeys, .maxLength = kSpecialIdTyped, .leave = [this, box] {
                             // The message waits until the focus has moved on; the focus is not held.
                             QTimer::singleShot(0, this, [this, box] {
                                 if (!isVisible() || box->text().size() >= kSpecialIdTyped) return;
                                 Ui().ShowMessage(GetLanguageText("900C", "MSG"), MsgButtons::Ok);
                             });
                         }});
    }
    SetBoxRule(Text2, {.keys = kMessageKeys, .maxLength = kSpecialMessageTyped});
    auto* dataRows = new QGridLayout(Frame2);
    dataRows->addWidget(Label2[0], 0, 0);
    dataRows->addWidget(Text1[0], 0, 1);
    dataRows->addWidget(Label3, 1, 0);
    dataRows->addWidget(Text2, 1, 1);
    auto* aniRows = new QGridLayout(Frame4);
    aniRows->addWidget(Label2[1], 0, 0);
    aniRows->addWidget(Text1[1], 0, 1);
    aniRows->addWidget(Label5, 1, 0);
    aniRows->addWidget(Combo3, 1, 1);
    const int row = Fields()->rowCount();
    Fields()->addWidget(Frame2, row, 0, 1, 2);
    Fields()->addWidget(Frame4, row + 1, 0, 1, 2);

    Combo3->addItem(Option(60318));
    for (const char letter : kSeparatorLetters) Combo3->addItem(QString(QChar(letter)));
    connect(Combo1[1], &QComboBox::activated, this, [this](int kind) { ChooseKind(kind); });
    SetTabChain({Combo1[0], Combo1[1], Text1[0], Text2, Text1[1], Combo3});
    ChooseKind(0);
}

void FrmSpecial::ResetSpecialFrames() {
    Frame2->hide();
    Frame4->hide();
    Combo3->setCurrentIndex(StoredSeparator(Tone5Edit.ANI_InterChar));
}

void FrmSpecial::ChooseKind(int kind) {
    {
        const QSignalBlocker blocker(Combo1[1]);
        Combo1[1]->setCurrentIndex(kind);
    }
    ResetSpecialFrames();
    if (kind == static_cast<int>(SpecialKind::Data)) Frame2->show();
    if (kind == static_cast<int>(SpecialKind::Ani)) {
        Frame4->setTitle(Combo1[1]->currentText());
        Frame4->show();
    }
}

void FrmSpecial::CommandOK_Click() {
    SpecialCall call;
    call.kind = static_cast<SpecialKind>(Combo1[1]->currentIndex());
    call.target = SpecialCallTarget;
    call.number = Combo1[0]->currentIndex();
    call.id = (call.kind == SpecialKind::Ani ? Text1[1] : Text1[0])->text().toStdString();
    call.message = Text2->text().toStdString();
    call.separator = Combo3->currentIndex();
    if (session_.ComposeSpecialCall(call)) accept();
}
