#pragma once

// The items of the channel editor's drop-down lists, each valued with what the channel stores when
// that item is chosen: an index list with its index, a code list with the stored code number, the
// AES key lists with the key's 1-based entry number.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/codeplug.h"
#include "core/combo_item.h"

// The language texts of the keys, valued 0, 1, 2...
std::vector<ComboItem> LanguageItems(std::initializer_list<int32_t> keys);
// firstKey's text (when not 0) valued 0, then the numbers from `from` to `to` as texts, each valued
// with itself plus valueOffset.
std::vector<ComboItem> NumberItems(int32_t firstKey, int from, int to, int valueOffset);

// The 51 CTCSS tones in Hz and "Define", valued 0 to 51.
std::vector<ComboItem> CTCSSItems();
// "D" and the code in three octal digits, then "N" for codes 0 to 511 and "I" for 512 + code; valued
// with the item index.
std::vector<ComboItem> DCSItems();
// "1.3k" to "4.1k", valued 13 to 41 (100 Hz).
std::vector<ComboItem> ScrambleFreqItems();
// Text 20050 valued 0, then the 1-based numbers of the present 2-Tone decode entries.
std::vector<ComboItem> Tone2DecodeItems(const Codeplug& cp);
// Text 20050 valued 0, then the key IDs of the AES keys whose ID is not 0, in list order, each valued
// with the first entry that holds the ID (the one a choice stores).
std::vector<ComboItem> AesKeyIdItems(const Codeplug& cp);
// Text 20050 valued 0, then the key ID of each of the 255 AES keys in order, valued 1 to 255.
std::vector<ComboItem> AesKeyItems(const Codeplug& cp);
// Radio IDs and group-call lists by name (a repeated name with the record's number), each valued with
// what the channel stores for its record: the radio ID's 0-based index, the group-call list's 1-based
// number (0 for the none entry).
std::vector<ComboItem> PersonItems(const Codeplug& cp);
std::vector<ComboItem> GroupCallItems(const Codeplug& cp);
// Numbers of the signalling codes as texts, valued with the stored code number (the number - 1).
std::vector<ComboItem> CodeNumberItems(std::vector<ComboItem> items);
