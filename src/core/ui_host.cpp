#include "core/ui_host.h"

#include <atomic>
#include <iostream>

#include "core/report_window.h"

namespace {

// Used until a GUI or a test installs a host: nobody is there to answer, so nothing risky is chosen;
// the messages go to stderr.
class QuietUiHost final : public SilentUiHost {
  public:
    MsgAnswer ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon, std::string_view title) override {
        if (!title.empty()) std::cerr << title << ": ";
        std::cerr << text << '\n';
        return CautiousAnswer(buttons);
    }
};

QuietUiHost& QuietHost() {
    static QuietUiHost host;
    return host;
}

std::atomic<UiHost*> installedHost{nullptr};

}  // namespace

void UiHost::ShowReport(std::string_view summary, std::span<const std::string> lines, MsgIcon icon) {
    ShowMessage(ReportAsMessage(summary, lines), MsgButtons::Ok, icon);
}

MsgAnswer SilentUiHost::ShowMessage(std::string_view, MsgButtons buttons, MsgIcon, std::string_view) {
    return CautiousAnswer(buttons);
}

MsgAnswer CautiousAnswer(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoDefaultNo:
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
