#include "list_io/ui/list_file_rows.h"

#include <filesystem>
#include <system_error>

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/language.h"
#include "core/ui/form_language.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/shared/list_reason_texts.h"

namespace {

constexpr int32_t kCaptionKeyBase = 29110;
constexpr int32_t kListSetKey = 29104;

}  // namespace

ListFileRows::ListFileRows(QWidget* owner, QGridLayout* layout, FileDialogMode mode, bool offerDownloadedLists,
                           const std::function<bool(PortListKind)>& shown)
    : mode_(mode), offerDownloadedLists_(offerDownloadedLists) {
    int row = 0;
    for (int value = 0; value < kPortListKindCount; ++value) {
        const auto kind = static_cast<PortListKind>(value);
        auto* button = new QPushButton(owner);
        button->setObjectName(QStringLiteral("CommandIn_%1").arg(value));
        button->setProperty(kTagProperty, kCaptionKeyBase + value);
        auto* box = new QLineEdit(owner);
        box->setObjectName(QStringLiteral("Text_File_%1").arg(value));
        box->setMinimumWidth(360);
        buttons_[Index(kind)] = button;
        boxes_[Index(kind)] = box;
        if (!shown(kind)) {
            button->setVisible(false);
            box->setVisible(false);
            continue;
        }
        layout->addWidget(button, row, 0);
        layout->addWidget(box, row, 1);
        ++row;
        QObject::connect(button, &QPushButton::clicked, owner, [this, kind] { ButtonClicked(kind); });
    }
}

std::vector<std::string> ListFileRows::Paths() const {
    std::vector<std::string> paths(kPortListKindCount);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (!buttons_[i]->isHidden()) paths[i] = boxes_[i]->text().toStdString();
    }
    return paths;
}

std::optional<std::string> ListFileRows::AskFile(const std::string& filter) {
    FileDialogRequest request;
    request.mode = mode_;
    request.filter = filter;
    request.proposedName = lastFileName_;
    auto name = Ui().AskFileName(request);
    if (name) lastFileName_ = *name;
    return name;
}

void ListFileRows::ButtonClicked(PortListKind kind) {
    std::string filter = GetListKindName(kind) + " (*.CSV)|*.CSV";
    if (offerDownloadedLists_ && (kind == PortListKind::Contact || kind == PortListKind::RoamingChannel)) {
        filter += "|Down Contact List (*.cgi)|*.cgi";
    }
    // A cancelled dialog leaves the box as it was.
    if (const auto name = AskFile(filter)) boxes_[Index(kind)]->setText(QString::fromStdString(*name));
}

std::string ListSetFilter() { return GetLanguageText(kListSetKey) + " (*.LST)|*.LST"; }

std::string WithListSetExtension(const std::string& name) {
    if (!std::filesystem::path(name).extension().empty()) return name;
    return name + ".LST";
}

std::optional<std::string> ListSetIndexToWrite(const std::string& chosen) {
    const std::string index = WithListSetExtension(chosen);
    if (index == chosen) return index;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(index, error))) return index;
    const std::string name = std::filesystem::path(index).filename().string();
    if (Ui().ShowMessage(ReasonText(reason_key::kReplaceSetKey, {name}), MsgButtons::YesNoDefaultNo,
                         MsgIcon::Exclamation) != MsgAnswer::Yes) {
        return std::nullopt;
    }
    return index;
}
