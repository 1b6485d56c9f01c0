// The main window on a screen scaled by 1.75, as a high-density laptop display runs: the window a
// previous run stored, or one filling the screen, must open wholly inside the screen's free area.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <filesystem>
#include <optional>

#include "main_window/main_window_fixture.h"
#include "main_window/window_position.h"
#include "platform/paths.h"

namespace {

// Before the application object exists: Qt reads the factor once, as it starts.
[[maybe_unused]] const bool kScaled = qputenv("QT_SCALE_FACTOR", "1.75");

using FrmMainScaled = MainWindowTest;

TEST_F(FrmMainScaled, TheWindowFitsTheScreenItOpensOn) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.75);
    const struct {
        const char* name;
        std::optional<WindowRect> stored;
    } cases[] = {
        {"nothing stored", std::nullopt},
        {"the whole unscaled screen", WindowRect{0, 0, 800, 600}},
        {"taller than the screen", WindowRect{area.left(), area.top(), area.width(), area.height() * 2}},
        {"below the screen", WindowRect{area.left() + 20, area.bottom() + 50, 300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(UserConfigDir() / "VR70M.conf");
        if (c.stored) WriteWindowRect(*c.stored);
        Open();
        EXPECT_TRUE(area.contains(window->geometry())) << window->geometry().x() << "," << window->geometry().y()
                                                       << " " << window->width() << "x" << window->height();
        EXPECT_LE(window->minimumHeight(), area.height());
        EXPECT_LE(window->minimumWidth(), area.width());
        window.reset();
    }
}

}  // namespace
