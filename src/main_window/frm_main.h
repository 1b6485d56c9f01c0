#pragma once

#include <QMainWindow>

// The program's only top-level window.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
};
