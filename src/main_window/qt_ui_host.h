#pragma once

// The UiHost of the running program: message and input boxes as Qt dialogs, and the notifications
// of the headless code passed to the main window when it exists.

#include "core/ui_host.h"

class QtUiHost final : public UiHost {
  public:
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
    void ShowReport(std::string_view summary, std::span<const std::string> lines, MsgIcon icon) override;
};
