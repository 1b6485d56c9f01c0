#pragma once

// Rows of the digital-list tables: DigiContactData, GCall with g_callList, EMG_Code32, EMG_Code,
// SelfCodeData, SMSData (the preset messages) and CommunicationUnit (the address book). Every record
// is written, present or not.

#include <string_view>

#include "app_export/app_db_writer.h"
#include "core/codeplug.h"

// One row of the contact columns; the alarm's target contact has a table of the same columns.
void InsertContactRow(AppDbWriter& db, std::string_view table, const DigiContactData& contact);
void InsertDigiContactData(AppDbWriter& db, const DigiContactData& contact);
// The list's row, then its 64 member rows, whatever its member count.
void InsertGCall(AppDbWriter& db, const GCall& group);
void InsertEmgCode32(AppDbWriter& db, const Codeplug& cp);
void InsertEmgCodes(AppDbWriter& db, const Codeplug& cp);
void InsertSelfCodeData(AppDbWriter& db, const Codeplug& cp);
void InsertSmsData(AppDbWriter& db, const Codeplug& cp);
void InsertCommunicationUnits(AppDbWriter& db, const Codeplug& cp);
