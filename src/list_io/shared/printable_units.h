#pragma once

// Record texts as list files mostly hold them: units from 0x20 to 0x7F other than the double quote,
// which every form writes as the same single byte. Finding them eight or sixteen units at a time lets a writer
// copy a name and the blanks that pad it without looking at each unit.

#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Whether a unit is written as the same single byte, as it is.
inline bool IsPrintableUnit(char16_t c) { return c >= 0x20 && c < 0x80 && c != u'"'; }

// A record's fixed field of N units, all printable and none `also` (a second character the caller
// writes its own way), written at `at` (room for N bytes), a byte for each unit, up to its last unit
// that is not a blank. Gives the end, or nullptr for any other field (what was written at `at` is then
// of no use). N is the field's own, so the groups below unroll.
template <std::size_t N, char also = '"'>
char* PutPrintableField(const char16_t* field, char* at) {
    std::size_t end = 0;  // after the last unit that is not a blank
#if defined(__SSE2__)
    if constexpr (N >= 8) {
        const __m128i belowBlank = _mm_set1_epi8(0x1F);
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i other = _mm_set1_epi8(also);
        const __m128i blank = _mm_set1_epi8(' ');
        // Sixteen units at a time where the field holds them (one check for a 16-unit name), else eight.
        constexpr std::size_t kWidth = N >= 16 ? 16 : 8;
        constexpr unsigned kAll = (1u << kWidth) - 1;
        constexpr std::size_t kGroups = (N + kWidth - 1) / kWidth;
        for (std::size_t group = 0; group < kGroups; ++group) {
            // The last group overlaps the one before when N is no multiple of the width.
            const std::size_t i = group + 1 < kGroups ? kWidth * group : N - kWidth;
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field + i));
            const __m128i high =
                kWidth == 16 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(field + i + kWidth / 2)) : low;
            // Units from 0x100 on saturate to 0xFF or 0, which fail as 0x80-0xFF do: as signed bytes
            // only 0x20-0x7F lie above 0x1F.
            const __m128i bytes = _mm_packus_epi16(low, high);
            const __m128i special = _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, other));
            const __m128i printable = _mm_andnot_si128(special, _mm_cmpgt_epi8(bytes, belowBlank));
            if ((static_cast<unsigned>(_mm_movemask_epi8(printable)) & kAll) != kAll) return nullptr;
            if constexpr (kWidth == 16) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(at + i), bytes);
            } else {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(at + i), bytes);
            }
            // The groups go forward and the last reaches the field's end, so the last group with a unit
            // that is not a blank holds the field's last such unit.
            const auto notBlank = static_cast<unsigned>(~_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, blank))) & kAll;
            if (notBlank != 0) end = i + static_cast<std::size_t>(std::bit_width(notBlank));
        }
        return at + end;
    }
#endif
    for (std::size_t i = 0; i < N; ++i) {
        const char16_t c = field[i];
        if (!IsPrintableUnit(c) || c == static_cast<char16_t>(also)) return nullptr;
        at[i] = static_cast<char>(c);
        if (c != u' ') end = i + 1;
    }
    return at + end;
}
