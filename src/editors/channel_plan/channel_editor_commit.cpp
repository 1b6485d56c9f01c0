// The channel editor's commit: one check, the write-back with the name and contact, and the
// reference maintenance; in default-channel mode the template and its file instead.

#include <cstddef>
#include <string>
#include <utility>

#include "core/default_channel.h"
#include "core/fixed_text.h"
#include "core/number_text.h"
#include "core/program_state.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "editors/channel_plan/channel_editor.h"
#include "main_window/grid/lookups.h"
#include "main_window/grid/uniqueness_checks.h"

void ChannelEditor::TakeNameAndContact() {
    std::string name = CutNullStr(Text3);
    name.push_back('\0');
    edit.Name = name;
    // The contact picked (or loaded) stays when it is present; otherwise the one the button names.
    const Codeplug& cp = Data();
    const bool present = contactIndex >= 0 && static_cast<std::size_t>(contactIndex) < cp.ContactList.size() &&
                         IsPresent(cp.ContactList[static_cast<std::size_t>(contactIndex)]);
    if (present) {
        edit.Call_ID = contactIndex;
    } else {
        const auto id = ParseNumber(contactTip);
        edit.Call_ID = FindContactByName(cp, contactName, 0, true, id ? static_cast<int32_t>(*id) : -1);
    }
}

std::optional<Refusal> ChannelEditor::CheckRecord() {
    if (DefaultChMode) {
        TakeNameAndContact();
        // Only what the user edited is stored, as in a channel of the list; a template never stored
        // is written whole.
        ChannelData kept = edit;
        if (IsPresent(storedTemplate_)) Edits().Keep(kept, storedTemplate_, untouchedTemplate_);
        // Nothing changed: neither it nor its file is written.
        if (edit == untouchedTemplate_ || kept == DefaultChannel) return std::nullopt;
        const ChannelData before = DefaultChannel;
        DefaultChannel = kept;
        std::string failure;
        if (SaveDefaultIni(failure)) return std::nullopt;
        DefaultChannel = before;
        return Refusal{kSaveFailedText, -1, std::move(failure)};
    }
    const std::string name = CutNullStr(Text3);
    if (name.empty() || AllowSameName <= 0) return std::nullopt;
    RepeatCandidate candidate;
    candidate.name = name;
    candidate.channel = edit;
    const int32_t key = CheckRecordRepeat(Data(), ListKind::Channel, Index(), candidate, AllowSameName);
    if (key != 0) return Refusal{key, -1};
    return std::nullopt;
}

void ChannelEditor::WriteBack() {
    if (DefaultChMode) return;  // written with its file by the check
    ChannelData& entry = Stored();
    oldValid_ = entry.Valid;
    if (CutNullStr(Text3).empty()) {
        entry.Valid = 0;
        return;
    }
    TakeNameAndContact();
    edit.Valid = 1;
    entry = edit;
}

void ChannelEditor::MaintainReferences() {
    if (!DefaultChMode) UpdateChannelRefs(Data(), Row(), oldValid_);
}
