// Draws every window of the program offscreen into PNG files, in the three languages on a screen of
// 1280x800, so that they can be looked at without a display:
//   render_main_window <output folder>
// The main window with its grids and menus; every editor, page, first-run and tool window the main
// window opens, each tab of each; the windows opened from inside them; the link, file and import
// windows; a read from the radio emulator with its progress window. Exits 1 when a window could
// not be drawn, is narrower than its caption needs, is larger than the screen, or looks up a
// language key the language file lacks.
// The language files come from beside the program; the per-user files go to a temporary folder.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/program_session.h"
#include "codeplug_file/codeplug_snapshot.h"
#include "codeplug_file/ui/frm_show_progress.h"
#include "core/codeplug.h"
#include "core/language.h"
#include "core/list_cursors.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "core/ui/frm_language.h"
#include "core/ui/frm_model.h"
#include "core/ui/frm_report.h"
#include "core/ui/missing_keys.h"
#include "link/ui/frm_com_set.h"
#include "link/ui/frm_pass_word.h"
#include "link/ui/frm_progress.h"
#include "link/ui/frm_show_log.h"
#include "link/ui/frm_time_check.h"
#include "list_io/ui/frm_conflict.h"
#include "main_window/frm_about.h"
#include "main_window/frm_main.h"
#include "main_window/main_tree.h"
#include "main_window/render_checks.h"
#include "main_window/small_codeplug.h"
#include "main_window/window_dispatch.h"
#include "platform/paths.h"
#include "support/radio_emulator.h"
#include "support/temp_dir.h"
#include "tools/boot_image.h"
#include "tools/recording_list_model.h"
#include "tools/recording_transfer.h"

namespace {

constexpr QSize kScreen(1280, 800);
// The radio-information node runs a read from the radio, not a window.
constexpr int kRadioInformationNode = 28;

QString outputDir;
WindowChecks* checks = nullptr;
bool drawn = true;

bool Save(QWidget* widget, const QString& name) {
    const QString path = outputDir + "/" + name + ".png";
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", path.toUtf8().constData());
    if (checks != nullptr) checks->Check(widget, name);
    drawn = drawn && saved;
    return saved;
}

// The window once per tab the user can bring to the front (tabs keep their numbers in the names).
void SaveTabs(QWidget* window, const QString& name) {
    QApplication::processEvents();
    QTabWidget* tabs = nullptr;
    for (QTabWidget* candidate : window->findChildren<QTabWidget*>()) {
        if (candidate->isVisibleTo(window)) {
            tabs = candidate;
            break;
        }
    }
    if (tabs == nullptr) {
        Save(window, name);
        return;
    }
    const int shown = tabs->currentIndex();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (!tabs->isTabVisible(tab) || !tabs->isTabEnabled(tab)) continue;
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        Save(window, name + "-tab" + QString::number(tab));
    }
    tabs->setCurrentIndex(shown);
}

// Closes a window as a user would without OK.
void CloseWithoutOK(QWidget* window) {
    for (const char* name : {"CommandCancel", "CommandClose"}) {
        auto* button = window->findChild<QAbstractButton*>(name);
        if (button != nullptr && button->isVisible() && button->isEnabled()) {
            button->click();
            break;
        }
    }
    if (window->isVisible()) window->close();
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible()) {
        dialog->done(QDialog::Rejected);
    }
}

// Runs `open`, which opens a modal window; once the window has drawn, draws it with `inside` and
// closes it without OK. A message box that opens before it or on closing is drawn and answered with
// its escape button. `open` answers false when nothing is registered to open; else a window must open.
void OpenModal(const QString& name, const std::function<bool()>& open, const std::function<void(QWidget*)>& inside) {
    QWidget* const below = QApplication::activeModalWidget();
    QWidget* seen = nullptr;
    std::set<QWidget*> done;
    bool opened = false;
    int messages = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == below || done.count(modal) != 0) return;
        if (seen != modal) {
            seen = modal;
            return;  // one more pass of the event loop, so that the window finishes its load
        }
        done.insert(modal);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Save(box, name + "-message" + QString::number(++messages));
            if (QAbstractButton* answer = box->escapeButton()) {
                answer->click();
            } else {
                box->reject();
            }
            return;
        }
        opened = true;
        inside(modal);
        CloseWithoutOK(modal);
    });
    timer.start();
    const bool registered = open();
    if (registered && !opened) std::printf("FAILED no window opened for %s\n", name.toUtf8().constData());
    drawn = drawn && (opened || !registered);
}

template <class Widget>
Widget* Child(QWidget* window, const char* name) {
    auto* widget = window->findChild<Widget*>(name);
    if (widget == nullptr) std::printf("FAILED %s has no %s\n", window->metaObject()->className(), name);
    drawn = drawn && widget != nullptr;
    return widget;
}

void Press(QWidget* window, const char* name) {
    if (auto* button = Child<QAbstractButton>(window, name)) button->click();
}

void DoubleClick(QAbstractItemView* view, const QModelIndex& index) {
    const QPoint centre = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

// A window opened from inside another: its name and how the parent opens it.
struct Nested {
    const char* name;
    std::function<void(QWidget* parent)> open;
};

// The windows each window opens from inside, by the window's class.
const std::map<std::string, std::vector<Nested>>& NestedWindows() {
    static const std::map<std::string, std::vector<Nested>> nested = {
        {"Frm_X_CH",
         {{"contact-picker",
           [](QWidget* editor) {
               // The contact button works on digital channels.
               if (auto* type = Child<QComboBox>(editor, "Combo1_0")) type->setCurrentIndex(1);
               Press(editor, "Command_Contact");
           }},
          {"scan-lists", [](QWidget* editor) { Press(editor, "Command_ScanEdit"); }}}},
        {"FrmDTMF",
         {{"special-call",
           [](QWidget* page) {
               if (auto* box = Child<QLineEdit>(page, "Text2_1")) QTest::mouseClick(box, Qt::LeftButton);
               Press(page, "CommandSpecial");
           }}}},
        {"FrmAlert", {{"alarm-tones", [](QWidget* page) { Press(page, "Command_RB"); }}}},
        {"Frm5Tone",
         {{"special-call", [](QWidget* page) { Press(page, "Command1"); }},
          {"user-standard", [](QWidget* page) { Press(page, "Command4"); }}}},
        {"Frm_Opt_Record",
         {{"recording",
           [](QWidget* list) {
               auto* grid = Child<QTableView>(list, "MSFlexGrid1");
               if (grid == nullptr) return;
               for (int row = 1; row <= grid->model()->rowCount(); ++row) {
                   if (!IsRecordRowPresent(row)) continue;
                   const QModelIndex cell = grid->model()->index(row - 1, 1);
                   grid->scrollTo(cell);
                   DoubleClick(grid, cell);
                   return;
               }
           }}}},
    };
    return nested;
}

// Draws the window with each tab, then each window it opens from inside.
void DrawWithNested(QWidget* window, const QString& name) {
    SaveTabs(window, name);
    const auto found = NestedWindows().find(window->metaObject()->className());
    if (found == NestedWindows().end()) return;
    for (const Nested& nested : found->second) {
        const QString nestedName = name + "-" + nested.name;
        OpenModal(
            nestedName,
            [&] {
                nested.open(window);
                return true;
            },
            [&](QWidget* inner) { SaveTabs(inner, nestedName); });
    }
}

void DrawModal(const QString& name, const std::function<bool()>& open) {
    OpenModal(name, open, [&](QWidget* window) { DrawWithNested(window, name); });
}

// The list rows each editor is drawn on: the second record, or the first where only it has members.
int EditorRow(ListKind kind) {
    switch (kind) {
        case ListKind::ScanList:
        case ListKind::RoamingZone:
        case ListKind::GroupCall:
            return 1;
        default:
            return 2;
    }
}

// Every window of the main window's table: the record editors, the tree's pages, the first-run
// windows and the tool windows.
void DrawDispatchWindows(QWidget* owner, const QString& prefix) {
    for (int k = 0; k < kListKindCount; ++k) {
        const auto kind = static_cast<ListKind>(k);
        CurListKind = kind;
        CurListRow[static_cast<std::size_t>(kind)] = EditorRow(kind);
        checks->Clear();
        DrawModal(prefix + "-editor-" + QString::number(k), [&] { return OpenGridEditor(kind, owner); });
    }
    for (int node = kFirstPageNode; node <= kLastPageNode; ++node) {
        if (node == kRadioInformationNode) continue;
        checks->Clear();
        DrawModal(prefix + "-page-N" + QString::number(node), [&] { return OpenTreePage(node, owner); });
    }
    for (const UiWindow window :
         {UiWindow::DuplicateNameOption, UiWindow::AccessoryOptions, UiWindow::EmbeddedInformation}) {
        checks->Clear();
        DrawModal(prefix + "-first-run-" + QString::number(static_cast<int>(window)),
                  [&] { return OpenStartupWindow(window, owner); });
    }
    for (int tool = 0; tool <= static_cast<int>(ToolWindow::RecordingList); ++tool) {
        checks->Clear();
        DrawModal(prefix + "-tool-" + QString::number(tool),
                  [&] { return OpenToolWindow(static_cast<ToolWindow>(tool), owner); });
    }
}

// The windows the link, the file code and the import open, each as it opens (no transfer runs).
void DrawOtherWindows(QWidget* owner, const QString& prefix) {
    const auto save = [&prefix](QDialog&& dialog, const QString& name) {
        dialog.show();
        SaveTabs(&dialog, prefix + "-dialog-" + name);
        dialog.hide();
    };
    checks->Clear();
    save(FrmComSet(owner), "port");
    save(FrmProgress(owner), "progress");
    // With the texts the link passes them.
    save(Frm_TimeCheck(LookUpUiText(91002), true, owner), "time-check");
    save(FrmPassWord(LookUpUiText(3101), LookUpUiText(3100), "", owner), "password");
    save(Frm_ShowLog(owner), "log");
    save(Frm_ShowProgress(owner), "file-progress");
    save(FrmLanguage(owner), "language");
    save(FrmModel(owner), "model");
    save(frmAbout(owner), "about");
    // The import's completion window with what the merge did.
    save(Frm_Conflict({"Contact \"Lee\": the imported record replaced the one with the same name",
                       "Zone \"North\": 3 channels not found, left out"},
                      owner),
         "import-conflicts");
    // The import's completion report with a thousand notes: it must still fit the screen, and the
    // first ones, longer than the screen is wide, wrap.
    ReportWindowModel report{"Import Complete! 1000 notes:", {}};
    for (int note = 1; note <= 3; ++note) {
        std::string line = "/home/dealer/lists/Channels.CSV, line " + std::to_string(note + 1) + ":";
        for (int column = 1; column <= 12; ++column) {
            line += " column " + std::to_string(column) + " (\"Contact\"): no contact \"0101 gone\", \"Alpha\" used;";
        }
        report.lines.push_back(line);
    }
    for (int note = 4; note <= 1000; ++note) {
        report.lines.push_back("Zone " + std::to_string(note) + ": channel \"Channel\" (No." + std::to_string(note) +
                               ") has a repeated name; the first of its name was taken");
    }
    save(FrmReport(report, MsgIcon::Information, owner, QSize(1280, 800)), "import-report");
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

void SaveMenus(frmMain& window, const QString& prefix) {
    for (QAction* action : window.menuBar()->actions()) {
        QMenu* menu = action->menu();
        if (menu == nullptr || !action->isVisible()) continue;
        menu->adjustSize();
        Save(menu, prefix + "-menu-" + menu->objectName());
    }
}

// Calls back whenever a widget is shown.
class ShowWatcher : public QObject {
  public:
    std::function<void(QWidget*)> onShow;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() && onShow) onShow(static_cast<QWidget*>(watched));
        return false;
    }
};

// A read from the radio emulator through the Program menu: the progress window part-way, then the
// messages before and after it (answered as the user would). Replaces the shown codeplug by the empty radio's.
bool SaveRadioRead(frmMain& window) {
    RadioEmulator radio;
    radio.PresetEmptyRadio();
    radio.SetLineSpeedPacing(true);
    CommPort = radio.devicePath();
    bool progressSaved = false;
    bool doneSaved = false;
    // The transfer runs inside the progress window's own timer, where other timers wait: the window is
    // drawn as its bar moves, the closing message by a timer.
    ShowWatcher shown;
    shown.onShow = [&](QWidget* widget) {
        auto* progress = qobject_cast<FrmProgress*>(widget);
        if (progress == nullptr) return;
        auto* bar = progress->findChild<QProgressBar*>("ProgressBar1");
        QObject::connect(bar, &QProgressBar::valueChanged, progress, [&progressSaved, progress](int value) {
            if (!progressSaved && value >= 30) progressSaved = Save(progress, "dialog-progress-reading");
        });
    };
    qApp->installEventFilter(&shown);
    QTimer watch;
    watch.setInterval(10);
    int boxes = 0;
    bool askedToSave = false;
    QObject::connect(&watch, &QTimer::timeout, [&boxes, &doneSaved, &askedToSave] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        // Drawing a window never changes the data, so a question whether to save them is a fault: it
        // is answered No (a real file dialog would wait for a user) and the drawing fails.
        if (box->button(QMessageBox::Cancel) != nullptr && box->button(QMessageBox::No) != nullptr) {
            askedToSave = true;
            box->button(QMessageBox::No)->click();
            return;
        }
        // The question before the read, then the message after it; both answered as the user would.
        doneSaved = Save(box, boxes++ == 0 ? "dialog-read-question" : "dialog-read-done") && boxes == 2;
        QAbstractButton* answer = box->button(QMessageBox::Yes);
        if (answer == nullptr) answer = box->button(QMessageBox::Ok);
        if (answer != nullptr) {
            answer->click();
        } else {
            box->reject();
        }
    });
    watch.start();
    window.findChild<QAction*>("mnuProRead")->trigger();
    watch.stop();
    qApp->removeEventFilter(&shown);
    CommPort.clear();
    if (!progressSaved) std::printf("FAILED the progress window was not caught part-way\n");
    if (askedToSave) std::printf("FAILED the read asked whether to save changes the drawn windows made\n");
    return progressSaved && doneSaved && !askedToSave;
}

// Sample data that fills every window: a few records of each list, each accessory fitted, every
// optional contact text, the production information of a split-band radio, three recordings read
// from a radio, and a colour ramp as the last power-on picture.
void FillSamples() {
    for (const std::size_t accessory : {OptionBlockData::kGps, OptionBlockData::kAprs, OptionBlockData::kBluetooth,
                                        OptionBlockData::kLongRecording, OptionBlockData::kManDown,
                                        OptionBlockData::kVibration}) {
        OptionBlock.Bytes[accessory] = 1;
    }
    for (std::size_t byte = OptionBlockData::kCityColumn; byte <= OptionBlockData::kRemarksColumn; ++byte) {
        OptionBlock.Bytes[byte] = 1;
    }
    FillSmallCodeplug(CurrentCodeplug);
    CurrentCodeplug.AesKeyList[1].key_id = 2;
    CurrentCodeplug.AesKeyList[1].EMG_Key = "00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF";
    CurrentCodeplug.AesKeyList[1].aes_key_num = 64;
    CurrentCodeplug.RepeaterOffsetList[1] = 0.6;
    CurrentCodeplug.RoamingChannelList[1] = {1, 430.0125, 435.0125, 7, 1, FixedText<16>("Roam North")};
    CurrentCodeplug.AddressBook[1].Valid = 1;
    CurrentCodeplug.AddressBook[1].CallID = std::string("0123456") + '\0';
    CurrentCodeplug.AddressBook[1].Num = 7;
    CurrentCodeplug.AddressBook[1].CBName = std::string("Front desk") + '\0';
    const auto addMessage = [](auto& list) {
        list[1].Valid = 1;
        list[1].Code = 9001;
        list[1].Context = std::string("On my way.\r\nBack by noon.") + '\0';
    };
    addMessage(CurrentCodeplug.PrefabSmsList);
    addMessage(CurrentCodeplug.SmsList2);
    CurrentCodeplug.RadioSet.OneKey.QuickCalls[0] = {1, 1};
    CurrentCodeplug.RadioSet.DTMF.DTMFCodes[0].Length = 3;
    CurrentCodeplug.RadioSet.OneKey.StatusList[0].Valid = 1;
    CurrentCodeplug.RadioSet.OneKey.StatusList[0].Content = std::string("At the site") + '\0';
    CurrentCodeplug.RadioSet.OneKey.OneKeyList[0] = {0, 1, 2, 1, 1, 0, -1, -1};
    CurrentCodeplug.RadioSet.OneKey.OneKeyList[1] = {0, 2, 2, 2, 6, 1, -1, -1};

    RadioInfo.RadioFre = 34;
    RadioInfo.AreaCode = "0086";
    RadioInfo.ManufactureGroup = "B7";
    RadioInfo.SerialNum = "SN-0001";
    RadioInfo.ManufactureDate = "2025-06-30";
    RadioInfo.MaintainDate = "2026-01-02";
    RadioInfo.MaintainRemark = "Replaced the keypad";
    RadioInfo.DealerCode = "DEALER 9";
    RadioInfo.StockDate = "2025-07-01";
    RadioInfo.SellDate = "2025-08-15";
    RadioInfo.SellMan = "Lee";

    for (int i = 0; i < 3; ++i) {
        RecordingRecord& entry = RadioRecordingList[static_cast<std::size_t>(i)];
        entry = RecordingRecord{};
        entry.ID = i + 1;
        entry.Valid = 1;
        entry.RecNumber = 31 + i;
        entry.DataLen = 4800 * (i + 1);
        entry.Duration = 6 * (i + 1);
        entry.RecYear = 2026;
        entry.RecMonth = 3;
        entry.RecDay = 14;
        entry.RecHour = static_cast<int16_t>(9 + i);
        entry.RecMinute = 41;
        entry.RxTxType = static_cast<int16_t>(i % 2);
        entry.CallType = static_cast<int16_t>(i % 3);
        entry.CallId = i == 2 ? -1 : 1001 + i;
    }
    RadioRecordingDataList[0].Loaded = 1;
    RadioRecordingDataList[0].Data.resize(4800);
    for (std::size_t b = 0; b < RadioRecordingDataList[0].Data.size(); ++b) {
        RadioRecordingDataList[0].Data[b] = static_cast<uint8_t>(b * 37);
    }

    for (int x = 0; x < kBootImageWidth; ++x) {
        for (int y = 0; y < kBootImageHeight; ++y) {
            const unsigned v = (x / 5u) * 2048 + (y / 2u) * 32 + (31 - x / 5u);
            BootImage[BootPixelIndex(x, y)] = static_cast<uint8_t>(v >> 8);
            BootImage[BootPixelIndex(x, y) + 1] = static_cast<uint8_t>(v);
        }
    }
    BinToPicture();
}

// The offscreen platform with one screen of kScreen, described in a file of the temporary folder.
void UseOffscreenScreen(const std::filesystem::path& folder) {
    const std::filesystem::path config = folder / "offscreen.json";
    std::ofstream(config) << "{\"screens\": [{\"name\": \"render\", \"x\": 0, \"y\": 0, \"width\": " << kScreen.width()
                          << ", \"height\": " << kScreen.height()
                          << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    TempDir userDir;
    UseOffscreenScreen(userDir.path());
    QApplication app(argc, argv);
    outputDir = QString::fromLocal8Bit(argv[1]);
    std::filesystem::create_directories(argv[1]);

    SetUserConfigDirOverride(userDir.path());
    // Not a first run: the first-run windows are drawn with the others.
    std::filesystem::create_directories(userDir.path() / "language");
    std::ofstream(userDir.path() / "language" / "mysetup.ini") << "[language]\nIsFirstRun=0\n";
    WindowChecks windowChecks(kScreen);
    checks = &windowChecks;
    {
        ProgramSession session;
        SetLanguage(1);
        FillSamples();
        // The shown data count as saved, so closing the window asks nothing.
        SaveDataToFileBuf();

        frmMain window;
        window.show();
        QApplication::processEvents();
        // Offscreen windows have no frame, so the caption is printed instead.
        std::printf("caption: %s\n", window.windowTitle().toUtf8().constData());
        for (const auto& [index, name] :
             {std::pair{1, "english"}, std::pair{2, "simplified"}, std::pair{3, "traditional"}}) {
            SetLanguage(static_cast<int16_t>(index));
            window.Form_ReLoad();
            window.tvTreeView()->expandAll();
            ClickNode(window, "N0");
            QApplication::processEvents();
            Save(&window, QString(name) + "-channels");
            if (index == 1) {
                for (const auto& [node, grid] : {std::pair{"N2", "zones"}, std::pair{"N5", "contacts"},
                                                 std::pair{"N9", "geofence"}}) {
                    ClickNode(window, node);
                    QApplication::processEvents();
                    Save(&window, QString(name) + "-" + grid);
                }
            }
            SaveMenus(window, name);
            DrawOtherWindows(&window, name);
            DrawDispatchWindows(&window, name);
            // What a window changed in the sample (a first-run page's choices) does not carry over.
            FillSamples();
            SaveDataToFileBuf();
        }
        SetLanguage(1);
        window.Form_ReLoad();
        checks->Clear();
        drawn = SaveRadioRead(window) && drawn;
        window.close();
    }
    checks = nullptr;
    for (const std::string& problem : windowChecks.Problems()) std::printf("PROBLEM %s\n", problem.c_str());
    std::printf("%zu problems\n", windowChecks.Problems().size());
    SetUserConfigDirOverride({});
    return drawn && windowChecks.Problems().empty() ? 0 : 1;
}
