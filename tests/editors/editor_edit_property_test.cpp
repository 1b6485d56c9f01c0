// One edit a user makes in a record editor, on random records the radio holds: after OK (or Next) the
// editor reopens on the record showing what it showed when the user left it, and only the edited
// control's fields (and those written with them) changed. A list refilled by its master's edit stores
// what it shows. One driver serves every editor; each editor names its controls in a table.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/band.h"
#include "core/default_channel.h"
#include "core/field_ranges.h"
#include "core/freq_codec.h"
#include "core/number_format.h"
#include "core/record_layout.h"
#include "editor_test_fixture.h"
#include "editors/channel_plan/channel_editor.h"
#include "editors/channel_plan/repeater_offset_editor.h"
#include "editors/channel_plan/roam_channel_editor.h"
#include "editors/channel_plan/roam_zone_editor.h"
#include "editors/channel_plan/scan_list_editor.h"
#include "editors/channel_plan/zone_bars_editor.h"
#include "editors/channel_plan/zone_editor.h"
#include "editors/digital_lists/address_book_editor.h"
#include "editors/digital_lists/aes_key_editor.h"
#include "editors/digital_lists/contact_editor.h"
#include "editors/digital_lists/encrypt_code_editor.h"
#include "editors/digital_lists/gcall_editor.h"
#include "editors/digital_lists/message_editor.h"
#include "editors/digital_lists/person_editor.h"
#include "window_edit_property.h"

namespace {

using window_property::ChangedFieldNames;
using window_property::OtherPosition;
using window_property::WithFieldsWrittenTogether;

using Rng = std::mt19937;

// The records the driver fills and edits: rows 1 to kRows (Next from the last of them stays inside
// every list).
constexpr int kRows = 8;
constexpr auto kBound = std::chrono::milliseconds(400);
constexpr uint32_t kSeeds = 300;

int Pick(Rng& rng, int low, int high) { return low + static_cast<int>(rng() % static_cast<uint32_t>(high - low + 1)); }

// A value inside the field's range.
template <class R>
int64_t InRange(Rng& rng, std::string_view field) {
    const FieldRange* range = FieldRangeOf<R>(field);
    const auto low = static_cast<int64_t>(range->low);
    const auto high = static_cast<int64_t>(range->high);
    if (range->none && rng() % 8 == 0) return static_cast<int64_t>(*range->none);
    return low + static_cast<int64_t>(rng() % static_cast<uint64_t>(high - low + 1));
}

// A name of letters and digits, unique enough that a typed one rarely repeats another record's.
std::string RandomName(Rng& rng, int maxLength) {
    static constexpr char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz0123456789";
    const int length = Pick(rng, std::min(4, maxLength), maxLength);
    std::string name;
    for (int i = 0; i < length; ++i) name += kLetters[rng() % (sizeof kLetters - 1)];
    return name;
}

std::string RandomDigits(Rng& rng, int length) {
    std::string digits;
    for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + rng() % 10);
    return digits;
}

std::string RandomHex(Rng& rng, int length) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string digits;
    for (int i = 0; i < length; ++i) digits += kHex[rng() % 16];
    return digits;
}

// A frequency of the band the tests set (400 to 480 MHz), on its 6.25 kHz raster.
double BandFrequency(Rng& rng) { return 400.0 + Pick(rng, 0, 12799) * 0.00625; }

std::string Join(const auto& values) {
    std::string text;
    for (const auto& value : values) text += std::to_string(value) + ",";
    return text;
}

// One control of an editor: what it shows, one edit a user makes in it (nothing while it is disabled)
// and the fields that edit writes.
template <class E>
struct Control {
    std::string name;
    std::function<std::string(const E&)> shown;
    std::function<void(E&, Rng&)> edit;
    std::set<std::string> fields;
};

// The fields in which two stored entries differ; an entry that is no record is one field.
template <class R>
std::set<std::string> EntryChanges(const R& before, const R& after) {
    if constexpr (Record<R>) {
        return ChangedFieldNames(before, after);
    } else {
        return before == after ? std::set<std::string>{} : std::set<std::string>{"value"};
    }
}

class EditorEditProperty : public UhfBandEditorTest {
  protected:
    void TearDown() override {
        OptionBlock = {};
        UhfBandEditorTest::TearDown();
    }

    // For each seed: the lists filled at random, an editor opened on a random row, one control edited,
    // OK or Next; then the editor opened again on that row.
    template <class E, class Entry>
    void Check(ListKind kind, std::function<std::unique_ptr<E>(Codeplug&)> make, Entry entry,
               std::function<void(Codeplug&, Rng&)> fill, const std::vector<Control<E>>& controls,
               std::chrono::milliseconds bound = kBound) {
        const auto start = std::chrono::steady_clock::now();
        int stored = 0;  // commits that changed the record: the edits reach it
        for (uint32_t seed = 1; seed <= kSeeds && std::chrono::steady_clock::now() - start < bound; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            Rng rng(seed);
            auto data = std::make_unique<Codeplug>();
            fill(*data, rng);
            const int row = Pick(rng, 1, kRows);
            const auto index = static_cast<std::size_t>(row - 1);
            const auto before = entry(*data, index);

            OpenOn(kind, row);
            const std::unique_ptr<E> editor = make(*data);
            editor->Load();
            // Controls tried until one edit changes what the editor shows (a disabled control, a list of
            // one item take none); a choice made again may store what its list shows, so every control
            // tried counts as edited.
            const std::vector<std::string> loaded = Shown(*editor, controls);
            std::vector<std::string> atOk = loaded;
            std::set<std::string> edited;
            std::string names;
            for (int attempt = 0; attempt < 20 && atOk == loaded; ++attempt) {
                const Control<E>& control = controls[rng() % controls.size()];
                control.edit(*editor, rng);
                atOk = Shown(*editor, controls);
                edited.insert(control.fields.begin(), control.fields.end());
                names += control.name + " ";
            }
            SCOPED_TRACE("edited " + names);
            // Previous and Next store as OK does, then load the neighbour.
            PendingAction action = PendingAction::Ok;
            if (const uint32_t step = rng() % 8; step < 2 && editor->Steps().next) {
                action = PendingAction::Next;
            } else if (step == 2 && editor->Steps().previous) {
                action = PendingAction::Previous;
            }
            const CommitResult result = editor->Commit(action);
            if (result.end == CommitEnd::Refused) {
                EXPECT_TRUE(entry(*data, index) == before) << "a refused commit wrote";
                continue;  // a typed name or number another record holds
            }
            EXPECT_EQ(result.end, action == PendingAction::Ok ? CommitEnd::Close : CommitEnd::Moved);

            OpenOn(kind, row);
            const std::unique_ptr<E> reopened = make(*data);
            reopened->Load();
            const std::vector<std::string> shown = Shown(*reopened, controls);
            for (std::size_t c = 0; c < controls.size(); ++c) {
                EXPECT_EQ(shown[c], atOk[c]) << controls[c].name << " shows another value after the edit";
            }
            const std::set<std::string> allowed = WithFieldsWrittenTogether(edited);
            const std::set<std::string> changed = EntryChanges(before, entry(*data, index));
            for (const std::string& field : changed) EXPECT_EQ(allowed.count(field), 1U) << field << " changed";
            if (!changed.empty()) ++stored;
            if (HasFailure()) return;
        }
        EXPECT_GT(stored, 0);
    }

  private:
    template <class E>
    static std::vector<std::string> Shown(const E& editor, const std::vector<Control<E>>& controls) {
        std::vector<std::string> shown;
        for (const Control<E>& control : controls) shown.push_back(control.shown(editor));
        return shown;
    }

};

// An entry of one of the codeplug's lists, by value.
template <class List>
auto EntryIn(List Codeplug::*list) {
    return [list](Codeplug& data, std::size_t index) { return (data.*list)[index]; };
}

template <class E, class... Args>
std::function<std::unique_ptr<E>(Codeplug&)> Maker(Args... args) {
    return [args...](Codeplug& data) { return std::make_unique<E>(data, args...); };
}

// Present channels with names (some rows left out) and zones holding them.
void FillChannelsAndZones(Codeplug& data, Rng& rng) {
    for (std::size_t i = 0; i < 40; ++i) {
        ChannelData& channel = data.ChannelList[i];
        channel.Valid = rng() % 6 == 0 ? 0 : 1;
        channel.Name = "C" + std::to_string(i);
    }
    for (std::size_t z = 0; z < kZoneCapacity; ++z) {
        ZoneData& zone = data.ZoneList[z];
        zone.Valid = 1;
        zone.ZoneName = "Z" + std::to_string(z);
        zone.Members.Chs.fill(-1);
        zone.Members.CH_Count = static_cast<int16_t>(Pick(rng, 1, 16));
        for (int m = 0; m < zone.Members.CH_Count; ++m) {
            // Repeats and absent channels, as a file may hold them.
            zone.Members.Chs[static_cast<std::size_t>(m)] = static_cast<int16_t>(Pick(rng, 0, 39));
        }
        zone.Members.Chs[0] = static_cast<int16_t>(2 * z);  // always one present member
        data.ChannelList[2 * z].Valid = 1;
    }
}

// ---------------------------------------------------------------------------------------------------
// Radio IDs, address book, contacts

TEST_F(EditorEditProperty, RadioIdEditor) {
    const auto fill = [](Codeplug& data, Rng& rng) {
        for (std::size_t i = 0; i <= kRows; ++i) {
            SelfCodeData& id = data.RadioIdList[i];
            id.Valid = i < kRows || rng() % 2 ? 1 : 0;
            id.Code = static_cast<int32_t>(InRange<SelfCodeData>(rng, "Code"));
            id.CC = static_cast<int16_t>(InRange<SelfCodeData>(rng, "CC"));
            id.Name = RandomName(rng, 16);
        }
    };
    Check<PersonEditor>(ListKind::RadioId, Maker<PersonEditor>(), EntryIn(&Codeplug::RadioIdList), fill,
                        {{"number",
                          [](const PersonEditor& e) { return e.numberText; },
                          [](PersonEditor& e, Rng& rng) {
                              e.numberText = std::to_string(Pick(rng, 1, DigiContactData::kMaxCallId));
                              e.LeaveNumberBox();
                          },
                          {"Code"}},
                         {"name",
                          [](const PersonEditor& e) { return e.nameText; },
                          [](PersonEditor& e, Rng& rng) { e.nameText = RandomName(rng, 16); },
                          {"Name"}},
                         {"colour code",
                          [](const PersonEditor& e) { return std::to_string(e.colourCode); },
                          [](PersonEditor& e, Rng& rng) {
                              e.colourCode = OtherPosition(rng, PersonEditor::kColourCodes, e.colourCode);
                          },
                          {"CC"}}});
}

TEST_F(EditorEditProperty, AddressBookEditor) {
    const auto fill = [](Codeplug& data, Rng& rng) {
        for (std::size_t i = 0; i <= kRows; ++i) {
            CommunicationUnit& entry = data.AddressBook[i];
            entry.Valid = 1;
            const std::string number = RandomDigits(rng, Pick(rng, 1, AddressBookEditor::kNumberLength));
            entry.CallID = number;
            entry.Num = static_cast<int16_t>(number.size());
            entry.CBName = RandomName(rng, AddressBookEditor::kNameLength);
        }
    };
    Check<AddressBookEditor>(
        ListKind::AddressBook, Maker<AddressBookEditor>(), EntryIn(&Codeplug::AddressBook), fill,
        {{"number",
          [](const AddressBookEditor& e) { return e.numberText; },
          [](AddressBookEditor& e, Rng& rng) {
              e.numberText = RandomDigits(rng, Pick(rng, 1, AddressBookEditor::kNumberLength));
              e.LeaveNumberBox();
          },
          {"CallID"}},
         {"name",
          [](const AddressBookEditor& e) { return e.nameText; },
          [](AddressBookEditor& e, Rng& rng) { e.nameText = RandomName(rng, AddressBookEditor::kNameLength); },
          {"CBName"}}});
}

TEST_F(EditorEditProperty, ContactEditor) {
    const auto fill = [](Codeplug& data, Rng& rng) {
        for (std::size_t i = 0; i < 20; ++i) {
            DigiContactData& contact = data.ContactList[i];
            contact.Valid = 1;
            contact.Call_Type = static_cast<int16_t>(Pick(rng, 0, 1));
            contact.Code = static_cast<int32_t>(Pick(rng, 1, DigiContactData::kMaxCallId));
            contact.Ring = static_cast<int16_t>(contact.Call_Type == ContactEditor::kPrivateCall ? Pick(rng, 0, 1) : 0);
            contact.Name = RandomName(rng, 16);
            contact.City = RandomName(rng, 15);
            contact.CallSign = RandomName(rng, 8);
        }
        DigiContactData& all = data.ContactList[static_cast<std::size_t>(Pick(rng, 0, 19))];
        all.Call_Type = ContactEditor::kAllCall;
        all.Code = DigiContactData::kAllCallId;
        all.Ring = 0;
    };
    std::vector<Control<ContactEditor>> controls = {
        {"ID",
         [](const ContactEditor& e) { return e.texts[ContactEditor::kIdBox]; },
         [](ContactEditor& e, Rng& rng) {
             if (!e.idEnabled) return;
             e.EnterIdBox();
             e.texts[ContactEditor::kIdBox] = std::to_string(Pick(rng, 1, DigiContactData::kMaxCallId));
             (void)e.LeaveIdBox();
         },
         {"Code"}},
        {"call type",
         [](const ContactEditor& e) { return std::to_string(e.callType); },
         [](ContactEditor& e, Rng& rng) {
             e.ChooseCallType(OtherPosition(rng, 3, e.callType));
             if (!e.texts[ContactEditor::kIdBox].empty()) return;
             // The all-call contact made another type: its ID box empties, and a contact needs an ID.
             e.EnterIdBox();
             e.texts[ContactEditor::kIdBox] = std::to_string(Pick(rng, 1, DigiContactData::kMaxCallId));
             (void)e.LeaveIdBox();
         },
         {"Call_Type", "Code", "Ring"}},
        {"ring",
         [](const ContactEditor& e) { return e.ringEnabled ? std::to_string(e.ring) : std::string("-"); },
         [](ContactEditor& e, Rng& rng) {
             if (e.ringEnabled)
                 e.ring = OtherPosition(rng, static_cast<std::size_t>(ContactEditor::RingItems()), e.ring);
         },
         {"Ring"}},
    };
    const char* const textFields[] = {"", "Name", "City", "CallSign", "Prov", "Country", "Remarks"};
    for (int box = ContactEditor::kNameBox; box < ContactEditor::kBoxes; ++box) {
        controls.push_back({textFields[box],
                            [box](const ContactEditor& e) { return e.texts[static_cast<std::size_t>(box)]; },
                            [box](ContactEditor& e, Rng& rng) {
                                e.texts[static_cast<std::size_t>(box)] =
                                    RandomName(rng, ContactEditor::kBoxBytes[static_cast<std::size_t>(box)]);
                            },
                            {textFields[box]}});
    }
    Check<ContactEditor>(ListKind::Contact, Maker<ContactEditor>(), EntryIn(&Codeplug::ContactList), fill, controls);
}

TEST_F(EditorEditProperty, GroupCallListEditor) {
    const auto fill = [](Codeplug& data, Rng& rng) {
        for (std::size_t i = 0; i < 30; ++i) {
            DigiContactData& contact = data.ContactList[i];
            contact.Valid = rng() % 5 == 0 ? 0 : 1;
            contact.Call_Type = static_cast<int16_t>(rng() % 3 == 0 ? 0 : 1);
            contact.Code = static_cast<int32_t>(1000 + i);
            contact.Name = RandomName(rng, 8);
        }
        for (std::size_t g = 0; g <= kRows; ++g) {
            GCall& list = data.GroupCallList[g];
            list.Valid = 1;
            list.G_Name = RandomName(rng, GCallEditor::kNameLength);
            list.G_List.fill(-1);
            list.G_Count = static_cast<int16_t>(Pick(rng, 2, 12));
            // Repeats and absent contacts, as a file may hold them; the first two are members.
            for (int m = 0; m < list.G_Count; ++m) list.G_List[static_cast<std::size_t>(m)] = Pick(rng, -1, 29);
            for (const std::size_t m : {0U, 1U}) {
                list.G_List[m] = static_cast<int32_t>(2 * g + m);
                data.ContactList[2 * g + m].Valid = 1;
            }
        }
    };
    Check<GCallEditor>(
        ListKind::GroupCall, Maker<GCallEditor>(), EntryIn(&Codeplug::GroupCallList), fill,
        {{"name",
          [](const GCallEditor& e) { return e.nameText; },
          [](GCallEditor& e, Rng& rng) { e.nameText = RandomName(rng, GCallEditor::kNameLength); },
          {"G_Name"}},
         {"members",
          [](const GCallEditor& e) {
              std::vector<int32_t> members = e.members;  // the dialog keeps them in name order
              std::sort(members.begin(), members.end());
              return Join(members);
          },
          [](GCallEditor& e, Rng& rng) {
              if (rng() % 2 == 0 && !e.lists.available.empty()) {
                  e.members.push_back(e.lists.available[rng() % e.lists.available.size()].value);
              } else if (e.members.size() > 1) {
                  e.members.erase(e.members.begin() + static_cast<std::ptrdiff_t>(rng() % e.members.size()));
              }
          },
          {"G_Count", "G_List"}}});
}

// ---------------------------------------------------------------------------------------------------
// Keys, codes, messages

TEST_F(EditorEditProperty, AesKeyEditor) {
    const auto fill = [](Codeplug& data, Rng& rng) {
        for (std::size_t i = 0; i <= kRows; ++i) {
            EMG_Code32& key = data.AesKeyList[i];
            key.key_id = static_cast<uint8_t>(rng() % 3 == 0 ? 0 : 10 * i + 1);
            const std::string text = RandomHex(rng, Pick(rng, 1, AesKeyEditor::kKeyLength));
            key.EMG_Key = text;
            key.aes_key_num = static_cast<uint8_t>(text.size());
        }
    };
    Check<AesKeyEditor>(
        ListKind::AesKey, Maker<AesKeyEditor>(), EntryIn(&Codeplug::AesKeyList), fill,
        {{"key",
          [](const AesKeyEditor& e) { return e.keyText; },
          [](AesKeyEditor& e, Rng& rng) { e.keyText = RandomHex(rng, Pick(rng, 1, AesKeyEditor::kKeyLength)); },
          {"EMG_Key"}},
         {"key ID",
          [](const AesKeyEditor& e) { return std::to_string(e.keyId); },
          [](AesKeyEditor& e, Rng& rng) { e.ChooseKeyId(OtherPosition(rng, AesKeyEditor::kKeyIds, e.keyId)); },
          {"key_id"}}});
}

TEST_F(EditorEditProperty, EncryptionCodeEditor) {
    const auto fill = [](Codeplug& data, Rng& rng) {
        for (std::size_t i = 0; i <= kRows; ++i) {
            data.EncryptCodeList[i].Code_N = Pick(rng, 1, 0xFFFF);
            data.EncryptCodeList[i].Code_E = Pick(rng, 1, 0xFFFF);
        }
    };
    Check<EncryptCodeEditor>(ListKind::EncryptCode, Maker<EncryptCodeEditor>(), EntryIn(&Codeplug::EncryptCodeList),
                             fill,
                             {{"normal",
                               [](const EncryptCodeEditor& e) { return e.normalText; },
                               [](EncryptCodeEditor& e, Rng& rng) {
                                   e.normalText = RandomHex(rng, Pick(rng, 1, EncryptCodeEditor::kCodeLength));
                                   e.LeaveNormalBox();
                               },
                               {"Code_N"}},
                              {"enhanced",
                               [](const EncryptCodeEditor& e) { return e.enhancedText; },
                               [](EncryptCodeEditor& e, Rng& rng) {
                                   e.EnterEnhancedBox();
                                   e.enhancedText = RandomHex(rng, Pick(rng, 1, EncryptCodeEditor::kCodeLength));
                                   e.LeaveEnhancedBox();
                               },
                               {"Code_E"}}});
}

TEST_F(EditorEditProperty, PresetMessageEditor) {
    const auto text = [](Rng& rng) {
        std::string message = RandomName(rng, 60);
        if (rng() % 2 == 0) message += "\r\n" + RandomName(rng, 60);
        return message;
    };
    const auto fill = [text](Codeplug& data, Rng& rng) {
        for (std::size_t i = 0; i <= kRows; ++i) {
            SMSData& message = data.PrefabSmsList[i];
            message.Valid = 1;
            message.Context = text(rng);
        }
    };
    Check<MessageEditor>(ListKind::PrefabSms, Maker<MessageEditor>(SmsListNo::PrefabSms),
                         EntryIn(&Codeplug::PrefabSmsList), fill,
                         {{"message",
                           [](const MessageEditor& e) { return e.messageText; },
                           [text](MessageEditor& e, Rng& rng) { e.messageText = text(rng); },
                           {"Context"}}});
}

// ---------------------------------------------------------------------------------------------------
// Channel plan lists

TEST_F(EditorEditProperty, RepeaterOffsetEditor) {
    const auto offset = [](Rng& rng) {
        const double mhz = Pick(rng, 100, 9000000) / 100000.0;
        return rng() % 3 == 0 ? -mhz : mhz;
    };
    const auto fill = [offset](Codeplug& data, Rng& rng) {
        for (std::size_t i = 0; i <= kRows; ++i) data.RepeaterOffsetList[i] = rng() % 5 == 0 ? 0.0 : offset(rng);
    };
    Check<RepeaterOffsetEditor>(
        ListKind::RepeaterOffset, Maker<RepeaterOffsetEditor>(), EntryIn(&Codeplug::RepeaterOffsetList), fill,
        {{"offset",
          [](const RepeaterOffsetEditor& e) { return e.offsetText; },
          [offset](RepeaterOffsetEditor& e, Rng& rng) { e.offsetText = FormatFreq(offset(rng)); },
          {"value"}}});
}

TEST_F(EditorEditProperty, RoamingChannelEditor) {
    const auto fill = [](Codeplug& data, Rng& rng) {
        for (std::size_t i = 0; i <= kRows; ++i) {
            Wander_Channel& channel = data.RoamingChannelList[i];
            channel.Valid = 1;
            channel.RX_Freq = BandFrequency(rng);
            channel.TX_Freq = channel.RX_Freq + 0.1;
            channel.CC = static_cast<uint8_t>(Pick(rng, 0, RoamChannelEditor::kColourCodes - 1));
            channel.Slot = static_cast<uint8_t>(Pick(rng, 0, RoamChannelEditor::kSlots - 1));
            channel.WCName = RandomName(rng, RoamChannelEditor::kNameLength);
        }
    };
    const auto typeFrequency = [](std::size_t box, std::size_t other) {
        return [box, other](RoamChannelEditor& e, Rng& rng) {
            std::string text = FormatFreq(BandFrequency(rng));
            while (text == e.TextBox1[other]) text = FormatFreq(BandFrequency(rng));
            e.TextBox1[box] = text;
        };
    };
    Check<RoamChannelEditor>(
        ListKind::RoamingChannel, Maker<RoamChannelEditor>(), EntryIn(&Codeplug::RoamingChannelList), fill,
        {{"receive",
          [](const RoamChannelEditor& e) { return e.TextBox1[RoamChannelEditor::kRxBox]; },
          typeFrequency(RoamChannelEditor::kRxBox, RoamChannelEditor::kTxBox),
          {"RX_Freq"}},
         {"transmit",
          [](const RoamChannelEditor& e) { return e.TextBox1[RoamChannelEditor::kTxBox]; },
          typeFrequency(RoamChannelEditor::kTxBox, RoamChannelEditor::kRxBox),
          {"TX_Freq"}},
         {"name",
          [](const RoamChannelEditor& e) { return e.TextBox1[RoamChannelEditor::kNameBox]; },
          [](RoamChannelEditor& e, Rng& rng) {
              e.TextBox1[RoamChannelEditor::kNameBox] = RandomName(rng, RoamChannelEditor::kNameLength);
          },
          {"WCName"}},
         {"colour code",
          [](const RoamChannelEditor& e) { return std::to_string(e.colourCode); },
          [](RoamChannelEditor& e, Rng& rng) {
              e.colourCode = OtherPosition(rng, RoamChannelEditor::kColourCodes, e.colourCode);
          },
          {"CC"}},
         {"slot",
          [](const RoamChannelEditor& e) { return std::to_string(e.slot); },
          [](RoamChannelEditor& e, Rng& rng) { e.slot = OtherPosition(rng, RoamChannelEditor::kSlots, e.slot); },
          {"Slot"}}});
}

// The name and member controls of the zone and roaming-zone editors: a member taken in, taken out or
// moved.
template <class E>
std::vector<Control<E>> MemberRecordControls(std::set<std::string> nameFields, std::set<std::string> memberFields) {
    return {{"name", [](const E& e) { return e.nameText; },
             [](E& e, Rng& rng) { e.nameText = RandomName(rng, MemberRecordEditor::kNameBytes); }, nameFields},
            {"members", [](const E& e) { return Join(e.members); },
             [](E& e, Rng& rng) {
                 std::vector<int32_t> values(e.members.begin(), e.members.end());
                 const std::size_t action = rng() % 3;
                 if (action == 0 && !e.lists.available.empty() &&
                     values.size() < static_cast<std::size_t>(e.MaxMembers())) {
                     const int32_t taken = e.lists.available[rng() % e.lists.available.size()].value;
                     if (std::find(values.begin(), values.end(), taken) == values.end()) {
                         values.insert(values.begin() + static_cast<std::ptrdiff_t>(rng() % (values.size() + 1)),
                                       taken);
                     }
                 } else if (action == 1 && values.size() > 1) {
                     values.erase(values.begin() + static_cast<std::ptrdiff_t>(rng() % values.size()));
                 } else if (values.size() > 1) {
                     const std::size_t at = rng() % (values.size() - 1);
                     std::swap(values[at], values[at + 1]);
                 }
                 e.TakeMembers(values);
             },
             memberFields}};
}

TEST_F(EditorEditProperty, ZoneEditor) {
    const auto fill = [](Codeplug& data, Rng& rng) { FillChannelsAndZones(data, rng); };
    Check<ZoneEditor>(ListKind::Zone, Maker<ZoneEditor>(), EntryIn(&Codeplug::ZoneList), fill,
                      MemberRecordControls<ZoneEditor>({"ZoneName"}, {"CH_Count", "Chs"}));
}

TEST_F(EditorEditProperty, RoamingZoneEditor) {
    const auto fill = [](Codeplug& data, Rng& rng) {
        for (std::size_t i = 0; i < 40; ++i) {
            Wander_Channel& channel = data.RoamingChannelList[i];
            channel.Valid = rng() % 6 == 0 ? 0 : 1;
            channel.RX_Freq = 430 + 0.1 * static_cast<double>(i);
            channel.TX_Freq = channel.RX_Freq + 5;
            channel.WCName = "R" + std::to_string(i);
        }
        for (std::size_t z = 0; z <= kRows; ++z) {
            RomaZone& zone = data.RoamingZoneList[z];
            zone.Valid = 1;
            zone.Name = RandomName(rng, 16);
            zone.RomaCH_Index.fill(-1);
            zone.RomaCH_Count = static_cast<int16_t>(Pick(rng, 1, 64));
            for (int m = 0; m < zone.RomaCH_Count; ++m) {
                zone.RomaCH_Index[static_cast<std::size_t>(m)] = static_cast<int16_t>(Pick(rng, 0, 39));
            }
            zone.RomaCH_Index[0] = static_cast<int16_t>(z);
            data.RoamingChannelList[z].Valid = 1;
        }
    };
    Check<RoamZoneEditor>(ListKind::RoamingZone, Maker<RoamZoneEditor>(), EntryIn(&Codeplug::RoamingZoneList), fill,
                          MemberRecordControls<RoamZoneEditor>({"Name"}, {"RomaCH_Count", "RomaCH_Index"}));
}

TEST_F(EditorEditProperty, ScanListEditor) {
    const auto fill = [](Codeplug& data, Rng& rng) {
        FillChannelsAndZones(data, rng);
        for (std::size_t s = 0; s <= kRows; ++s) {
            Scan& scan = data.ScanLists[s];
            scan.valid = 1;
            scan.name = RandomName(rng, ScanListEditor::kNameBytes);
            ScanTiming& timing = scan.Timing;
            timing.Scn_Mode = static_cast<uint8_t>(Pick(rng, 0, 3));
            timing.Scn_PriorityCh = static_cast<uint8_t>(Pick(rng, 0, ScanListEditor::kPriorityModes - 1));
            timing.Scn_PriorityCH1 = static_cast<int16_t>(Pick(rng, 0, 41));
            timing.Scn_PriorityCH2 = static_cast<int16_t>(Pick(rng, 0, 41));
            timing.Scn_RevertCh = static_cast<uint8_t>(Pick(rng, 0, ScanListEditor::kRevertChoices - 1));
            timing.Scn_LookBackTimeA = static_cast<uint8_t>(InRange<ScanTiming>(rng, "Scn_LookBackTimeA"));
            timing.Scn_LookBackTimeB = static_cast<uint8_t>(InRange<ScanTiming>(rng, "Scn_LookBackTimeB"));
            timing.Scn_DropoutDelay = static_cast<uint8_t>(InRange<ScanTiming>(rng, "Scn_DropoutDelay"));
            timing.Scn_DwellTime = static_cast<uint8_t>(InRange<ScanTiming>(rng, "Scn_DwellTime"));
            ScanMembers& members = scan.Members;
            members.CH_Index.fill(-1);
            members.Zone_Index.fill(-1);
            members.cH_Count = static_cast<int16_t>(Pick(rng, 1, 32));
            for (std::size_t m = 0; m < static_cast<std::size_t>(members.cH_Count); ++m) {
                const auto zone = static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(kZoneCapacity) - 1));
                members.Zone_Index[m] = static_cast<int16_t>(zone);
                const int held = data.ZoneList[zone].Members.CH_Count;
                members.CH_Index[m] = data.ZoneList[zone].Members.Chs[static_cast<std::size_t>(Pick(rng, 0, held - 1))];
            }
            members.Zone_Index[0] = static_cast<int16_t>(s);
            members.CH_Index[0] = static_cast<int16_t>(2 * s);
        }
    };
    const std::set<std::string> priority = {"Scn_PriorityCh", "Scn_PriorityCH1", "Scn_PriorityCH2", "Scn_RevertCh"};
    std::set<std::string> memberFields = {"cH_Count", "Zone_Index", "CH_Index"};
    memberFields.insert(priority.begin(), priority.end());  // the priority channels a member took with it
    std::vector<Control<ScanListEditor>> controls = {
        {"name",
         [](const ScanListEditor& e) { return e.nameText; },
         [](ScanListEditor& e, Rng& rng) { e.ChangeName(RandomName(rng, ScanListEditor::kNameBytes)); },
         {"name"}},
        {"members",
         [](const ScanListEditor& e) {
             std::string text;
             for (const ScanMemberRef& member : e.members)
                 text += Join(std::vector<int>{member.channel, member.zone}) + ";";
             return text;
         },
         [](ScanListEditor& e, Rng& rng) {
             std::vector<int32_t> values;
             for (const ScanMemberRef& member : e.members) values.push_back(ScanEntryValue(member));
             if (rng() % 2 == 0 && !e.lists.available.empty() &&
                 values.size() < static_cast<std::size_t>(ScanListEditor::kMaxMembers)) {
                 const int32_t taken = e.lists.available[rng() % e.lists.available.size()].value;
                 if (std::find(values.begin(), values.end(), taken) == values.end()) values.push_back(taken);
                 e.MembersMoved(values);
             } else if (values.size() > 1) {
                 values.erase(values.begin() + static_cast<std::ptrdiff_t>(rng() % values.size()));
                 e.MembersMoved(values);
             }
         },
         memberFields},
        {"priority mode", [](const ScanListEditor& e) { return std::to_string(e.priorityMode); },
         [](ScanListEditor& e, Rng& rng) {
             e.ChangePriorityMode(OtherPosition(rng, ScanListEditor::kPriorityModes, e.priorityMode));
         },
         priority},
        {"revert",
         [](const ScanListEditor& e) {
             return e.revert >= 0 && e.revert < static_cast<int>(e.revertChoices.size())
                        ? std::to_string(e.revertChoices[static_cast<std::size_t>(e.revert)].data)
                        : std::string("-");
         },
         [](ScanListEditor& e, Rng& rng) { e.ChangeRevert(OtherPosition(rng, e.revertChoices.size(), e.revert)); },
         priority},
    };
    for (std::size_t k = 0; k < 2; ++k) {
        controls.push_back({k == 0 ? "priority channel 1" : "priority channel 2",
                            [k](const ScanListEditor& e) {
                                const int item = e.priorityChannel[k];
                                if (item < 0 || item >= static_cast<int>(e.priorityChoices.size()))
                                    return std::string("-");
                                const ComboItem& choice = e.priorityChoices[static_cast<std::size_t>(item)];
                                return std::to_string(choice.data) + " " + choice.text;
                            },
                            [k](ScanListEditor& e, Rng& rng) {
                                if (!e.priorityEnabled[k]) return;
                                e.priorityChannel[k] =
                                    OtherPosition(rng, e.priorityChoices.size(), e.priorityChannel[k]);
                            },
                            priority});
    }
    const char* const timeFields[] = {"Scn_LookBackTimeA", "Scn_LookBackTimeB", "Scn_DropoutDelay", "Scn_DwellTime"};
    for (std::size_t time = 0; time < ScanListEditor::kTimes; ++time) {
        controls.push_back({timeFields[time],
                            [time](const ScanListEditor& e) { return std::to_string(e.times[time]); },
                            [time](ScanListEditor& e, Rng& rng) {
                                const auto items = ScanListEditor::TimeTexts(static_cast<int>(time)).size();
                                e.times[time] = OtherPosition(rng, items, e.times[time]);
                            },
                            {timeFields[time]}});
    }
    Check<ScanListEditor>(ListKind::ScanList, Maker<ScanListEditor>(), EntryIn(&Codeplug::ScanLists), fill, controls);
}

TEST_F(EditorEditProperty, PositionZoneEditor) {
    using Axis = ZoneBarsEditor::Axis;
    const auto fill = [](Codeplug& data, Rng& rng) {
        for (std::size_t z = 0; z < kZoneCapacity; ++z) {
            data.ZoneList[z].Valid = rng() % 4 == 0 ? 0 : 1;
            data.ZoneList[z].ZoneName = rng() % 5 == 0 ? std::string() : "Z" + std::to_string(z);
        }
        for (std::size_t i = 0; i <= kRows; ++i) {
            GpsZoneRec& zone = data.GpsZoneList[i];
            zone.OnOff = static_cast<uint8_t>(InRange<GpsZoneRec>(rng, "OnOff"));
            zone.Zone = static_cast<uint8_t>(InRange<GpsZoneRec>(rng, "Zone"));
            for (std::size_t part = 0; part < zone.Coord.size(); ++part) {
                const FieldRange& range = GpsZoneCoordRange(static_cast<GpsZoneRec::CoordPart>(part));
                zone.Coord[part] =
                    static_cast<int16_t>(Pick(rng, static_cast<int>(range.low), static_cast<int>(range.high)));
            }
            zone.Distance = static_cast<int32_t>(InRange<GpsZoneRec>(rng, "Distance"));
            zone.GpsName = RandomName(rng, 16);
        }
    };
    // An edit on the degree tab ends on the decimal tab the dialog opens on, so that both openings show
    // the same tab; leaving a tab runs the rules OK runs.
    std::vector<Control<ZoneBarsEditor>> controls = {
        {"on/off",
         [](const ZoneBarsEditor& e) { return std::to_string(e.onOff); },
         [](ZoneBarsEditor& e, Rng& rng) { e.onOff = OtherPosition(rng, 2, e.onOff); },
         {"OnOff"}},
        {"zone",
         [](const ZoneBarsEditor& e) {
             return e.zoneChoice >= 0 ? std::to_string(e.zoneChoices[static_cast<std::size_t>(e.zoneChoice)].data)
                                      : std::string("-");
         },
         [](ZoneBarsEditor& e, Rng& rng) { e.zoneChoice = OtherPosition(rng, e.zoneChoices.size(), e.zoneChoice); },
         {"Zone"}},
        {"distance",
         [](const ZoneBarsEditor& e) { return e.distanceText; },
         [](ZoneBarsEditor& e, Rng& rng) {
             e.distanceText = std::to_string(Pick(rng, ZoneBarsEditor::kMinDistance, ZoneBarsEditor::kMaxDistance));
             e.LeaveDistanceBox();
         },
         {"Distance"}},
        {"tab",
         [](const ZoneBarsEditor&) { return std::string(); },
         [](ZoneBarsEditor& e, Rng&) {
             e.ChangeTab(e.tab == ZoneBarsEditor::kDecimalTab ? ZoneBarsEditor::kDegreeTab
                                                              : ZoneBarsEditor::kDecimalTab);
         },
         {"Coord"}},
    };
    for (const Axis axis : {ZoneBarsEditor::Latitude, ZoneBarsEditor::Longitude}) {
        const std::string name = axis == ZoneBarsEditor::Latitude ? "latitude " : "longitude ";
        const int maxDegree = ZoneBarsEditor::MaxDegree(axis);
        controls.push_back({name + "degree",
                            [axis](const ZoneBarsEditor& e) { return std::to_string(e.coordinates[axis].degree); },
                            [axis, maxDegree](ZoneBarsEditor& e, Rng& rng) {
                                e.ChangeTab(ZoneBarsEditor::kDegreeTab);
                                e.coordinates[axis].degree = OtherPosition(rng, static_cast<std::size_t>(maxDegree) + 1,
                                                                           e.coordinates[axis].degree);
                                e.ChangeTab(ZoneBarsEditor::kDecimalTab);
                            },
                            {"Coord"}});
        controls.push_back({name + "hemisphere",
                            [axis](const ZoneBarsEditor& e) { return std::to_string(e.coordinates[axis].kind); },
                            [axis](ZoneBarsEditor& e, Rng& rng) {
                                e.coordinates[axis].kind = OtherPosition(rng, 2, e.coordinates[axis].kind);
                            },
                            {"Coord"}});
        controls.push_back({name + "minutes",
                            [axis](const ZoneBarsEditor& e) { return e.coordinates[axis].minutesText; },
                            [axis](ZoneBarsEditor& e, Rng& rng) {
                                e.ChangeTab(ZoneBarsEditor::kDegreeTab);
                                e.coordinates[axis].minutesText = FormatFixed(Pick(rng, 0, 5999) / 100.0, 2);
                                e.LeaveMinutesBox(axis);
                                e.ChangeTab(ZoneBarsEditor::kDecimalTab);
                            },
                            {"Coord"}});
        controls.push_back({name + "decimal degrees",
                            [axis](const ZoneBarsEditor& e) { return e.coordinates[axis].decimalText; },
                            [axis, maxDegree](ZoneBarsEditor& e, Rng& rng) {
                                e.ChangeTab(ZoneBarsEditor::kDecimalTab);
                                // A position the stored degrees and hundredths of minutes hold.
                                const int hundredths = Pick(rng, 0, maxDegree * 6000);
                                e.coordinates[axis].decimalText = FormatFixed(hundredths / 6000.0, 5);
                                e.LeaveDecimalBox(axis);
                            },
                            {"Coord"}});
    }
    Check<ZoneBarsEditor>(ListKind::GpsZone, Maker<ZoneBarsEditor>(), EntryIn(&Codeplug::GpsZoneList), fill, controls);
}

// ---------------------------------------------------------------------------------------------------
// Channels

// The channel fields each drop-down list of the channel editor writes, with those its rules write
// along (the squelch mode follows the tone kinds and the signalling; the type resets the signalling and
// rebuilds the busy lock).
const std::set<std::string> kChannelComboFields[ChannelEditor::kCombo1Count] = {
    {"Type", "RPGA", "SQLCON", "RepLock"},
    {"Power"},
    {"WN"},
    {"Dec_Type", "SQLCON"},
    {"Enc_Type", "SQLCON"},
    {},
    {"Own_ID"},
    {"RepLock"},
    {"SQLCON"},
    {"RPGA", "SQLCON"},
    {"DTMFCode"},
    {"RPGRCODE_2T"},
    {"RPGRCODE_5T"},
    {"Ptt_ID"},
    {"CC"},
    {"Slot"},
    {},
    {"GroupID"},
    {"NormalEmgCode"},
    {"EMG_Kind"},
    {"R2ToneDecGroup"},
    {"AprsUpDateKind"},
    {"AnaAprsUpDate"},
    {"DigiAprsUpDate"},
    {"DigiAprsUpNum"},
    {"EMG_Key"},
    {"roam_forbid"},
    {"mul_emg"},
    {"random_emg"},
    {"ExtraFlag"},
    {"ExtraFlag"},
};
const std::set<std::string> kChannelCheckFields[ChannelEditor::kCheck1Count] = {
    {"OVIE"},      {"Invert", "TalkAround", "SQLCON"},
    {"TDMA"},      {"TRUNK"},
    {"BS_Mode"},   {},
    {"OacsuSet"},  {"TalkAround", "Invert"},
    {"Alone"},     {"GPS_Report"},
    {"emgonoff"},  {"auto_scan"},
    {"ExtraFlag"}, {"ExtraFlag"},
};
const char* const kToneFields[ChannelEditor::kToneBoxes] = {"Dec_CTCSS", "Enc_CTCSS", "Dec_DCS", "Enc_DCS"};

std::string ShownChoice(const ChoiceBox& box) {
    if (!box.visible) return "hidden";
    if (box.index < 0 || box.index >= static_cast<int>(box.items.size())) return "none";
    return std::to_string(box.index) + " " + box.items[static_cast<std::size_t>(box.index)].text;
}

// A random record of values the radio holds: every ranged field inside its range.
template <class R>
void FillInRange(R& record, Rng& rng) {
    R::ForEachField(record, [&rng](const char* name, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_integral_v<F>) {
            if (FieldRangeIfCovered<R>(name) != nullptr) field = static_cast<F>(InRange<R>(rng, name));
        }
    });
}

// A channel of random values the radio holds, under the number's default settings.
ChannelData RandomChannel(const Codeplug& data, int32_t number, Rng& rng) {
    ChannelData channel = GetDefaultChannelRec(data, number);
    FillInRange(channel, rng);
    channel.Valid = 1;
    channel.Name = RandomName(rng, ChannelEditor::kNameLength);
    channel.RX_Fre = BandFrequency(rng);
    channel.Offset_Fre = channel.Dup == 0 ? 0.0 : Pick(rng, 1, 100) * 0.1;
    channel.Call_ID = Pick(rng, 0, 9);
    return channel;
}

// The records the channel editor's lists offer, and random channels in the first rows.
void FillChannelPlan(Codeplug& data, Rng& rng) {
    OptionBlock = {};
    OptionBlock.Bytes[OptionBlockData::kAprs] = static_cast<uint8_t>(rng() % 2);
    for (std::size_t i = 0; i < 6; ++i) {
        data.RadioIdList[i].Valid = 1;
        data.RadioIdList[i].Code = static_cast<int32_t>(100 + i);
        data.RadioIdList[i].Name = "Id" + std::to_string(i);
    }
    for (std::size_t i = 0; i < 10; ++i) {
        data.ContactList[i].Valid = 1;
        data.ContactList[i].Call_Type = 1;
        data.ContactList[i].Code = static_cast<int32_t>(200 + i);
        data.ContactList[i].Name = "Ct" + std::to_string(i);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        data.GroupCallList[i].Valid = 1;
        data.GroupCallList[i].G_Name = "G" + std::to_string(i);
        data.GroupCallList[i].G_Count = 1;
    }
    for (std::size_t i = 0; i < 16; i += 3) data.RadioSet.DTMF.DTMFCodes[i].Length = 3;
    for (std::size_t i = 0; i < 8; ++i) data.AesKeyList[i].key_id = static_cast<uint8_t>(rng() % 2 == 0 ? 0 : 20 + i);
    for (std::size_t i = 0; i <= kRows; ++i) {
        data.ChannelList[i] = RandomChannel(data, static_cast<int32_t>(i + 1), rng);
    }
}

std::vector<Control<ChannelEditor>> ChannelControls() {
    std::vector<Control<ChannelEditor>> controls = {
        {"name",
         [](const ChannelEditor& e) { return e.Text3; },
         [](ChannelEditor& e, Rng& rng) { e.SetName(RandomName(rng, ChannelEditor::kNameLength)); },
         {"Name"}},
        {"user CTCSS",
         [](const ChannelEditor& e) { return e.Text2; },
         [](ChannelEditor& e, Rng& rng) {
             if (!e.text2Enabled) return;
             e.Text2 = FormatFixed(Pick(rng, 500, 2600) / 10.0, 1);
             e.LeaveText2();
         },
         {"Define_CTCSS"}},
        {"contact",
         [](const ChannelEditor& e) { return e.contactName + " " + e.contactTip; },
         [](ChannelEditor&, Rng&) {},
         {}},
        {"scan lists",
         [](const ChannelEditor& e) {
             std::string text;
             for (const std::string& name : e.List1) text += name + ";";
             return text;
         },
         [](ChannelEditor&, Rng&) {},
         {}},
    };
    for (const std::size_t box : {0U, 1U}) {
        controls.push_back({box == 0 ? "receive" : "transmit",
                            [box](const ChannelEditor& e) { return e.Text1[box]; },
                            [box](ChannelEditor& e, Rng& rng) {
                                e.Text1[box] = FormatFreq(BandFrequency(rng));
                                e.LeaveFrequencies();
                            },
                            {"RX_Fre", "TalkAround"}});
    }
    for (int box = 0; box < ChannelEditor::kCombo1Count; ++box) {
        const auto b = static_cast<std::size_t>(box);
        controls.push_back({"Combo1(" + std::to_string(box) + ")",
                            [b](const ChannelEditor& e) { return ShownChoice(e.Combo1[b]); },
                            [box, b](ChannelEditor& e, Rng& rng) {
                                const ChoiceBox& choice = e.Combo1[b];
                                if (!choice.visible || !choice.enabled) return;
                                e.SelectCombo1(box, OtherPosition(rng, choice.items.size(), choice.index));
                            },
                            kChannelComboFields[b]});
    }
    for (int box = 0; box < ChannelEditor::kToneBoxes; ++box) {
        const auto b = static_cast<std::size_t>(box);
        controls.push_back({std::string(kToneFields[b]),
                            [b](const ChannelEditor& e) { return ShownChoice(e.Combo3[b]); },
                            [box, b](ChannelEditor& e, Rng& rng) {
                                const ChoiceBox& choice = e.Combo3[b];
                                if (!choice.visible || !choice.enabled) return;
                                e.SelectCombo3(box, OtherPosition(rng, choice.items.size(), choice.index));
                            },
                            {kToneFields[b]}});
    }
    for (int box = 0; box < ChannelEditor::kCheck1Count; ++box) {
        const auto b = static_cast<std::size_t>(box);
        controls.push_back({"Check1(" + std::to_string(box) + ")",
                            [b](const ChannelEditor& e) {
                                const TickBox& tick = e.Check1[b];
                                return tick.visible ? std::to_string(tick.ticked) + " " + std::to_string(tick.value)
                                                    : std::string("hidden");
                            },
                            [box, b](ChannelEditor& e, Rng&) {
                                const TickBox& tick = e.Check1[b];
                                if (tick.visible && tick.enabled) e.ClickCheck1(box, !tick.ticked);
                            },
                            kChannelCheckFields[b]});
    }
    return controls;
}

// Its loads fill some thirty lists: a longer bound gives it as many edits as a small editor.
constexpr auto kChannelBound = std::chrono::milliseconds(1200);

TEST_F(EditorEditProperty, ChannelEditor) {
    DefaultChMode = false;
    Check<ChannelEditor>(ListKind::Channel, Maker<ChannelEditor>(), EntryIn(&Codeplug::ChannelList), FillChannelPlan,
                         ChannelControls(), kChannelBound);
}

// The same editor on the template of new channels (written with its file, no Previous or Next).
TEST_F(EditorEditProperty, DefaultChannelEditor) {
    DefaultChMode = true;
    const auto fill = [](Codeplug& data, Rng& rng) {
        FillChannelPlan(data, rng);
        DefaultChannel = RandomChannel(data, 1, rng);
    };
    Check<ChannelEditor>(
        ListKind::Channel, Maker<ChannelEditor>(), [](Codeplug&, std::size_t) { return DefaultChannel; }, fill,
        ChannelControls(), kChannelBound / 2);
    DefaultChMode = false;
    DefaultChannel = {};
}

}  // namespace
