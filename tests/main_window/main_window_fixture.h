#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "codeplug_file/codeplug_snapshot.h"
#include "core/band.h"
#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/language.h"
#include "core/list_cursors.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "main_window/frm_main.h"
#include "main_window/main_grid_view.h"
#include "main_window/window_dispatch.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

// One application for the whole test program, on the offscreen platform the test helper sets. It is
// never destroyed: at exit Qt's own statics may already be gone.
inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "main_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// The shipped language files in a fresh program folder, the English default edition, no accessories,
// every menu flag on, and the data as a new codeplug.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TestApp();
        for (const char* name : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
            dirs.programDir().write(std::string("language/") + name, ShippedLanguageFile(name));
        }
        ResetProgramState();
        OptionBlock = {};
        ViewSetting.Flags = {1, 1, 1, 1};
        SetLanguage(1);
        ModelName = "VR70M";
        BandCode = 0;
        BandText = "UHF{400 - 480 MHz}";
        ASSERT_TRUE(SetBandLimits());
        ResetGridState();
        ClearWindowOpeners();
        InitAllData();
        // As at start: the new data are the change reference, so closing asks nothing.
        SaveDataToFileBuf();
    }

    void TearDown() override {
        window.reset();
        ClearWindowOpeners();
        SetUiHost(nullptr);
        OptionBlock = {};
        ResetProgramState();
        SetLanguage(1);
    }

    static std::string ShippedLanguageFile(const char* name) {
        std::ifstream in(SourceDir() / "data" / "language" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    frmMain& Open() {
        window = std::make_unique<frmMain>();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    QTreeWidgetItem* Node(const QString& key) const {
        for (QTreeWidgetItemIterator it(window->tvTreeView()); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
        }
        return nullptr;
    }

    // A mouse click on the node, its groups opened first so that it is on screen.
    void Click(const QString& key) {
        QTreeWidgetItem* item = Node(key);
        ASSERT_NE(item, nullptr) << key.toStdString();
        for (QTreeWidgetItem* parent = item->parent(); parent != nullptr; parent = parent->parent()) {
            parent->setExpanded(true);
        }
        QTreeWidget* tree = window->tvTreeView();
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    MainGridView* Grid(ListKind kind) const { return window->MSFlexGrid1(kind); }
    QString Cell(ListKind kind, int row, int column) const { return Grid(kind)->GridModel()->CellText(row, column); }

    ScopedConfigDirs dirs;
    std::unique_ptr<frmMain> window;
};
