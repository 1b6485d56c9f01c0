#include "main_window/frm_main.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle("VR70M");
    resize(960, 640);
}
