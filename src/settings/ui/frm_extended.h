#pragma once

#include "settings/ui/option_check_page.h"

// The extended-function page: which optional contact columns the contact grid shows (bytes 0-4 of
// the option block). The main window sets the columns again once it has closed.
class Frm_Extended : public OptionCheckPage {
    Q_OBJECT

  public:
    explicit Frm_Extended(QWidget* parent = nullptr);

  private:
    void CommandOK_Click() override;
};
