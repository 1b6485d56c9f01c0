#pragma once

// The user-defined standard dialog: the sixteen tones of standard 15 in Hz, edited in the 5-Tone
// editor's working copy Tone5Edit; OK stores them there, Cancel and the close box nothing.

#include <array>

#include "editors/ui/editor_frame_ui.h"
#include "signalling/five_tone/user_tones.h"

class QLabel;
class QLineEdit;

class Frm5ToneDefTS : public EditorPage {
    Q_OBJECT

  public:
    explicit Frm5ToneDefTS(QWidget* parent = nullptr);

    std::array<QLabel*, kUserToneBoxes> Label1{};
    std::array<QLineEdit*, kUserToneBoxes> Text1{};

  protected:
    bool Apply() override;

  private:
    UserToneForm form_;
};
