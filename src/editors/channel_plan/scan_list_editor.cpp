#include "editors/channel_plan/scan_list_editor.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/default_names.h"
#include "core/language.h"
#include "core/list_checks.h"
#include "core/number_format.h"
#include "core/program_state.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "editors/channel_plan/member_list_items.h"
#include "editors/text_box_rules.h"
#include "main_window/grid/lookups.h"
#include "main_window/grid/member_lists.h"
#include "main_window/grid/uniqueness_checks.h"

namespace {

constexpr int32_t kPriorityChannelText = 2403;  // "Priority Channel", followed by 1 or 2
constexpr int32_t kRevertSelectedText = 2432;
constexpr int32_t kRevertTalkbackText = 2433;
constexpr int32_t kRevertLastCalledText = 2434;
constexpr int32_t kRevertLastUsedText = 2435;
constexpr int kPriorityBase = 2;  // a priority channel value is the channel index + 2

// The master revert entries each priority mode offers, in their order.
const std::vector<int>& RevertOffer(int mode) {
    static const std::array<std::vector<int>, 4> offers = {
        std::vector<int>{0, 1, 4, 5},
        std::vector<int>{0, 1, 2, 4, 5, 6},
        std::vector<int>{0, 1, 3, 4, 5, 7},
        std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7},
    };
    static const std::vector<int> none;
    return mode >= 0 && mode < 4 ? offers[static_cast<std::size_t>(mode)] : none;
}

// The first and last value of each time list: 0.5 s to 5.0 s, or 0.1 s to 5.0 s.
constexpr std::array<int, ScanListEditor::kTimes> kTimeFirst = {5, 5, 1, 1};
constexpr int kTimeLast = 50;

uint8_t& TimeField(ScanTiming& timing, int time) {
    switch (time) {
        case 0:
            return timing.Scn_LookBackTimeA;
        case 1:
            return timing.Scn_LookBackTimeB;
        case 2:
            return timing.Scn_DropoutDelay;
        default:
            return timing.Scn_DwellTime;
    }
}

std::string PriorityChannelText(int n) { return GetLanguageText(kPriorityChannelText) + std::to_string(n); }

// The number after the key's one-letter prefix.
std::optional<int> KeyNumber(std::string_view key) {
    if (key.size() < 2) return std::nullopt;
    int number = 0;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data() + 1, end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

int FindChoice(const std::vector<ComboItem>& items, int32_t data) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const ComboItem& item) { return item.data == data; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

int32_t ScanEntryValue(ScanMemberRef member) { return member.zone * 0x10000 + member.channel; }

std::optional<ScanMemberRef> ScanMemberOf(int32_t value) {
    if (value < 0) return std::nullopt;
    const int32_t channel = value % 0x10000;
    const int32_t zone = value / 0x10000;
    if (channel >= static_cast<int32_t>(kChannelCapacity) || zone >= static_cast<int32_t>(kZoneCapacity)) {
        return std::nullopt;
    }
    return ScanMemberRef{static_cast<int16_t>(channel), static_cast<int16_t>(zone)};
}

ScanListEditor::ScanListEditor(Codeplug& cp) : WorkingCopyModel(cp, ListKind::ScanList, &Codeplug::ScanLists) {}

std::vector<std::string> ScanListEditor::PriorityModeTexts() {
    return {GetLanguageText(kNoneText), PriorityChannelText(1), PriorityChannelText(2),
            PriorityChannelText(1) + " + " + PriorityChannelText(2)};
}

std::string ScanListEditor::RevertText(int value) {
    const std::string talkback = " + " + GetLanguageText(kRevertTalkbackText);
    switch (value) {
        case 0:
            return GetLanguageText(kRevertSelectedText);
        case 1:
            return GetLanguageText(kRevertSelectedText) + talkback;
        case 2:
            return PriorityChannelText(1);
        case 3:
            return PriorityChannelText(2);
        case 4:
            return GetLanguageText(kRevertLastCalledText);
        case 5:
            return GetLanguageText(kRevertLastUsedText);
        case 6:
            return PriorityChannelText(1) + talkback;
        case 7:
            return PriorityChannelText(2) + talkback;
        default:
            return {};
    }
}

std::vector<std::string> ScanListEditor::TimeTexts(int time) {
    std::vector<std::string> texts;
    if (time < 0 || time >= kTimes) return texts;
    for (int value = kTimeFirst[static_cast<std::size_t>(time)]; value <= kTimeLast; ++value) {
        texts.push_back(FormatFixed(value / 10.0, 1));
    }
    return texts;
}

void ScanListEditor::LoadCopy() {
    ++loads;
    settings = edit.Timing;
    ListViewItems available;
    ListViewItems shown;
    // Members the radio cannot hold are left out from the load on; every commit stores what is shown.
    const bool held = !IsPresent(edit) || ScanMembersNameRecords(edit.Members);
    if (!held) {
        ClampScanMembers(Data(), edit.Members);
        MarkEdited("CH_Index");
    }
    if (IsPresent(edit)) {
        nameText = edit.name.text();
        ShowScanChannelLists(Data(), edit.Members, available, shown);
    } else {
        nameText = GetDefaultScanName(Data(), Index());
        ShowScanAvailList(Data(), available, shown);
    }
    // Each entry carries its channel and the zone it was met in (the "C" key of its name column).
    const auto entries = [](const ListViewItems& items) {
        std::vector<MemberItem> result;
        for (const ListViewItem& item : items) {
            const auto channel = ItemIndex(item);
            const auto zone = KeyNumber(item.subItems[0].key);
            if (!channel || !zone) continue;
            const ScanMemberRef member{static_cast<int16_t>(*channel), static_cast<int16_t>(*zone)};
            if (ScanMemberOf(ScanEntryValue(member))) result.push_back(ToMemberItem(item, ScanEntryValue(member)));
        }
        return result;
    };
    lists = {entries(available), entries(shown)};
    members.clear();
    for (const MemberItem& item : lists.members) members.push_back(*ScanMemberOf(item.value));
    if (!held && members.empty()) MarkEdited("valid");
    FillPriorityCombos();
    ShowScanSettings();
    frameEnabled = true;
}

void ScanListEditor::ChangeName(const std::string& text) {
    nameText = ApplyByteRule(text, kNameBytes).value_or(text);
    const bool empty = nameText.find_first_not_of(' ') == std::string::npos;
    if (empty) {
        frameEnabled = false;
    } else if (!frameEnabled) {
        frameEnabled = true;
        ShowScanSettings();
    }
}

void ScanListEditor::EnterNameBox() {
    if (CutNullStr(nameText).empty()) ChangeName(GetDefaultScanName(Data(), Index()));
}

void ScanListEditor::FillPriorityCombos() {
    priorityChoices = {{GetLanguageText(kNoneText), 0}, {GetLanguageText(kSelectedChannelText), 1}};
    for (const ScanMemberRef& member : members) {
        const ChannelData* channel = Data().ChannelList.Find(member.channel);
        priorityChoices.push_back({channel != nullptr ? channel->Name.text() : std::string(),
                                   static_cast<int32_t>(member.channel) + kPriorityBase});
    }
}

void ScanListEditor::ShowScanSettings() {
    priorityMode = settings.Scn_PriorityCh < kPriorityModes ? settings.Scn_PriorityCh : 0;
    const std::array<int16_t, 2> stored = {settings.Scn_PriorityCH1, settings.Scn_PriorityCH2};
    for (std::size_t k = 0; k < 2; ++k) {
        // The stored channel when it is still a member under its name, else "None".
        const int item = FindChoice(priorityChoices, stored[k]);
        const bool named =
            item >= 0 && priorityChoices[static_cast<std::size_t>(item)].text == GetChSelectText(Data(), stored[k], "");
        priorityChannel[k] = named ? item : 0;
    }
    priorityEnabled = {false, false};
    InitRevertList();
    SelectRevert(settings.Scn_RevertCh);
    for (int time = 0; time < kTimes; ++time) {
        // A stored time the list lacks keeps its place counted from the first item (0 is 0.0 s).
        times[static_cast<std::size_t>(time)] = TimeField(settings, time) - kTimeFirst[static_cast<std::size_t>(time)];
    }
}

void ScanListEditor::InitRevertList() {
    revertChoices.clear();
    for (const int value : RevertOffer(priorityMode)) revertChoices.push_back({RevertText(value), value});
    // Only enables: a mode with fewer priority channels leaves a combo enabled until the next showing.
    if (priorityMode == 1 || priorityMode == 3) priorityEnabled[0] = true;
    if (priorityMode == 2 || priorityMode == 3) priorityEnabled[1] = true;
}

void ScanListEditor::SelectRevert(int value) {
    const int item = FindChoice(revertChoices, value);
    revert = item >= 0 ? item : (revertChoices.empty() ? -1 : 0);
    settings.Scn_RevertCh =
        revert >= 0 ? static_cast<uint8_t>(revertChoices[static_cast<std::size_t>(revert)].data) : uint8_t{0};
}

void ScanListEditor::ChangePriorityMode(int mode) {
    priorityMode = mode >= 0 && mode < kPriorityModes ? mode : -1;
    InitRevertList();
    SelectRevert(settings.Scn_RevertCh);
}

void ScanListEditor::ChangeRevert(int item) {
    if (item < 0 || item >= static_cast<int>(revertChoices.size())) return;
    revert = item;
    settings.Scn_RevertCh = static_cast<uint8_t>(revertChoices[static_cast<std::size_t>(item)].data);
}

void ScanListEditor::TakeMembers(const std::vector<int32_t>& values) {
    members.clear();
    for (const int32_t value : values) {
        if (const auto member = ScanMemberOf(value)) members.push_back(*member);
    }
}

void ScanListEditor::MembersMoved(const std::vector<int32_t>& values) {
    const auto selected = [this](int item) {
        return item >= 0 && item < static_cast<int>(priorityChoices.size())
                   ? priorityChoices[static_cast<std::size_t>(item)]
                   : ComboItem{};
    };
    const std::array<ComboItem, 2> kept = {selected(priorityChannel[0]), selected(priorityChannel[1])};
    TakeMembers(values);
    FillPriorityCombos();
    for (std::size_t k = 0; k < 2; ++k) {
        const int item = FindChoice(priorityChoices, kept[k].data);
        const bool same = item >= 0 && priorityChoices[static_cast<std::size_t>(item)].text == kept[k].text;
        priorityChannel[k] = same ? item : 0;
    }
}

void ScanListEditor::MembersReordered(const std::vector<int32_t>& values) { TakeMembers(values); }

std::optional<Refusal> ScanListEditor::CheckRecord() {
    const std::string name = CutNullStr(nameText);
    if (name.empty() || members.empty()) return std::nullopt;
    RepeatCandidate candidate;
    candidate.name = name;
    const int32_t key = CheckRecordRepeat(Data(), ListKind::ScanList, Index(), candidate, AllowSameName);
    if (key == 0) return std::nullopt;
    return Refusal{key, kNameBox};
}

void ScanListEditor::TakeControls() {
    const std::string name = CutNullStr(nameText);
    if (name.empty() || members.empty()) {
        edit.valid = 0;  // nothing else of the record changes
        return;
    }
    const auto data = [this](int item) {
        return item >= 0 && item < static_cast<int>(priorityChoices.size())
                   ? static_cast<int16_t>(priorityChoices[static_cast<std::size_t>(item)].data)
                   : int16_t{0};
    };
    settings.Scn_PriorityCh = static_cast<uint8_t>(std::max(priorityMode, 0));
    settings.Scn_PriorityCH1 = data(priorityChannel[0]);
    settings.Scn_PriorityCH2 = data(priorityChannel[1]);
    settings.Scn_RevertCh = revert >= 0 && revert < static_cast<int>(revertChoices.size())
                                ? static_cast<uint8_t>(revertChoices[static_cast<std::size_t>(revert)].data)
                                : uint8_t{0};
    for (int time = 0; time < kTimes; ++time) {
        // An item of the list or the stored time: both fit the field.
        TimeField(settings, time) =
            static_cast<uint8_t>(times[static_cast<std::size_t>(time)] + kTimeFirst[static_cast<std::size_t>(time)]);
    }
    edit.Timing = settings;

    edit.name = name + '\0';
    ScanMembers& stored = edit.Members;
    const std::size_t count = std::min(members.size(), stored.CH_Index.size());
    for (std::size_t i = 0; i < stored.CH_Index.size(); ++i) {
        stored.Zone_Index[i] = i < count ? members[i].zone : int16_t{-1};
        stored.CH_Index[i] = i < count ? members[i].channel : int16_t{-1};
    }
    stored.cH_Count = static_cast<int16_t>(count);
    edit.valid = 1;
}

void ScanListEditor::MaintainReferences() { UpdateScanListRefs(Data()); }
