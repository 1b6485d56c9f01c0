#pragma once

// Rows of the signalling tables: Tone2Data, Tone2Infomation and tone2_Decode (2-Tone), Tone5Data,
// Tone5Infomation2, Tone5Infomation and Tone5DefineToneSet (5-Tone), DTMFData and DTMFInfomation
// (DTMF). Codes are written as the records store them (DTMF "E" and "F", 5-Tone repeat marks).

#include "app_export/app_db_writer.h"
#include "core/codeplug.h"

// The settings row, the 24 encode entries, then the 16 decode entries.
void InsertTone2(AppDbWriter& db, const Codeplug& cp);
// The settings row, the 16 information codes, the PTT-ID begin and end codes (type 0 and 1), the
// 100 codes (type 2), then the 16 tones of the user-defined standard.
void InsertTone5(AppDbWriter& db, const Codeplug& cp);
// The settings row, the 16 encode codes (type 0), then the PTT-ID begin and end, remote kill and
// remote stun codes (types 1 to 4).
void InsertDtmf(AppDbWriter& db, const Codeplug& cp);
