#include "app/program_session.h"

#include <QApplication>
#include <QThreadPool>

#include "app/app_windows.h"
#include "codeplug_file/rdt_file.h"
#include "core/startup.h"
#include "core/ui/title_width.h"
#include "core/ui_host.h"
#include "platform/tone.h"

ProgramSession::ProgramSession() {
    QApplication::setApplicationName("VR70M");
    QApplication::setOrganizationName("vr70m-cps");
    // Qt's raster painting hands larger fills to the global thread pool, which would start a thread per
    // core to paint the first tool bar. The program's windows are forms and grids, and nothing of ours
    // uses the pool: one helper thread paints them as well and costs the start-up one thread, not eight.
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    KeepDialogsAsWideAsTitles();
    SetUiHost(&host_);
    SetToneOutput(&toneOutput_);
    RegisterDefaultCodeplugLoader();
    // The window subsystems register their editors, pages and first-run windows here, before start-up
    // may open the first-run ones (main_window/window_dispatch.h).
    RegisterAppWindows();
    started_ = RunStartup();
}

ProgramSession::~ProgramSession() {
    // A start that ended early read no settings: storing its defaults would overwrite the user's.
    if (started_) RunShutdown();
    SetToneOutput(nullptr);
    SetUiHost(nullptr);
}
