#pragma once

// Rows of the radio-wide settings tables: ModeSetting with ModeSetting_PF, and Opt_Freq_Time (the
// notes of the three alert-tone melodies).

#include "app_export/app_db_writer.h"
#include "core/settings_records.h"

// The settings row, then one row for each of the ten key functions.
void InsertModeSetting(AppDbWriter& db, const ModeSetting& option);
// One note of melody 0, 1 or 2.
void InsertOptFreqTime(AppDbWriter& db, int16_t melody, const Opt_Freq_Time& note);
