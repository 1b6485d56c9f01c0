#pragma once

#include "settings/ui/option_check_page.h"

// The accessory page: which accessories the radios are fitted with (bytes 5-10 of the option
// block). Opened from the Tools menu and, on the first run, by start-up before the main window.
class Frm_Annex : public OptionCheckPage {
    Q_OBJECT

  public:
    explicit Frm_Annex(QWidget* parent = nullptr);

  private:
    void CommandOK_Click() override;
};
