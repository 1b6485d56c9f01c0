#pragma once

// Rows of the APRS and one-touch tables: APRS_Information with APRS_Information_DigiAprsSlot and
// APRS_Information_DigiUpChan, and QiuckCall, StatusInformation and OneKey.

#include "app_export/app_db_writer.h"
#include "core/settings_records.h"

// The APRS row, then its eight digital slots, then its eight digital upload channels.
void InsertAprsInformation(AppDbWriter& db, const APRS_Information& aprs);
// The 4 quick calls, the 32 status messages and the 18 one-touch operations, in record order.
void InsertOneKeySettings(AppDbWriter& db, const OneKeySettings& oneKey);
