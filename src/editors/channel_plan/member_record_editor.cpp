#include "editors/channel_plan/member_record_editor.h"

#include <algorithm>

#include "core/list_checks.h"
#include "core/program_state.h"
#include "editors/channel_plan/member_list_items.h"
#include "main_window/grid/uniqueness_checks.h"

MemberRecordEditor::MemberRecordEditor(Codeplug& cp, ListKind kind, int maxMembers, int targetSize)
    : RecordEditorModel(cp, kind), maxMembers_(maxMembers), targetSize_(targetSize) {}

void MemberRecordEditor::LoadRecord() {
    ++loads;
    StoredParts stored = Stored();
    members.clear();
    lists = {};
    packed_ = stored.valid >= 1;
    if (!packed_) {
        nameText = DefaultName();
        lists.available = IndexedMemberItems(AllItems());
        return;
    }
    packedCount_ = stored.count;
    packedEntries_.assign(stored.entries.begin(), stored.entries.end());
    const bool held = MembersNameRecords(stored.count, stored.entries, static_cast<std::size_t>(targetSize_));
    if (!held) {
        ClampMemberList(packedCount_, std::span<int16_t>(packedEntries_), static_cast<std::size_t>(targetSize_));
        MarkEdited(stored.membersField);
    }
    PackMemberList(packedCount_, std::span<int16_t>(packedEntries_));
    nameText = stored.name.text();
    ListViewItems available;
    ListViewItems shown;
    SplitItems(packedCount_, packedEntries_, available, shown);
    lists.available = IndexedMemberItems(available);
    lists.members = IndexedMemberItems(shown);
    for (const MemberItem& item : lists.members) members.push_back(static_cast<int16_t>(item.value));
    if (!held && members.empty()) MarkEdited("Valid");
}

void MemberRecordEditor::EnterNameBox() {
    if (CutNullStr(nameText).empty()) nameText = DefaultName();
}

void MemberRecordEditor::TakeMembers(const std::vector<int32_t>& values) {
    members.clear();
    for (const int32_t value : values) {
        // Only indexes of the target list are members; the pane holds no others.
        if (value >= 0 && value < targetSize_) members.push_back(static_cast<int16_t>(value));
    }
}

std::optional<Refusal> MemberRecordEditor::CheckRecord() {
    if (nameText.empty() || members.empty()) return std::nullopt;
    RepeatCandidate candidate;
    candidate.name = CutNullStr(nameText);
    const int32_t key = CheckRecordRepeat(Data(), Kind(), Index(), candidate, AllowSameName);
    if (key == 0) return std::nullopt;
    return Refusal{key, kNameBox};
}

void MemberRecordEditor::WriteBack() {
    StoredParts stored = Stored();
    if (packed_) {
        stored.count = packedCount_;
        std::copy(packedEntries_.begin(), packedEntries_.end(), stored.entries.begin());
    }
    if (nameText.empty() || members.empty()) {
        stored.valid = 0;
        return;
    }
    stored.name = CutNullStr(nameText) + '\0';
    const std::size_t count = std::min({members.size(), stored.entries.size(), static_cast<std::size_t>(maxMembers_)});
    for (std::size_t i = 0; i < stored.entries.size(); ++i) stored.entries[i] = i < count ? members[i] : int16_t{-1};
    stored.count = static_cast<int16_t>(count);
    stored.valid = 1;
}
