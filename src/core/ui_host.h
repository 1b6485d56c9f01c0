#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/list_kinds.h"

// The first button is the default one (Enter presses it), except in YesNoDefaultNo: Yes and No with
// No the default, for a question whose Yes changes what the user may not have meant to change.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, YesNoDefaultNo };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

// What a file dialog is for: picking an existing file to read, or naming a file to write.
enum class FileDialogMode { Open, Save };

// A file dialog's settings. The filter is in the program's own form: description and pattern pairs
// separated by "|" ("Codeplug files (*.rdt)|*.rdt"); the proposed name may hold a folder.
struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    std::string title;
    std::string filter;
    std::string proposedName;
};

// Notifications from the link and file code to whatever windows are open.
enum class UiEvent {
    CodeplugReplaced,    // the whole codeplug changed: refill every grid and the caption
    TitleChanged,        // the file name or the model changed: the caption only
    AccessoriesChanged,  // the fitted accessories changed: the tree of lists and pages again
};

// Windows that headless code opens modally (start-up's first-run questions, the page that shows
// what a radio-information read found).
enum class UiWindow { DuplicateNameOption, AccessoryOptions, EmbeddedInformation };

// The one way headless code talks to the user: the GUI installs a host with real dialogs, tests a
// scripted one.
class UiHost {
  public:
    virtual ~UiHost() = default;
    virtual MsgAnswer ShowMessage(std::string_view text, MsgButtons buttons = MsgButtons::Ok,
                                  MsgIcon icon = MsgIcon::None, std::string_view title = {}) = 0;
    // nullopt when the user cancelled.
    virtual std::optional<std::string> AskInput(std::string_view prompt, std::string_view title = {},
                                                std::string_view initial = {}) = 0;
    // Lets pending window events through during long work.
    virtual void ProcessEvents() = 0;
    virtual void Notify(UiEvent event) = 0;
    // The grid of this list kind shows stale data: refill it.
    virtual void RefreshGrid(ListKind kind) = 0;
    // One row (1-based) of the grid of this list kind shows a record that was just saved: redraw it.
    virtual void RefreshGridRow(ListKind kind, int32_t row) = 0;
    // Opens the window modally and returns when it closes.
    virtual void ShowWindow(UiWindow window) = 0;
    // The open or save dialog: the chosen path, nullopt when the user cancelled.
    virtual std::optional<std::string> AskFileName(const FileDialogRequest& request) = 0;
    // A message of many lines: the summary, and the lines in a window that fits the screen, scrolls and
    // lets the text be copied. A host without such a window shows it as one message (ReportAsMessage).
    virtual void ShowReport(std::string_view summary, std::span<const std::string> lines,
                            MsgIcon icon = MsgIcon::Information);
};

// A host with nobody to answer: the cautious answer to every question, no input, no file name, no
// window. Programs without a window (benchmarks, fuzzers) derive from it to watch the messages.
class SilentUiHost : public UiHost {
  public:
    MsgAnswer ShowMessage(std::string_view text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                          std::string_view title = {}) override;
    std::optional<std::string> AskInput(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    void ProcessEvents() override {}
    void Notify(UiEvent) override {}
    void RefreshGrid(ListKind) override {}
    void RefreshGridRow(ListKind, int32_t) override {}
    void ShowWindow(UiWindow) override {}
    std::optional<std::string> AskFileName(const FileDialogRequest&) override { return std::nullopt; }
};

// The answer that does no harm: the quiet host gives it, and so does the scripted one when a test
// forgot to queue an answer.
MsgAnswer CautiousAnswer(MsgButtons buttons);

// The installed host, or a quiet one that writes messages to stderr and gives the cautious answer.
UiHost& Ui();
// nullptr restores the quiet host.
void SetUiHost(UiHost* host);
