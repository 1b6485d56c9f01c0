#pragma once

// What the program does around its main window, shared by the program and its start-up benchmark:
// the application's names, the window host and tone output installed, the editors and pages
// registered, the start-up procedure run; at the end the shutdown procedure and the outputs
// uninstalled. Needs a QApplication living longer than itself.

#include "main_window/qt_ui_host.h"
#include "signalling/tone_dtmf_alarm/ui/loaded_tone_output.h"

class ProgramSession {
  public:
    ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;
    ~ProgramSession();

  private:
    QtUiHost host_;
    LoadedToneOutput toneOutput_;
};
