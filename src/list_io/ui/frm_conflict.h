#pragma once

#include <string>
#include <vector>

#include <QDialog>

class QPushButton;
class QTableWidget;

// The conflict log of the last import, one line a row.
class Frm_Conflict : public QDialog {
    Q_OBJECT

  public:
    Frm_Conflict(const std::vector<std::string>& log, QWidget* parent = nullptr);

    QTableWidget* grid() const { return MSFlexGrid1; }

  private:
    QTableWidget* MSFlexGrid1;
    QPushButton* CommandClose;
};
