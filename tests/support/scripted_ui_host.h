#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ui_host.h"

struct ShownMessage {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
};

// A UiHost for tests: records what the code shows and answers from queues the test fills.
// Installs itself while it lives. A message with only an OK button answers Ok and takes nothing
// from the queue. A question, input box or file dialog with nothing queued, or an answer that is not one of the
// buttons shown, fails the test; so does an answer or input still queued at the end.
class ScriptedUiHost : public UiHost {
  public:
    ScriptedUiHost();
    ScriptedUiHost(const ScriptedUiHost&) = delete;
    ScriptedUiHost& operator=(const ScriptedUiHost&) = delete;
    ~ScriptedUiHost() override;

    void QueueAnswer(MsgAnswer answer);
    void QueueInput(std::optional<std::string> input);
    // The next file dialog's answer: a path, or nullopt for a cancelled dialog.
    void QueueFileName(std::optional<std::string> path);

    // Whether any message shown so far contains the text.
    bool Showed(std::string_view text) const;

    MsgAnswer ShowMessage(std::string_view text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                          std::string_view title = {}) override;
    std::optional<std::string> AskInput(std::string_view prompt, std::string_view title = {},
                                        std::string_view initial = {}) override;
    void ProcessEvents() override;
    void Notify(UiEvent event) override;
    void RefreshGrid(ListKind kind) override;
    void RefreshGridRow(ListKind kind, int32_t row) override;
    void ShowWindow(UiWindow window) override;
    std::optional<std::string> AskFileName(const FileDialogRequest& request) override;

    std::vector<ShownMessage> messages;
    std::vector<std::string> prompts;
    std::vector<UiEvent> events;
    std::vector<ListKind> refreshedGrids;
    std::vector<std::pair<ListKind, int32_t>> refreshedRows;
    std::vector<UiWindow> shownWindows;
    std::vector<FileDialogRequest> fileDialogs;
    int processEventsCalls = 0;

  private:
    UiHost* previous_;
    std::deque<MsgAnswer> answers_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<std::string>> fileNames_;
};
