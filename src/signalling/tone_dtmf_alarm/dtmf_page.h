#pragma once

// The DTMF page without a window. It edits the codeplug's DTMF settings: the load shows a value a
// list lacks in an item of its own, the controls' state lives here, and only Save writes back what
// the user changed; Cancel leaves the record as it was.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/edited_fields.h"
#include "core/combo_item.h"

// Code boxes: M1-M16 (0-15), PTT-ID begin (16) and end (17), kill (18), stun (19).
inline constexpr std::size_t kDtmfCodeBoxes = 20;
inline constexpr std::size_t kDtmfPttIdBegin = 16;
inline constexpr std::size_t kDtmfPttIdEnd = 17;
inline constexpr std::size_t kDtmfKillBox = 18;
inline constexpr std::size_t kDtmfStunBox = 19;
inline constexpr int kDtmfCodeLength = 16;   // characters the M and PTT-ID boxes take when typed
inline constexpr int kDtmfRemoteLength = 14;  // the same for kill and stun
inline constexpr int32_t kKillEqualsStunText = 3001;

// The list entries: 250 delays "10" to "2500", 251 first-digit delays "0" to "2500", 251 reset times
// "0.0" to "25.0", digit durations 50, 100, 200, 300, 500 ms, D-code pauses 1 to 16.
inline constexpr int kDtmfSpeeds = 5;
inline constexpr int kDtmfDelayEntries = 250;
inline constexpr int kDtmfTimeEntries = 251;
inline constexpr int kDtmfDCodeEntries = 17;  // off, 1 to 16
std::string DtmfSpeedText(int entry);             // "50" ... "500"
std::string DtmfDelayText(int entry);             // entry + 1 times 10
std::string DtmfFirstDelayText(int entry);        // entry times 10
std::string DtmfResetTimeText(int entry);         // entry / 10 with one decimal

// The characters a code box holds: "0"-"9", "A"-"D", "*", "#" ("a"-"d" as capitals); the own-ID
// box only digits. Anything else is dropped, whichever way it came in.
std::string FilterDtmfCode(std::string_view text);
std::string FilterDigits(std::string_view text);

// The separator digit's character: 10-15 give "A", "B", "C", "D", "*", "#".
char DtmfDigitChar(int16_t digit);

// The code an individual call composes: the callee padded with "0" to three digits, the separator,
// the own ID as shown.
std::string ComposeSpecialCall(std::string_view callee, char separator, std::string_view ownId);

// The page's lists, in the order of the list array.
enum DtmfList : std::size_t {
    kDtmfSpeedList,
    kDtmfGroupList,
    kDtmfAckList,
    kDtmfFirstDelayList,
    kDtmfPreDelayList,
    kDtmfResetTimeList,
    kDtmfPostDelayList,
    kDtmfDCodeList,
    kDtmfLists,
};

class DtmfPageModel {
  public:
    // Reads the record, corrected, into the page's state; the record itself is not touched.
    explicit DtmfPageModel(Codeplug& cp);

    // Each list's items, their data the value they store; a stored value no entry has is given an
    // item of its own after the entries. The list controls below hold positions in these.
    std::array<std::vector<ComboItem>, kDtmfLists> lists;

    // The state the controls show.
    int speed = 0;
    std::string ownId;  // the own-ID box
    int16_t separator = 14;  // InterCode; the page has no control for it
    int group = 0;           // 0 off, 1-6 = A, B, C, D, *, #
    int decodeAck = 0;
    int firstDelay = 0;  // EncodeDelay entry
    int preDelay = 0;    // DTMF_TM entry (value - 1)
    int resetTime = 0;   // DTMF_DECTM entry
    int postDelay = 0;   // DTMF_ENDTM entry (value - 1)
    int pause = 0;       // DTMF_LOCKOUTTM: 0 off, else the pause shown (a value, not a position)
    int dCode = 0;
    bool sideTone = false;
    bool pttId = false;
    std::array<std::string, kDtmfCodeBoxes> codes;  // shown form

    // The pauses the list offers besides off: 5 up to the whole part of the reset time.
    std::vector<int> PauseChoices() const;
    // The pause list: off, the choices, and a stored pause none of them is, until a reset time is chosen.
    std::vector<ComboItem> PauseItems() const;
    // A new reset time (a position in its list): the pause stays when still offered, else it becomes off.
    void ChooseResetTime(int entry);

    // The box's new text, held to its characters; returns what the box shows.
    std::string SetCode(std::size_t box, std::string_view text);
    std::string SetOwnId(std::string_view text);

    // The own-ID box left: padded with "0" to three digits, then the codes of M1-M16 and the PTT-ID
    // boxes that call someone with the own ID ("123#456", "#456") take the new own ID.
    void CompleteOwnId();

    // The composer writes into the box; only M1-M16 and the PTT-ID boxes take composed codes.
    static bool CanCompose(std::size_t box) { return box < kDtmfKillBox; }

    // OK's check: kill and stun must differ unless both are empty. Returns the message key.
    std::optional<int32_t> Check() const;
    // Writes back every control the user changed and repairs the references to the codes; a value
    // the user left alone stays as stored, even one the controls cannot show. Nothing changed, nothing
    // written.
    void Save();

  private:
    void WriteControls(DTMFData& dtmf) const;
    // The value the list's item at the position stores.
    int32_t ValueAt(DtmfList list, int position) const;

    std::optional<int> ownPause_;  // a stored pause the choices lack, offered until the reset time changes

    Codeplug& cp_;
    DTMFData untouched_;  // what the controls write with no edit
    EditedFields edits_;
};
