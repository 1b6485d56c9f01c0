#include <QApplication>

#include "app/program_session.h"
#include "main_window/frm_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ProgramSession session;
    frmMain window;
    window.show();
    return QApplication::exec();
}
