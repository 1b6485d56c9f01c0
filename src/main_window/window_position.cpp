#include "main_window/window_position.h"

#include <QSettings>
#include <QString>

#include <filesystem>

#include "core/settings_file_reports.h"
#include "platform/paths.h"

namespace {

// Beside the program's other per-user files, named after the application's title.
std::filesystem::path WindowSettingsFile() { return UserConfigDir() / "VR70M.conf"; }

QSettings WindowSettings() { return QSettings(QString::fromStdString(WindowSettingsFile().string()), QSettings::IniFormat); }

int ReadNumber(const QSettings& settings, const char* key, int fallback) {
    bool ok = false;
    const double value = settings.value(key).toString().trimmed().toDouble(&ok);
    if (!ok || value < -1e6 || value > 1e6) return fallback;
    return static_cast<int>(value);
}

}  // namespace

WindowRect ReadWindowRect(const WindowRect& defaults) {
    // A file larger than settings ever are is not read (it would be read whole) nor written, and what
    // is no regular file is not opened: QSettings would wait on a FIFO without end.
    if (SettingsFileRefusal(WindowSettingsFile())) return defaults;
    QSettings settings = WindowSettings();
    settings.beginGroup("Settings");
    WindowRect rect;
    rect.left = ReadNumber(settings, "MainLeft", defaults.left);
    rect.top = ReadNumber(settings, "MainTop", defaults.top);
    rect.width = ReadNumber(settings, "MainWidth", defaults.width);
    rect.height = ReadNumber(settings, "MainHeight", defaults.height);
    return rect;
}

void WriteWindowRect(const WindowRect& rect) {
    if (SettingsFileRefusal(WindowSettingsFile())) return;
    QSettings settings = WindowSettings();
    settings.beginGroup("Settings");
    settings.setValue("MainLeft", QString::number(rect.left));
    settings.setValue("MainTop", QString::number(rect.top));
    settings.setValue("MainWidth", QString::number(rect.width));
    settings.setValue("MainHeight", QString::number(rect.height));
    settings.endGroup();
    settings.sync();
}
