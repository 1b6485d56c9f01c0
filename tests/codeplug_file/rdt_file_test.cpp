#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <utility>

#include "codeplug_file/contact_stream.h"
#include "codeplug_file/entry_counts.h"
#include "codeplug_file/rdt_format.h"
#include "codeplug_file/rdt_reader.h"
#include "codeplug_file/rdt_writer.h"
#include "codeplug_fixture.h"
#include "core/language.h"
#include "core/record_bytes.h"
#include "core/record_layout.h"
#include "core/recording_bytes.h"
#include "platform/file_io.h"
#include "support/write_failures.h"

namespace {

std::string Bytes(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::vector<uint8_t> FileOf(const Codeplug& cp, std::string_view tag = kRdtTagGbk) {
    auto copy = std::make_unique<Codeplug>(cp);
    StampSettingsHeader(copy->RadioSet);
    const auto bytes = BuildRdtFile(*copy, tag, false).value();
    return {bytes.begin(), bytes.end()};
}

void PutInt32At(std::vector<uint8_t>& bytes, std::size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

using RdtFileTest = CodeplugFileTest;

TEST_F(RdtFileTest, EmptyCodeplugHasTheKnownSizeAndHeader) {
    auto cp = std::make_unique<Codeplug>();
    const auto bytes = FileOf(*cp);
    EXPECT_EQ(bytes.size(), 66378u);
    const std::string text = Bytes(bytes);
    EXPECT_EQ(text.substr(0, 12), "V1020GBK    ");
    EXPECT_EQ(text.substr(12, 8), "VR70M   ");
    EXPECT_EQ(text.substr(22, 4), "V110");
    EXPECT_EQ(Bytes(FileOf(*cp, kRdtTagEnglish)).substr(5, 7), "English");
}

TEST_F(RdtFileTest, OnlyChannelFiveGoesBackToSlotFive) {
    auto cp = std::make_unique<Codeplug>();
    cp->ChannelList[4].Valid = 1;
    cp->ChannelList[4].ID = 5;
    cp->ChannelList[4].Name = "Five";
    const auto bytes = FileOf(*cp);
    EXPECT_EQ(bytes[kRdtCountsOffset], 1);
    EXPECT_EQ(bytes[kRdtListsOffset], 5);  // the first record starts with its number
    files.write("five.rdt", Bytes(bytes));
    CurFileName = Path("five.rdt");
    ASSERT_TRUE(LoadRdtFile());
    EXPECT_EQ(CurrentCodeplug.ChannelList[4].Name.text(), "Five");
    EXPECT_EQ(CurrentCodeplug.ChannelList[0].Valid, 0);
    EXPECT_TRUE(ui.Showed("Load File OK"));
}

TEST_F(RdtFileTest, FullCodeplugSurvivesSaveAndLoad) {
    for (const std::string& edition : {std::string(""), std::string(kEnglishEdition)}) {
        EditionName = edition;
        FillCodeplug(CurrentCodeplug);
        auto original = std::make_unique<Codeplug>(CurrentCodeplug);
        CurFileName = Path("full.rdt");
        ASSERT_TRUE(SaveRdtFile());
        EXPECT_FALSE(IsNewFile);
        EXPECT_FALSE(IsDataChanged());

        ResetData();
        CurFileName = Path("full.rdt");
        ASSERT_TRUE(LoadRdtFile());
        EXPECT_FALSE(IsDataChanged());
        StampSettingsHeader(original->RadioSet);
        const bool english = edition == kEnglishEdition;
        for (std::size_t i = 0; i < kContactCapacity; ++i) {
            const auto& in = original->ContactList[i];
            const auto& out = CurrentCodeplug.ContactList[i];
            ASSERT_EQ(out.Valid, 1) << i;
            EXPECT_EQ(out.Name.text(), english && i % 5 == 0 ? "???" + std::to_string(i) : in.Name.text()) << i;
            EXPECT_EQ(out.CallSign.text(), in.CallSign.text());
        }
        // Everything but the contacts comes back exactly as it was.
        CurrentCodeplug.ContactList = original->ContactList;
        EXPECT_TRUE(CurrentCodeplug.ChannelList == original->ChannelList);
        EXPECT_TRUE(CurrentCodeplug.ScanLists == original->ScanLists);
        EXPECT_TRUE(CurrentCodeplug.RecordingDataList == original->RecordingDataList);
        EXPECT_TRUE(CurrentCodeplug.RadioSet == original->RadioSet);
        // Slots a record left when it moved to its own slot keep stale fields behind their cleared
        // valid flag, as a file load always leaves them; only used recordings are compared.
        for (std::size_t i = 0; i < kRecordingCapacity; ++i) {
            if (original->RecordingList[i].Valid > 0) {
                EXPECT_TRUE(CurrentCodeplug.RecordingList[i] == original->RecordingList[i]) << i;
            } else {
                EXPECT_EQ(CurrentCodeplug.RecordingList[i].Valid, 0) << i;
                CurrentCodeplug.RecordingList[i] = original->RecordingList[i];
            }
        }
        EXPECT_TRUE(CurrentCodeplug == *original);
    }
}

// Every recording slot in use, each with fields and data of its own: all come back in their slots.
// A file cut inside the recordings is then refused and leaves the recordings as they were.
TEST_F(RdtFileTest, EveryRecordingSurvivesSaveAndLoadAndABrokenLoadKeepsThem) {
    for (std::size_t i = 0; i < kRecordingCapacity; ++i) {
        auto& r = CurrentCodeplug.RecordingList[i];
        r.Valid = 1;
        r.RecNumber = static_cast<int32_t>(3 * i + 7);
        r.DataLen = static_cast<int32_t>(i % 5);
        r.Duration = static_cast<int32_t>(i % 600);
        r.RecMonth = static_cast<int16_t>(1 + i % 12);
        r.CallId = static_cast<int32_t>(i) - 1;
        r.Reserved2 = static_cast<int16_t>(i % 30000);
        CurrentCodeplug.RecordingDataList[i].Loaded = static_cast<int16_t>(i % 2);
        CurrentCodeplug.RecordingDataList[i].Data.assign(i % 5, static_cast<uint8_t>(i));
    }
    const auto saved = std::make_unique<Codeplug>(CurrentCodeplug);
    CurFileName = Path("recordings.rdt");
    ASSERT_TRUE(SaveRdtFile());

    ResetData();
    EXPECT_EQ(CurrentCodeplug.RecordingList[49999].Valid, 0);
    CurFileName = Path("recordings.rdt");
    ASSERT_TRUE(LoadRdtFile());
    EXPECT_TRUE(CurrentCodeplug.RecordingList == saved->RecordingList);
    EXPECT_TRUE(CurrentCodeplug.RecordingDataList == saved->RecordingDataList);
    EXPECT_EQ(CurrentCodeplug.RecordingList[49999].RecNumber, 3 * 49999 + 7);

    // Cut halfway: inside the recordings, which take most of this file.
    const std::string bytes = files.read("recordings.rdt");
    files.write("cut.rdt", bytes.substr(0, bytes.size() / 2));
    CurrentCodeplug.RecordingList[0].RecNumber = 1;  // an unsaved change the refusal must keep
    const auto before = std::make_unique<Codeplug>(CurrentCodeplug);
    CurFileName = Path("cut.rdt");
    EXPECT_FALSE(LoadRdtFile());
    EXPECT_TRUE(CurrentCodeplug.RecordingList == before->RecordingList);
    EXPECT_TRUE(CurrentCodeplug.RecordingDataList == before->RecordingDataList);
    EXPECT_TRUE(CurrentCodeplug == *before);
}

// A file that ends, or whose data entry claims more bytes than are left, anywhere in its recordings'
// part is refused, and nothing is read from past its end: every cut is read from room of exactly its
// size, where a checked build sees a read past it.
TEST_F(RdtFileTest, AFileCutAnywhereInItsRecordingsIsRefused) {
    auto cp = std::make_unique<Codeplug>();
    const std::size_t sizes[] = {0, 3, 16, 17, 40};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        cp->RecordingList[i].Valid = 1;
        cp->RecordingDataList[i].Loaded = 1;
        cp->RecordingDataList[i].Data.assign(sizes[i], static_cast<uint8_t>(0xA0 + i));
    }
    const auto without = FileOf(Codeplug{});
    const auto with = FileOf(*cp);
    // The recordings' part is where the two files part after their counts.
    const std::size_t start = static_cast<std::size_t>(
        std::mismatch(with.begin() + kRdtListsOffset, with.end(), without.begin() + kRdtListsOffset).first - with.begin());
    const std::size_t end = start + (with.size() - without.size());
    ASSERT_LT(start, end);
    const auto read = [](const std::vector<uint8_t>& bytes) {
        const auto exact = std::make_unique<uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), exact.get());
        auto staging = std::make_unique<Codeplug>();
        return ReadRdtCodeplug(std::span<const uint8_t>(exact.get(), bytes.size()), *staging, true, false).status;
    };
    ASSERT_EQ(read(with), RdtReadStatus::Ok);
    for (std::size_t cut = start; cut < end; ++cut) {
        EXPECT_EQ(read(std::vector<uint8_t>(with.begin(), with.begin() + static_cast<long>(cut))), RdtReadStatus::Broken)
            << cut;
    }
    // The last entry claims one byte more than the file holds from there on.
    const std::size_t lastCountAt = end - sizes[std::size(sizes) - 1] - 8;
    auto claiming = with;
    PutInt32At(claiming, lastCountAt, static_cast<int32_t>(with.size() - lastCountAt - 8 + 1));
    EXPECT_EQ(read(claiming), RdtReadStatus::Broken);
}

// The recordings' part of a file: the used records in slot order, each numbered by its slot, then
// the data entry of each in the same order (loaded flag, dimension count, element count, lower
// bound, data; data never read is an array without dimensions). An unused recording's data is not
// written, and a used one whose data slot was never written has data never read.
TEST_F(RdtFileTest, RecordingsPartHoldsTheUsedRecordsThenTheirDataInSlotOrder) {
    auto cp = std::make_unique<Codeplug>();
    const auto use = [&](std::size_t slot, int32_t recNumber) {
        auto& r = cp->RecordingList[slot];
        r.Valid = 1;
        r.ID = 999;
        r.RecNumber = recNumber;
    };
    use(0, 100);
    cp->RecordingDataList[0] = {1, {1, 2, 3}};
    cp->RecordingList[1].RecNumber = 101;
    cp->RecordingDataList[1] = {1, std::vector<uint8_t>(20, 0xEE)};
    use(2, 102);
    use(3, 103);
    cp->RecordingDataList[3] = {1, std::vector<uint8_t>(40, 0x5A)};  // longer than an array kept inline
    use(40, 140);

    std::vector<uint8_t> expected;
    for (const std::size_t slot : {0, 2, 3, 40}) {
        RecordingRecord numbered = cp->RecordingList[slot];
        numbered.ID = static_cast<int32_t>(slot + 1);
        EncodeRecord(numbered, expected);
    }
    const auto putLittleEndian = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) expected.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const auto entry = [&](uint16_t loaded, const std::vector<uint8_t>& data) {
        putLittleEndian(loaded, 2);
        putLittleEndian(data.empty() ? 0 : 1, 2);
        if (data.empty()) return;
        putLittleEndian(static_cast<uint32_t>(data.size()), 4);
        putLittleEndian(0, 4);
        expected.insert(expected.end(), data.begin(), data.end());
    };
    entry(1, {1, 2, 3});
    entry(0, {});
    entry(1, std::vector<uint8_t>(40, 0x5A));
    entry(0, {});

    const auto bytes = FileOf(*cp);
    const auto none = FileOf(Codeplug{});
    ASSERT_EQ(bytes.size(), none.size() + expected.size());
    // Before the recordings a codeplug without records has only its contact stream: the stream's
    // length and its one closing byte.
    const std::size_t at = kRdtListsOffset + 4 + 1;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + expected.size())),
              expected);
    EXPECT_TRUE(std::equal(bytes.begin() + static_cast<long>(at + expected.size()), bytes.end(),
                           none.begin() + static_cast<long>(at)));
    const std::size_t countAt = kRdtCountsOffset + 4 * kCountRecordings;
    EXPECT_EQ(bytes[countAt], 4);
    auto withoutCount = bytes;
    withoutCount[countAt] = 0;
    EXPECT_TRUE(std::equal(withoutCount.begin(), withoutCount.begin() + static_cast<long>(at), none.begin()));
}

// The writer leaves room for the stored recordings before their data and closes the gap after, and
// grows its room as long data come: whatever the mix of used, unused and long entries, the
// recordings' part must be the used records then their entries, the same whether the progress had
// the entries counted first or not, and its count must be the used records'.
TEST_F(RdtFileTest, RecordingsPartIsExactWithGapsAndLongDataCountedFirstOrNot) {
    struct Case {
        const char* name;
        std::size_t stored;        // recording slots stored
        std::size_t unusedEvery;   // every n-th stored slot is unused (0: none)
        std::size_t dataBytes;     // data of every used recording
        std::size_t dataStored;    // data slots stored, past the records' when larger
    };
    const Case cases[] = {
        {"all used, short data", 300, 0, 5, 300},
        {"first slots unused", 300, 1, 5, 300},
        {"every third unused, long data", 3000, 3, 700, 3000},
        {"every other unused, data longer than the room made", 2000, 2, 5000, 2000},
        {"data stored past the records", 50, 4, 20, 80},
        {"records stored past the data", 400, 5, 40, 100},
        {"none stored", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cp = std::make_unique<Codeplug>();
        StampSettingsHeader(cp->RadioSet);
        for (std::size_t i = 0; i < c.stored; ++i) {
            auto& r = cp->RecordingList[i];
            r.Valid = c.unusedEvery == 1 ? (i < c.stored / 2 ? 0 : 1) : (c.unusedEvery != 0 && i % c.unusedEvery == 0 ? 0 : 1);
            r.RecNumber = static_cast<int32_t>(7 * i + 1);
        }
        if (c.stored > 0 && c.unusedEvery == 1) cp->RecordingList[c.stored - 1].Valid = -1;  // not used either
        for (std::size_t i = 0; i < c.dataStored; ++i) {
            cp->RecordingDataList[i] = {static_cast<int16_t>(i % 2), std::vector<uint8_t>(c.dataBytes, static_cast<uint8_t>(i))};
        }

        std::vector<uint8_t> expected;
        int32_t used = 0;
        for (std::size_t i = 0; i < c.stored; ++i) {
            if (cp->RecordingList[i].Valid <= 0) continue;
            RecordingRecord numbered = cp->RecordingList[i];
            numbered.ID = static_cast<int32_t>(i + 1);
            EncodeRecord(numbered, expected);
            ++used;
        }
        for (std::size_t i = 0; i < c.stored; ++i) {
            if (cp->RecordingList[i].Valid > 0) PutRecordingBytes(expected, std::as_const(cp->RecordingDataList)[i]);
        }

        const auto counted = BuildRdtFile(*cp, kRdtTagGbk, true).value();
        const auto notCounted = BuildRdtFile(*cp, kRdtTagGbk, false).value();
        ASSERT_TRUE(counted == notCounted);
        const std::vector<uint8_t> bytes(notCounted.begin(), notCounted.end());
        const auto none = FileOf(Codeplug{});
        ASSERT_EQ(bytes.size(), none.size() + expected.size());
        const std::size_t at = kRdtListsOffset + 4 + 1;  // past the empty contact stream
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin() + static_cast<long>(at)));
        EXPECT_TRUE(std::equal(bytes.begin() + static_cast<long>(at + expected.size()), bytes.end(),
                               none.begin() + static_cast<long>(at)));
        const std::size_t countAt = kRdtCountsOffset + 4 * kCountRecordings;
        int32_t count = 0;
        for (int i = 3; i >= 0; --i) count = count << 8 | bytes[countAt + static_cast<std::size_t>(i)];
        EXPECT_EQ(count, used);
        EXPECT_EQ(count, CountUsedEntries(*cp)[kCountRecordings]);
    }
}

// A load reads over the snapshot without copying its recordings first: it must give exactly what
// reading into a whole copy of the snapshot gives, keep the snapshot's recordings past the file's,
// and leave the snapshot as it was, loaded or refused.
TEST_F(RdtFileTest, ALoadOverTheSnapshotGivesWhatAWholeCopyWould) {
    constexpr int32_t kMarker = 0x5A3C1E00;  // RecNumber of the file's recordings, to find them
    const auto recordings = [](Codeplug& cp, std::size_t count, std::size_t absentFrom, int32_t recNumber) {
        for (std::size_t i = 0; i < count; ++i) {
            auto& r = cp.RecordingList[i];
            r.Valid = i < absentFrom ? 1 : 0;
            r.RecNumber = recNumber + static_cast<int32_t>(i);
            r.Duration = static_cast<int32_t>(100 + i);
            cp.RecordingDataList[i].Loaded = 1;
            cp.RecordingDataList[i].Data.assign(i + 1, static_cast<uint8_t>(recNumber + static_cast<int32_t>(i)));
        }
    };
    auto source = std::make_unique<Codeplug>();
    recordings(*source, 5, 5, kMarker);
    source->ChannelList[0].Valid = 1;
    source->ChannelList[0].Name = "通道 one";
    const auto inOrder = FileOf(*source);
    // The first recording's number field: the marker's place less the ID and valid fields.
    std::vector<uint8_t> markerBytes(4);
    PutInt32At(markerBytes, 0, kMarker);
    const auto found = std::search(inOrder.begin(), inOrder.end(), markerBytes.begin(), markerBytes.end());
    ASSERT_NE(found, inOrder.end());
    const std::size_t firstRecording = static_cast<std::size_t>(found - inOrder.begin()) - 6;

    struct FileCase {
        const char* name;
        std::vector<uint8_t> bytes;
        RdtReadStatus status;
    };
    const auto numbered = [&](int32_t number) {
        auto bytes = inOrder;
        PutInt32At(bytes, firstRecording, number);
        return bytes;
    };
    const std::size_t dataAt = firstRecording + 5 * StoredSize<RecordingRecord>();
    const std::vector<FileCase> fileCases{
        {"in order", inOrder, RdtReadStatus::Ok},
        {"first to slot 10", numbered(10), RdtReadStatus::Ok},
        {"first to slot 50000", numbered(50000), RdtReadStatus::Ok},
        {"two claim slot 2", numbered(2), RdtReadStatus::Broken},
        {"cut in the recordings' data", std::vector<uint8_t>(inOrder.begin(), inOrder.begin() + static_cast<long>(dataAt) + 20),
         RdtReadStatus::Broken},
    };

    for (const std::size_t snapshotRecordings : {std::size_t{0}, std::size_t{3}, std::size_t{12}}) {
        auto snapshot = std::make_unique<Codeplug>();
        FillCodeplug(*snapshot);
        recordings(*snapshot, snapshotRecordings, 8, 7000);
        const auto untouched = std::make_unique<Codeplug>(*snapshot);
        for (const auto& file : fileCases) {
            SCOPED_TRACE(std::string(file.name) + ", snapshot recordings " + std::to_string(snapshotRecordings));
            auto expected = std::make_unique<Codeplug>(*snapshot);
            const RdtReadResult whole = ReadRdtCodeplug(file.bytes, *expected, true, false);
            const RdtLoad load = ReadRdtOverSnapshot(file.bytes, *snapshot, true, false);
            EXPECT_EQ(whole.status, file.status);
            EXPECT_EQ(load.result.status, whole.status);
            EXPECT_EQ(load.result.languageTag, whole.languageTag);
            EXPECT_EQ(load.codeplug != nullptr, whole.status == RdtReadStatus::Ok);
            if (load.codeplug != nullptr) {
                EXPECT_TRUE(load.codeplug->RecordingList == expected->RecordingList);
                EXPECT_TRUE(load.codeplug->RecordingDataList == expected->RecordingDataList);
                EXPECT_TRUE(*load.codeplug == *expected);
            }
            EXPECT_TRUE(*snapshot == *untouched);
        }
    }
}

TEST_F(RdtFileTest, BrokenFilesAreRefusedAndChangeNothing) {
    auto cp = std::make_unique<Codeplug>();
    cp->ChannelList[0].Valid = 1;
    cp->ChannelList[0].ID = 1;
    cp->ContactList[0].Valid = 1;
    cp->ContactList[0].ID = 1;
    cp->ContactList[0].Name = "Bob";
    const auto good = FileOf(*cp);
    const std::size_t streamLengthOffset = kRdtListsOffset + 224;

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    std::vector<Case> cases;
    const auto with = [&](auto change) {
        auto bytes = good;
        change(bytes);
        return bytes;
    };
    for (std::size_t cut : {std::size_t{3}, std::size_t{10}, std::size_t{5000}, kRdtCountsOffset + 7,
                            kRdtListsOffset + 100, streamLengthOffset + 2, streamLengthOffset + 10, good.size() - 300,
                            good.size() - 1}) {
        cases.push_back({"truncated", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(cut)),
                         cut < 5 ? "File Version Error!" : "file error"});
    }
    cases.push_back({"version", with([](auto& b) { b[4] = '1'; }), "File Version Error!"});
    cases.push_back({"model", with([](auto& b) { b[12] = 'X'; }), "file error"});
    cases.push_back({"data version", with([](auto& b) { b[25] = '1'; }), "file error"});
    cases.push_back({"channel count", with([](auto& b) { PutInt32At(b, kRdtCountsOffset, 257); }), "file error"});
    cases.push_back({"negative count", with([](auto& b) { PutInt32At(b, kRdtCountsOffset + 4, -1); }), "file error"});
    cases.push_back({"contact count", with([](auto& b) { PutInt32At(b, kRdtCountsOffset + 20, 1001); }),
                     "file error"});
    cases.push_back({"stream length 0", with([&](auto& b) { PutInt32At(b, streamLengthOffset, 0); }), "file error"});
    cases.push_back({"stream length too big", with([&](auto& b) { PutInt32At(b, streamLengthOffset, 89002); }),
                     "file error"});
    cases.push_back({"channel number", with([](auto& b) { b[kRdtListsOffset] = 0x2C, b[kRdtListsOffset + 1] = 1; }),
                     "file error"});
    cases.push_back({"band code", with([](auto& b) { b[20] = 50; }), "Band Error!"});

    FillCodeplug(CurrentCodeplug);
    SaveDataToFileBuf();
    CurrentCodeplug.ChannelList[0].Name = "edited";  // an unsaved change that must survive
    auto before = std::make_unique<Codeplug>(CurrentCodeplug);
    IsNewFile = true;
    const std::string errorText = GetLanguageText(99113, "OTHER");
    for (const auto& c : cases) {
        files.write("broken.rdt", Bytes(c.bytes));
        CurFileName = Path("broken.rdt");
        ui.messages.clear();
        EXPECT_FALSE(LoadRdtFile()) << c.name;
        ASSERT_FALSE(ui.messages.empty()) << c.name;
        const std::string expected = std::string(c.message) == "file error" ? errorText : c.message;
        EXPECT_EQ(ui.messages.back().text, expected) << c.name;
        EXPECT_TRUE(CurrentCodeplug == *before) << c.name;
        EXPECT_TRUE(IsDataChanged()) << c.name;
        EXPECT_TRUE(IsNewFile) << c.name;
    }
    CurFileName = Path("missing.rdt");
    EXPECT_FALSE(LoadRdtFile());
}

// A file edited by hand or written elsewhere may hold its records in any order: every record lands
// at its own number, and two records claiming one number refuse the file with nothing changed.
TEST_F(RdtFileTest, RecordsLandAtTheirNumbersWhateverTheirOrderInTheFile) {
    const char* const names[] = {"A", "B", "C"};
    auto cp = std::make_unique<Codeplug>();
    for (std::size_t i = 0; i < 3; ++i) {
        cp->ChannelList[i].Valid = 1;
        cp->ChannelList[i].ID = static_cast<int16_t>(i + 1);
        cp->ChannelList[i].Name = names[i];
    }
    const auto three = FileOf(*cp);
    const std::size_t recordSize = (three.size() - FileOf(Codeplug{}).size()) / 3;
    // The file of the first `numbers.size()` channels, their number fields set to `numbers`.
    const auto fileWith = [&](const std::vector<int16_t>& numbers) {
        auto some = std::make_unique<Codeplug>(*cp);
        for (std::size_t i = numbers.size(); i < 3; ++i) some->ChannelList[i].Valid = 0;
        auto bytes = FileOf(*some);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const std::size_t at = kRdtListsOffset + i * recordSize;
            bytes[at] = static_cast<uint8_t>(numbers[i] & 0xFF);
            bytes[at + 1] = static_cast<uint8_t>((numbers[i] >> 8) & 0xFF);
        }
        return bytes;
    };

    struct Case {
        std::vector<int16_t> numbers;
        std::vector<std::string> slots;  // the name in each of the first five slots, "" when unused; none: refused
    };
    const Case cases[] = {
        {{2, 1}, {"B", "A", "", "", ""}},
        {{3, 1, 2}, {"B", "C", "A", "", ""}},
        {{5, 1}, {"B", "", "", "", "A"}},  // a number past the count
        {{1, 1}, {}},
        {{2, 3, 2}, {}},
        // A number of 0 or below keeps the record's slot, also beside records that move or clash.
        {{0, -1, 0}, {"A", "B", "C", "", ""}},
        {{0, 4}, {"A", "", "", "B", ""}},
        {{2, 0}, {}},
        {{0, 1}, {}},
        {{-5, 3, 2}, {"A", "C", "B", "", ""}},
    };
    FillCodeplug(CurrentCodeplug);
    SaveDataToFileBuf();
    CurrentCodeplug.ChannelList[0].Name = "edited";  // an unsaved change that a refusal must keep
    const auto before = std::make_unique<Codeplug>(CurrentCodeplug);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.numbers));
        files.write("order.rdt", Bytes(fileWith(c.numbers)));
        CurFileName = Path("order.rdt");
        ui.messages.clear();
        const bool loaded = LoadRdtFile();
        ASSERT_EQ(loaded, !c.slots.empty());
        ASSERT_FALSE(ui.messages.empty());
        if (!loaded) {
            EXPECT_EQ(ui.messages.back().text, GetLanguageText(99113, "OTHER"));
            EXPECT_TRUE(CurrentCodeplug == *before);
            continue;
        }
        EXPECT_EQ(ui.messages.back().text, "Load File OK");
        int used = 0;
        for (std::size_t k = 0; k < kChannelCapacity; ++k) {
            const auto& channel = CurrentCodeplug.ChannelList[k];
            EXPECT_EQ(channel.ID, static_cast<int16_t>(k + 1)) << k;
            used += channel.Valid > 0 ? 1 : 0;
            if (k < c.slots.size()) {
                EXPECT_EQ(channel.Valid > 0, !c.slots[k].empty()) << k;
                if (channel.Valid > 0) {
                    EXPECT_EQ(channel.Name.text(), c.slots[k]) << k;
                }
            }
        }
        EXPECT_EQ(used, static_cast<int>(c.numbers.size()));
        CurrentCodeplug = *before;
    }
}

TEST_F(RdtFileTest, ContactStreamEndingEarlyWarnsAndStillLoads) {
    auto cp = std::make_unique<Codeplug>();
    for (std::size_t i = 0; i < 2; ++i) {
        cp->ContactList[i].Valid = 1;
        cp->ContactList[i].ID = static_cast<int32_t>(i + 1);
        cp->ContactList[i].Name = "C";
    }
    auto bytes = FileOf(*cp, kRdtTagEnglish);
    PutInt32At(bytes, kRdtCountsOffset + 20, 3);  // one contact more than the stream holds
    files.write("early.rdt", Bytes(bytes));
    CurFileName = Path("early.rdt");
    ASSERT_TRUE(LoadRdtFile());
    EXPECT_TRUE(ui.Showed("Open file RX_Contact Error!"));
    EXPECT_EQ(CurrentCodeplug.ContactList[0].Valid, 1);
}

TEST_F(RdtFileTest, FailedSaveKeepsTheOldFileAndTheChangedState) {
    CurFileName = Path("keep.rdt");
    ASSERT_TRUE(SaveRdtFile());
    const std::string saved = files.read("keep.rdt");

    CurrentCodeplug.ChannelList[0].Name = "changed";
    CurrentCodeplug.ContactList[5].Valid = 1;
    CurrentCodeplug.ContactList[5].Ring = 9;  // cannot be packed
    ui.messages.clear();
    EXPECT_FALSE(SaveRdtFile());
    EXPECT_EQ(ui.messages.back().text, GetLanguageText(99113, "OTHER"));
    EXPECT_EQ(files.read("keep.rdt"), saved);
    EXPECT_TRUE(IsDataChanged());

    CurrentCodeplug.ContactList[5].Ring = 0;
    CurFileName = Path("no/such/folder/x.rdt");
    IsNewFile = true;
    EXPECT_FALSE(SaveRdtFile());
    EXPECT_TRUE(IsNewFile);
    EXPECT_TRUE(IsDataChanged());
}

TEST_F(RdtFileTest, ASaveLeavesAReadOnlyFileAsItIs) {
    // 0444: no write bit at all, so the file stays even when the tests run as a superuser.
    CurFileName = Path("locked.rdt");
    ASSERT_TRUE(SaveRdtFile());
    const std::string saved = files.read("locked.rdt");
    std::filesystem::permissions(files.file("locked.rdt"), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::group_read |
                                                               std::filesystem::perms::others_read);
    CurrentCodeplug.ChannelList[0].Name = "changed";
    IsNewFile = true;
    ui.messages.clear();

    EXPECT_FALSE(SaveRdtFile());

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, GetLanguageText(99126) + "\n" + Path("locked.rdt") + "\nPermission denied");
    EXPECT_EQ(files.read("locked.rdt"), saved);
    EXPECT_TRUE(IsNewFile);
    EXPECT_TRUE(IsDataChanged());
    EXPECT_EQ(FolderEntries(files.path()), std::vector<std::string>{"locked.rdt"});
}

TEST_F(RdtFileTest, AFolderAFifoOrADeviceIsRefusedAtOnce) {
    std::filesystem::create_directory(files.file("folder.rdt"));
    ASSERT_EQ(::mkfifo(files.file("fifo.rdt").c_str(), 0600), 0);
    FillCodeplug(CurrentCodeplug);
    SaveDataToFileBuf();
    auto before = std::make_unique<Codeplug>(CurrentCodeplug);
    for (const std::string& path : {Path("folder.rdt"), Path("fifo.rdt"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        CurFileName = path;
        ui.messages.clear();
        EXPECT_FALSE(LoadRdtFile());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, GetLanguageText(99113, "OTHER"));
        EXPECT_TRUE(CurrentCodeplug == *before);
    }
}

TEST_F(RdtFileTest, AFileLargerThanAnyCodeplugIsRefusedWithoutReadingIt) {
    // The bound is the fullest codeplug's file: every partly stored list full, every recording
    // present, the longest contact stream and the recordings' data at their limit.
    auto full = std::make_unique<Codeplug>();
    FillCodeplug(*full);
    std::size_t recordingData = 0;
    for (std::size_t i = 0; i < kRecordingCapacity; ++i) {
        full->RecordingList[i].Valid = 1;
        if (full->RecordingDataList[i].Data.empty()) full->RecordingDataList[i].Data.assign(1, 7);
        recordingData += full->RecordingDataList[i].Data.size();
    }
    const std::size_t stream = PackContacts(full->ContactList, ContactPacking::Cp936)->size();
    EXPECT_EQ(FileOf(*full).size() - stream - recordingData + kContactStreamCapacity + kRdtRecordingDataLimit,
              MaxRdtFileSize());

    CurrentCodeplug.ChannelList[0].Name = "unsaved";
    auto before = std::make_unique<Codeplug>(CurrentCodeplug);
    for (const uint64_t size : {uint64_t{MaxRdtFileSize()} + 1, uint64_t{1} << 30}) {
        SCOPED_TRACE(size);
        files.write("huge.rdt", Bytes(FileOf(*full)));  // a good start; sparse after it
        ASSERT_EQ(::truncate(files.file("huge.rdt").c_str(), static_cast<off_t>(size)), 0);
        CurFileName = Path("huge.rdt");
        ui.messages.clear();
        const uint64_t read = FileBytesRead();
        EXPECT_FALSE(LoadRdtFile());
        // Only what the message's language text takes; nothing of the file.
        EXPECT_LT(FileBytesRead() - read, uint64_t{1} << 20);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, GetLanguageText(99113, "OTHER"));
        EXPECT_TRUE(CurrentCodeplug == *before);
    }
}

TEST_F(RdtFileTest, RecordingsHoldingMoreDataThanTheirLimitBreakTheFile) {
    // The limit is on the recordings together, so that the largest file stays bounded.
    struct Case {
        std::size_t second;
        RdtReadStatus status;
    };
    for (const Case& c : {Case{1, RdtReadStatus::Ok}, Case{2, RdtReadStatus::Broken}}) {
        SCOPED_TRACE(c.second);
        auto cp = std::make_unique<Codeplug>();
        for (std::size_t i : {std::size_t{3}, std::size_t{9}}) {
            cp->RecordingList[i].Valid = 1;
            cp->RecordingList[i].ID = static_cast<int32_t>(i + 1);
        }
        cp->RecordingDataList[3].Data.assign(kRdtRecordingDataLimit - 1, 1);
        cp->RecordingDataList[9].Data.assign(c.second, 2);
        const auto bytes = FileOf(*cp);
        cp.reset();
        auto staging = std::make_unique<Codeplug>();
        EXPECT_EQ(ReadRdtCodeplug(bytes, *staging, true, false).status, c.status);
    }
}

TEST_F(RdtFileTest, DefaultCodeplugOfTheModelAndBandIsLoadedOnNew) {
    FillCodeplug(CurrentCodeplug);
    CurrentCodeplug.ChannelList[0].Name = "Default one";
    auto defaults = std::make_unique<Codeplug>(CurrentCodeplug);
    dirs.programDir().write("Init/VR70M_0.rdt", Bytes(FileOf(*defaults)));

    ResetData();
    EXPECT_EQ(CurrentCodeplug.ChannelList[0].Name.text(), "Default one");
    EXPECT_TRUE(IsNewFile);
    EXPECT_EQ(CurFileName, "new.rdt");
    EXPECT_FALSE(IsDataChanged());
    EXPECT_TRUE(ui.messages.empty());

    // Only the settings record of the fallback file when the model's own file is missing.
    std::filesystem::remove(dirs.programDir().file("Init/VR70M_0.rdt"));
    defaults->RadioSet.Option.ProgramPassWord = "4321";
    dirs.programDir().write("Init/PM41QS_0.rdt", Bytes(FileOf(*defaults)));
    ResetData();
    EXPECT_EQ(CurrentCodeplug.RadioSet.Option.ProgramPassWord.text(), "4321");
    EXPECT_EQ(CurrentCodeplug.ChannelList[0].Name.text(), "CH001");
    EXPECT_FALSE(IsDataChanged());
}

TEST_F(RdtFileTest, TitleNamesModelBandAndFile) {
    CurFileName = "/tmp/a.rdt";
    EXPECT_EQ(MainWindowTitle(), "VR70M[VR70MUHF:UHF{400 - 480 MHz}][" + GetLanguageText(2012, "OTHER") + ":/tmp/a.rdt]");
}

TEST_F(RdtFileTest, ASaveThatCannotBeWrittenNamesTheFileAndWhy) {
    ExpectWriteFailuresNameTheFileAndWhy([](const std::filesystem::path& file) {
        CurFileName = file.string();
        EXPECT_FALSE(SaveRdtFile());
    });
}

}  // namespace
