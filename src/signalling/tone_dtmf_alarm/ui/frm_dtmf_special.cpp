#include "signalling/tone_dtmf_alarm/ui/frm_dtmf_special.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/language.h"
#include "core/ui/missing_keys.h"
#include "signalling/tone_dtmf_alarm/dtmf_page.h"

namespace {

constexpr int32_t kCaptionText = 99282;
constexpr int32_t kKindText = 60064;
constexpr int32_t kCalleeText = 60076;

QLabel* OptionLabel(const char* name, int32_t key, QWidget* parent) {
    auto* label = new QLabel(QString::fromStdString(GetLanguageText(key, "OPTION")), parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

FrmDTMFSpecial::FrmDTMFSpecial(char separator, std::string ownId, QWidget* parent)
    : EditorPage(parent),
      Combo1_0(new QComboBox(this)),
      Text1(new QLineEdit(QStringLiteral("000"), this)),
      separator_(separator),
      ownId_(std::move(ownId)) {
    setObjectName("FrmDTMFSpecial");
    setWindowTitle(UiText(kCaptionText));
    Combo1_0->setObjectName("Combo1_0");
    Combo1_0->addItem(QStringLiteral("ANI"));
    Text1->setObjectName("Text1");
    Fields()->addWidget(OptionLabel("Label1", kKindText, this), 0, 0);
    Fields()->addWidget(Combo1_0, 0, 1);
    Fields()->addWidget(OptionLabel("Label2", kCalleeText, this), 1, 0);
    Fields()->addWidget(Text1, 1, 1);
    SetBoxRule(Text1, {.keys = kDigitKeys,
                       .maxLength = 3,
                       .changed = [this](const QString& text) {
                           // A paste keeps to the three digits of a callee, as typing does.
                           const QString digits = QString::fromStdString(FilterDigits(text.toStdString())).left(3);
                           if (digits != text) Text1->setText(digits);
                       },
                       .leave = [this] {
                           QString text = Text1->text();
                           while (text.size() < 3) text += '0';
                           Text1->setText(text);
                       }});
    SetTabChain({Combo1_0, Text1});
    LoadLanguage();
    Combo1_0->setFocus();
}

bool FrmDTMFSpecial::Apply() {
    composed_ = ComposeSpecialCall(FilterDigits(Text1->text().toStdString()), separator_, ownId_);
    return true;
}
