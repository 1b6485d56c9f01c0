#pragma once

// The tones of the user-defined standard as the user-defined standard dialog edits them: sixteen
// boxes of Hz with one decimal, each the text of Tone5Edit.DefineTone[i] (0.1 Hz units).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/signalling_records.h"

inline constexpr int kUserToneBoxes = 16;
// Characters the user may type into a box; a loaded text is shown whole.
inline constexpr int kUserToneTyped = 6;

// A box left by the user: a text that is no number becomes "288.5", a number below 288.5 "288.5",
// one above 3106 "3106.0"; any other text stays as typed.
std::string UserToneLeaveRule(std::string_view text);

// The box's number in 0.1 Hz, rounded to the nearest whole unit with an exact half to the even one
// ("300.15" gives 3002), held to the 16-bit range; nullopt when the text is no number (empty, ".",
// several points, other characters).
std::optional<int16_t> UserToneValue(std::string_view text);

// The dialog without a window: the sixteen box texts.
class UserToneForm {
  public:
    // The boxes from the working copy's user tones.
    explicit UserToneForm(const Tone5Data& edit);

    const std::string& Text(int box) const { return texts_[static_cast<std::size_t>(box)]; }
    void SetText(int box, std::string text);
    // The leave rule of box `box`; nothing for a box outside 0..15.
    void Leave(int box);
    // OK: the leave rule of the focused box (if any), then every box that holds a number into the
    // working copy; a box that holds none leaves its tone unchanged.
    void Ok(std::optional<int> focusedBox, Tone5Data& edit);

  private:
    std::array<std::string, kUserToneBoxes> texts_;
};
