#pragma once

// The fixed texts of an import's report, from the language file (section OTHER): the notes after a
// completed import and the refusal of one. Each is a whole phrase with %1, %2 ... where a name, a
// number or a place goes, so that every language puts them in its own order.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report_key {

// Places.
inline constexpr int32_t kWithinKey = 99202;  // "%1, %2": a place within what is named first
inline constexpr int32_t kLineKey = 99203;
inline constexpr int32_t kRecordKey = 99204;
inline constexpr int32_t kColumnHeadedKey = 99205;
inline constexpr int32_t kColumnKey = 99206;
inline constexpr int32_t kNamedRecordKey = 99207;  // a list's record by number and name
inline constexpr int32_t kAlarmSettingsKey = 99208;
inline constexpr int32_t kOptionalSettingsKey = 99209;
inline constexpr int32_t kNoteKey = 99210;    // place, problem, outcome
inline constexpr int32_t kReasonKey = 99211;  // place, what is noted there

// What the notes name.
inline constexpr int32_t kChannelWord = 99212;
inline constexpr int32_t kMemberChannelWord = 99213;
inline constexpr int32_t kContactWord = 99214;
inline constexpr int32_t kGroupCallContactWord = 99215;
inline constexpr int32_t kRadioIdWord = 99216;
inline constexpr int32_t kZoneWord = 99217;
inline constexpr int32_t kScanListWord = 99218;
inline constexpr int32_t kGroupListWord = 99219;
inline constexpr int32_t kRoamingChannelWord = 99221;
inline constexpr int32_t kDtmfCodeWord = 99222;
inline constexpr int32_t kTwoToneCodeWord = 99223;
inline constexpr int32_t kFiveToneCodeWord = 99224;
inline constexpr int32_t kTwoToneDecodeGroupWord = 99225;

// What the merge did with a reference.
inline constexpr int32_t kNoneNamedKey = 99226;
inline constexpr int32_t kUsedInsteadKey = 99227;
inline constexpr int32_t kNoneUsedKey = 99228;
inline constexpr int32_t kLeftOutKey = 99229;
inline constexpr int32_t kSeveralCarryKey = 99230;
inline constexpr int32_t kEachTakesItsOwnKey = 99231;
inline constexpr int32_t kKeptPreviousKey = 99232;
inline constexpr int32_t kInNoZoneKey = 99233;
inline constexpr int32_t kNoLongerNumberKey = 99234;
inline constexpr int32_t kNumberOfThatNameKey = 99235;
inline constexpr int32_t kNumberNowNamedKey = 99236;
inline constexpr int32_t kNoCodeInUseKey = 99237;
inline constexpr int32_t kCodeUsedInsteadKey = 99238;
inline constexpr int32_t kNumberStoredKey = 99239;

// What the reading noted.
inline constexpr int32_t kNumberedByLineKey = 99240;
inline constexpr int32_t kNumberedByLineHeadingsKey = 99241;
inline constexpr int32_t kQuotedKey = 99242;
inline constexpr int32_t kReceiveKeptOutsideBandKey = 99243;
inline constexpr int32_t kTransmitKeptOutsideBandKey = 99244;

// A refusal.
inline constexpr int32_t kOnePlaceRefusedKey = 99245;
inline constexpr int32_t kPlacesRefusedKey = 99246;
inline constexpr int32_t kReceiveOutsideBandKey = 99247;
inline constexpr int32_t kTransmitOutsideBandKey = 99248;
inline constexpr int32_t kNotANumberKey = 99249;
// The language a file was read in when it is not the user's: the language's name, the files.
inline constexpr int32_t kReadInLanguageKey = 99297;

// A cell the radio cannot hold: a choice naming none of the column's values (the text); a number
// outside the field's range (the text, the range); a number the import bounds itself (the text, the
// value taken).
inline constexpr int32_t kUnknownChoiceKey = 99640;
inline constexpr int32_t kOutsideRangeKey = 99641;
inline constexpr int32_t kBoundedToRangeKey = 99642;
// A text longer than its field (the text, the field's length).
inline constexpr int32_t kTooLongKey = 99645;

}  // namespace report_key

// The text of `key` with its marks filled by `values`.
std::string ReportText(int32_t key, std::initializer_list<std::string_view> values = {});

// A report text filled in two steps: the parts many notes share (a file's place, the phrases) once,
// the rest (a record's number, a name) per note through holes. Filled, it reads as ReportText made of
// the same parts; a hole's value is put in as it is, its marks left unfilled.
class ReportPattern {
  public:
    ReportPattern() = default;
    // A fixed text.
    explicit ReportPattern(std::string_view text) : text_(text) {}
    // Hole `hole` (0-based), filled by Filled's value of that place.
    static ReportPattern Hole(uint8_t hole);
    // The text of `key` with its marks filled by `parts`, as ReportText fills them.
    static ReportPattern Of(int32_t key, std::initializer_list<ReportPattern> parts);

    // The text with hole i filled by values[i] (nothing where no value is given), appended to `text`.
    void AppendFilled(std::string& text, std::initializer_list<std::string_view> values) const;
    std::string Filled(std::initializer_list<std::string_view> values = {}) const;

  private:
    struct HoleAt {
        std::size_t at;  // where in text_ it goes
        uint8_t hole;
    };
    void Append(std::string_view text) { text_.append(text); }
    void Append(const ReportPattern& pattern);

    std::string text_;           // the fixed parts, one after another
    std::vector<HoleAt> holes_;  // in the order of the text
};

// The name of shipped language 1-3 (LangIndex numbering) in the user's language.
std::string LanguageName(int16_t language);

// "line 3" or "record 3": where a record stands in its file.
enum class RecordUnit { Line, Record };
std::string RecordPlace(RecordUnit unit, std::size_t number);
// `place` followed by "column 9 (\"Name\")", or "column 9" where no heading is known.
std::string ColumnPlace(std::string_view place, std::size_t column, std::optional<std::string_view> heading);
// The same with the number, or the place, a pattern (holding a hole to fill per record).
ReportPattern RecordPlacePattern(RecordUnit unit, const ReportPattern& number);
ReportPattern ColumnPlacePattern(const ReportPattern& place, std::size_t column,
                                 std::optional<std::string_view> heading);
