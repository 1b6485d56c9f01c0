#include <QApplication>

#include "main_window/frm_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VR70M");
    QApplication::setOrganizationName("vr70m-cps");
    frmMain window;
    window.show();
    return QApplication::exec();
}
