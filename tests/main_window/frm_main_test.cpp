#include <gtest/gtest.h>

#include <QApplication>

#include "main_window/frm_main.h"

namespace {

TEST(frmMain, OpensAndClosesOffscreen) {
    int argc = 1;
    char name[] = "main_window_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    frmMain window;
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "VR70M");
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
