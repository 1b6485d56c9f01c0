// The list import over random codeplugs whose names repeat heavily: a set exported and imported into
// its own codeplug changes nothing, in every UI language and with repeated names allowed or not; so
// does each file alone; renames made in the files change the names and nothing else; a bad number
// cell refuses the whole set; a set saved with lower-case extensions reads as it was written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/record_access.h"
#include "csv_fields.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_set_export.h"
#include "list_io/list_import_run.h"
#include "list_io/reading/list_import_conflicts.h"
#include "list_io/shared/list_import_staging.h"
#include "list_io/shared/list_reference_columns.h"
#include "list_io_fixture.h"
#include "platform/codepage.h"
#include "random_codeplug.h"
#include "support/scripted_ui_host.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

constexpr uint32_t kSeeds = 50;
constexpr int16_t kEnglish = 1;
constexpr int16_t kLanguages = 3;  // English, Simplified and Traditional Chinese

// The fields in which two records differ (" Name RX_Fre").
template <class Record>
std::string FieldsDiffering(const Record& want, const Record& got) {
    std::string fields;
    Record::ForEachField(want, [&](const char* name, const auto& field) {
        const auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&want);
        const auto& other = *reinterpret_cast<const std::decay_t<decltype(field)>*>(
            reinterpret_cast<const char*>(&got) + offset);
        if (!(field == other)) fields += std::string(" ") + name;
    });
    return fields;
}

// The lists of the codeplug by record, so a failure names the first record that differs and where.
template <class List>
std::string FirstDifference(const char* name, const List& want, const List& got) {
    for (std::size_t i = 0; i < want.size(); ++i) {
        if (!(want[i] == got[i])) {
            return std::string(name) + " No. " + std::to_string(i + 1) + " (" + FieldsDiffering(want[i], got[i]) + ")";
        }
    }
    return {};
}

std::string Differences(const Codeplug& want, const Codeplug& got) {
    std::string text = ListDifferences(want, got);
    if (text.empty()) return text;
    for (const std::string& d :
         {FirstDifference("channel", want.ChannelList, got.ChannelList), FirstDifference("zone", want.ZoneList, got.ZoneList),
          FirstDifference("scan list", want.ScanLists, got.ScanLists),
          FirstDifference("contact", want.ContactList, got.ContactList),
          FirstDifference("group list", want.GroupCallList, got.GroupCallList),
          FirstDifference("radio ID", want.RadioIdList, got.RadioIdList),
          FirstDifference("roaming zone", want.RoamingZoneList, got.RoamingZoneList),
          FirstDifference("one-touch entry", want.RadioSet.OneKey.OneKeyList, got.RadioSet.OneKey.OneKeyList),
          FirstDifference("5-Tone code", want.RadioSet.Tone5.Codes.items, got.RadioSet.Tone5.Codes.items),
          FirstDifference("2-Tone code", want.RadioSet.Tone2.EncodeList.items, got.RadioSet.Tone2.EncodeList.items)}) {
        if (!d.empty()) text += "; first " + d;
    }
    if (!(want.AprsInfo == got.AprsInfo)) text += "; APRS (" + FieldsDiffering(want.AprsInfo, got.AprsInfo) + ")";
    if (!(want.RadioSet == got.RadioSet)) text += "; settings (" + FieldsDiffering(want.RadioSet, got.RadioSet) + ")";
    return text;
}

std::vector<K> ImportedKinds() {
    std::vector<K> kinds;
    for (int k = 0; k < kPortListKindCount; ++k) {
        const auto kind = static_cast<K>(k);
        if (HasListFile(kind) && IsListImported(kind)) kinds.push_back(kind);
    }
    return kinds;
}

class ListImportProperty : public ShippedLanguagesTest {
  protected:
    // The seed's codeplug, language and same-name option: every combination comes round every six seeds.
    void Prepare(uint32_t seed) {
        SetLanguage(static_cast<int16_t>(kEnglish + seed % kLanguages));
        AllowSameName = static_cast<int16_t>((seed / kLanguages) % 2);
        src = std::make_unique<Codeplug>();
        FillRandomCodeplug(*src, seed);
    }

    std::filesystem::path Export(const Codeplug& from, const TempDir& dir) {
        BuildListSetTable();
        const auto index = dir.file("set.LST");
        EXPECT_TRUE(ExportListSet(from, index).ok());
        return index;
    }

    static std::string FileOf(K kind) {
        for (const ListSetEntry& entry : ListSetTable) {
            if (entry.kind == kind) return entry.fileName;
        }
        return {};
    }

    // Fails with the seed and where the codeplugs differ; true when they are the same.
    static bool ExpectSame(const Codeplug& want, const Codeplug& got, uint32_t seed, const std::string& what) {
        const std::string differences = Differences(want, got);
        EXPECT_EQ(differences, "") << "seed " << seed << ", " << what << ", language " << LangIndex
                                   << ", same names " << AllowSameName;
        return differences.empty();
    }

    KeepingNamesUi ui;
    std::unique_ptr<Codeplug> src;
};

TEST_F(ListImportProperty, WholeSetIntoItsOwnCodeplugChangesNothing) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Prepare(seed);
        TempDir dir;
        const auto index = Export(*src, dir);
        auto work = std::make_unique<Codeplug>(*src);
        ASSERT_TRUE(RunListSetImport(index, {}, *work)) << "seed " << seed;
        if (!ExpectSame(*src, *work, seed, "whole set")) return;
    }
}

// A radio read repeats names; its own set read back repeats them on the same records, which is no clash:
// no question, no conflict log.
TEST_F(ListImportProperty, TheOwnSetOfARadioReadAsksNothingAboutTheNamesItRepeats) {
    int repeating = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Prepare(seed);
        std::vector<std::string> names;
        for (int32_t i = 0; i < static_cast<int32_t>(src->ChannelList.size()); ++i) {
            if (const auto* channel = FindPresentRecord(src->ChannelList, i)) names.push_back(channel->Name.text());
        }
        std::sort(names.begin(), names.end());
        if (std::adjacent_find(names.begin(), names.end()) != names.end()) ++repeating;
        TempDir dir;
        const auto index = Export(*src, dir);
        auto work = std::make_unique<Codeplug>(*src);
        ui.messages.clear();
        bool logShown = false;
        ASSERT_TRUE(RunListSetImport(
            index, [&](const std::vector<std::string>&) { logShown = true; }, *work))
            << "seed " << seed;
        for (const ShownMessage& message : ui.messages) {
            EXPECT_EQ(message.buttons, MsgButtons::Ok) << "seed " << seed << ": " << message.text;
        }
        EXPECT_FALSE(logShown) << "seed " << seed;
        if (!ExpectSame(*src, *work, seed, "whole set") || HasFailure()) return;
    }
    EXPECT_GT(repeating, 0);
}

TEST_F(ListImportProperty, EachFileAloneIntoItsOwnCodeplugChangesNothing) {
    const std::vector<K> kinds = ImportedKinds();
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Prepare(seed);
        TempDir dir;
        Export(*src, dir);
        // Two kinds a seed: every kind comes round within a few seeds.
        for (const std::size_t k : {seed % kinds.size(), (seed * 7 + 3) % kinds.size()}) {
            const K kind = kinds[k];
            auto work = std::make_unique<Codeplug>(*src);
            const ListImportFile file{kind, dir.file(FileOf(kind))};
            ASSERT_TRUE(RunListImport(std::span(&file, 1), {}, *work)) << "seed " << seed;
            if (!ExpectSame(*src, *work, seed, "the file of kind " + std::to_string(static_cast<int>(kind)) + " alone")) {
                return;
            }
        }
    }
}

// The lines of a list file, decoded, with a way to change one cell of a numbered record.
class ListFile {
  public:
    explicit ListFile(const std::filesystem::path& path) : path_(path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string text = Cp936ToUtf8(bytes.str());
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find("\r\n", start);
            lines_.push_back(CsvFields(text.substr(start, end - start)));
            if (end == std::string::npos) break;
            start = end + 2;
        }
    }

    // The fields of record `number`'s line (its first field the number); nullptr when it has none.
    std::vector<std::string>* Record(int number) {
        for (std::size_t l = 1; l < lines_.size(); ++l) {
            if (!lines_[l].empty() && lines_[l][0] == std::to_string(number)) return &lines_[l];
        }
        return nullptr;
    }

    // The record lines sorted by the cell at `column` (lines of one name keep their order), then the
    // number column taken out: the file numbers its records by line. Returns the numbers the lines
    // had, in their new order.
    std::vector<int> SortWithoutNumbers(std::size_t column) {
        std::stable_sort(lines_.begin() + 1, lines_.end(), [&](const auto& a, const auto& b) {
            if (a.size() <= column || b.size() <= column) return a.size() > b.size();
            return a[column] < b[column];
        });
        std::vector<int> numbers;
        for (auto& fields : lines_) {
            if (fields.empty()) continue;
            if (&fields != &lines_.front() && fields.size() > column) numbers.push_back(std::stoi(fields[0]));
            fields.erase(fields.begin());
        }
        return numbers;
    }

    // Written back in UTF-8 with its byte-order mark, as a spreadsheet saves it.
    void Save() const {
        std::string text = "\xEF\xBB\xBF";
        for (const auto& fields : lines_) {
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (i > 0) text += ',';
                std::string quoted;
                for (const char c : fields[i]) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
                text += "\"" + quoted + "\"";
            }
            text += "\r\n";
        }
        std::ofstream(path_, std::ios::binary) << text;
    }

  private:
    std::filesystem::path path_;
    std::vector<std::vector<std::string>> lines_;
};

// Renames record i (0-based) in its line of the file: the first cell holding its old name.
bool RenameInFile(ListFile& file, std::size_t i, const std::string& oldName, const std::string& newName) {
    std::vector<std::string>* fields = file.Record(static_cast<int>(i + 1));
    if (fields == nullptr) return false;
    for (std::size_t c = 1; c < fields->size(); ++c) {
        if ((*fields)[c] == oldName) {
            (*fields)[c] = newName;
            return true;
        }
    }
    return false;
}

template <class List, class NameOf>
std::vector<std::size_t> PresentIndexes(const List& list, NameOf present) {
    std::vector<std::size_t> indexes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (present(list[i])) indexes.push_back(i);
    }
    return indexes;
}

TEST_F(ListImportProperty, RenamesInTheFilesChangeTheNamesAndNothingElse) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Prepare(seed);
        std::mt19937 random(seed);
        TempDir dir;
        Export(*src, dir);
        auto want = std::make_unique<Codeplug>(*src);
        // 1 to 3 records of each of the four lists get a name of the pool (a channel's or a contact's often
        // another record's).
        const auto rename = [&](K kind, auto& list, auto nameField, const std::vector<std::string>& pool) {
            ListFile file(dir.file(FileOf(kind)));
            const auto present = PresentIndexes(list, [](const auto& r) { return IsPresent(r); });
            const int count = 1 + static_cast<int>(random() % 3);
            for (int n = 0; n < count; ++n) {
                const std::size_t i = present[random() % present.size()];
                const std::string oldName = nameField(list[i]).text();
                std::string newName = pool[random() % pool.size()];
                if (newName == oldName) newName += "2";
                ASSERT_TRUE(RenameInFile(file, i, oldName, newName)) << "seed " << seed;
                nameField(list[i]) = newName;
            }
            file.Save();
        };
        rename(K::Channel, want->ChannelList, [](auto& r) -> auto& { return r.Name; }, ChannelNamePool());
        rename(K::Contact, want->ContactList, [](auto& r) -> auto& { return r.Name; }, ContactNamePool());
        // A zone and a scan list are known by their names alone: two that exchange names exchange places.
        // They take names no record had.
        const std::vector<std::string> freshZones = {"New zone", "新区域"};
        const std::vector<std::string> freshScanLists = {"New scan", "新扫描"};
        rename(K::Zone, want->ZoneList, [](auto& r) -> auto& { return r.ZoneName; }, freshZones);
        rename(K::ScanList, want->ScanLists, [](auto& r) -> auto& { return r.name; }, freshScanLists);
        auto work = std::make_unique<Codeplug>(*src);
        ASSERT_TRUE(RunListSetImport(dir.file("set.LST"), {}, *work)) << "seed " << seed;
        // A new contact name is padded the import's way.
        for (std::size_t c = 0; c < want->ContactList.size(); ++c) {
            if (want->ContactList[c].Name.text() == work->ContactList[c].Name.text()) {
                want->ContactList[c].Name = work->ContactList[c].Name;
            }
        }
        if (!ExpectSame(*want, *work, seed, "renamed records")) return;
    }
}

// A channel replaced under its number by another (a new name and new frequencies) while the old one,
// whole, moves to a number of its own: the zones and scan lists that named it follow
// it by its name to its new number.
TEST_F(ListImportProperty, AReplacedChannelsReferencesFollowItsNameToItsNewNumber) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Prepare(seed);
        std::mt19937 random(seed);
        TempDir dir;
        Export(*src, dir);
        const auto present = PresentIndexes(src->ChannelList, [](const ChannelData& c) { return IsPresent(c); });
        std::size_t a = 0;
        std::size_t b = 0;
        for (int tries = 0; tries < 100 && (a == b || src->ChannelList[a].Name == src->ChannelList[b].Name); ++tries) {
            a = present[random() % present.size()];
            b = present[random() % present.size()];
        }
        if (a == b || src->ChannelList[a].Name == src->ChannelList[b].Name) continue;
        ListFile file(dir.file(FileOf(K::Channel)));
        std::vector<std::string>& lineA = *file.Record(static_cast<int>(a + 1));
        std::vector<std::string>& lineB = *file.Record(static_cast<int>(b + 1));
        const std::string oldA = src->ChannelList[a].Name.text();
        std::vector<std::string> moved = lineA;
        moved[0] = lineB[0];
        lineB = moved;
        ASSERT_TRUE(RenameInFile(file, a, oldA, "Fresh"));
        // New frequencies: the receive frequency cell of the fixture's channels, one step up.
        const std::string rx = std::to_string(src->ChannelList[a].RX_Fre).substr(0, 7);
        bool changed = false;
        for (std::string& cell : lineA) {
            if (!changed && cell.rfind(rx, 0) == 0) {
                cell = std::to_string(src->ChannelList[a].RX_Fre + 0.5);
                changed = true;
            }
        }
        ASSERT_TRUE(changed) << "seed " << seed << ": no receive frequency " << rx;
        file.Save();
        auto work = std::make_unique<Codeplug>(*src);
        ASSERT_TRUE(RunListSetImport(dir.file("set.LST"), {}, *work)) << "seed " << seed;
        // Each member that was channel a is channel b, in its place. A list that held both is left to
        // the rules for the record b was, which is gone.
        const auto expectFollowed = [&](const char* what, std::size_t list, const auto& before, const auto& after,
                                        int count) {
            const auto end = before.begin() + count;
            if (std::find(before.begin(), end, static_cast<int16_t>(b)) != end) return;
            for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
                if (before[k] != static_cast<int16_t>(a)) continue;
                EXPECT_EQ(after[k], static_cast<int16_t>(b)) << "seed " << seed << ", " << what << " " << list + 1;
            }
        };
        for (std::size_t z = 0; z < work->ZoneList.size(); ++z) {
            const ZoneData& before = src->ZoneList[z];
            if (!IsPresent(before)) continue;
            expectFollowed("zone", z, before.Members.Chs, work->ZoneList[z].Members.Chs, before.Members.CH_Count);
        }
        for (std::size_t s = 0; s < work->ScanLists.size(); ++s) {
            const Scan& before = src->ScanLists[s];
            if (!IsPresent(before)) continue;
            expectFollowed("scan list", s, before.Members.CH_Index, work->ScanLists[s].Members.CH_Index,
                           before.Members.cH_Count);
        }
        if (HasFailure()) return;
    }
}

// The codeplug with the records of a list moved: `to` gives for each 0-based index its new one (those it
// leaves out stay), a number left empty reads as the import's reset leaves it.
template <class List>
void Relocate(List& list, const std::map<int, int>& to, const List& reset) {
    const List was = list;
    for (const auto& [from, into] : to) list[static_cast<std::size_t>(from)] = reset[static_cast<std::size_t>(from)];
    for (const auto& [from, into] : to) list[static_cast<std::size_t>(into)] = was[static_cast<std::size_t>(from)];
}

int Moved(const std::map<int, int>& to, int index) {
    const auto found = to.find(index);
    return found != to.end() ? found->second : index;
}

// `cp` with channels moved, every reference to a channel following it.
void MoveChannels(Codeplug& cp, const std::map<int, int>& to, const Codeplug& reset) {
    Relocate(cp.ChannelList, to, reset.ChannelList);
    const auto follow = [&](auto& index) { index = static_cast<std::decay_t<decltype(index)>>(Moved(to, index)); };
    const auto followNumber = [&](int16_t& number, int base) {
        if (number >= base) number = static_cast<int16_t>(Moved(to, number - base) + base);
    };
    for (std::size_t z = 0; z < cp.ZoneList.size(); ++z) {
        if (FindPresentRecord(cp.ZoneList, static_cast<long long>(z)) == nullptr) continue;
        ZoneData& zone = cp.ZoneList[z];
        for (int k = 0; k < zone.Members.CH_Count; ++k) follow(zone.Members.Chs[static_cast<std::size_t>(k)]);
        follow(zone.CurWorkCH);
        follow(zone.CurWorkCH_Sub);
    }
    for (std::size_t i = 0; i < cp.ScanLists.size(); ++i) {
        if (FindPresentRecord(cp.ScanLists, static_cast<long long>(i)) == nullptr) continue;
        Scan& scan = cp.ScanLists[i];
        for (int k = 0; k < scan.Members.cH_Count; ++k) follow(scan.Members.CH_Index[static_cast<std::size_t>(k)]);
        followNumber(scan.Timing.Scn_PriorityCH1, 2);
        followNumber(scan.Timing.Scn_PriorityCH2, 2);
    }
    follow(cp.RadioSet.Alert.AnaChan);
    follow(cp.RadioSet.Alert.DigiChan);
    auto& option = cp.RadioSet.Option;
    for (int16_t* channel : {&option.UserRecordUpDateCH, &option.MsgUpDateCH, &option.GpsUpDateChan}) {
        followNumber(*channel, 1);
    }
    for (int16_t& channel : cp.AprsInfo.DigiUpChan) followNumber(channel, 1);
}

// `cp` with contacts moved, every reference to a contact following it.
void MoveContacts(Codeplug& cp, const std::map<int, int>& to, const Codeplug& reset) {
    Relocate(cp.ContactList, to, reset.ContactList);
    for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) {
        if (FindPresentRecord(cp.ChannelList, static_cast<long long>(i)) == nullptr) continue;
        cp.ChannelList[i].Call_ID = Moved(to, cp.ChannelList[i].Call_ID);
    }
    for (std::size_t g = 0; g < cp.GroupCallList.size(); ++g) {
        if (FindPresentRecord(cp.GroupCallList, static_cast<long long>(g)) == nullptr) continue;
        GCall& group = cp.GroupCallList[g];
        for (int k = 0; k < group.G_Count; ++k) {
            int32_t& member = group.G_List[static_cast<std::size_t>(k)];
            member = Moved(to, member);
        }
    }
    for (OneKey& entry : cp.RadioSet.OneKey.OneKeyList) {
        if (entry.CallAttr == 2 && entry.CallList > 0) entry.CallList = Moved(to, entry.CallList - 1) + 1;
    }
}

// Records of the channel and the contact file moved to other numbers, or the file without its number
// column sorted by name: each record keeps its own fields, every reference follows it, and nothing
// else changes.
TEST_F(ListImportProperty, MovedRecordsKeepTheirFieldsAndEveryReferenceFollowsThem) {
    struct Case {
        K kind;
        std::size_t nameCell;  // in the file's lines
    };
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Prepare(seed);
        std::mt19937 random(seed);
        TempDir dir;
        Export(*src, dir);
        auto resetHolder = std::make_unique<StagedLists>();
        ResetAllStagedLists(*resetHolder, *src);
        const Codeplug& reset = resetHolder->cp;
        const Case kase = seed % 2 == 0 ? Case{K::Channel, 1} : Case{K::Contact, 3};
        const bool channels = kase.kind == K::Channel;
        std::vector<int> present;
        std::vector<int> free;
        for (int i = 0; i < GetListCapacity(kase.kind); ++i) {
            const bool is = channels ? IsPresent(src->ChannelList[static_cast<std::size_t>(i)])
                                     : IsPresent(src->ContactList[static_cast<std::size_t>(i)]);
            (is ? present : free).push_back(i);
        }
        ListFile file(dir.file(FileOf(kase.kind)));
        std::map<int, int> to;
        const int form = static_cast<int>(seed / 2 % 3);  // numbers exchanged, moved to free ones, sorted
        if (form == 2) {
            const std::vector<int> numbers = file.SortWithoutNumbers(kase.nameCell);
            for (std::size_t k = 0; k < numbers.size(); ++k) {
                if (numbers[k] - 1 != static_cast<int>(k)) to[numbers[k] - 1] = static_cast<int>(k);
            }
        } else {
            std::shuffle(present.begin(), present.end(), random);
            std::shuffle(free.begin(), free.end(), random);
            const std::size_t count = std::min<std::size_t>(present.size(), 2 + random() % 4);
            if (count < 2 || (form == 1 && free.size() < count)) continue;
            for (std::size_t k = 0; k < count; ++k) {
                to[present[k]] = form == 0 ? present[(k + 1) % count] : free[k];
            }
            std::vector<std::vector<std::string>*> lines;
            for (const auto& [from, into] : to) lines.push_back(file.Record(from + 1));
            std::size_t k = 0;
            for (const auto& [from, into] : to) (*lines[k++])[0] = std::to_string(into + 1);
        }
        file.Save();
        auto want = std::make_unique<Codeplug>(*src);
        if (channels) {
            MoveChannels(*want, to, reset);
        } else {
            MoveContacts(*want, to, reset);
        }
        auto work = std::make_unique<Codeplug>(*src);
        const ListImportFile imported{kase.kind, dir.file(FileOf(kase.kind))};
        ASSERT_TRUE(RunListImport(std::span(&imported, 1), {}, *work)) << "seed " << seed;
        const std::string what = std::string(channels ? "channels" : "contacts") +
                                 (form == 0 ? " exchanged" : form == 1 ? " moved to free numbers" : " sorted by name");
        if (!ExpectSame(*want, *work, seed, what)) return;
    }
}

// Two channels named differently whose contacts share a name ("Dispatch": a group call and a private
// call), whose radio IDs share one too, each in its own scan list.
class TwoDispatchers : public ListImportProperty {
  protected:
    void SetUp() override {
        ListImportProperty::SetUp();
        src = std::make_unique<Codeplug>();
        FillForRoundTrip(*src);
        auto& contacts = src->ContactList;
        contacts[0].Name = "Dispatch";
        contacts[0].Call_Type = 1;
        contacts[0].Code = 101;
        contacts[1].Name = "Dispatch";
        contacts[1].Call_Type = 0;
        contacts[1].Code = 4600014;
        src->RadioIdList[0].Name = "Me";
        src->RadioIdList[1].Name = "Me";
        ChannelData& second = src->ChannelList[1];
        ChannelData& thirtySecond = src->ChannelList[31];
        second.Name = "中继台";
        second.Call_ID = 1;
        second.Own_ID = 1;
        second.ScanListSlot = {0, 255, 255, 255, 255, 255, 255, 255};
        thirtySecond.Name = "Repeater";
        thirtySecond.Call_ID = 0;
        thirtySecond.Own_ID = 0;
        thirtySecond.ScanListSlot = {1, 255, 255, 255, 255, 255, 255, 255};
        src->RadioSet.Option.GpsUpDateChan = 2;
        src->AprsInfo.DigiUpChan[0] = 32;
        auto staged = std::make_unique<StagedLists>();
        ResetAllStagedLists(*staged, *src);
        ResetAbsentRecords(*src, staged->cp);
    }
};

TEST_F(TwoDispatchers, ChannelsWithExchangedNumbersKeepTheirOwnFieldsAndReferencesFollowThem) {
    for (const int16_t sameName : {0, 1}) {
        AllowSameName = sameName;
        TempDir dir;
        Export(*src, dir);
        ListFile file(dir.file(FileOf(K::Channel)));
        std::vector<std::string>& second = *file.Record(2);
        std::vector<std::string>& thirtySecond = *file.Record(32);
        second[0] = "32";
        thirtySecond[0] = "2";
        file.Save();
        auto work = std::make_unique<Codeplug>(*src);
        const ListImportFile imported{K::Channel, dir.file(FileOf(K::Channel))};
        ASSERT_TRUE(RunListImport(std::span(&imported, 1), {}, *work));
        EXPECT_EQ(work->ChannelList[31].Name.text(), "中继台");
        EXPECT_EQ(work->ChannelList[31].Call_ID, 1) << "the private call 4600014";
        EXPECT_EQ(work->ChannelList[31].Own_ID, 1);
        EXPECT_EQ(work->ChannelList[31].ScanListSlot[0], 0);
        EXPECT_EQ(work->RadioSet.Option.GpsUpDateChan, 32);
        EXPECT_EQ(work->AprsInfo.DigiUpChan[0], 2);
        auto want = std::make_unique<Codeplug>(*src);
        MoveChannels(*want, {{1, 31}, {31, 1}}, *src);
        ExpectSame(*want, *work, 0, "channels 2 and 32 exchanged, same names " + std::to_string(sameName));
    }
}

// Where names may repeat, an edited call ID beside an unchanged contact name is a change of the contact.
TEST_F(TwoDispatchers, AnEditedCallIdBesideAnUnchangedNameChangesTheContact) {
    AllowSameName = 1;
    TempDir dir;
    Export(*src, dir);
    ListFile file(dir.file(FileOf(K::Channel)));
    std::vector<std::string>& second = *file.Record(2);
    const auto id = std::find(second.begin(), second.end(), "4600014");
    ASSERT_NE(id, second.end());
    *id = "101";
    file.Save();
    auto work = std::make_unique<Codeplug>(*src);
    const ListImportFile imported{K::Channel, dir.file(FileOf(K::Channel))};
    ASSERT_TRUE(RunListImport(std::span(&imported, 1), {}, *work));
    EXPECT_EQ(work->ChannelList[1].Call_ID, 0) << "the group call 101";
    work->ChannelList[1].Call_ID = src->ChannelList[1].Call_ID;
    ExpectSame(*src, *work, 0, "one call ID edited");
}

// The "|"-separated parts of a member cell, and back.
std::vector<std::string> MemberParts(const std::string& cell) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = cell.find('|', start);
        parts.push_back(cell.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}
std::string JoinedParts(const std::vector<std::string>& parts) {
    std::string cell;
    for (std::size_t k = 0; k < parts.size(); ++k) cell += (k > 0 ? "|" : "") + parts[k];
    return cell;
}

// Two channels of one name told apart by their frequencies: channel 18, the second member of zone 2
// and of scan list 2 and that list's first priority channel, and channel 34, the second member of
// zone 3 and of scan list 3.
class TwinChannels : public TwoDispatchers {
  protected:
    void SetUp() override {
        TwoDispatchers::SetUp();
        src->ChannelList[33].Name = src->ChannelList[17].Name.text();
        src->ScanLists[1].Timing.Scn_PriorityCH1 = 17 + 2;
        AllowSameName = 1;
    }
};

// Where names may repeat, edited frequencies beside an unchanged channel name are a change of that
// channel.
TEST_F(TwinChannels, EditedFrequenciesBesideAnUnchangedNameChangeTheChannel) {
    struct Case {
        K kind;
        std::size_t rxCell;  // the receive frequencies' cell; the transmit ones' follows it
        bool members;
        const char* what;
    };
    constexpr std::size_t kMemberRxCell = 3;
    const Case cases[] = {{K::Zone, kMemberRxCell, true, "zone member"},
                          {K::ScanList, kMemberRxCell, true, "scan-list member"},
                          {K::ScanList, 8, false, "scan-list priority channel"}};
    for (const Case& c : cases) {
        TempDir dir;
        Export(*src, dir);
        const ListImportFile imported{c.kind, dir.file(FileOf(c.kind))};
        auto work = std::make_unique<Codeplug>(*src);
        ASSERT_TRUE(RunListImport(std::span(&imported, 1), {}, *work));
        ExpectSame(*src, *work, 0, std::string(c.what) + ": the file unchanged");

        ListFile file(dir.file(FileOf(c.kind)));
        std::vector<std::string>& line = *file.Record(2);
        const std::vector<std::string> twinLine = *file.Record(3);
        for (const std::size_t f : {std::size_t{0}, std::size_t{1}}) {
            const std::string twin = MemberParts(twinLine[kMemberRxCell + f])[1];
            std::string& cell = line[c.rxCell + f];
            if (c.members) {
                std::vector<std::string> parts = MemberParts(cell);
                ASSERT_NE(parts[1], twin) << c.what;
                parts[1] = twin;
                cell = JoinedParts(parts);
            } else {
                ASSERT_NE(cell, twin) << c.what;
                cell = twin;
            }
        }
        file.Save();
        ASSERT_TRUE(RunListImport(std::span(&imported, 1), {}, *work));
        auto want = std::make_unique<Codeplug>(*src);
        if (c.kind == K::Zone) {
            want->ZoneList[1].Members.Chs[1] = 33;
            // Channel 18 is then in no zone: scan list 2, whose members are channels of zones, lets it go.
            ScanMembers& members = want->ScanLists[1].Members;
            for (auto* list : {&members.CH_Index, &members.Zone_Index}) {
                std::copy(list->begin() + 2, list->end(), list->begin() + 1);
                list->back() = -1;
            }
            --members.cH_Count;
        } else if (c.members) {
            want->ScanLists[1].Members.CH_Index[1] = 33;
            want->ScanLists[1].Members.Zone_Index[1] = 2;
        } else {
            want->ScanLists[1].Timing.Scn_PriorityCH1 = 33 + 2;
        }
        ExpectSame(*want, *work, 0, std::string(c.what) + ": its frequencies edited");
    }
}

// The members' frequencies written otherwise, as a spreadsheet rewrites numbers, are no change: the
// zone and the scan list keep the member the file cannot name (a channel without a name), which the
// look-up of an edited cell would lose.
TEST_F(TwinChannels, MemberFrequenciesOfTheSameValueAreNoChange) {
    src->ChannelList[20].Name = "";
    for (const K kind : {K::Zone, K::ScanList}) {
        TempDir dir;
        Export(*src, dir);
        ListFile file(dir.file(FileOf(kind)));
        std::vector<std::string>& line = *file.Record(2);
        for (const std::size_t cell : {std::size_t{3}, std::size_t{4}}) {
            std::vector<std::string> parts = MemberParts(line[cell]);
            for (std::string& part : parts) part = " 0" + part + " ";
            line[cell] = JoinedParts(parts);
        }
        file.Save();
        auto work = std::make_unique<Codeplug>(*src);
        const ListImportFile imported{kind, dir.file(FileOf(kind))};
        ASSERT_TRUE(RunListImport(std::span(&imported, 1), {}, *work));
        ExpectSame(*src, *work, 0, "frequencies written otherwise in the file of kind " + std::to_string(static_cast<int>(kind)));
    }
}

TEST_F(TwoDispatchers, AGroupListKeepsItsPrivateCallUnchangedAndWhenANameIsAdded) {
    GCall& group = src->GroupCallList[0];
    group.G_List.fill(-1);
    group.G_List[0] = 1;  // the private call "Dispatch"
    group.G_List[1] = 4;  // a group call
    group.G_Count = 2;
    ASSERT_EQ(src->ContactList[7].Call_Type, 1);
    for (const int16_t sameName : {0, 1}) {
        AllowSameName = sameName;
        TempDir dir;
        Export(*src, dir);
        auto work = std::make_unique<Codeplug>(*src);
        const ListImportFile imported{K::GroupCall, dir.file(FileOf(K::GroupCall))};
        ASSERT_TRUE(RunListImport(std::span(&imported, 1), {}, *work));
        ExpectSame(*src, *work, 0, "the group-list file unchanged, same names " + std::to_string(sameName));

        // A name added to the member cell: the members it held stay, the new one is a group call.
        ListFile file(dir.file(FileOf(K::GroupCall)));
        std::vector<std::string>& line = *file.Record(1);
        line[2] += "|" + src->ContactList[7].Name.text();
        if (sameName > 0) line[3] += "|" + std::to_string(src->ContactList[7].Code);
        file.Save();
        ASSERT_TRUE(RunListImport(std::span(&imported, 1), {}, *work));
        const GCall& after = work->GroupCallList[0];
        ASSERT_EQ(after.G_Count, 3) << "same names " << sameName;
        EXPECT_EQ(after.G_List[0], 1);
        EXPECT_EQ(after.G_List[1], 4);
        EXPECT_EQ(after.G_List[2], 7);
    }
}

TEST_F(ListImportProperty, ASetWrittenInOneLanguageReadsTheSameInAnother) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Prepare(seed);
        TempDir dir;
        const auto index = Export(*src, dir);
        const std::vector<ListSetEntry> written = ListSetTable;
        SetLanguage(static_cast<int16_t>(kEnglish + (seed + 1) % kLanguages));
        auto work = std::make_unique<Codeplug>(*src);
        ASSERT_TRUE(RunListSetImport(index, {}, *work)) << "seed " << seed;
        if (!ExpectSame(*src, *work, seed, "whole set in another language")) return;
        const ListSetEntry& entry = written[seed % written.size()];
        if (!HasListFile(entry.kind) || !IsListImported(entry.kind)) continue;
        const ListImportFile file{entry.kind, dir.file(entry.fileName)};
        ASSERT_TRUE(RunListImport(std::span(&file, 1), {}, *work)) << "seed " << seed;
        if (!ExpectSame(*src, *work, seed, entry.fileName + " alone in another language")) return;
    }
}

TEST_F(ListImportProperty, AnUnreadableNumberCellRefusesTheSetAndNamesTheCell) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Prepare(seed);
        std::mt19937 random(seed);
        TempDir dir;
        Export(*src, dir);
        // A cell of a random record line of a random file in a column whose every cell is a number (the
        // DTMF and 5-Tone codes are texts of digits), not the record number.
        std::vector<K> kinds = ImportedKinds();
        std::erase_if(kinds, [](K k) { return k == K::DtmfCode || k == K::FiveToneCode; });
        const K kind = kinds[random() % kinds.size()];
        ListFile file(dir.file(FileOf(kind)));
        std::vector<std::string>* line = nullptr;
        for (int tries = 0; tries < 50 && line == nullptr; ++tries) line = file.Record(1 + static_cast<int>(random() % 16));
        if (line == nullptr) continue;
        const auto isNumber = [](const std::string& cell) {
            return !cell.empty() && cell.find_first_not_of("-0123456789.") == std::string::npos;
        };
        std::vector<std::size_t> numeric;
        for (std::size_t c = 1; c < line->size(); ++c) {
            bool all = true;
            for (int n = 1; n <= GetListCapacity(kind) && all; ++n) {
                const std::vector<std::string>* other = file.Record(n);
                all = other == nullptr || (c < other->size() && isNumber((*other)[c]));
            }
            if (all) numeric.push_back(c);
        }
        if (numeric.empty()) continue;
        (*line)[numeric[random() % numeric.size()]] = "12x";
        file.Save();
        auto work = std::make_unique<Codeplug>(*src);
        EXPECT_FALSE(RunListSetImport(dir.file("set.LST"), {}, *work)) << "seed " << seed;
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_NE(ui.messages.back().text.find("12x"), std::string::npos) << "seed " << seed;
        if (!ExpectSame(*src, *work, seed, "a refused set") || HasFailure()) return;
    }
}

TEST_F(ListImportProperty, ASetSavedWithLowerCaseExtensionsReadsAsWritten) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Prepare(seed);
        TempDir dir;
        const auto index = Export(*src, dir);
        for (const ListSetEntry& entry : ListSetTable) {
            const std::filesystem::path from = dir.file(entry.fileName);
            if (!std::filesystem::exists(from)) continue;
            std::filesystem::path to = from;
            to.replace_extension(".csv");
            std::filesystem::rename(from, to);
        }
        auto work = std::make_unique<Codeplug>(*src);
        ASSERT_TRUE(RunListSetImport(index, {}, *work)) << "seed " << seed;
        if (!ExpectSame(*src, *work, seed, "lower-case extensions")) return;
    }
}

// The table the import and the merge read names every reference column once.
TEST(ReferenceColumns, EachColumnOfAKindIsNamedOnce) {
    for (const ReferenceColumn& column : ReferenceColumns()) {
        EXPECT_LE(column.first, column.last);
        for (int16_t code = column.first; code <= column.last; ++code) {
            EXPECT_EQ(FindReferenceColumn(column.kind, code), &column)
                << "kind " << static_cast<int>(column.kind) << " code " << code;
        }
    }
    EXPECT_EQ(FindReferenceColumn(K::Channel, 1), nullptr) << "a channel's name is its own value";
    // Every other code of every kind, those beyond any list's columns included, holds a value.
    for (int k = 0; k < kPortListKindCount; ++k) {
        const auto kind = static_cast<PortListKind>(k);
        for (const int16_t code : {int16_t{-1}, int16_t{0}, int16_t{1}, int16_t{33}, int16_t{98}, int16_t{99},
                                   int16_t{100}, int16_t{INT16_MAX}}) {
            const bool covered = std::any_of(ReferenceColumns().begin(), ReferenceColumns().end(), [&](const auto& c) {
                return c.kind == kind && code >= c.first && code <= c.last;
            });
            EXPECT_EQ(FindReferenceColumn(kind, code) != nullptr, covered) << "kind " << k << " code " << code;
        }
    }
}

// The numbers or frequencies beside a name are reference cells of the same kind, so that an edit of one
// alone is stored as a change of the reference rather than passed over as an unchanged value.
TEST(ReferenceColumns, TheKeysBesideANameAreReferenceCellsOfItsKind) {
    for (const ReferenceColumn& column : ReferenceColumns()) {
        for (int16_t key = column.keys.first; key <= column.keys.last; ++key) {
            const ReferenceColumn* keyColumn = FindReferenceColumn(column.kind, key);
            ASSERT_NE(keyColumn, nullptr) << "kind " << static_cast<int>(column.kind) << " key " << key;
            EXPECT_TRUE(keyColumn->byName) << "kind " << static_cast<int>(column.kind) << " key " << key;
            EXPECT_NE(keyColumn, &column) << "kind " << static_cast<int>(column.kind) << " key " << key;
        }
    }
}

}  // namespace
