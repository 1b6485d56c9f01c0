#include "core/ui/control_helpers.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include "core/ui/ui_test_support.h"

namespace {

TEST(PlaceLabelBefore, PutsTheLabelsRightEdgeTheGapLeftOfTheField) {
    QWidget form;
    auto* label = new QLabel("Name", &form);
    auto* box = new QLineEdit(&form);
    auto* combo = new QComboBox(&form);
    label->setGeometry(0, 40, 80, 20);
    box->setGeometry(200, 10, 100, 20);
    combo->setGeometry(150, 60, 100, 20);
    PlaceLabelBefore(label, box, 5);
    EXPECT_EQ(label->geometry(), QRect(115, 40, 80, 20));
    PlaceLabelBeforeCombo(label, combo, 0);
    EXPECT_EQ(label->geometry(), QRect(70, 40, 80, 20));
}

// Runs the action and reports whether a context menu opened meanwhile; a menu that opens is closed at
// once, so a modal one cannot block the test.
bool OpensAMenu(const std::function<void()>& action) {
    bool opened = false;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->close();
        }
    });
    watcher.start();
    action();
    QApplication::processEvents();
    // A menu that opens without blocking is still open here.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        opened = true;
        popup->close();
        QApplication::processEvents();
    }
    return opened;
}

// Counts the mouse presses that reach a widget past the hook.
class PressCounter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            switch (static_cast<QMouseEvent*>(event)->button()) {
                case Qt::RightButton:
                    ++right;
                    break;
                case Qt::MiddleButton:
                    ++middle;
                    break;
                default:
                    ++left;
                    break;
            }
        }
        return QObject::eventFilter(watched, event);
    }
    int left = 0;
    int right = 0;
    int middle = 0;
};

class TextMenuHookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&form_);
        edit_ = new QLineEdit(&form_);
        memo_ = new QPlainTextEdit(&form_);
        layout->addWidget(edit_);
        layout->addWidget(memo_);
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }

    static void SendContextMenu(QWidget* widget) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
    }

    void RightClick(QWidget* widget) {
        QTest::mouseClick(form_.windowHandle(), Qt::RightButton, Qt::NoModifier, widget->mapTo(&form_, QPoint(5, 5)));
    }

    QWidget form_;
    QLineEdit* edit_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};

TEST_F(TextMenuHookTest, AHookedBoxOpensNoMenuAndStillTakesClicksAndTyping) {
    PressCounter counter;
    edit_->installEventFilter(&counter);
    HookTextMenu(edit_);
    EXPECT_FALSE(OpensAMenu([&] { RightClick(edit_); }));
    EXPECT_FALSE(OpensAMenu([&] { SendContextMenu(edit_); }));
    EXPECT_EQ(counter.right, 0);

    QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, Qt::NoModifier, edit_->mapTo(&form_, QPoint(5, 5)));
    EXPECT_EQ(counter.left, 1);
    QTest::keyClicks(edit_, "abc");
    EXPECT_EQ(edit_->text(), "abc");

    UnhookTextMenu(edit_);
    EXPECT_TRUE(OpensAMenu([&] { SendContextMenu(edit_); }));
    edit_->removeEventFilter(&counter);
}

// On X11 a middle click pastes the primary selection, past every key rule of the box.
TEST_F(TextMenuHookTest, AHookedBoxTakesNoMiddleClickPaste) {
    PressCounter counter;
    edit_->installEventFilter(&counter);
    HookTextMenu(edit_);
    QGuiApplication::clipboard()->setText("xyz", QClipboard::Selection);
    QTest::mouseClick(form_.windowHandle(), Qt::MiddleButton, Qt::NoModifier, edit_->mapTo(&form_, QPoint(5, 5)));
    // Offscreen there is no selection to paste: the press that never reaches the box is the check there.
    EXPECT_EQ(counter.middle, 0);
    EXPECT_EQ(edit_->text(), "");
    UnhookTextMenu(edit_);
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QTest::mouseClick(form_.windowHandle(), Qt::MiddleButton, Qt::NoModifier, edit_->mapTo(&form_, QPoint(5, 5)));
        EXPECT_EQ(edit_->text(), "xyz");
    }
    edit_->removeEventFilter(&counter);
}

TEST_F(TextMenuHookTest, AMultiLineBoxIsHookedInItsViewportToo) {
    HookTextMenu(memo_);
    EXPECT_FALSE(OpensAMenu([&] { RightClick(memo_->viewport()); }));
    EXPECT_FALSE(OpensAMenu([&] { SendContextMenu(memo_->viewport()); }));
    // Several boxes of different kinds can be hooked at a time.
    HookTextMenu(edit_);
    EXPECT_FALSE(OpensAMenu([&] { SendContextMenu(edit_); }));
    EXPECT_FALSE(OpensAMenu([&] { SendContextMenu(memo_->viewport()); }));
    UnhookTextMenu(memo_);
    EXPECT_TRUE(OpensAMenu([&] { SendContextMenu(memo_->viewport()); }));
    EXPECT_FALSE(OpensAMenu([&] { SendContextMenu(edit_); }));
    UnhookTextMenu(edit_);
}

}  // namespace
