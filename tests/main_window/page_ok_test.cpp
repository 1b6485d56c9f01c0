// The settings and signalling pages closed with OK: with no edit the codeplug stays byte for byte as
// it was and nothing is marked changed, even where it holds values the controls cannot show; with
// one control changed only that control's field changes.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/program_state.h"
#include "link/memory_image.h"
#include "main_window/window_cancel_fixture.h"

namespace {

constexpr int kOptionalSettingsNode = 20;
constexpr int kFiveToneNode = 21;
constexpr int kTwoToneNode = 22;
constexpr int kDtmfNode = 23;
constexpr int kAlarmNode = 25;
constexpr int kAprsNode = 29;

// The leaf fields in which two records differ.
template <class T>
int ChangedFields(const T& a, const T& b) {
    if constexpr (requires(const T& r) { T::ForEachField(r, [](std::string_view, const auto&) {}); }) {
        int changed = 0;
        std::vector<const void*> fields;
        T::ForEachField(b, [&fields](std::string_view, const auto& field) { fields.push_back(&field); });
        std::size_t index = 0;
        T::ForEachField(a, [&](std::string_view, const auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            changed += ChangedFields(field, *static_cast<const F*>(fields[index++]));
        });
        return changed;
    } else if constexpr (requires(const T& r) { r.size(); r[0]; typename T::value_type; }) {
        int changed = 0;
        for (std::size_t i = 0; i < a.size(); ++i) changed += ChangedFields(a[i], b[i]);
        return changed;
    } else {
        return a == b ? 0 : 1;
    }
}

// One page: its tree node, the list a test changes, and the record that list edits.
struct Page {
    std::string name;
    int node;
    const char* combo;
    // How many fields of the page's record differ between the two codeplugs.
    std::function<int(const Codeplug&, const Codeplug&)> changedFields;
    // Puts the page's record of `from` into `to`.
    std::function<void(Codeplug& to, const Codeplug& from)> putRecord;
};

template <class Member>
Page MakePage(std::string name, int node, const char* combo, Member member) {
    return {std::move(name), node, combo,
            [member](const Codeplug& a, const Codeplug& b) { return ChangedFields(member(a), member(b)); },
            [member](Codeplug& to, const Codeplug& from) { member(to) = member(from); }};
}

std::vector<Page> Pages() {
    return {
        MakePage("optional settings", kOptionalSettingsNode, "Combo1_5",
                 [](auto& cp) -> auto& { return cp.RadioSet.Option; }),
        MakePage("5-Tone", kFiveToneNode, "Combo1_4", [](auto& cp) -> auto& { return cp.RadioSet.Tone5; }),
        MakePage("2-Tone", kTwoToneNode, "Combo1_0", [](auto& cp) -> auto& { return cp.RadioSet.Tone2; }),
        MakePage("DTMF", kDtmfNode, "Combo1_2", [](auto& cp) -> auto& { return cp.RadioSet.DTMF; }),
        MakePage("alarm", kAlarmNode, "Combo1_8", [](auto& cp) -> auto& { return cp.RadioSet.Alert; }),
        MakePage("APRS", kAprsNode, "Combo1_7", [](auto& cp) -> auto& { return cp.AprsInfo; }),
    };
}

// Values a radio may hold that the pages' controls do not offer.
void PutRadioOnlyValues(Codeplug& cp) {
    ModeSetting& option = cp.RadioSet.Option;
    option.Language = 0;  // English, which the default edition's list lacks
    option.MsgUpDate = 1;
    option.UserRecordUpDate = 1;
    option.TOT = 45;
    DTMFData& dtmf = cp.RadioSet.DTMF;
    dtmf.DTMF_DECTM = 0;
    dtmf.DTMF_LOCKOUTTM = 10;
    dtmf.PTTID = 10;
    dtmf.DTMFSpeed = 7;
    cp.RadioSet.Tone2.Decode_FirstTone = 0;
    cp.RadioSet.Tone2.Decode_SecondTone = 0;
    cp.RadioSet.Tone2.Tone1 = 200;
    cp.RadioSet.Alert.Time = 0;
    cp.RadioSet.Alert.SMS_Str = std::string_view("SOS\0", 4);
    cp.AprsInfo.AprsTxDelay = 99;
    Tone5Data& tone5 = cp.RadioSet.Tone5;
    tone5.UncodeToneLong = 55;
    tone5.Codes[1].Valid = 1;
    tone5.Codes[1].Tones = "11223";  // as typed, not in its repeat-tone form
    tone5.Codes[1].ToneCount = 5;
}

class PageOk : public WindowCancelTest {
  protected:
    void SetUp() override {
        WindowCancelTest::SetUp();
        FreeLanguage = true;  // the default edition
    }

    // Opens the page, runs `edit` on it and closes it with OK; the page must close.
    void OkOn(const Page& page, const std::function<void(QDialog*)>& edit) {
        const bool opened = WithModal([&] { ASSERT_TRUE(OpenTreePage(page.node, window.get())); },
                                      [&](QDialog* dialog) {
                                          edit(dialog);
                                          auto* ok = dialog->findChild<QAbstractButton*>("CommandOK");
                                          ASSERT_NE(ok, nullptr);
                                          ok->click();
                                          // Some pages save on their OK timer's first tick.
                                          const QDeadlineTimer deadline(5000);
                                          while (dialog->isVisible() && !deadline.hasExpired()) {
                                              QApplication::processEvents(QEventLoop::AllEvents, 10);
                                          }
                                      });
        EXPECT_TRUE(opened);
    }

    // Every page, OK with no edit, then OK with one list moved on.
    void CheckEveryPage() {
        for (const Page& page : Pages()) {
            SCOPED_TRACE(page.name);
            TakeReference();
            const Codeplug before = CurrentCodeplug;
            OkOn(page, [](QDialog*) {});
            ExpectUnchanged();

            OkOn(page, [&page](QDialog* dialog) {
                auto* combo = dialog->findChild<QComboBox*>(page.combo);
                ASSERT_NE(combo, nullptr);
                ASSERT_GT(combo->count(), 1);
                const int next = (combo->currentIndex() + 1) % combo->count();
                combo->setCurrentIndex(next);
                emit combo->activated(next);
            });
            EXPECT_EQ(page.changedFields(CurrentCodeplug, before), 1);
            Codeplug rest = CurrentCodeplug;
            page.putRecord(rest, before);
            EXPECT_TRUE(rest == before) << "a field outside the page's record changed";
            CurrentCodeplug = before;
            if (HasFailure()) return;
        }
    }
};

TEST_F(PageOk, OnNewData) { CheckEveryPage(); }

// A field of a page's record, by reference.
template <class F>
std::function<int(Codeplug&, std::optional<int>)> FieldOf(F field) {
    return [field](Codeplug& cp, std::optional<int> put) {
        auto& value = field(cp);
        if (put) value = static_cast<std::remove_reference_t<decltype(value)>>(*put);
        return static_cast<int>(value);
    };
}

// A stored value a list lacks, on each page: the list shows it in an item of its own that reads in
// the list's form (or says it is the stored value where that form would read as another item or says
// nothing), OK with no edit keeps it, and choosing the list's first entry stores that entry.
TEST_F(PageOk, AValueOutsideAListIsShownInTheListsFormAndAChoiceStoresAnother) {
    struct Case {
        int node;
        const char* combo;
        std::function<int(Codeplug&, std::optional<int>)> field;  // puts the value given, returns the field
        int stored;
        const char* shown;
        int firstEntry;  // the value the list's first entry stores
    };
    const auto option = [](auto member) {
        return FieldOf([member](Codeplug & cp) -> auto& { return cp.RadioSet.Option.*member; });
    };
    const Case cases[] = {
        {kOptionalSettingsNode, "Combo1_7", option(&ModeSetting::VOX_Delay), 31, "3.1s", 5},
        {kOptionalSettingsNode, "Combo1_4", option(&ModeSetting::SQL1), 5, "6", 0},
        {kOptionalSettingsNode, "Combo1_82", option(&ModeSetting::BsCheckTimes), 3, "4", 0},
        {kDtmfNode, "Combo1_2", FieldOf([](Codeplug & cp) -> auto& { return cp.RadioSet.DTMF.DTMFSpeed; }), 6,
         "6 (stored)", 0},
        {kDtmfNode, "Combo1_9", FieldOf([](Codeplug & cp) -> auto& { return cp.RadioSet.DTMF.DTMF_TM; }), 0, "0", 1},
        {kTwoToneNode, "Combo1_0", FieldOf([](Codeplug & cp) -> auto& { return cp.RadioSet.Tone2.Tone1; }), 155, "15.5",
         5},
        {kTwoToneNode, "Combo1_3", FieldOf([](Codeplug & cp) -> auto& { return cp.RadioSet.Tone2.Interval; }), 25,
         "2500", 0},
        {kAlarmNode, "Combo1_3", FieldOf([](Codeplug & cp) -> auto& { return cp.RadioSet.Alert.Time; }), 0, "0", 1},
        {kFiveToneNode, "Combo1_11", FieldOf([](Codeplug & cp) -> auto& { return cp.RadioSet.Tone5.DecodeTime; }), 230,
         "2300", 0},
        {kFiveToneNode, "Combo1_3", FieldOf([](Codeplug & cp) -> auto& { return cp.RadioSet.Tone5.UncodeToneLong; }),
         20, "20", 30},
        {kAprsNode, "Combo1_13", FieldOf([](Codeplug & cp) -> auto& { return cp.AprsInfo.DestId; }), 16, "16", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        const Codeplug unchanged = CurrentCodeplug;
        c.field(CurrentCodeplug, c.stored);
        TakeReference();
        const Page page{"", c.node, c.combo, {}, {}};
        OkOn(page, [&c](QDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>(c.combo);
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->currentText().toStdString(), c.shown);
        });
        ExpectUnchanged();
        OkOn(page, [&c](QDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>(c.combo);
            ASSERT_NE(combo, nullptr);
            combo->setCurrentIndex(0);
            emit combo->activated(0);
        });
        EXPECT_EQ(c.field(CurrentCodeplug, std::nullopt), c.firstEntry);
        CurrentCodeplug = unchanged;
    }
}

// The controls that store an entry's position or a tick: a stored value they lack is shown (in an item
// of its own, or named beside the box) and kept by OK with no edit.
TEST_F(PageOk, PositionListsAndCheckBoxesShowTheStoredValue) {
    struct Case {
        int node;
        const char* control;
        std::function<void(Codeplug&)> store;
        const char* shown;
    };
    const Case cases[] = {
        {kAlarmNode, "Combo1_1", [](Codeplug& cp) { cp.RadioSet.Alert.ToneType = 5; }, "5 (stored)"},
        {kAlarmNode, "Combo2_3", [](Codeplug& cp) { cp.RadioSet.Alert.DigiContact.Call_Type = 4; }, "4 (stored)"},
        {kAlarmNode, "Combo1_2",
         [](Codeplug& cp) {
             cp.RadioSet.Alert.AnaKind = 1;  // the ID code list is enabled
             cp.RadioSet.Alert.ToneType = 1;
             cp.RadioSet.Alert.Tone_ID = 7;
         },
         "8 (stored)"},
        {kDtmfNode, "Text3", [](Codeplug& cp) { cp.RadioSet.DTMF.DTMFID = "7"; }, "7"},
        {kDtmfNode, "Check1_0", [](Codeplug& cp) { cp.RadioSet.DTMF.DTMF_Beep = 2; }, "Side Tone (stored value 2)"},
        {kTwoToneNode, "Check1", [](Codeplug& cp) { cp.RadioSet.Tone2.Beep = 3; }, "Side Tone (stored value 3)"},
        {kFiveToneNode, "Check1", [](Codeplug& cp) { cp.RadioSet.Tone5.Beep = 2; }, "Side Tone (stored value 2)"},
        {kAlarmNode, "Check2", [](Codeplug& cp) { cp.RadioSet.Alert.DigiAlarmRevEn = 2; },
         "Alarm Receive (stored value 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const Codeplug unchanged = CurrentCodeplug;
        c.store(CurrentCodeplug);
        TakeReference();
        const Page page{"", c.node, c.control, {}, {}};
        OkOn(page, [&c](QDialog* dialog) {
            QWidget* control = dialog->findChild<QWidget*>(c.control);
            ASSERT_NE(control, nullptr);
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                EXPECT_EQ(combo->currentText().toStdString(), c.shown);
            } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
                EXPECT_EQ(box->text().toStdString(), c.shown);
                EXPECT_FALSE(box->isChecked());
            } else if (auto* text = qobject_cast<QLineEdit*>(control)) {
                EXPECT_EQ(text->text().toStdString(), c.shown);
            } else {
                ADD_FAILURE() << "no control of a known kind";
            }
        });
        ExpectUnchanged();
        CurrentCodeplug = unchanged;
    }
}

// A box showing a stored value other than 0 and 1 takes its own text back when the user ticks it, and
// OK stores the tick.
TEST_F(PageOk, TickingABoxThatNamedAStoredValueStoresTheTick) {
    CurrentCodeplug.RadioSet.DTMF.DTMF_Beep = 2;
    const Page page{"", kDtmfNode, "Check1_0", {}, {}};
    OkOn(page, [](QDialog* dialog) {
        auto* box = dialog->findChild<QCheckBox*>("Check1_0");
        ASSERT_NE(box, nullptr);
        box->click();
        EXPECT_EQ(box->text(), "Side Tone");
        EXPECT_TRUE(box->isChecked());
    });
    EXPECT_EQ(CurrentCodeplug.RadioSet.DTMF.DTMF_Beep, 1);
}

// New's codeplug as a radio holds it: written into the radio's memory image and read back.
TEST_F(PageOk, OnNewDataReadBackFromTheRadio) {
    CommObjects = {0, 1};  // the codeplug is the transfer object
    auto written = std::make_unique<Codeplug>(CurrentCodeplug);
    ClearCommData();
    SetCommDataAll(*written);
    auto read = std::make_unique<Codeplug>(CurrentCodeplug);
    ASSERT_TRUE(GetAllFromCommData(*read));
    ClearCommData();
    CurrentCodeplug = *read;
    CheckEveryPage();
}

TEST_F(PageOk, OnTheFullSample) {
    FillCodeplug(CurrentCodeplug);
    CheckEveryPage();
}

TEST_F(PageOk, OnValuesOnlyARadioGives) {
    FillCodeplug(CurrentCodeplug);
    PutRadioOnlyValues(CurrentCodeplug);
    CheckEveryPage();
}

}  // namespace
