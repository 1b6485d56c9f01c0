#include "link/ui/frm_com_set.h"

#include <optional>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/program_state.h"
#include "core/ui/control_helpers.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "link/port_selection.h"

namespace {

constexpr int32_t kCaptionText = 1401;
constexpr int32_t kLabelText = 1402;
constexpr int kRefreshMilliseconds = 3000;

}  // namespace

FrmComSet::FrmComSet(QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(this)),
      Combo1(new QComboBox(this)),
      CommandOK(new QPushButton(this)),
      CommandCancel(new QPushButton(this)),
      ReShowComPortTimer(new QTimer(this)) {
    setObjectName("FrmComSet");
    ReShowComPortTimer->setObjectName("ReShowComPortTimer");
    Combo1->setMinimumContentsLength(16);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo1->setObjectName("Combo1");
    // A port no listing shows (a pseudo-terminal, a Bluetooth serial device) can be typed.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    LayOutLabelFieldDialog(this, Label1, Combo1, CommandOK, CommandCancel);

    setWindowTitle(UiText(kCaptionText));
    Label1->setText(UiText(kLabelText));
    SetOKCancelCaption(this);
    FillPorts(QString::fromStdString(CommPort));

    ReShowComPortTimer->setInterval(kRefreshMilliseconds);
    connect(ReShowComPortTimer, &QTimer::timeout, this, &FrmComSet::ReShowComPortTimer_Timer);
    connect(CommandOK, &QPushButton::clicked, this, &FrmComSet::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(Combo1, &QComboBox::activated, this, [this] { typed_ = false; });
    ReShowComPortTimer->start();
}

void FrmComSet::done(int result) {
    ReShowComPortTimer->stop();
    QDialog::done(result);
}

void FrmComSet::FillPorts(const QString& wanted) {
    const std::vector<std::string> ports = PortChoices(wanted.toStdString());
    Combo1->clear();
    for (const auto& port : ports) Combo1->addItem(QString::fromStdString(port));
    const auto index = PortSelectionIndex(ports, wanted.toStdString());
    Combo1->setCurrentIndex(index ? static_cast<int>(*index) : -1);
}

void FrmComSet::ReShowComPortTimer_Timer() {
    if (typed_) {
        // What the user is typing stays as it is; only the list below it is read again.
        const QString text = Combo1->currentText();
        const int cursor = Combo1->lineEdit()->cursorPosition();
        FillPorts(QString());
        Combo1->setEditText(text);
        Combo1->lineEdit()->setCursorPosition(cursor);
        return;
    }
    // The entry shown is the one chosen, so the refill keeps it while it is listed.
    FillPorts(Combo1->currentIndex() >= 0 ? Combo1->currentText() : QString());
}

void FrmComSet::CommandOK_Click() {
    if (typed_) {
        StorePortChoice(Combo1->currentText().toStdString());
    } else {
        StorePortChoice(Combo1->currentIndex() >= 0 ? std::optional<std::string>(Combo1->currentText().toStdString())
                                                    : std::nullopt);
    }
    accept();
}
