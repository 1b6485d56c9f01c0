#pragma once

// The special-call composer over the DTMF page: an individual call of a callee, the separator and
// the own ID, for the code box the page names.

#include <string>

#include "editors/ui/editor_frame_ui.h"

class QComboBox;
class QLineEdit;

class FrmDTMFSpecial : public EditorPage {
    Q_OBJECT

  public:
    FrmDTMFSpecial(char separator, std::string ownId, QWidget* parent = nullptr);

    // After OK: the code composed.
    const std::string& Composed() const { return composed_; }

  protected:
    bool Apply() override;

  private:
    QComboBox* Combo1_0;
    QLineEdit* Text1;
    char separator_;
    std::string ownId_;
    std::string composed_;
};
