#pragma once

// The Qt side of the record editor frame (editors/editor_frame.h): the dialog base every record
// editor stands on, and the page variant without Previous and Next for settings and signalling pages.
//
// What the base does, so that an editor only builds its controls and forwards to its model:
// - OK and Cancel (`CommandOK`, `CommandCancel`, captions by SetOKCancelCaption) at the right of the
//   button row, and for record editors `Command_Prev` ("&Previous") and `Command_Next` ("&Next") at
//   its left, enabled by the model's bounds. Return never presses a button; Escape cancels.
// - The box rules, through one event filter: the whole text selected when the user enters a box, the
//   box's enter rule, the key rule (editors/text_box_rules.h) with its typed-length limit, the byte
//   rule after every change by the user, the leave rule when the box loses the focus. Window
//   (re-)activation is not the user entering or leaving a box. Every ruled box has no context menu
//   (HookTextMenu) and takes no drops.
// - OK, Previous and Next first run the leave rule of the box that has the focus, then the model's
//   commit; a refusal focuses the box it names, a move reloads in place, OK closes. A commit timer
//   (`Timer_OK`) is optional: the buttons then only set the pending action and start it.
//
// An editor derived from RecordEditorDialog: builds its controls (AddField), sets their rules
// (SetBoxRule), the tab order (SetTabChain), and calls Open(model, first control) at the end of its
// constructor; ShowRecord() draws the model after every load, BoxWidget() names a refusal's box.

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include <QDialog>
#include <QString>

#include "editors/editor_frame.h"
#include "editors/text_box_rules.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// A model's text for a control.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct BoxRule {
    KeyRule keys{};     // no key rule by default: every key passes
    int maxLength = 0;  // characters the user may type, 0 none; a loaded text is never cut
    int maxBytes = 0;   // the byte rule's limit, 0 none
    // After every change by the user, with the text as the byte rule left it.
    std::function<void(const QString&)> changed{};
    // When the user enters the box (before its text is selected) and when it loses the focus.
    std::function<void()> enter{};
    std::function<void()> leave{};
    bool selectOnEnter = true;  // entering the box selects its whole text
};

class EditorPage : public QDialog {
    Q_OBJECT

  public:
    explicit EditorPage(QWidget* parent = nullptr);
    ~EditorPage() override;

    QPushButton* CommandOK;
    QPushButton* CommandCancel;

  protected:
    // A row of the field area: the label (text by language key, right-aligned before its field) and
    // the field, with their object names. Returns the label.
    QLabel* AddField(const char* labelName, int32_t labelKey, QWidget* field, const char* fieldName);
    QGridLayout* Fields() const { return fields_; }
    QHBoxLayout* ButtonRow() const { return buttons_; }

    void SetBoxRule(QLineEdit* box, BoxRule rule);
    // The leave rule of the box that has the focus, if any.
    void LeaveFocusedBox();
    // The tab order: the given controls, then the command buttons, then `after`.
    void SetTabChain(const std::vector<QWidget*>& controls, const std::vector<QWidget*>& after = {});
    virtual std::vector<QWidget*> CommandButtons() const;

    // Translates the labels and the buttons; an editor calls it once its controls exist.
    void LoadLanguage();

    // OK: the focused box's leave rule, then Apply(); the page closes when it returns true.
    virtual void CommandOK_Click();
    virtual bool Apply() { return true; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool FilterKey(QLineEdit* box, const BoxRule& rule, QKeyEvent* event);
    void BoxEdited(QLineEdit* box, const QString& text);

    QGridLayout* fields_;
    QHBoxLayout* buttons_;
    std::map<QLineEdit*, BoxRule> rules_;
    // The box the user entered last and has not left.
    QLineEdit* enteredBox_ = nullptr;
};

class RecordEditorDialog : public EditorPage {
    Q_OBJECT

  public:
    RecordEditorDialog(int32_t captionKey, QWidget* parent = nullptr);

    QPushButton* Command_Prev;
    QPushButton* Command_Next;

  protected:
    // The first load; the editor calls it at the end of its constructor. firstFocus gets the focus.
    void Open(RecordEditorModel& model, QWidget* firstFocus);
    // The model's record into the controls.
    virtual void ShowRecord() = 0;
    // The control of a refusal's box number; nullptr for none.
    virtual QWidget* BoxWidget(int box) const;
    // Commit through a one-shot timer (`Timer_OK`) of that interval instead of at once.
    void UseCommitTimer(int milliseconds);

    std::vector<QWidget*> CommandButtons() const override;
    void CommandOK_Click() override;
    // However the dialog ends (Cancel, Escape, the close box), a commit still pending is dropped.
    void done(int result) override;

  private:
    void StartCommit(PendingAction action);
    void RunCommit();
    void Reload();

    int32_t captionKey_;
    RecordEditorModel* model_ = nullptr;
    QTimer* Timer_OK = nullptr;
};

// Whether CurListRow of the kind is a record its editor can open on.
bool CanOpenRecordEditor(ListKind kind);

// Opens the editor modally on CurListRow of the kind; a row outside the list opens none.
template <class Dialog>
void ShowRecordEditor(ListKind kind, QWidget* owner) {
    if (!CanOpenRecordEditor(kind)) return;
    Dialog dialog(owner);
    dialog.exec();
}
