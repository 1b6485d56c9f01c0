#include "list_io/reading/list_import_problems.h"

#include "list_io/shared/list_reason_texts.h"
#include "list_io/shared/list_report_texts.h"

namespace {

void AppendFile(std::string& text, const std::string& heading, const std::vector<std::string>& places) {
    if (!text.empty()) text += "\n";
    text += heading;
    for (const auto& place : places) text.append("\n").append(place);
}

}  // namespace

void ImportProblems::BeginFile(std::string heading) {
    files_.push_back({std::move(heading), {}});
    countInFile_ = 0;
}

void ImportProblems::Add(std::string_view where, std::string_view why) {
    if (files_.empty()) BeginFile({});
    ++count_;
    ++countInFile_;
    if (count_ > kListed) return;
    if (where.empty()) {
        files_.back().places.push_back(std::string(why) + (why.ends_with('.') ? "" : "."));
        return;
    }
    if (why.ends_with('.')) why.remove_suffix(1);
    files_.back().places.push_back(ReportText(report_key::kReasonKey, {where, why}));
}

std::string ImportProblems::FileMessage() const {
    std::string text;
    if (countInFile_ > 0 && !files_.empty()) AppendFile(text, files_.back().heading, files_.back().places);
    return text;
}

std::string ImportProblems::Summary() const {
    return ReportText(count_ == 1 ? report_key::kOnePlaceRefusedKey : report_key::kPlacesRefusedKey,
                      {std::to_string(count_)});
}

std::vector<std::string> ImportProblems::Lines() const {
    std::vector<std::string> lines;
    for (const auto& file : files_) {
        if (file.places.empty()) continue;
        lines.push_back(file.heading);
        lines.insert(lines.end(), file.places.begin(), file.places.end());
    }
    if (count_ > kListed) lines.push_back(ReasonText(reason_key::kMorePlacesKey, {std::to_string(count_ - kListed)}));
    return lines;
}
