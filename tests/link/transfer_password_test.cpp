// The programming password: the block and the comparison, the question with its one chance per
// transfer, the typed password kept for the run, and the block a write puts back.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "link/protocol.h"
#include "link/transfer_fixture.h"

namespace {

// The block reply the radio sends for the password block holding `data`.
std::vector<uint8_t> PassWordReply(const std::array<uint8_t, 16>& data, uint32_t address = kPassWordBlockAddr) {
    const auto frame = BuildWriteFrame(address, data);
    return {frame.begin(), frame.end()};
}

std::array<uint8_t, 16> BlockWithPassWord(std::vector<uint8_t> password) {
    std::array<uint8_t, 16> data{};
    for (std::size_t i = 0; i < 16; ++i) data[i] = static_cast<uint8_t>(0xA0 + i);
    for (std::size_t i = 0; i < 4; ++i) data[8 + i] = i < password.size() ? password[i] : 0x00;
    return data;
}

class PassWordTest : public TransferFixture {
  protected:
    bool Read() { return StartProgramRead(progress_); }

    void SetCodeplugPassWord(std::string_view password) { CurrentCodeplug.RadioSet.Option.ProgramPassWord = password; }

    RecordingProgress progress_;
};

TEST_F(PassWordTest, TheBlockGivesThePassWordAndItsBytes) {
    struct Case {
        const char* name;
        std::vector<uint8_t> password;  // bytes 8 to 11
        std::string expected;
    };
    const Case cases[] = {
        {"four characters, no end byte", {'a', 'B', '1', '2'}, "aB12"},
        {"ended by 00", {'1', '2', 0x00, '9'}, "12"},
        {"ended by FF", {'7', 0xFF, '8', '9'}, "7"},
        {"erased", {0xFF, 0xFF, 0xFF, 0xFF}, ""},
        {"trailing blanks trimmed", {'1', ' ', ' ', 0x00}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = BlockWithPassWord(c.password);
        EXPECT_TRUE(ParsePassWordBlock(PassWordReply(data)));
        EXPECT_EQ(RadioPassWord, c.expected);
        ASSERT_TRUE(PassBlockBytes.has_value());
        EXPECT_EQ(*PassBlockBytes, data);
    }
    ResetPassWordState();
    EXPECT_FALSE(ParsePassWordBlock(PassWordReply(BlockWithPassWord({'1'}), kPassWordBlockAddr + 16)));
    EXPECT_EQ(RadioPassWord, "");
    EXPECT_FALSE(PassBlockBytes.has_value());
}

TEST_F(PassWordTest, ThePassWordMatchesTheTypedOrTheCodeplugOne) {
    struct Case {
        const char* name;
        std::vector<uint8_t> radio;
        std::string typed;
        std::string codeplug;
        bool ok;
    };
    const Case cases[] = {
        {"radio without password", {0x00}, "", "", true},
        {"erased password", {0xFF}, "x", "y", true},
        {"equals the codeplug's", {'1', '2', '3', '4'}, "", "1234", true},
        {"equals the typed one", {'1', '2', '3', '4'}, "1234", "9999", true},
        {"matches neither", {'1', '2', '3', '4'}, "123", "4321", false},
        {"the codeplug field holds four characters", {'1', '2', '3', '4'}, "", "12345", true},
        {"case counts", {'a', 'b'}, "AB", "Ab", false},
        {"nothing known", {'1'}, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypedPassWord = c.typed;
        SetCodeplugPassWord(c.codeplug);
        EXPECT_EQ(IsPassWordOK(PassWordReply(BlockWithPassWord(c.radio)), CurrentCodeplug), c.ok);
    }
}

TEST_F(PassWordTest, ARadioPassWordIsAskedForOnceAndTheTransferFollowsTheAnswer) {
    struct Case {
        const char* name;
        std::string radio;
        std::string codeplug;
        std::string typedBefore;
        std::optional<std::optional<std::string>> answer;  // none: no question expected
        bool ok;
        std::string typedAfter;
    };
    const Case cases[] = {
        {"no password: no question", "", "", "", std::nullopt, true, ""},
        {"the codeplug's password: no question", "ab12", "ab12", "", std::nullopt, true, ""},
        {"typed earlier in the run: no question", "ab12", "", "ab12", std::nullopt, true, "ab12"},
        {"typed right", "ab12", "", "", std::optional<std::string>("ab12"), true, "ab12"},
        {"typed with trailing blanks", "ab12", "", "", std::optional<std::string>("ab12   "), true, "ab12"},
        {"typed too long: four characters taken", "ab12", "", "", std::optional<std::string>("ab123"), true, "ab12"},
        {"typed wrong", "ab12", "", "", std::optional<std::string>("ab13"), false, "ab13"},
        {"cancelled: the typed password kept", "ab12", "", "zz", std::optional<std::string>(), false, "zz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        ui_.prompts.clear();
        radio_.ClearLog();
        SetRadioPassWord(c.radio);
        SetCodeplugPassWord(c.codeplug);
        SaveDataToFileBuf();
        TypedPassWord = c.typedBefore;
        if (c.answer) ui_.QueueInput(*c.answer);
        const UserData before;

        EXPECT_EQ(Read(), c.ok);

        EXPECT_EQ(ui_.prompts.size(), c.answer ? 1u : 0u);
        EXPECT_EQ(TypedPassWord, c.typedAfter);
        if (c.ok) {
            EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2004)}));
        } else {
            EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2006)}));
            // Nothing after the password block: no further block, no "END".
            const auto reads = BlockReads();
            ASSERT_FALSE(reads.empty());
            EXPECT_EQ(reads.back(), kPassWordBlockAddr);
            EXPECT_EQ(Count('E'), 0);
            ExpectUntouched(before);
        }
        ExpectIdle();
        CurFileName = "mine.rdt";
        IsNewFile = false;
    }
}

TEST_F(PassWordTest, AWrongPassWordIsAskedForAgainByTheNextTransferWithItsTextPreset) {
    SetRadioPassWord("7788");
    ui_.QueueInput(std::string("7789"));
    EXPECT_FALSE(Read());
    ui_.QueueInput(std::string("7788"));
    EXPECT_TRUE(StartRadioInfoRead());
    // Typed right once: every later transfer of the run goes through without a question.
    EXPECT_TRUE(Read());

    EXPECT_EQ(ui_.inputInitials, (std::vector<std::string>{"", "7789"}));
    EXPECT_EQ(ui_.prompts, (std::vector<std::string>{Text(3101), Text(3101)}));
    EXPECT_EQ(ui_.inputTitles, (std::vector<std::string>{Text(3100), Text(3100)}));
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2006), Text(2004)}));
    EXPECT_EQ(windowsShown, (std::vector<std::string>{"information"}));
}

TEST_F(PassWordTest, ARefusedPassWordEndsARadioInformationRead) {
    SetRadioPassWord("1");
    ui_.QueueInput(std::string("2"));
    EXPECT_FALSE(StartRadioInfoRead());
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2008)}));
    EXPECT_TRUE(windowsShown.empty());
    ExpectIdle();
}

TEST_F(PassWordTest, AWritePutsTheCodeplugPassWordIntoTheRadioBlockAndKeepsItsOtherBytes) {
    struct Case {
        const char* name;
        std::string codeplug;
        std::vector<uint8_t> expected;  // bytes 8 to 11 afterwards
    };
    const Case cases[] = {
        {"empty codeplug password clears the radio's", "", {0, 0, 0, 0}},
        {"shorter password padded with 00", "ab", {'a', 'b', 0, 0}},
        {"four characters", "9876", {'9', '8', '7', '6'}},
    };
    // The optional-settings builder writes the password block during the build.
    SetImageBuilder(ImageBuilder::Option, SavePassWordBlock);
    AnsweringTimeCheck timeCheck;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        radio_.ClearLog();
        auto block = BlockWithPassWord({'s', 'e', 'c', 'r'});
        radio_.Poke(kPassWordBlockAddr, block);
        TypedPassWord = "secr";
        SetCodeplugPassWord(c.codeplug);

        EXPECT_TRUE(StartProgramWrite(progress_, timeCheck));

        EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2005)}));
        EXPECT_EQ(ui_.prompts.size(), 0u);
        std::copy(c.expected.begin(), c.expected.end(), block.begin() + 8);
        EXPECT_EQ(radio_.Peek(kPassWordBlockAddr, 16), std::vector<uint8_t>(block.begin(), block.end()));
        // The block is read before anything is written, and written last.
        const auto log = radio_.Log();
        std::vector<uint32_t> writes;
        for (const auto& frame : log) {
            if (frame.type == 'W') writes.push_back(frame.address);
        }
        ASSERT_FALSE(writes.empty());
        EXPECT_EQ(writes.back(), kPassWordBlockAddr);
        EXPECT_EQ(FrameTypes().back(), 'E');
        ExpectIdle();
    }
}

TEST_F(PassWordTest, BeforeAnyBlockWasReadTheOtherBytesAreZero) {
    CurrentCodeplug.RadioSet.Option.ProgramPassWord = "12";
    ResetPassWordState();
    SavePassWordBlock(CurrentCodeplug);
    const auto image = CommData();
    const std::vector<uint8_t> block(image.begin() + kPassWordBlockAddr, image.begin() + kPassWordBlockAddr + 16);
    std::vector<uint8_t> expected(16, 0);
    expected[8] = '1';
    expected[9] = '2';
    EXPECT_EQ(block, expected);
    EXPECT_EQ(PassMap()[kPassWordBlockAddr / 16], 1);
}

}  // namespace
