// Every dialog at least as wide as its caption needs, message boxes included: they set their own size
// from their contents as they are shown and whenever their layout changes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "core/ui/title_width.h"
#include "ui_test_support.h"

namespace {

int Needed(const QWidget& window) {
    return std::min(TitleWidthNeeded(window.windowTitle()), window.screen()->availableGeometry().width());
}

TEST(TitleWidthTest, MessageBoxesAreAtLeastAsWideAsTheirTitlesAlsoWhenTheTitleChanges) {
    KeepDialogsAsWideAsTitles();
    struct Case {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {"VR70M", "Open Pictrue OK", QMessageBox::NoIcon},
        {"Save the codeplug file", "Save File OK", QMessageBox::Information},
        {"Export Complete!", "OK", QMessageBox::NoIcon},
        {"导出到手机应用数据库已完成", "完成", QMessageBox::Information},
        {"VR70M", QString("A long message that is wider than its title. ").repeated(6), QMessageBox::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QMessageBox box(c.icon, c.title, c.text, QMessageBox::Ok);
        box.show();
        QApplication::processEvents();
        const int shown = box.width();
        EXPECT_GE(shown, Needed(box));
        // A longer caption while shown widens the box; the text and buttons stay inside it.
        box.setWindowTitle(c.title + " - " + c.title + " - " + c.title);
        QApplication::processEvents();
        EXPECT_GE(box.width(), Needed(box));
        EXPECT_GE(box.width(), shown);
        for (const QWidget* child : box.findChildren<QWidget*>()) {
            if (child->isVisible() && child->parentWidget() == &box) {
                EXPECT_TRUE(box.rect().contains(child->geometry())) << child->metaObject()->className();
            }
        }
        box.close();
    }
}

}  // namespace
