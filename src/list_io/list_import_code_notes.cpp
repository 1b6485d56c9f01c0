#include "list_io/list_import_code_notes.h"

namespace {

constexpr int16_t kDtmfColumn = 14;
constexpr int16_t kTwoToneColumn = 15;
constexpr int16_t kFiveToneColumn = 16;

void NoteIfMoved(const StagedLists& staged, std::size_t index, int16_t column, const char* what, int16_t given,
                 int16_t now, std::vector<std::string>& notes) {
    if (given == now) return;
    std::string note = staged.Origins[static_cast<std::size_t>(PortListKind::Channel)].Describe(index, column);
    if (note.empty()) note = "Channel " + std::to_string(index + 1);
    note += std::string(": the ") + what + " code number " + std::to_string(given + 1) + " names no code in use; " +
            what + " code " + std::to_string(now + 1) + " is used instead.";
    notes.push_back(std::move(note));
}

}  // namespace

ChannelCodeNumbers::ChannelCodeNumbers(const StagedLists& staged)
    : imported_(staged.ListImported[static_cast<std::size_t>(PortListKind::Channel)]) {
    if (!imported_) return;
    for (std::size_t i = 0; i < kChannelCapacity; ++i) {
        const ChannelData& channel = staged.cp.ChannelList[i];
        given_[i] = {channel.DTMFCode, channel.RPGRCODE_2T, channel.RPGRCODE_5T};
    }
}

void ChannelCodeNumbers::AddNotes(const StagedLists& staged, const Codeplug& cp,
                                  std::vector<std::string>& notes) const {
    if (!imported_) return;
    for (std::size_t i = 0; i < kChannelCapacity; ++i) {
        const ChannelData& channel = cp.ChannelList[i];
        if (channel.Valid <= 0) continue;
        const Codes& given = given_[i];
        NoteIfMoved(staged, i, kDtmfColumn, "DTMF", given.dtmf, channel.DTMFCode, notes);
        NoteIfMoved(staged, i, kTwoToneColumn, "2-Tone", given.twoTone, channel.RPGRCODE_2T, notes);
        NoteIfMoved(staged, i, kFiveToneColumn, "5-Tone", given.fiveTone, channel.RPGRCODE_5T, notes);
    }
}
