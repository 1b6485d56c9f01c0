// The baseline of main_window_bench: a program that only shows an empty main window of the screen's
// size and exits, linked with nothing of ours.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow bare;
    bare.resize(QGuiApplication::primaryScreen()->availableGeometry().size());
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare)) return 1;
    QCoreApplication::processEvents();
    return 0;
}
