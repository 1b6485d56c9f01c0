#pragma once

// What the editor dialog tests share: opening a list row as the main window does, showing a dialog and
// typing into a box as a user would.

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <cstddef>
#include <cstdint>

#include "core/list_kinds.h"
#include "main_window/main_window_fixture.h"

class EditorDialogTest : public MainWindowTest {
  protected:
    static void OpenOn(ListKind kind, int32_t row) {
        CurListKind = kind;
        CurListRow[static_cast<std::size_t>(kind)] = row;
    }

    static void Show(QDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Focuses the box as a Tab would, replaces its text by typing and leaves it with Tab.
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
};
