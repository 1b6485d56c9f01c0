#pragma once

// What the program does around its main window, shared by the program and its start-up benchmark:
// the application's names, the window host and tone output installed, the editors and pages
// registered, the start-up procedure run; at the end the shutdown procedure (after a start-up that
// succeeded) and the outputs uninstalled. Needs a QApplication living longer than itself.

#include "main_window/qt_ui_host.h"
#include "signalling/tone_dtmf_alarm/ui/loaded_tone_output.h"

class ProgramSession {
  public:
    ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;
    ~ProgramSession();

    // False when start-up found no language file to take the texts from (it told the user so): the
    // program then ends without showing its window.
    bool Started() const { return started_; }

  private:
    QtUiHost host_;
    LoadedToneOutput toneOutput_;
    bool started_ = false;
};
