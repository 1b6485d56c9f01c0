#pragma once

// The merge's look-ups by name with each list's names gathered once. A full set holds thousands of
// member names and references, and a scan of the whole list for each of them grew with the square
// of the records. Names are compared after CutNullStr, exactly and case-sensitively, and only present
// records count, as in list_merge_lookups.h; each answer is the scan's as long as the names and
// presence of the searched list stay as they were at its first look-up.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/codeplug.h"
#include "list_io/merge/list_merge_lookups.h"
#include "list_io/shared/list_import_key_table.h"
#include "list_io/shared/list_import_staged_names.h"

class MergeLookups {
  public:
    // `contactNames`, when given, are the contacts' names already in UTF-8 (as the conflict check
    // learned them), used when they match the contacts present in `cp`; they must outlive the look-ups
    // and stay as they are.
    explicit MergeLookups(const Codeplug& cp, const StagedRecordNames* contactNames = nullptr)
        : cp_(cp), contactNames_(contactNames) {}
    // Each index's entries point into its own names.
    MergeLookups(const MergeLookups&) = delete;
    MergeLookups& operator=(const MergeLookups&) = delete;

    // The first group-call contact with the name (and call ID, when given), -1 when none.
    int32_t GroupContact(std::string_view name, std::optional<int32_t> callId);
    // As FindContactByName.
    int32_t Contact(std::string_view name, int32_t defaultIndex, bool fallbackToFirst, int32_t callId);
    // As FindChannelByName and FindChannelByNameFreq.
    int Channel(std::string_view name);
    int ChannelWithFreqs(std::string_view name, double rxMhz, double txMhz);
    // The first channel with the name (blanks around it dropped; and the frequencies, when given) and
    // the first present zone holding it; nothing when that channel is in no zone, or no channel has
    // the name. The zones are taken as they stand at the first call.
    std::optional<std::pair<int, int>> ScanMember(std::string_view name, std::optional<ChannelFreqs> freqs);
    // As FindGCallByName.
    int GroupList(std::string_view name, int defaultNumber);
    // As FindScanListByName.
    int ScanList(std::string_view name, int defaultIndex);

    // Every present record that carries the name (cut at its first NUL), and the call ID or the
    // frequencies when given, in list order: replaces the content of `out`.
    void ContactsCarrying(std::string_view name, std::optional<int32_t> callId, std::vector<int>& out);
    void ChannelsCarrying(std::string_view name, const std::optional<ChannelFreqs>& freqs, std::vector<int>& out);
    void RadioIdsCarrying(std::string_view name, std::vector<int>& out);
    void ZonesCarrying(std::string_view name, std::vector<int>& out);
    void ScanListsCarrying(std::string_view name, std::vector<int>& out);
    void GroupListsCarrying(std::string_view name, std::vector<int>& out);
    void RoamChannelsCarrying(std::string_view name, std::vector<int>& out);
    // The first present zone holding the present channel, -1 when none (the zones as at the first call).
    int ZoneOfChannel(int channel);

  private:
    // The present records by name (as FixedText::text gives it), those of one name together and in
    // list order: one vector, where a map of names would allocate for each record. The names are
    // grouped through a table of them instead of sorted, which compared them a dozen times each.
    using Entry = std::pair<std::string_view, int>;
    struct Index {
        std::vector<std::string> names;  // by present record in list order; the views point here or
                                         // into the given names
        std::vector<Entry> entries;
        std::vector<uint32_t> groupStart;         // group g's entries: from groupStart[g] to groupStart[g + 1]
        ImportKeyTable<std::string_view> groups;  // name -> group
    };
    using Named = std::span<const Entry>;  // the records with one name, in ascending order

    Named Contacts(std::string_view name);
    Named Channels(std::string_view name);
    // The first present channel whose text is `name` exactly (and with the frequencies, when given).
    int FirstChannel(std::string_view name, const std::optional<ChannelFreqs>& freqs);
    // As FindChannelZone for a present channel.
    int ChannelZone(int channel);

    const Codeplug& cp_;
    const StagedRecordNames* contactNames_ = nullptr;
    std::optional<Index> contacts_;
    std::optional<Index> channels_;
    std::optional<Index> groupLists_;
    std::optional<Index> scanLists_;
    std::optional<Index> roamChannels_;
    std::optional<Index> radioIds_;
    std::optional<Index> zones_;
    // By channel: the first present zone holding it, -1 none. Each scan-list member searched every
    // zone for its channel.
    std::optional<std::vector<int>> channelZones_;
};
