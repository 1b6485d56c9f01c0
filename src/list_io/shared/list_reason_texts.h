#pragma once

// The language-file keys (section OTHER) of the reasons an import or a set gives for a refusal, and
// of a set export's failures. Each is a whole phrase with %1, %2 ... where a name, a number or a text
// of the file goes.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace reason_key {

// A set's index and the files it names.
inline constexpr int32_t kSetEntryNotBesideKey = 99400;  // entry number, file name
inline constexpr int32_t kSetKindTwiceKey = 99401;       // entry number, list, file name, earlier entry
inline constexpr int32_t kSetTooManyKey = 99402;         // count, entry number, file name, most
inline constexpr int32_t kSetNoListsKey = 99403;
inline constexpr int32_t kSetCaseTwinsKey = 99404;  // name, count, the files
inline constexpr int32_t kRefusedKey = 99405;
inline constexpr int32_t kFailedKey = 99406;
inline constexpr int32_t kNothingImportedKey = 99407;

// A file as a whole.
inline constexpr int32_t kNoSuchListKey = 99408;
inline constexpr int32_t kTooLargeKey = 99409;
inline constexpr int32_t kMissingKey = 99410;
inline constexpr int32_t kUnreadableKey = 99411;
inline constexpr int32_t kUtf16LittleEndianKey = 99412;
inline constexpr int32_t kUtf16BigEndianKey = 99413;

// The header and the lines.
inline constexpr int32_t kMixedLanguageKey = 99414;  // heading
inline constexpr int32_t kNoHeadingKey = 99415;
inline constexpr int32_t kSemicolonsKey = 99416;
inline constexpr int32_t kTabsKey = 99417;
inline constexpr int32_t kNoPresenceColumnKey = 99418;  // heading, list
inline constexpr int32_t kFieldCountKey = 99419;        // fields, header's fields
inline constexpr int32_t kNotARecordNumberKey = 99420;  // text, capacity
inline constexpr int32_t kBeyondListKey = 99421;        // number, capacity
inline constexpr int32_t kGivenInLineKey = 99422;       // number, line
inline constexpr int32_t kGivenInRecordKey = 99423;     // number, record
inline constexpr int32_t kNoHeaderLineKey = 99424;
inline constexpr int32_t kNoHeaderRecordKey = 99425;
inline constexpr int32_t kTooManyFieldsKey = 99426;  // most
inline constexpr int32_t kQuoteNotClosedKey = 99427;
inline constexpr int32_t kTooManyValuesKey = 99428;  // most
inline constexpr int32_t kMorePlacesKey = 99429;     // count

// A cell.
inline constexpr int32_t kFiveToneCannotSendKey = 99430;   // text, character
inline constexpr int32_t kDtmfCannotSendKey = 99431;       // text, character
inline constexpr int32_t kFiveToneTooLongKey = 99432;      // most, text, length
inline constexpr int32_t kDtmfTooLongKey = 99433;          // most, text, length
inline constexpr int32_t kCannotStoreKey = 99434;          // text, characters
inline constexpr int32_t kNoSuchToneKey = 99435;           // text, the text of no tone
inline constexpr int32_t kDtmfCodeNumberKey = 99436;       // text, highest
inline constexpr int32_t kTwoToneCodeNumberKey = 99437;    // text, highest
inline constexpr int32_t kFiveToneCodeNumberKey = 99438;   // text, highest
inline constexpr int32_t kTimeSlotKey = 99439;             // text
inline constexpr int32_t kMemberCountKey = 99440;          // members, capacity
inline constexpr int32_t kRecordNumberOutsideKey = 99441;  // number, capacity
inline constexpr int32_t kNotFiniteKey = 99442;
inline constexpr int32_t kDoesNotFitKey = 99443;     // value, lowest, highest
inline constexpr int32_t kBeyondNumbersKey = 99444;  // text

// A set export.
inline constexpr int32_t kSetNotExportedKey = 99445;
inline constexpr int32_t kNotExportedKey = 99446;  // lists
inline constexpr int32_t kNotWrittenKey = 99447;
inline constexpr int32_t kQuestionMarksKey = 99448;  // lists
inline constexpr int32_t kBarsKey = 99449;           // records

// A set saved under a name whose index already exists.
inline constexpr int32_t kReplaceSetKey = 99450;  // file name

}  // namespace reason_key

// The reason of `key` with its marks filled (ReportText). Never empty: a reason also marks that
// something failed, so a language file without the key gives "#" and the key's number.
std::string ReasonText(int32_t key, std::initializer_list<std::string_view> values = {});
