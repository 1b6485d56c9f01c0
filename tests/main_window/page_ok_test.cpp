// The settings and signalling pages closed with OK: with no edit the codeplug stays byte for byte as
// it was and nothing is marked changed, even where it holds values the controls cannot show; with
// one control changed only that control's field changes.

#include <QAbstractButton>
#include <QComboBox>
#include <QDeadlineTimer>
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

// A stored value a list lacks, on each page: the list shows it as it is, OK with no edit keeps it, and
// choosing the list's first entry (what the list used to show for it) stores that entry.
TEST_F(PageOk, AValueOutsideAListIsShownAsItIsAndAChoiceStoresAnother) {
    struct Case {
        int node;
        const char* combo;
        std::function<int(Codeplug&, std::optional<int>)> field;  // puts the value given, returns the field
        int stored;
        int firstEntry;  // the value the list's first entry stores
    };
    const Case cases[] = {
        {kDtmfNode, "Combo1_2", FieldOf([](Codeplug& cp) -> auto& { return cp.RadioSet.DTMF.DTMFSpeed; }), 7, 0},
        {kTwoToneNode, "Combo1_0", FieldOf([](Codeplug& cp) -> auto& { return cp.RadioSet.Tone2.Tone1; }), 3, 5},
        {kAlarmNode, "Combo1_3", FieldOf([](Codeplug& cp) -> auto& { return cp.RadioSet.Alert.Time; }), 0, 1},
        {kFiveToneNode, "Combo1_11", FieldOf([](Codeplug& cp) -> auto& { return cp.RadioSet.Tone5.DecodeTime; }), 300,
         0},
        {kFiveToneNode, "Combo1_3", FieldOf([](Codeplug& cp) -> auto& { return cp.RadioSet.Tone5.UncodeToneLong; }), 20,
         30},
        {kAprsNode, "Combo1_13", FieldOf([](Codeplug& cp) -> auto& { return cp.AprsInfo.DestId; }), 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        c.field(CurrentCodeplug, c.stored);
        TakeReference();
        const Page page{"", c.node, c.combo, {}, {}};
        OkOn(page, [&c](QDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>(c.combo);
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->currentText(), QString::number(c.stored));
        });
        ExpectUnchanged();
        OkOn(page, [&c](QDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>(c.combo);
            ASSERT_NE(combo, nullptr);
            combo->setCurrentIndex(0);
            emit combo->activated(0);
        });
        EXPECT_EQ(c.field(CurrentCodeplug, std::nullopt), c.firstEntry);
    }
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
