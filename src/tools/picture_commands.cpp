#include "tools/picture_commands.h"

#include "core/file_failure_message.h"
#include "core/language.h"
#include "link/transfer.h"
#include "tools/boot_image_file.h"
#include "tools/picture_transfer.h"

namespace {

constexpr int32_t kPictureFilterText = 30510;
constexpr int32_t kBinOpenFilterText = 30511;
constexpr int32_t kBinSaveFilterText = 30512;
constexpr int32_t kReadQuestionText = 30513;
constexpr int32_t kWriteQuestionText = 30514;
constexpr int32_t kNoPictureText = 30515;
constexpr int32_t kFileErrorText = 99113;

FileDialogRequest Request(FileDialogMode mode, int32_t filterText, const char* pattern) {
    FileDialogRequest request;
    request.mode = mode;
    request.filter = GetLanguageText(filterText) + pattern;
    return request;
}

bool Confirm(int32_t questionText) {
    if (IsCommBusy()) return false;
    if (Ui().ShowMessage(GetLanguageText(questionText), MsgButtons::OkCancel, MsgIcon::Question) != MsgAnswer::Ok) {
        return false;
    }
    ResetPicOffset();
    return true;
}

}  // namespace

FileDialogRequest PictureOpenRequest() {
    return Request(FileDialogMode::Open, kPictureFilterText, " (*.bmp;*.jpg)|*.bmp;*.jpg");
}

FileDialogRequest BinOpenRequest() { return Request(FileDialogMode::Open, kBinOpenFilterText, " (*.bin)|*.bin"); }

FileDialogRequest BinSaveRequest() { return Request(FileDialogMode::Save, kBinSaveFilterText, " (*.bin)|*.bin"); }

bool TakeOpenedPicture(const PixelRows& picture) {
    if (!PictureToBin(picture)) return false;
    Ui().ShowMessage(kOpenPictureDoneText);
    return true;
}

bool OpenBinCommand() {
    const auto file = Ui().AskFileName(BinOpenRequest());
    if (!file || file->empty()) return false;
    switch (ReadBootImageFile(*file)) {
        case BootFileStatus::Ok:
            Ui().ShowMessage(kOpenBinDoneText);
            return true;
        case BootFileStatus::Failed:
            Ui().ShowMessage(GetLanguageText(kFileErrorText));
            return false;
        case BootFileStatus::Missing:
            break;
    }
    return false;
}

void SaveBinCommand() {
    const auto file = Ui().AskFileName(BinSaveRequest());
    if (!file || file->empty()) return;
    std::string why;
    Ui().ShowMessage(WriteBootImageFile(*file, why) ? std::string(kSaveBinDoneText) : FileNotWrittenMessage(*file, why));
}

bool ConfirmPictureRead() { return Confirm(kReadQuestionText); }

bool ConfirmPictureWrite() {
    if (IsCommBusy()) return false;
    if (!BootImageReady) {
        Ui().ShowMessage(GetLanguageText(kNoPictureText));
        return false;
    }
    return Confirm(kWriteQuestionText);
}

bool RunPictureTransfer(CommKind kind) {
    if (kind != kCommReadPicture && kind != kCommWritePicture) return false;
    return StartToolTransfer(kind);
}
