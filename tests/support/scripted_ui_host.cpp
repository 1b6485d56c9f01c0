#include "support/scripted_ui_host.h"

#include <gtest/gtest.h>

namespace {

bool Offers(MsgButtons buttons, MsgAnswer answer) {
    switch (buttons) {
        case MsgButtons::Ok:
            return answer == MsgAnswer::Ok;
        case MsgButtons::OkCancel:
            return answer == MsgAnswer::Ok || answer == MsgAnswer::Cancel;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoDefaultNo:
            return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
        case MsgButtons::YesNoCancel:
            return answer == MsgAnswer::Yes || answer == MsgAnswer::No || answer == MsgAnswer::Cancel;
        case MsgButtons::RetryCancel:
            return answer == MsgAnswer::Retry || answer == MsgAnswer::Cancel;
    }
    return false;
}

}  // namespace

ScriptedUiHost::ScriptedUiHost() : previous_(&Ui()) { SetUiHost(this); }

ScriptedUiHost::~ScriptedUiHost() {
    SetUiHost(previous_);
    if (!answers_.empty()) ADD_FAILURE() << answers_.size() << " queued answer(s) never used";
    if (!inputs_.empty()) ADD_FAILURE() << inputs_.size() << " queued input(s) never used";
    if (!fileNames_.empty()) ADD_FAILURE() << fileNames_.size() << " queued file name(s) never used";
}

void ScriptedUiHost::QueueAnswer(MsgAnswer answer) { answers_.push_back(answer); }

void ScriptedUiHost::QueueInput(std::optional<std::string> input) { inputs_.push_back(std::move(input)); }

void ScriptedUiHost::QueueFileName(std::optional<std::string> path) { fileNames_.push_back(std::move(path)); }

bool ScriptedUiHost::Showed(std::string_view text) const {
    for (const auto& message : messages) {
        if (message.text.find(text) != std::string::npos) return true;
    }
    return false;
}

MsgAnswer ScriptedUiHost::ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) {
    messages.push_back({std::string(text), buttons, icon, std::string(title)});
    if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
    if (answers_.empty()) {
        ADD_FAILURE() << "No answer queued for the question \"" << text << "\"";
        return CautiousAnswer(buttons);
    }
    const auto answer = answers_.front();
    answers_.pop_front();
    if (!Offers(buttons, answer)) {
        ADD_FAILURE() << "The queued answer is not one of the buttons of \"" << text << "\"";
        return CautiousAnswer(buttons);
    }
    return answer;
}

std::optional<std::string> ScriptedUiHost::AskInput(std::string_view prompt, std::string_view, std::string_view) {
    prompts.emplace_back(prompt);
    if (inputs_.empty()) {
        ADD_FAILURE() << "No input queued for the prompt \"" << prompt << "\"";
        return std::nullopt;
    }
    auto input = std::move(inputs_.front());
    inputs_.pop_front();
    return input;
}

void ScriptedUiHost::ProcessEvents() { ++processEventsCalls; }

void ScriptedUiHost::Notify(UiEvent event) { events.push_back(event); }

void ScriptedUiHost::RefreshGrid(ListKind kind) { refreshedGrids.push_back(kind); }

void ScriptedUiHost::RefreshGridRow(ListKind kind, int32_t row) { refreshedRows.emplace_back(kind, row); }

void ScriptedUiHost::ShowWindow(UiWindow window) { shownWindows.push_back(window); }

std::optional<std::string> ScriptedUiHost::AskFileName(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (fileNames_.empty()) {
        ADD_FAILURE() << "No file name queued for the dialog \"" << request.title << "\"";
        return std::nullopt;
    }
    auto path = std::move(fileNames_.front());
    fileNames_.pop_front();
    return path;
}
