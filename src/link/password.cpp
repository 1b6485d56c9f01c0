#include "link/password.h"

#include <algorithm>

#include "core/codeplug.h"
#include "core/epm_categories.h"
#include "core/fixed_text.h"
#include "core/image_text.h"
#include "core/language.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "core/unicode.h"
#include "link/comm_session.h"
#include "link/memory_image.h"
#include "link/passes.h"
#include "link/protocol.h"

std::string RadioPassWord;
std::optional<std::array<uint8_t, 16>> PassBlockBytes;

namespace {

constexpr int32_t kDialogCaptionText = 3100;
constexpr int32_t kDialogLabelText = 3101;
// The production-export category the password block belongs to (options, APRS and roaming).
constexpr std::size_t kPassWordPackCategory = 4;

constexpr std::size_t kReplyDataOffset = kBlockDataOffset;
constexpr std::size_t kPassWordOffsetInBlock = kPassWordAddr - kPassWordBlockAddr;

bool IsFullBlockReply(std::span<const uint8_t> reply) { return reply.size() >= kReplyDataOffset + 16; }

// The password in a block reply: one character per byte up to the first 00 or FF, trimmed.
std::string ReplyPassWord(std::span<const uint8_t> reply) {
    return CutNullStr(GetStrRaw(reply.subspan(kReplyDataOffset + kPassWordOffsetInBlock, kPassWordLength)));
}

// The installed question; without one the UI host asks.
PassWordQuestion question;

// The first `count` characters of the text, as its text box would hold them.
std::string FirstCharacters(std::string_view text, std::size_t count) {
    const std::u16string units = Utf8ToUtf16(text);
    return Utf16ToUtf8(std::u16string_view(units).substr(0, count));
}

}  // namespace

void ResetPassWordState() {
    RadioPassWord.clear();
    PassBlockBytes.reset();
}

bool ParsePassWordBlock(std::span<const uint8_t> reply) {
    if (!IsFullBlockReply(reply) || FrameAddress(reply) != kPassWordBlockAddr) return false;
    RadioPassWord = ReplyPassWord(reply);
    std::array<uint8_t, 16> bytes{};
    std::copy_n(reply.begin() + kReplyDataOffset, bytes.size(), bytes.begin());
    PassBlockBytes = bytes;
    return true;
}

bool IsPassWordOK(std::span<const uint8_t> reply, const Codeplug& cp) {
    if (!IsFullBlockReply(reply)) return false;
    const std::string radio = ReplyPassWord(reply);
    if (radio.empty()) return true;
    return radio == TypedPassWord || radio == cp.RadioSet.Option.ProgramPassWord.text();
}

bool ShowPassWordDialog() {
    const std::string label = GetLanguageText(kDialogLabelText);
    const std::string caption = GetLanguageText(kDialogCaptionText);
    // Asked through a copy: the question may install another while it runs.
    const PassWordQuestion ask = question;
    const auto answer = ask ? ask(label, caption, TypedPassWord) : Ui().AskInput(label, caption, TypedPassWord);
    if (!answer) return false;
    TypedPassWord = CutNullStr(FirstCharacters(*answer, kPassWordLength));
    return true;
}

void SetPassWordQuestion(PassWordQuestion installed) { question = std::move(installed); }

void OnCodeplugBlockReply(std::span<const uint8_t> reply) {
    if (!ParsePassWordBlock(reply) || IsPassWordOK(reply, CurrentCodeplug)) {
        CommNextStep();
        return;
    }
    // One chance per transfer; OK and Cancel alike are followed by the comparison.
    ShowPassWordDialog();
    if (IsPassWordOK(reply, CurrentCodeplug)) {
        CommNextStep();
    } else {
        EndCommSession(false);
    }
}

void SavePassWordBlock(const Codeplug& cp) {
    const auto image = CommData();
    const std::array<uint8_t, 16> kept = PassBlockBytes.value_or(std::array<uint8_t, 16>{});
    std::copy(kept.begin(), kept.end(), image.begin() + kPassWordBlockAddr);
    PutStrRaw(image.subspan(kPassWordAddr, kPassWordLength), cp.RadioSet.Option.ProgramPassWord.text());
    if (IsPackCategoryOn(EpmWriteFlags[kPassWordPackCategory])) MarkUsedBlocks(kPassWordBlockAddr, 16);
}
