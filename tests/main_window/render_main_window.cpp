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
#include "core/list_cursors.h"
#include "core/program_records.h"
#include "core/startup.h"
#include "editors/channel_plan/ui/frm_x_auto_rep_freq.h"
#include "editors/digital_lists/ui/frm_x_emg_code.h"
#include "editors/digital_lists/ui/frm_x_emg_code1.h"
#include "editors/digital_lists/ui/frm_x_person.h"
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
    return ok;
}

// The record editors, each on its list's second record, in the current language.
bool SaveRecordEditors(QWidget* owner, const QString& prefix) {
    bool ok = true;
    const auto save = [&ok, &prefix](QDialog&& dialog, const QString& name) {
        dialog.show();
        QApplication::processEvents();
        ok = Save(&dialog, prefix + "-editor-" + name) && ok;
        dialog.hide();
    };
    const auto on = [](ListKind kind) {
        CurListKind = kind;
        CurListRow[static_cast<std::size_t>(kind)] = 2;
    };
    on(ListKind::RadioId);
    save(Frm_X_Person(owner), "radio-id");
    on(ListKind::EncryptCode);
    save(Frm_X_EMG_Code(owner), "encryption-code");
    on(ListKind::AesKey);
    save(Frm_X_EMG_Code1(owner), "aes-key");
    on(ListKind::RepeaterOffset);
    save(Frm_X_AutoRepFreq(owner), "repeater-offset");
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
    CurrentCodeplug.AesKeyList[1].key_id = 2;
    CurrentCodeplug.AesKeyList[1].EMG_Key = "00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF";
    CurrentCodeplug.AesKeyList[1].aes_key_num = 64;
    CurrentCodeplug.RepeaterOffsetList[1] = 0.6;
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
        ok = SaveRecordEditors(&window, "english") && ok;

        for (const auto& [index, name] : {std::pair{2, "simplified"}, std::pair{3, "traditional"}}) {
            SetLanguage(static_cast<int16_t>(index));
            window.Form_ReLoad();
            ExpandAll(window);
            ClickNode(window, "N0");
            QApplication::processEvents();
            ok = Save(&window, QString(name) + "-channels") && ok;
            ok = SaveMenus(window, name) && ok;
            ok = SaveRecordEditors(&window, name) && ok;
        }
        window.close();
    }
    SetUiHost(nullptr);
    SetUserConfigDirOverride({});
    return ok ? 0 : 1;
}
