#pragma once

#include <memory>

#include <QDialog>

#include "list_io/ui/list_file_rows.h"

class QPushButton;

// The list export dialog: a file per list kind, or every list as a ".LST" set. It closes after an
// export and reports what was written.
class Frm_Export : public QDialog {
    Q_OBJECT

  public:
    explicit Frm_Export(QWidget* parent = nullptr);
    ~Frm_Export() override;

    ListFileRows& rows() { return *rows_; }

  private:
    void Command_Export_Click();
    void Command_List_Click();

    std::unique_ptr<ListFileRows> rows_;
    QPushButton* Command_List;
    QPushButton* Command_Export;
    QPushButton* Command_Close;
};
