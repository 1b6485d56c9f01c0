#include "editors/ui/editor_frame_ui.h"

#include <optional>

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/list_cursors.h"
#include "core/ui/control_helpers.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"

namespace {

// The captions of Previous and Next.
constexpr int32_t kPreviousText = 99278;
constexpr int32_t kNextText = 99279;

// The character code a key press delivers to a box, as the key rules know them; nullopt for keys that
// type nothing (arrows, Delete, Home), which no rule touches.
std::optional<char32_t> KeyCode(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Cut)) return kCutKey;
    if (event->matches(QKeySequence::Paste)) return kPasteKey;
    if (event->matches(QKeySequence::Copy)) return kCopyKey;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return kEnterKey;
    const QList<uint> codes = event->text().toUcs4();
    if (codes.isEmpty()) return std::nullopt;
    return static_cast<char32_t>(codes.front());
}

// Focus that comes and goes with the window (a message box, another program) is not the user
// entering or leaving the box.
bool IsWindowFocusChange(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

QPushButton* CommandButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // No button is pressed by Return: a dialog would otherwise make the first one its default.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

EditorPage::EditorPage(QWidget* parent)
    : QDialog(parent),
      CommandOK(CommandButton("CommandOK", this)),
      CommandCancel(CommandButton("CommandCancel", this)),
      fields_(new QGridLayout),
      buttons_(new QHBoxLayout) {
    fields_->setColumnStretch(1, 1);
    buttons_->addStretch();
    buttons_->addWidget(CommandOK);
    buttons_->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields_);
    layout->addStretch();
    layout->addLayout(buttons_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

EditorPage::~EditorPage() {
    // The rules call into the editor's model, which is gone by now; the boxes still lose their focus
    // while they are destroyed.
    for (auto& [box, rule] : rules_) box->removeEventFilter(this);
    rules_.clear();
}

QLabel* EditorPage::AddField(const char* labelName, int32_t labelKey, QWidget* field, const char* fieldName) {
    auto* label = new QLabel(this);
    label->setObjectName(labelName);
    label->setProperty(kTagProperty, labelKey);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setObjectName(fieldName);
    const int row = fields_->rowCount();
    fields_->addWidget(label, row, 0);
    fields_->addWidget(field, row, 1);
    return label;
}

void EditorPage::SetBoxRule(QLineEdit* box, BoxRule rule) {
    rules_[box] = std::move(rule);
    box->installEventFilter(this);
    box->setAcceptDrops(false);
    HookTextMenu(box);
    // Characters above 127 must come as key presses to be held back, not through an input method.
    if (rules_[box].keys.filtered) box->setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) { BoxEdited(box, text); });
}

void EditorPage::BoxEdited(QLineEdit* box, const QString& text) {
    const auto found = rules_.find(box);
    if (found == rules_.end()) return;
    QString shown = text;
    if (const auto cut = ApplyByteRule(text.toStdString(), found->second.maxBytes)) {
        shown = FromUtf8(*cut);
        box->setText(shown);
    }
    if (found->second.changed) found->second.changed(shown);
}

void EditorPage::LeaveFocusedBox() {
    auto* box = qobject_cast<QLineEdit*>(focusWidget());
    const auto found = rules_.find(box);
    if (found != rules_.end() && found->second.leave) found->second.leave();
}

std::vector<QWidget*> EditorPage::CommandButtons() const { return {CommandOK, CommandCancel}; }

void EditorPage::SetTabChain(const std::vector<QWidget*>& controls, const std::vector<QWidget*>& after) {
    std::vector<QWidget*> chain = controls;
    for (QWidget* button : CommandButtons()) chain.push_back(button);
    chain.insert(chain.end(), after.begin(), after.end());
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void EditorPage::LoadLanguage() {
    LoadFormLanguage(this);
    SetOKCancelCaption(this);
}

void EditorPage::CommandOK_Click() {
    LeaveFocusedBox();
    if (Apply()) accept();
}

bool EditorPage::FilterKey(QLineEdit* box, const BoxRule& rule, QKeyEvent* event) {
    const auto code = KeyCode(event);
    if (!code) return false;
    const KeyVerdict verdict = ::FilterKey(rule.keys, *code);
    switch (verdict.action) {
        case KeyAction::Swallow:
            return true;
        case KeyAction::MoveOn:
            focusNextChild();
            return true;
        case KeyAction::Pass:
            break;
    }
    if (verdict.code < 32 || verdict.code == 127) return false;
    if (!FitsMaxLength(rule.maxLength, static_cast<int>(box->text().size()),
                       static_cast<int>(box->selectedText().size()))) {
        return true;
    }
    if (verdict.code != *code) {
        // The box types the character the rule turned it into.
        const QString text = QString::fromUcs4(&verdict.code, 1);
        QKeyEvent changed(QEvent::KeyPress, event->key(), event->modifiers(), text);
        QCoreApplication::sendEvent(box, &changed);
        return true;
    }
    return false;
}

bool EditorPage::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    const auto found = rules_.find(box);
    if (found == rules_.end()) return QDialog::eventFilter(watched, event);
    const BoxRule& rule = found->second;
    switch (event->type()) {
        case QEvent::KeyPress:
            return FilterKey(box, rule, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn: {
            // The box the user is in gets the focus again when its window comes back, or once more as
            // the dialog shows: that is no entry.
            if (box == enteredBox_) break;
            enteredBox_ = box;
            if (rule.enter) rule.enter();
            if (!rule.selectOnEnter) break;
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
                // After the box has placed its cursor for the click.
                QTimer::singleShot(0, box, [box] {
                    if (box->hasFocus()) box->selectAll();
                });
            } else {
                box->selectAll();
            }
            break;
        }
        case QEvent::FocusOut:
            // Focus lost to another window (a message box) leaves the user in the box.
            if (IsWindowFocusChange(static_cast<QFocusEvent*>(event)->reason())) break;
            if (enteredBox_ == box) enteredBox_ = nullptr;
            if (rule.leave) rule.leave();
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void EditorPage::keyPressEvent(QKeyEvent* event) {
    // Return reaches the dialog only from a control that has no use for it: it presses nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

RecordEditorDialog::RecordEditorDialog(int32_t captionKey, QWidget* parent)
    : EditorPage(parent),
      Command_Prev(CommandButton("Command_Prev", this)),
      Command_Next(CommandButton("Command_Next", this)),
      captionKey_(captionKey) {
    Command_Prev->setProperty(kTagProperty, kPreviousText);
    Command_Next->setProperty(kTagProperty, kNextText);
    ButtonRow()->insertWidget(0, Command_Prev);
    ButtonRow()->insertWidget(1, Command_Next);
    connect(Command_Prev, &QPushButton::clicked, this, [this] { StartCommit(PendingAction::Previous); });
    connect(Command_Next, &QPushButton::clicked, this, [this] { StartCommit(PendingAction::Next); });
}

std::vector<QWidget*> RecordEditorDialog::CommandButtons() const {
    return {Command_Prev, Command_Next, CommandOK, CommandCancel};
}

QWidget* RecordEditorDialog::BoxWidget(int) const { return nullptr; }

void RecordEditorDialog::Open(RecordEditorModel& model, QWidget* firstFocus) {
    model_ = &model;
    LoadLanguage();
    model_->Load();
    Reload();
    if (firstFocus != nullptr) firstFocus->setFocus(Qt::OtherFocusReason);
}

void RecordEditorDialog::Reload() {
    setWindowTitle(FromUtf8(model_->Caption(LookUpUiText(captionKey_))));
    const StepButtons steps = model_->Steps();
    Command_Prev->setEnabled(steps.previous);
    Command_Next->setEnabled(steps.next);
    ShowRecord();
}

void RecordEditorDialog::UseCommitTimer(int milliseconds) {
    if (Timer_OK == nullptr) {
        Timer_OK = new QTimer(this);
        Timer_OK->setObjectName("Timer_OK");
        Timer_OK->setSingleShot(true);
        connect(Timer_OK, &QTimer::timeout, this, [this] { RunCommit(); });
    }
    Timer_OK->setInterval(milliseconds);
}

void RecordEditorDialog::CommandOK_Click() { StartCommit(PendingAction::Ok); }

void RecordEditorDialog::done(int result) {
    if (Timer_OK != nullptr) Timer_OK->stop();
    EditorPage::done(result);
}

void RecordEditorDialog::StartCommit(PendingAction action) {
    if (model_ == nullptr) return;
    model_->SetPendingAction(action);
    if (Timer_OK == nullptr) {
        RunCommit();
    } else if (!Timer_OK->isActive()) {
        Timer_OK->start();  // a further click only changes the pending action
    }
}

void RecordEditorDialog::RunCommit() {
    LeaveFocusedBox();
    const CommitResult result = model_->Commit();
    switch (result.end) {
        case CommitEnd::Refused:
            ShowRecord();  // the leave rules the commit applied
            if (QWidget* box = BoxWidget(result.refusal.box)) box->setFocus(Qt::OtherFocusReason);
            return;
        case CommitEnd::Close:
            accept();
            return;
        case CommitEnd::Moved:
            Reload();
            return;
        case CommitEnd::Ignored:
            return;
    }
}

bool CanOpenRecordEditor(ListKind kind) { return IsEditorRow(kind, CurListRow[static_cast<std::size_t>(kind)]); }
