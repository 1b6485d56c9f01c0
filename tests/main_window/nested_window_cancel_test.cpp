// Windows opened from inside other windows (pickers, composers, sub-dialogs), each opened from its
// parent through the parent's own control and closed without OK (Cancel, the close box, Escape),
// then the parent cancelled: the codeplug, its file form and the changed flag stay as they were.
// Where the parent is an editor with its own Cancel, OK in the nested window followed by Cancel in
// the parent changes nothing either: the nested window's choice lands only in the parent's working copy.
//
// Left out: the import's conflict log (it shows what an import has just merged into the lists).

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/program_records.h"
#include "main_window/window_cancel_fixture.h"
#include "support/qt_wait.h"
#include "tools/recording_list_model.h"

namespace {

constexpr int kFiveToneNode = 21;
constexpr int kDtmfNode = 23;
constexpr int kAlarmNode = 25;
constexpr int kOneTouchNode = 26;

// What opens the nested window once the parent is where the user would be.
using Opener = std::function<void()>;

struct Nested {
    std::string name;
    std::function<bool(QWidget* owner)> openParent;
    // Takes the parent to where its control opens the nested window and returns that opening;
    // empty when the sample gives the control nothing to open.
    std::function<Opener(QDialog* parent)> reach;
    // Makes a choice in the nested window and confirms it; false when there was nothing to choose.
    // Empty where the nested window's OK stores into the codeplug itself, as it is meant to.
    std::function<bool(QDialog* nested)> accept;
};

template <class Widget>
Widget* Find(QWidget* window, const char* name) {
    auto* widget = window->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name << " in " << Describe(window);
    return widget;
}

// The named button's click, when the user can press it.
Opener Press(QDialog* window, const char* name) {
    auto* button = Find<QAbstractButton>(window, name);
    if (button == nullptr) return {};
    EXPECT_TRUE(button->isVisible() && button->isEnabled()) << name << " cannot be pressed";
    return [button] { button->click(); };
}

void DoubleClick(QAbstractItemView* view, const QModelIndex& index) {
    const QPoint centre = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

void ReplaceText(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

bool PressOK(QDialog* window) {
    const Opener ok = Press(window, "CommandOK");
    if (!ok) return false;
    ok();
    return true;
}

// The channel editor's contact button works on digital channels: an analogue one is made digital first.
Opener ChannelContactButton(QDialog* editor) {
    auto* contact = Find<QAbstractButton>(editor, "Command_Contact");
    if (contact != nullptr && !contact->isEnabled()) {
        if (auto* type = Find<QComboBox>(editor, "Combo1_0")) type->setCurrentIndex(1);
    }
    return Press(editor, "Command_Contact");
}

// The first key of the one-touch table made a contact key, and its target cell opened.
Opener OneTouchContactButton(QDialog* page) {
    auto* keys = Find<QTableWidget>(page, "MSFlexGrid1_2");
    auto* targetType = Find<QComboBox>(page, "Combo1_4");
    if (keys == nullptr || targetType == nullptr) return {};
    DoubleClick(keys, keys->model()->index(0, 3));
    EXPECT_TRUE(targetType->isVisible());
    targetType->setCurrentIndex(2);  // a contact
    DoubleClick(keys, keys->model()->index(0, 4));
    return Press(page, "Command_Contact");
}

// The first recording the list window shows, opened by a double-click.
Opener RecordingRow(QDialog* list) {
    auto* grid = Find<QTableView>(list, "MSFlexGrid1");
    if (grid == nullptr) return {};
    for (int row = 1; row <= grid->model()->rowCount(); ++row) {
        if (!IsRecordRowPresent(row)) continue;
        const QModelIndex cell = grid->model()->index(row - 1, 1);
        grid->scrollTo(cell);
        return [grid, cell] { DoubleClick(grid, cell); };
    }
    return {};
}

// Another contact than the marked one, chosen with Enter.
bool ChooseAnotherContact(QDialog* picker) {
    auto* grid = Find<QTableWidget>(picker, "MSFlexGrid1");
    if (grid == nullptr) return false;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (grid->item(row, column)->text().isEmpty()) continue;
            if (row == grid->currentRow() && column == grid->currentColumn()) continue;
            grid->setCurrentCell(row, column);
            QTest::keyClick(grid, Qt::Key_Return);
            return true;
        }
    }
    return false;
}

// One scan list moved out of the channel's, or else one moved in, then OK.
bool MoveOneScanList(QDialog* dialog) {
    for (const auto& [list, move] : {std::pair{"ListView1_1", "CommandOut"}, std::pair{"ListView1_0", "CommandIn"}}) {
        auto* view = Find<QTreeWidget>(dialog, list);
        if (view == nullptr || view->topLevelItemCount() == 0) continue;
        view->setCurrentItem(view->topLevelItem(0));
        if (const Opener press = Press(dialog, move)) press();
        break;
    }
    return PressOK(dialog);
}

bool NewUserTone(QDialog* dialog) {
    auto* box = Find<QLineEdit>(dialog, "Text1_0");
    if (box == nullptr) return false;
    ReplaceText(box, "1234.5");
    return PressOK(dialog);
}

// The editor of the kind's first record.
std::function<bool(QWidget*)> Editor(ListKind kind) {
    return [kind](QWidget* owner) {
        CurListKind = kind;
        CurListRow[static_cast<std::size_t>(kind)] = 1;
        return OpenGridEditor(kind, owner);
    };
}

std::function<bool(QWidget*)> Page(int node) {
    return [node](QWidget* owner) { return OpenTreePage(node, owner); };
}

std::function<bool(QWidget*)> Tool(ToolWindow window) {
    return [window](QWidget* owner) { return OpenToolWindow(window, owner); };
}

std::function<Opener(QDialog*)> Button(const char* name) {
    return [name](QDialog* parent) { return Press(parent, name); };
}

// The composer writes into the code box the user was in.
Opener DtmfComposerButton(QDialog* page) {
    if (auto* box = Find<QLineEdit>(page, "Text2_1")) QTest::mouseClick(box, Qt::LeftButton);
    return Press(page, "CommandSpecial");
}

std::vector<Nested> NestedWindows() {
    const auto scanLists = Button("Command_ScanEdit");

    return {
        {"channel editor, contact picker", Editor(ListKind::Channel), ChannelContactButton, ChooseAnotherContact},
        {"channel editor, scan-list membership", Editor(ListKind::Channel), scanLists, MoveOneScanList},
        {"default channel editor, contact picker", Tool(ToolWindow::DefaultChannelEditor), ChannelContactButton,
         ChooseAnotherContact},
        {"default channel editor, scan-list membership", Tool(ToolWindow::DefaultChannelEditor), scanLists,
         MoveOneScanList},
        {"one-touch page, contact picker", Page(kOneTouchNode), OneTouchContactButton, ChooseAnotherContact},
        {"DTMF page, special-call composer", Page(kDtmfNode), DtmfComposerButton, PressOK},
        // The alarm-tone editor's OK stores the tones into the codeplug at once, whatever the alarm page does after.
        {"alarm page, alarm-tone editor", Page(kAlarmNode), Button("Command_RB"), {}},
        {"5-Tone page, special call to the code list", Page(kFiveToneNode), Button("Command1"), PressOK},
        {"5-Tone page, special call as PTT-ID begin", Page(kFiveToneNode), Button("Command2"), PressOK},
        {"5-Tone page, special call as PTT-ID end", Page(kFiveToneNode), Button("Command3"), PressOK},
        {"5-Tone page, user-defined tones", Page(kFiveToneNode), Button("Command4"), NewUserTone},
        // The list window has no Cancel of its own: the viewer's OK stores the recording itself.
        {"recording list, recording viewer", Tool(ToolWindow::RecordingList), RecordingRow, {}},
    };
}

class NestedWindowCancel : public WindowCancelTest {
  protected:
    // Takes the current codeplug as saved, then works each nested window from its parent.
    void CheckNestedWindows() {
        // The recording list shows what a read from the radio left: here the sample's recordings.
        RadioRecordingList = CurrentCodeplug.RecordingList;
        RadioRecordingDataList = CurrentCodeplug.RecordingDataList;
        const RecordingSlots radioRecordings = RadioRecordingList;
        const RecordingDataSlots radioRecordingData = RadioRecordingDataList;
        TakeReference();
        Open();
        for (const Nested& nested : NestedWindows()) {
            SCOPED_TRACE(nested.name);
            const bool parentOpened = WithModal([&] { nested.openParent(window.get()); },
                                                [&](QDialog* parent) { WorkFromParent(nested, parent); });
            EXPECT_TRUE(parentOpened);
            ExpectUnchanged();
            EXPECT_TRUE(RadioRecordingList == radioRecordings && RadioRecordingDataList == radioRecordingData);
            if (HasFailure()) return;  // one window's fault, not a cascade
        }
    }

  private:
    void WorkFromParent(const Nested& nested, QDialog* parent) {
        for (const Way way : kEveryWay) {
            SCOPED_TRACE(std::string("closed by ") + WayName(way));
            const Opener open = nested.reach(parent);
            if (!open) break;  // nothing to open on this sample
            bool sawWindow = false;
            {
                ModalCloser closer(way);
                open();
                sawWindow = closer.sawWindow();
            }
            EXPECT_TRUE(sawWindow) << "no window opened";
            EXPECT_TRUE(parent->isVisible()) << "the parent closed with the nested window";
            ExpectUnchanged();
            if (HasFailure()) break;
        }
        if (nested.accept && !HasFailure()) {
            SCOPED_TRACE("OK in the nested window");
            if (const Opener open = nested.reach(parent)) {
                WithModal(open, [&](QDialog* dialog) {
                    if (!nested.accept(dialog)) {
                        EndWindow(dialog);  // nothing to choose on this sample
                        return;
                    }
                    EXPECT_FALSE(dialog->isVisible()) << "OK left it open";
                    EXPECT_EQ(dialog->result(), QDialog::Accepted);
                });
                EXPECT_TRUE(parent->isVisible());
                ExpectUnchanged();
            }
        }
        CloseBy(Way::CancelButton, parent);
        if (parent->isVisible()) {
            ADD_FAILURE() << "Cancel left " << Describe(parent) << " open";
            EndWindow(parent);
        }
    }
};

TEST_F(NestedWindowCancel, OnNewData) { CheckNestedWindows(); }

TEST_F(NestedWindowCancel, OnASmallCodeplug) {
    FillSmallCodeplug(CurrentCodeplug);
    CheckNestedWindows();
}

TEST_F(NestedWindowCancel, OnFullLists) {
    FillCodeplug(CurrentCodeplug);
    CheckNestedWindows();
}

TEST_F(NestedWindowCancel, OnArbitrarySettings) {
    ASSERT_NO_FATAL_FAILURE(FillArbitrarySettings());
    CheckNestedWindows();
}

// Parents whose OK saves on a timer tick a moment later: a window opened in that moment would run
// the save inside its own loop, stay open over the closed parent, and its choice would be dropped.
TEST_F(NestedWindowCancel, NoNestedWindowOpensWhileTheParentsOKIsPending) {
    FillSmallCodeplug(CurrentCodeplug);
    Open();
    const Nested pendingOK[] = {
        {"channel editor, contact picker", Editor(ListKind::Channel), ChannelContactButton, {}},
        {"channel editor, scan-list membership", Editor(ListKind::Channel), Button("Command_ScanEdit"), {}},
        {"DTMF page, special-call composer", Page(kDtmfNode), DtmfComposerButton, {}},
    };
    for (const Nested& nested : pendingOK) {
        SCOPED_TRACE(nested.name);
        const auto okThenOpen = [&](QDialog* parent) {
            const Opener open = nested.reach(parent);
            const Opener ok = Press(parent, "CommandOK");
            ASSERT_TRUE(open && ok);
            ok();
            bool sawWindow = false;
            {
                ModalCloser closer(Way::CancelButton);
                open();
                sawWindow = closer.sawWindow();
            }
            EXPECT_FALSE(sawWindow) << "a window opened over a parent about to close";
            WAIT_TRUE(!parent->isVisible());
        };
        EXPECT_TRUE(WithModal([&] { nested.openParent(window.get()); }, okThenOpen));
    }
}

}  // namespace
