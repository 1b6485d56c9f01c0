#include "app/program_session.h"

#include <QApplication>

#include "app/app_windows.h"
#include "codeplug_file/rdt_file.h"
#include "core/startup.h"
#include "core/ui_host.h"
#include "platform/tone.h"

ProgramSession::ProgramSession() {
    QApplication::setApplicationName("VR70M");
    QApplication::setOrganizationName("vr70m-cps");

    SetUiHost(&host_);
    SetToneOutput(&toneOutput_);
    RegisterDefaultCodeplugLoader();
    // The window subsystems register their editors, pages and first-run windows here, before start-up
    // may open the first-run ones (main_window/window_dispatch.h).
    RegisterAppWindows();
    RunStartup();
}

ProgramSession::~ProgramSession() {
    RunShutdown();
    SetToneOutput(nullptr);
    SetUiHost(nullptr);
}
