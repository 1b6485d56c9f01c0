// The 5-Tone information codes: the function rules, the save and show through the session, and the
// kill, stun and wake-up check.

#include <string>
#include <vector>

#include "five_tone_fixture.h"
#include "signalling/five_tone/five_tone_session.h"
#include "signalling/five_tone/info_codes.h"

namespace {

class InfoCodesTest : public FiveToneTest {
  protected:
    void SetUp() override {
        FiveToneTest::SetUp();
        Stored().UncodeTones = "12345";
        Stored().UncodeToneCount = 5;
    }

    void SetInfo(int number, int function, const std::string& code) {
        Tone5Infomation2& info = Stored().InfoCode[number];
        info.CodeType = static_cast<uint8_t>(function);
        info.Tones = code;
        info.ToneCount = static_cast<uint8_t>(code.size());
    }

    FiveToneSession session{cp};
};

TEST(InfoFunctionTest, EachFunctionSetsTheResponseListAndTheNameBox) {
    struct Case {
        int function;
        int responses;
        int response;
        bool responseEnabled;
        bool nameEnabled;
    };
    // The response chosen before is 1.
    const std::vector<Case> cases = {
        {0, 3, 1, true, false}, {1, 2, 0, true, true},  {2, 3, 0, false, true},  {3, 3, 2, false, true},
        {4, 3, 2, false, true}, {5, 3, 2, false, true}, {6, 3, 0, false, false},
    };
    for (const Case& c : cases) {
        InfoCodeForm form;
        form.response = 1;
        form.name = "Name";
        ChooseInfoFunction(form, c.function);
        EXPECT_EQ(form.responses, c.responses) << c.function;
        EXPECT_EQ(form.response, c.response) << c.function;
        EXPECT_EQ(form.responseEnabled, c.responseEnabled) << c.function;
        EXPECT_EQ(form.nameEnabled, c.nameEnabled) << c.function;
        EXPECT_EQ(form.name, c.nameEnabled ? "Name" : "") << c.function;
    }
}

TEST_F(InfoCodesTest, ChoosingAnotherCodeKeepsTheEditsAndOutOfListValuesShowTheFirstEntry) {
    Stored().InfoCode[2].CodeType = 9;
    Stored().InfoCode[2].UncodeAck = 2;
    Stored().InfoCode[2].ToneShow = "Hidden";
    Stored().InfoCode[4].CodeType = 1;
    Stored().InfoCode[4].UncodeAck = 2;
    Stored().InfoCode[5].ToneShow = "SixteenCharName!";
    Stored().InfoCode[5].CodeType = 2;
    SetInfo(6, 2, "1234567890123");
    Stored().InfoCode[6].ToneCount = 200;
    session.Load();
    EXPECT_EQ(session.CurInfoCodeID, 1);

    session.ChooseInfoCode(3);
    session.ChooseInfoFunction(1);
    session.infoCode.code = "11";
    session.infoCode.name = "Three";
    session.ChooseInfoCode(7);
    session.ChooseInfoCode(3);
    EXPECT_EQ(session.infoCode.function, 1);
    EXPECT_EQ(session.infoCode.code, "11");
    EXPECT_EQ(session.infoCode.name, "Three");
    EXPECT_EQ(Tone5Edit.InfoCode[3].ToneCount, 2);
    EXPECT_EQ(Tone5Edit.InfoCode[3].Tones.text(), "11");

    session.ChooseInfoCode(2);
    EXPECT_EQ(session.infoCode.function, 0);
    EXPECT_EQ(session.infoCode.response, 2);
    EXPECT_EQ(session.infoCode.name, "");
    session.ChooseInfoCode(4);
    EXPECT_EQ(session.infoCode.response, 0);
    session.ChooseInfoCode(5);
    EXPECT_EQ(session.infoCode.name, "SixteenCharName!");
    session.ChooseInfoCode(6);
    EXPECT_EQ(session.infoCode.code, "1234567890123");
    session.ChooseInfoCode(1);

    // What was shown is what is stored.
    EXPECT_EQ(Tone5Edit.InfoCode[2].CodeType, 0);
    EXPECT_EQ(Tone5Edit.InfoCode[2].UncodeAck, 2);
    EXPECT_EQ(Tone5Edit.InfoCode[4].UncodeAck, 0);
    EXPECT_EQ(Tone5Edit.InfoCode[5].ToneShow.text(), "SixteenCharName!");
    EXPECT_EQ(Tone5Edit.InfoCode[6].ToneCount, 13);
}

struct CheckCase {
    const char* what;
    std::vector<std::tuple<int, int, std::string>> codes;  // number, function, code
    InfoCodeCheck expected;
};

TEST_F(InfoCodesTest, TheKillStunAndWakeUpCheck) {
    const std::vector<CheckCase> cases = {
        {"nothing to check", {}, {true, {}}},
        {"two equal kill codes with a wake-up", {{1, 3, "111"}, {2, 3, "111"}, {3, 5, "222"}}, {true, {}}},
        {"kill code equal to a function-1 code", {{1, 3, "111"}, {2, 1, "111"}, {3, 5, "222"}}, {false, {60301}}},
        {"empty kill code against reset entries", {{1, 3, ""}, {3, 5, "222"}}, {false, {60301}}},
        {"wake-up code equal to the self ID", {{1, 5, "12345"}, {2, 3, "1"}, {3, 1, "1"}}, {false, {60350}}},
        {"kill without wake-up", {{1, 4, "333"}}, {false, {60300}}},
        {"kill without wake-up, sharing its code", {{1, 3, "333"}, {2, 1, "333"}}, {false, {60300, 60301}}},
    };
    for (const CheckCase& c : cases) {
        Tone5Data edit = Stored();
        for (const auto& [number, function, code] : c.codes) {
            edit.InfoCode[number].CodeType = static_cast<uint8_t>(function);
            edit.InfoCode[number].Tones = code;
            edit.InfoCode[number].ToneCount = static_cast<uint8_t>(code.size());
        }
        EXPECT_EQ(CheckKillStunWaken(edit), c.expected) << c.what;
    }
}

TEST_F(InfoCodesTest, ARefusedOkShowsTheMessagesAndLeavesTheRecordWhileTheCopyKeepsTheShownCode) {
    WriteLanguage("[OPTION]\n60300=No wake-up\n60301=Same code\n[MSG]\n900C=Five digits\n");
    SetInfo(1, 3, "333");
    SetInfo(2, 1, "333");
    const Tone5Data before = Stored();
    session.Load();
    session.infoCode.name = "Kill";
    EXPECT_EQ(session.Ok(), OkEnd::RefusedCodes);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "No wake-up");
    EXPECT_EQ(host.messages[1].text, "Same code");
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Tone5Edit.InfoCode[1].ToneShow.text(), "Kill");

    session.ChooseInfoCode(2);
    session.ChooseInfoFunction(5);
    session.infoCode.code = "444";
    EXPECT_EQ(session.Ok(), OkEnd::Closed);
    EXPECT_EQ(Stored().InfoCode[2].CodeType, 5);
    EXPECT_EQ(Stored().InfoCode[2].UncodeAck, 2);
}

}  // namespace
