// What main_window_bench times: the program from its start to its main window shown, as main() runs
// it, linked as the program is (nothing of the benchmark library or the test support).
#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <cstring>

#include "app/program_session.h"
#include "main_window/frm_main.h"

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, as the benchmark does.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Loading the program and constructing its globals, before main() runs, alone.
    if (argc == 2 && std::strcmp(argv[1], "--exit-at-main") == 0) return 0;
    QApplication app(argc, argv);
    ProgramSession session;
    frmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QCoreApplication::processEvents();
    return 0;
}
