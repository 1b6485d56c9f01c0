// The lists that store only the slots written: a reset stores only what it makes different, and
// every slot still reads, compares, saves and loads as when the reset wrote all of them.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "codeplug_file/rdt_format.h"
#include "codeplug_file/rdt_reader.h"
#include "codeplug_file/rdt_writer.h"
#include "core/codeplug.h"
#include "core/data_reset.h"

namespace {

constexpr std::string_view kNul("\0", 1);

// What the resets wrote into every slot of value-initialised records, field by field.
void OldContact(DigiContactData& c, std::size_t k) {
    c.ID = static_cast<int32_t>(k + 1);
    c.Valid = 0;
    c.Call_Type = 0;
    c.Name = kNul;
    c.City = kNul;
    c.Code = c.ID;
    c.Ring = 0;
    c.CallSign = kNul;
    c.Prov = kNul;
    c.Country = kNul;
    c.Remarks = kNul;
    if (k == 0) {
        c.Valid = 1;
        c.Call_Type = 1;
        c.Name = "Contact 1";
        c.City = "Unknown";
    }
}

void OldGroupCall(GCall& g, std::size_t k) {
    g.ID = static_cast<int16_t>(k + 1);
    g.Valid = 0;
    g.G_Name = "";
    g.G_Count = 0;
    g.G_List.fill(-1);
}

void OldAddressBookEntry(CommunicationUnit& u, std::size_t k) {
    u.ID = static_cast<int16_t>(k + 1);
    u.Valid = 0;
    u.CallID = kNul;
    u.Num = 0;
    u.CBName = kNul;
}

template <class R>
void OldNumbered(R& r, std::size_t k) {
    r.ID = static_cast<int16_t>(k + 1);
    r.Valid = 0;
}

void OldPresetMessage(SMSData& m, std::size_t k) {
    OldNumbered(m, k);
    m.NoteAdd = static_cast<int16_t>(k);
}

// Stores every slot of the list, each written the old way over a value-initialised record.
template <class List, class Write>
void StoreEverySlot(List& list, Write write) {
    for (std::size_t k = 0; k < List::size(); ++k) {
        auto record = std::remove_cvref_t<decltype(list[k])>{};
        write(record, k);
        list[k] = record;
    }
}

void ResetSparseLists(Codeplug& cp) {
    ResetAddressBook(cp);
    ResetContacts(cp);
    ResetCallLogs(cp);
    ResetMessageLists(cp);
    ResetGroupCallLists(cp);
    ClearAesKeys(cp);
}

// The same lists with every slot stored, as they were before only written slots were kept.
void StoreOldResetLists(Codeplug& cp) {
    StoreEverySlot(cp.AddressBook, OldAddressBookEntry);
    StoreEverySlot(cp.ContactList, OldContact);
    StoreEverySlot(cp.GroupCallList, OldGroupCall);
    StoreEverySlot(cp.PrefabSmsList, OldPresetMessage);
    for (auto* list : {&cp.SmsList1, &cp.SmsList2, &cp.SmsList3}) StoreEverySlot(*list, OldNumbered<SMSData>);
    for (auto* list : {&cp.CallLogList1, &cp.CallLogList2, &cp.CallLogList3}) {
        StoreEverySlot(*list, OldNumbered<CallLogData>);
    }
    StoreEverySlot(cp.AesKeyList, [](EMG_Code32& key, std::size_t) { key = EMG_Code32{}; });
}

std::vector<std::size_t> StoredSizes(const Codeplug& cp) {
    return {cp.AddressBook.StoredSize(),  cp.ContactList.StoredSize(),   cp.GroupCallList.StoredSize(),
            cp.SmsList1.StoredSize(),     cp.SmsList2.StoredSize(),      cp.SmsList3.StoredSize(),
            cp.PrefabSmsList.StoredSize(), cp.CallLogList1.StoredSize(), cp.CallLogList2.StoredSize(),
            cp.CallLogList3.StoredSize(), cp.AesKeyList.StoredSize()};
}

bool SameSparseLists(const Codeplug& a, const Codeplug& b) {
    return a.AddressBook == b.AddressBook && a.ContactList == b.ContactList && a.GroupCallList == b.GroupCallList &&
           a.SmsList1 == b.SmsList1 && a.SmsList2 == b.SmsList2 && a.SmsList3 == b.SmsList3 &&
           a.PrefabSmsList == b.PrefabSmsList && a.CallLogList1 == b.CallLogList1 &&
           a.CallLogList2 == b.CallLogList2 && a.CallLogList3 == b.CallLogList3 && a.AesKeyList == b.AesKeyList;
}

const std::vector<std::size_t> kOnlyContactOne = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};

TEST(ResetListsTest, AResetStoresOnlyContactOneAndReadsAsEverySlotWrittenTheOldWay) {
    auto fresh = std::make_unique<Codeplug>();
    ResetSparseLists(*fresh);
    EXPECT_EQ(StoredSizes(*fresh), kOnlyContactOne);

    auto old = std::make_unique<Codeplug>();
    StoreOldResetLists(*old);
    EXPECT_EQ(old->ContactList.StoredSize(), kContactCapacity);
    EXPECT_TRUE(*fresh == *old);
    // Slot by slot through a const list, as the writers and exports read them.
    const Codeplug& a = *fresh;
    const Codeplug& b = *old;
    for (std::size_t k = 0; k < kContactCapacity; ++k) ASSERT_EQ(a.ContactList[k], b.ContactList[k]) << k;
    for (std::size_t k = 0; k < kGroupCallCapacity; ++k) ASSERT_EQ(a.GroupCallList[k], b.GroupCallList[k]) << k;
    for (std::size_t k = 0; k < kSmsCapacity; ++k) {
        ASSERT_EQ(a.PrefabSmsList[k], b.PrefabSmsList[k]) << k;
        ASSERT_EQ(a.SmsList2[k], b.SmsList2[k]) << k;
    }

    // The file holds the same bytes, and loads over either the same way, storing no more than it holds.
    const auto bytes = BuildRdtFile(*fresh, kRdtTagEnglish, false);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, BuildRdtFile(*old, kRdtTagEnglish, false));
    ASSERT_EQ(ReadRdtCodeplug(*bytes, *fresh, false, false).status, RdtReadStatus::Ok);
    ASSERT_EQ(ReadRdtCodeplug(*bytes, *old, false, false).status, RdtReadStatus::Ok);
    EXPECT_TRUE(SameSparseLists(*fresh, *old));
    EXPECT_EQ(StoredSizes(*fresh), kOnlyContactOne);
}

TEST(ResetListsTest, AResetOfAFullListStoresOnlyContactOneWhichAloneKeepsFieldsItDoesNotName) {
    auto cp = std::make_unique<Codeplug>();
    cp->ContactList[999].Valid = 1;
    cp->ContactList[999].Name = "Last";
    cp->GroupCallList[249].Valid = 1;
    cp->SmsList3[99].Valid = 1;
    cp->PrefabSmsList[99].Valid = 1;
    cp->CallLogList2[255].Valid = 1;
    cp->AddressBook[127].Num = 3;
    cp->AesKeyList[254].key_id = 9;
    ResetSparseLists(*cp);
    EXPECT_EQ(StoredSizes(*cp), kOnlyContactOne);

    // A field the reset does not write goes with the absent slot; present contact 1 keeps it.
    cp->ContactList[500].Spare[0] = 0x48;
    cp->ContactList[0].Spare[0] = 0x49;
    cp->SmsList1[7].Context = "gone";
    ResetSparseLists(*cp);
    EXPECT_EQ(StoredSizes(*cp), kOnlyContactOne);
    EXPECT_EQ(cp->ContactList[500].Spare[0], 0);
    EXPECT_EQ(cp->ContactList[500].Code, 501);
    EXPECT_EQ(cp->SmsList1[7].Context.text(), "");
    EXPECT_EQ(cp->ContactList[0].Spare[0], 0x49);
}

}  // namespace
