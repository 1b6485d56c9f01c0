#pragma once

#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

// Queues an action for the modal dialog that opens next: it runs inside that dialog's event loop.
// A dialog the action leaves open is ended, so a button that fails to close fails the test instead
// of hanging it.
inline void WhenModalOpens(std::function<void(QDialog*)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal dialog open";
            return;
        }
        action(dialog);
        if (dialog->isVisible()) dialog->done(-1);
    });
}
