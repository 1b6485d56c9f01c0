#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;

// The communication log viewer: a page of 1000 lines at a time, chosen in Combo1.
class Frm_ShowLog : public QDialog {
    Q_OBJECT

  public:
    explicit Frm_ShowLog(QWidget* parent = nullptr);

  private:
    void ShowPage(int page);

    QLabel* Label1;
    QComboBox* Combo1;
    QListWidget* List1;
};

// Shows the viewer modally over the window.
void ShowCommLogWindow(QWidget* parent);
