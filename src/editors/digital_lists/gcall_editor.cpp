#include "editors/digital_lists/gcall_editor.h"

#include <algorithm>
#include <cstddef>

#include "core/default_names.h"
#include "core/fixed_text.h"
#include "core/program_state.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "core/unicode.h"
#include "main_window/grid/uniqueness_checks.h"

namespace {

constexpr int16_t kGroupCallType = 1;

}  // namespace

MemberItem GCallContactItem(const DigiContactData& contact, int32_t index) {
    const std::string id = std::to_string(contact.Code);
    return {index, {contact.Name.text(), id}, {"M" + id, "C" + id}};
}

bool GCallItemBefore(const MemberItem& a, const MemberItem& b) {
    const std::u16string nameA = Utf8ToUtf16(a.texts.empty() ? std::string() : a.texts.front());
    const std::u16string nameB = Utf8ToUtf16(b.texts.empty() ? std::string() : b.texts.front());
    if (nameA != nameB) return nameA < nameB;
    return a.value < b.value;
}

GCallEditor::GCallEditor(Codeplug& cp) : WorkingCopyModel(cp, ListKind::GroupCall, &Codeplug::GroupCallList) {}

void GCallEditor::LoadCopy() {
    const auto& contacts = Data().ContactList;
    lists = {};
    members.clear();
    // A count or an index from a file may lie anywhere: only present contacts are members, each once.
    const int count = std::clamp<int>(edit.G_Count, 0, kMaxMembers);
    std::vector<bool> isMember(contacts.size(), false);
    for (int i = 0; i < count; ++i) {
        const int32_t index = edit.G_List[static_cast<std::size_t>(i)];
        const DigiContactData* contact = FindPresentRecord(contacts, index);
        if (contact == nullptr || isMember[static_cast<std::size_t>(index)]) continue;
        isMember[static_cast<std::size_t>(index)] = true;
        lists.members.push_back(GCallContactItem(*contact, index));
    }
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const DigiContactData& contact = contacts[i];
        if (!IsPresent(contact) || contact.Call_Type != kGroupCallType || isMember[i]) continue;
        lists.available.push_back(GCallContactItem(contact, static_cast<int32_t>(i)));
    }
    std::stable_sort(lists.members.begin(), lists.members.end(), GCallItemBefore);
    std::stable_sort(lists.available.begin(), lists.available.end(), GCallItemBefore);
    for (const MemberItem& item : lists.members) members.push_back(item.value);

    nameText = edit.Valid < 1 ? GetDefaultGCallName(Data(), Index()) : edit.G_Name.text();
}

std::string GCallEditor::CommitName() const {
    std::string name = CutNullStr(nameText);
    return name.empty() ? GetDefaultGCallName(Data(), Index()) : name;
}

std::optional<Refusal> GCallEditor::CheckRecord() {
    if (members.empty()) return std::nullopt;  // an empty list is stored without a name
    RepeatCandidate candidate;
    candidate.name = CommitName();
    const int32_t key = CheckRecordRepeat(Data(), ListKind::GroupCall, Index(), candidate, AllowSameName);
    if (key == 0) return std::nullopt;
    return Refusal{key, kNameBox};
}

void GCallEditor::TakeControls() {
    if (members.empty()) {
        // The old member entries stay in the record behind a count of 0.
        edit.G_Name = "";
        edit.Valid = 0;
        edit.G_Count = 0;
        return;
    }
    edit.G_Name = CommitName();
    int16_t count = 0;
    for (const int32_t index : members) {
        if (count >= kMaxMembers) break;
        if (FindPresentRecord(Data().ContactList, index) == nullptr) continue;
        edit.G_List[static_cast<std::size_t>(count++)] = index;
    }
    edit.G_Count = count;
    edit.Valid = 1;
}

void GCallEditor::MaintainReferences() { UpdateGCallRefs(Data(), true); }
