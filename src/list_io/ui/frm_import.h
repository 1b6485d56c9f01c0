#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "list_io/ui/list_file_rows.h"

class QPushButton;

// The list import dialog: a file per list kind, or a ".LST" set. The import itself runs in the core
// procedure; the dialog closes after an import that was merged and stays open otherwise.
class Frm_Import : public QDialog {
    Q_OBJECT

  public:
    explicit Frm_Import(QWidget* parent = nullptr);
    ~Frm_Import() override;

    // An import was merged while the dialog was open.
    bool importDone() const { return importDone_; }
    ListFileRows& rows() { return *rows_; }

  private:
    void Command_Import_Click();
    void Command_List_Click();
    void ShowConflictLog(const std::vector<std::string>& log);

    std::unique_ptr<ListFileRows> rows_;
    QPushButton* Command_List;
    QPushButton* Command_Import;
    QPushButton* Command_Close;
    bool importDone_ = false;
};
