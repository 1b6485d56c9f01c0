// Draws the main window offscreen into PNG files, so that it can be looked at without a display:
//   render_main_window <output folder>
// The language files come from beside the program; the per-user files go to a temporary folder.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app_export/ui/frm_data_export.h"
#include "codeplug_file/codeplug_snapshot.h"
#include "core/codeplug.h"
#include "core/language.h"
#include "core/list_cursors.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "core/default_channel.h"
#include "core/list_checks.h"
#include "editors/channel_plan/ui/frm_ch_scan_list.h"
#include "editors/channel_plan/ui/frm_x_auto_rep_freq.h"
#include "editors/channel_plan/ui/frm_x_ch.h"
#include "editors/digital_lists/ui/frm_contact_sel.h"
#include "editors/channel_plan/ui/frm_x_roma_zone.h"
#include "editors/channel_plan/ui/frm_x_scan.h"
#include "editors/channel_plan/ui/frm_x_wander_ch.h"
#include "editors/channel_plan/ui/frm_x_zone.h"
#include "editors/channel_plan/ui/frm_x_zone_bars.h"
#include "editors/digital_lists/ui/frm_one_key.h"
#include "editors/digital_lists/ui/frm_x_cb.h"
#include "editors/digital_lists/ui/frm_x_contact.h"
#include "editors/digital_lists/ui/frm_x_emg_code.h"
#include "editors/digital_lists/ui/frm_x_emg_code1.h"
#include "editors/digital_lists/ui/frm_x_gcall.h"
#include "editors/digital_lists/ui/frm_x_person.h"
#include "editors/digital_lists/ui/frm_x_sms.h"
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
#include "settings/ui/frm_annex.h"
#include "settings/ui/frm_aprs.h"
#include "settings/ui/frm_emg.h"
#include "settings/ui/frm_extended.h"
#include "settings/ui/frm_normal.h"
#include "signalling/tone_dtmf_alarm/ui/frm_2tone.h"
#include "settings/ui/frm_opt.h"
#include "signalling/five_tone/ui/frm_5tone.h"
#include "signalling/five_tone/ui/frm_5tone_def_ts.h"
#include "signalling/five_tone/ui/frm_special.h"
#include "signalling/tone_dtmf_alarm/ui/frm_alert.h"
#include "signalling/tone_dtmf_alarm/ui/frm_alert_voice.h"
#include "signalling/tone_dtmf_alarm/ui/frm_dtmf.h"
#include "signalling/tone_dtmf_alarm/ui/frm_dtmf_special.h"
#include "support/radio_emulator.h"
#include "support/temp_dir.h"
#include "tools/boot_image.h"
#include "tools/ui/frm_auto_test.h"
#include "tools/recording_transfer.h"
#include "tools/ui/frm_opt_record.h"
#include "tools/ui/frm_pic.h"
#include "tools/ui/frm_x_record.h"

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

// The recording list with three recordings read from a radio, and the viewer on the first one with
// its data read.
bool SaveRecordingWindows(QWidget* owner, const QString& prefix) {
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
    bool ok = true;
    {
        Frm_Opt_Record list(owner);
        list.ShowDataByComm();
        list.show();
        QApplication::processEvents();
        ok = Save(&list, prefix + "-dialog-recordings") && ok;
    }
    SelectedRecNumber = 1;
    Frm_X_Record viewer(owner);
    viewer.show();
    QApplication::processEvents();
    return Save(&viewer, prefix + "-dialog-recording") && ok;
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
    bool ok = Save(&picture, prefix + "-dialog-power-on-picture");
    picture.hide();
    return SaveRecordingWindows(owner, prefix) && ok;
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

// The settings and information pages in the current language, the production information as a
// radio of the split VHF band might hold it.
bool SaveSettingsPages(QWidget* owner, const QString& prefix) {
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
    bool ok = true;
    const auto save = [&ok, &prefix](QDialog&& dialog, const QString& name) {
        dialog.show();
        QApplication::processEvents();
        ok = Save(&dialog, prefix + "-page-" + name) && ok;
        dialog.hide();
    };
    save(Frm_Extended(owner), "extended");
    save(Frm_Annex(owner), "accessories");
    save(Frm_Normal(owner), "basic-information");
    save(FrmEMG(owner), "embedded-information");
    save(Frm_APRS(owner), "aprs");
    save(Frm5Tone(owner), "five-tone");
    save(Frm5ToneDefTS(owner), "five-tone-user-standard");
    {
        Frm5Tone editor(owner);
        save(FrmSpecial(editor.Session(), 7, &editor), "five-tone-special-call");
    }
    save(Frm_AlertVoice(owner), "alarm-tones");
    save(FrmDTMF(owner), "dtmf");
    save(FrmDTMFSpecial('#', "120", owner), "dtmf-special-call");
    // With the man-down accessory, so that its rows show.
    OptionBlock.Bytes[OptionBlockData::kManDown] = 1;
    save(FrmAlert(owner), "emergency-alarm");
    OptionBlock.Bytes[OptionBlockData::kManDown] = 0;
    // The optional settings page, one picture per tab.
    Frm_Opt options(MelodyPlayer{}, owner);
    options.show();
    for (int tab = 0; tab < kOptionTabCount; ++tab) {
        options.SSTab1->setCurrentIndex(tab);
        QApplication::processEvents();
        ok = Save(&options, prefix + "-page-options-tab" + QString::number(tab)) && ok;
    }
    options.hide();
    return ok;
}

// The signalling pages in the current language: the 2-Tone page on its encode and its decode tab.
bool SaveSignallingPages(QWidget* owner, const QString& prefix) {
    bool ok = true;
    for (const int tab : {0, 2}) {
        Frm2Tone page(owner);
        page.SSTab1->setCurrentIndex(tab);
        page.show();
        QApplication::processEvents();
        ok = Save(&page, prefix + QString("-page-2tone-tab%1").arg(tab)) && ok;
        page.hide();
    }
    return ok;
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
    on(ListKind::Channel);
    save(Frm_X_CH(owner), "channel");
    // The channel's pickers open on what the channel editor left: its scan lists and its contact.
    save(Frm_CH_ScanList(owner), "channel-scan-lists");
    ContactSelNone = false;
    ContactSelName = "";
    ContactSelIndex = -1;
    save(Frm_Contact_Sel(owner), "contact-picker");
    DefaultChMode = true;
    save(Frm_X_CH(owner), "default-channel");
    DefaultChMode = false;
    on(ListKind::Zone);
    save(Frm_X_Zone(owner), "zone");
    // The first scan list and roaming zone have members.
    on(ListKind::ScanList);
    CurListRow[static_cast<std::size_t>(ListKind::ScanList)] = 1;
    save(Frm_X_Scan(owner), "scan-list");
    on(ListKind::RoamingZone);
    CurListRow[static_cast<std::size_t>(ListKind::RoamingZone)] = 1;
    save(Frm_X_RomaZone(owner), "roaming-zone");
    // A roaming channel with both frequencies, drawn on a copy of the sample data's record.
    on(ListKind::RoamingChannel);
    Wander_Channel& roaming = CurrentCodeplug.RoamingChannelList[1];
    const Wander_Channel sampleRoaming = roaming;
    roaming = {1, 430.0125, 435.0125, 7, 1, FixedText<16>("Roam North")};
    save(Frm_X_WanderCH(owner), "roaming-channel");
    roaming = sampleRoaming;
    on(ListKind::GpsZone);
    Frm_X_ZONE_BARS geofence(owner);
    for (const auto& [tab, name] : {std::pair{1, "geofence-decimal"}, std::pair{0, "geofence-degrees"}}) {
        geofence.SSTab1->setCurrentIndex(tab);
        geofence.show();
        QApplication::processEvents();
        ok = Save(&geofence, prefix + "-editor-" + name) && ok;
    }
    geofence.hide();
    CurListKind = ListKind::GroupCall;
    CurListRow[static_cast<std::size_t>(ListKind::GroupCall)] = 1;
    save(Frm_X_GCall(owner), "group-list");
    // A private contact, then with every optional text and the vibration accessory.
    on(ListKind::Contact);
    save(Frm_X_Contact(owner), "contact");
    const OptionBlockData options = OptionBlock;
    for (std::size_t byte = OptionBlockData::kCityColumn; byte <= OptionBlockData::kRemarksColumn; ++byte) {
        OptionBlock.Bytes[byte] = 1;
    }
    OptionBlock.Bytes[OptionBlockData::kVibration] = 1;
    save(Frm_X_Contact(owner), "contact-all-texts");
    OptionBlock = options;
    on(ListKind::AddressBook);
    save(Frm_X_CB(owner), "address-book");
    on(ListKind::PrefabSms);
    save(Frm_X_SMS(SmsListNo::PrefabSms, owner), "preset-message");
    on(ListKind::SmsList2);
    save(Frm_X_SMS(SmsListNo::SmsList2, owner), "message-viewer");
    for (int tab = 0; tab < 3; ++tab) {
        Frm_OneKey page(owner);
        page.SSTab1->setCurrentIndex(tab);
        save(std::move(page), QString("one-touch-tab%1").arg(tab));
    }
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
    OptionBlock.Bytes[OptionBlockData::kBluetooth] = 1;
    OptionBlock.Bytes[OptionBlockData::kLongRecording] = 1;
    FillSmallCodeplug(CurrentCodeplug);
    CurrentCodeplug.AesKeyList[1].key_id = 2;
    CurrentCodeplug.AesKeyList[1].EMG_Key = "00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF";
    CurrentCodeplug.AesKeyList[1].aes_key_num = 64;
    CurrentCodeplug.RepeaterOffsetList[1] = 0.6;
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
        ok = SaveSettingsPages(&window, "english") && ok;
        ok = SaveSignallingPages(&window, "english") && ok;
        ok = SaveRecordEditors(&window, "english") && ok;

        for (const auto& [index, name] : {std::pair{2, "simplified"}, std::pair{3, "traditional"}}) {
            SetLanguage(static_cast<int16_t>(index));
            window.Form_ReLoad();
            ExpandAll(window);
            ClickNode(window, "N0");
            QApplication::processEvents();
            ok = Save(&window, QString(name) + "-channels") && ok;
            ok = SaveMenus(window, name) && ok;
            ok = SaveSettingsPages(&window, name) && ok;
            ok = SaveSignallingPages(&window, name) && ok;
            ok = SaveRecordEditors(&window, name) && ok;
            ok = SaveLanguageDialogs(&window, name) && ok;
        }
        SetLanguage(1);
        window.Form_ReLoad();
        ok = SaveRadioRead(window) && ok;
        window.close();
    }
    SetUiHost(nullptr);
    SetUserConfigDirOverride({});
    return ok ? 0 : 1;
}
