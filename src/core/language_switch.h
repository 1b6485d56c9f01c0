#pragma once

// The switch of the language dialog: the program goes over to another language only when that
// language's file gives texts, as start-up checks it, since every window would otherwise show blank.

#include <cstdint>

// Sets the language to shipped language langIndex (SetLanguage) when its file can give texts;
// otherwise tells the user which file is at fault in which folder, and the language stays as it was.
// True when the language was switched.
bool SwitchLanguage(int16_t langIndex);
