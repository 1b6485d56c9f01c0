#pragma once

// Rows of the alarm tables: Alert_Information, Alert_DigiContactData_Information, Alert_RB and
// Alert_Freq_Time.

#include "app_export/app_db_writer.h"
#include "core/codeplug.h"

// The settings row, the target contact's row (written even when the contact is empty), then for
// each of the five alarm tones its Alert_RB row and its 14 steps.
void InsertAlert(AppDbWriter& db, const Codeplug& cp);
