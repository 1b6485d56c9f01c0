#include <QApplication>

#include "app/program_session.h"
#include "main_window/frm_main.h"
#include "platform/heap_reuse.h"

int main(int argc, char* argv[]) {
    // Before anything large is allocated: a reloaded codeplug reuses the room of the one it replaces.
    KeepFreedHeapForReuse();
    QApplication app(argc, argv);
    ProgramSession session;
    if (!session.Started()) return 1;
    frmMain window;
    window.show();
    return QApplication::exec();
}
