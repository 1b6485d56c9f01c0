#include "editors/digital_lists/ui/frm_x_sms.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

#include "core/codeplug.h"
#include "core/list_cursors.h"
#include "core/ui/control_helpers.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"

namespace {

// The record keeps CR LF line breaks; the box shows "\n".
QString ShownText(const std::string& stored) {
    QString text = FromUtf8(stored);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string StoredText(QString shown) {
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return shown.toStdString();
}

}  // namespace

Frm_X_SMS::Frm_X_SMS(SmsListNo list, QWidget* parent)
    : RecordEditorDialog(MessageEditor::kCaptionText + static_cast<int32_t>(list), parent),
      Text1_0(new QLineEdit(this)),
      Text1_1(new QPlainTextEdit(this)),
      Combo1_0(new QComboBox(this)),
      Combo1_1(new QComboBox(this)),
      CommandClose(new QPushButton(this)),
      model_(CurrentCodeplug, list) {
    setObjectName("Frm_X_SMS");
    AddField("Label1_0", MessageEditor::kNumberText, Text1_0, "Text1_0");
    AddField("Label1_1", MessageEditor::kNumberText + 1, Text1_1, "Text1_1");
    QLabel* Label2_0 = AddField("Label2_0", MessageEditor::kReadStatusText, Combo1_0, "Combo1_0");
    AddField("Label2_1", MessageEditor::kReadStatusText + 1, Combo1_1, "Combo1_1");
    CommandClose->setObjectName("CommandClose");
    CommandClose->setAutoDefault(false);
    ButtonRow()->addWidget(CommandClose);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);

    Text1_1->setTabChangesFocus(true);
    Text1_1->setMinimumSize(Text1_1->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 30,
                            Text1_1->fontMetrics().lineSpacing() * 6);
    Text1_1->installEventFilter(this);
    HookTextMenu(Text1_1);
    connect(Text1_1, &QPlainTextEdit::textChanged, this, [this] { MessageEdited(); });

    if (const int32_t items = model_.ReadStatusItems(); items != 0) {
        Combo1_0->addItems({UiText(items), UiText(items + 1)});
    } else {
        Combo1_0->addItems({QStringLiteral("0"), QStringLiteral("1")});
        Label2_0->hide();
        Combo1_0->hide();
    }
    for (int i = 0; i < 3; ++i) Combo1_1->addItem(UiText(MessageEditor::kSendTypeItems + i));
    connect(Combo1_0, &QComboBox::activated, this, [this](int index) { model_.readStatus = index; });
    connect(Combo1_1, &QComboBox::activated, this, [this](int index) { model_.sendType = index; });

    SetBoxRule(Text1_0, {.keys = kDigitKeys,
                         .maxLength = MessageEditor::kNumberLength,
                         .maxBytes = MessageEditor::kNumberLength,
                         .changed = [this](const QString& text) { model_.numberText = text.toStdString(); },
                         .leave =
                             [this] {
                                 model_.LeaveNumberBox();
                                 Text1_0->setText(FromUtf8(model_.numberText));
                             }});

    const bool editor = model_.IsEditor();
    CommandOK->setVisible(editor);
    CommandCancel->setVisible(editor);
    CommandClose->setVisible(!editor);
    Text1_0->setReadOnly(!editor);
    Text1_1->setReadOnly(!editor);
    Combo1_0->setEnabled(editor);
    Combo1_1->setEnabled(editor);
    SetTabChain({Text1_0, Text1_1, Combo1_0, Combo1_1}, {CommandClose});
    Open(model_, Text1_1);
    SetCloseCaption(this);
}

void Frm_X_SMS::ShowMessageText() {
    showing_ = true;
    Text1_1->setPlainText(ShownText(model_.messageText));
    showing_ = false;
}

void Frm_X_SMS::ShowRecord() {
    Text1_0->setText(FromUtf8(model_.numberText));
    ShowMessageText();
    const QSignalBlocker blockRead(Combo1_0);
    const QSignalBlocker blockSend(Combo1_1);
    Combo1_0->setCurrentIndex(model_.readStatus);
    Combo1_1->setCurrentIndex(model_.sendType);
}

void Frm_X_SMS::MessageEdited() {
    if (showing_) return;
    model_.messageText = StoredText(Text1_1->toPlainText());
    if (const auto cut = ApplyByteRule(model_.messageText, MessageEditor::kMessageBytes)) {
        model_.messageText = *cut;
        ShowMessageText();
        Text1_1->moveCursor(QTextCursor::End);
    }
}

bool Frm_X_SMS::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1_1 && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Text1_1->selectAll();
    }
    return RecordEditorDialog::eventFilter(watched, event);
}

void ShowMessageEditor(SmsListNo list, QWidget* owner) {
    const int32_t row = CurListRow[static_cast<std::size_t>(list)];
    if (row < 1 || row > static_cast<int32_t>(kSmsCapacity)) return;
    Frm_X_SMS dialog(list, owner);
    dialog.exec();
}
