#include "core/ui_host.h"

#include <atomic>
#include <iostream>

namespace {

// Used until a GUI or a test installs a host: nobody is there to answer, so nothing risky is chosen.
class QuietUiHost final : public UiHost {
  public:
    MsgAnswer ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon, std::string_view title) override {
        if (!title.empty()) std::cerr << title << ": ";
        std::cerr << text << '\n';
        return CautiousAnswer(buttons);
    }
    std::optional<std::string> AskInput(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    void ProcessEvents() override {}
    void Notify(UiEvent) override {}
    void RefreshGrid(ListKind) override {}
    void ShowWindow(UiWindow) override {}
    std::optional<std::string> AskFileName(const FileDialogRequest&) override { return std::nullopt; }
};

QuietUiHost& QuietHost() {
    static QuietUiHost host;
    return host;
}

std::atomic<UiHost*> installedHost{nullptr};

}  // namespace

MsgAnswer CautiousAnswer(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        case MsgButtons::OkCancel:
        case MsgButtons::YesNoCancel:
        case MsgButtons::RetryCancel:
            return MsgAnswer::Cancel;
    }
    return MsgAnswer::Cancel;
}

UiHost& Ui() {
    UiHost* host = installedHost.load();
    return host ? *host : QuietHost();
}

void SetUiHost(UiHost* host) { installedHost.store(host); }
