#include <QApplication>

#include "app/app_windows.h"
#include "codeplug_file/rdt_file.h"
#include "core/startup.h"
#include "core/ui_host.h"
#include "main_window/frm_main.h"
#include "main_window/qt_ui_host.h"
#include "signalling/tone_dtmf_alarm/tone_player.h"
#include "signalling/tone_dtmf_alarm/ui/qt_tone_output.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VR70M");
    QApplication::setOrganizationName("vr70m-cps");

    QtUiHost host;
    SetUiHost(&host);
    QtToneOutput toneOutput;
    SetToneOutput(&toneOutput);
    RegisterDefaultCodeplugLoader();
    // The window subsystems register their editors, pages and first-run windows here, before start-up
    // may open the first-run ones (main_window/window_dispatch.h).
    RegisterAppWindows();
    RunStartup();

    int result = 0;
    {
        frmMain window;
        window.show();
        result = QApplication::exec();
    }
    RunShutdown();
    SetToneOutput(nullptr);
    SetUiHost(nullptr);
    return result;
}
