// Draws the main window offscreen into PNG files, so that it can be looked at without a display:
//   render_main_window <output folder>
// The language files come from beside the program; the per-user files go to a temporary folder.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app_export/ui/frm_data_export.h"
#include "codeplug_file/codeplug_snapshot.h"
#include "core/codeplug.h"
#include "core/language.h"
#include "core/program_records.h"
#include "core/startup.h"
#include "link/ui/frm_com_set.h"
#include "link/ui/frm_pass_word.h"
#include "link/ui/frm_progress.h"
#include "link/ui/frm_show_log.h"
#include "link/ui/frm_time_check.h"
#include "list_io/ui/frm_export.h"
#include "list_io/ui/frm_import.h"
#include "list_io/ui/frm_tool_mode.h"
#include "main_window/frm_main.h"
#include "main_window/main_grid_view.h"
#include "main_window/qt_ui_host.h"
#include "main_window/small_codeplug.h"
#include "platform/paths.h"
#include "support/temp_dir.h"
#include "tools/boot_image.h"
#include "tools/ui/frm_auto_test.h"
#include "tools/ui/frm_pic.h"

namespace {

QString outputDir;

bool Save(QWidget* widget, const QString& name) {
    const QString path = outputDir + "/" + name + ".png";
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", path.toUtf8().constData());
    return saved;
}

void ClickNode(frmMain& window, const QString& key) {
    QTreeWidget* tree = window.tvTreeView();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == key) {
            tree->setCurrentItem(*it);
            emit tree->itemClicked(*it, 0);
            return;
        }
    }
}

void ExpandAll(frmMain& window) { window.tvTreeView()->expandAll(); }

bool SaveMenus(frmMain& window, const QString& prefix) {
    bool ok = true;
    for (QAction* action : window.menuBar()->actions()) {
        QMenu* menu = action->menu();
        if (menu == nullptr || !action->isVisible()) continue;
        menu->adjustSize();
        ok = Save(menu, prefix + "-menu-" + menu->objectName()) && ok;
    }
    return ok;
}

// The dialogs drawn in each language, with a colour ramp as the last power-on picture.
bool SaveLanguageDialogs(QWidget* owner, const QString& prefix) {
    for (int x = 0; x < kBootImageWidth; ++x) {
        for (int y = 0; y < kBootImageHeight; ++y) {
            const unsigned v = (x / 5u) * 2048 + (y / 2u) * 32 + (31 - x / 5u);
            BootImage[BootPixelIndex(x, y)] = static_cast<uint8_t>(v >> 8);
            BootImage[BootPixelIndex(x, y) + 1] = static_cast<uint8_t>(v);
        }
    }
    BinToPicture();
    Frm_Pic picture(owner);
    picture.show();
    QApplication::processEvents();
    const bool ok = Save(&picture, prefix + "-dialog-power-on-picture");
    picture.hide();
    return ok;
}

// Each dialog as it opens, shown without running (no exec, no transfer).
bool SaveDialogs(QWidget* owner) {
    bool ok = true;
    const auto save = [&ok](QDialog&& dialog, const QString& name) {
        dialog.show();
        QApplication::processEvents();
        ok = Save(&dialog, "dialog-" + name) && ok;
        dialog.hide();
    };
    save(FrmComSet(owner), "port");
    save(FrmProgress(owner), "progress");
    save(Frm_TimeCheck("Set the radio's clock from this computer", true, owner), "time-check");
    save(FrmPassWord("Password", "Programming password", "", owner), "password");
    save(Frm_ShowLog(owner), "log");
    save(Frm_Import(owner), "list-import");
    save(Frm_Export(owner), "list-export");
    save(Frm_ToolMode(owner), "duplicate-names");
    save(frm_dataExport(CurrentCodeplug, owner), "app-export");
    save(Frm_AutoTest(owner), "production-export");
    ok = SaveLanguageDialogs(owner, "english") && ok;
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("VR70M");
    outputDir = QString::fromLocal8Bit(argv[1]);
    std::filesystem::create_directories(argv[1]);

    TempDir userDir;
    SetUserConfigDirOverride(userDir.path());
    QtUiHost host;
    SetUiHost(&host);
    RunStartup();
    SetLanguage(1);
    OptionBlock.Bytes[OptionBlockData::kGps] = 1;
    OptionBlock.Bytes[OptionBlockData::kAprs] = 1;
    FillSmallCodeplug(CurrentCodeplug);
    // The shown data count as saved, so closing the window asks nothing.
    SaveDataToFileBuf();

    bool ok = true;
    {
        frmMain window;
        window.resize(1200, 720);
        window.show();
        QApplication::processEvents();
        // Offscreen windows have no frame, so the caption is printed instead.
        std::printf("caption: %s\n", window.windowTitle().toUtf8().constData());
        ok = Save(&window, "english-channels") && ok;
        ok = SaveMenus(window, "english") && ok;

        ExpandAll(window);
        ClickNode(window, "N2");
        QApplication::processEvents();
        ok = Save(&window, "english-zones") && ok;

        ClickNode(window, "N5");
        QApplication::processEvents();
        ok = Save(&window, "english-contacts") && ok;

        ClickNode(window, "N9");
        QApplication::processEvents();
        ok = Save(&window, "english-geofence") && ok;
        ok = SaveDialogs(&window) && ok;

        for (const auto& [index, name] : {std::pair{2, "simplified"}, std::pair{3, "traditional"}}) {
            SetLanguage(static_cast<int16_t>(index));
            window.Form_ReLoad();
            ExpandAll(window);
            ClickNode(window, "N0");
            QApplication::processEvents();
            ok = Save(&window, QString(name) + "-channels") && ok;
            ok = SaveMenus(window, name) && ok;
            ok = SaveLanguageDialogs(&window, name) && ok;
        }
        window.close();
    }
    SetUiHost(nullptr);
    SetUserConfigDirOverride({});
    return ok ? 0 : 1;
}
