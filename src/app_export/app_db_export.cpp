#include "app_export/app_db_export.h"

#include <exception>
#include <string>

#include "app_export/alarm_tables.h"
#include "app_export/app_db_schema.h"
#include "app_export/app_db_writer.h"
#include "app_export/aprs_onekey_tables.h"
#include "app_export/channel_zone_tables.h"
#include "app_export/digital_tables.h"
#include "app_export/scan_roaming_tables.h"
#include "app_export/settings_tables.h"
#include "app_export/signalling_tables.h"
#include "core/band.h"
#include "core/file_failure_message.h"
#include "core/ui_host.h"
#include "platform/file_io.h"

namespace {

void Report(const AppExportProgress& progress, int percent) {
    if (progress) progress(percent);
}

}  // namespace

SqliteDb OpenMemoryDb() { return SqliteDb::OpenMemory(); }

void createDatabase(SqliteDb& db, int16_t bandCode) {
    SqliteTransaction batch(db);
    AppDbWriter writer(db);
    for (const AppDbTable& table : AppDbTables()) {
        db.Execute(table.createSql);
        if (table.name == "machine") {
            writer.Insert("machine", {{"id", Int16Form(bandCode)}, {"type", std::string(kAppModelName)}});
        } else if (table.name == "android_metadata") {
            writer.Insert("android_metadata", {{"locale", std::string("en_US")}});
        }
    }
    batch.Commit();
}

void insert_data(SqliteDb& db, const Codeplug& cp, const AppExportProgress& progress) {
    SqliteTransaction batch(db);
    AppDbWriter writer(db);
    // Only channels are filtered by their valid flag; every other list goes out at full capacity and
    // the phone application tells present records by their own columns.
    for (const ChannelData& channel : cp.ChannelList) {
        if (channel.Valid > 0) InsertChannelData(writer, channel);
    }
    Report(progress, 20);
    for (const ZoneData& zone : cp.ZoneList) InsertZoneData(writer, zone);
    Report(progress, 21);
    InsertModeSetting(writer, cp.RadioSet.Option);
    Report(progress, 23);
    // Ordered by note, and within a note by melody.
    for (std::size_t note = 0; note < 5; ++note) {
        for (int16_t melody = 0; melody < 3; ++melody) {
            InsertOptFreqTime(writer, melody, cp.AlertToneSet[static_cast<std::size_t>(melody) * 5 + note]);
        }
    }
    Report(progress, 24);
    InsertAprsInformation(writer, cp.AprsInfo);
    Report(progress, 26);
    for (const Scan& scan : cp.ScanLists) InsertScan(writer, scan);
    Report(progress, 29);
    for (const DigiContactData& contact : cp.ContactList) InsertDigiContactData(writer, contact);
    Report(progress, 59);
    for (const GCall& group : cp.GroupCallList) InsertGCall(writer, group);
    Report(progress, 61);
    InsertWanderChannels(writer, cp);
    Report(progress, 62);
    InsertRomaZones(writer, cp);
    Report(progress, 63);
    InsertEmgCode32(writer, cp);
    Report(progress, 64);
    InsertEmgCodes(writer, cp);
    Report(progress, 65);
    InsertOneKeySettings(writer, cp.RadioSet.OneKey);
    Report(progress, 70);
    InsertSelfCodeData(writer, cp);
    Report(progress, 72);
    InsertSmsData(writer, cp);
    Report(progress, 76);
    InsertCommunicationUnits(writer, cp);
    Report(progress, 78);
    InsertTone2(writer, cp);
    Report(progress, 81);
    InsertTone5(writer, cp);
    Report(progress, 86);
    InsertDtmf(writer, cp);
    Report(progress, 91);
    InsertAlert(writer, cp);
    Report(progress, 96);
    batch.Commit();
}

bool ExportAppDatabase(const Codeplug& cp, const std::filesystem::path& file, const AppExportProgress& progress) {
    std::string why;
    try {
        SqliteDb db = OpenMemoryDb();
        createDatabase(db, BandCode);
        insert_data(db, cp, progress);
        // The success message waits until the file is complete and in place.
        if (WriteFileAtomically(file, db.Serialize(), why)) {
            Ui().ShowMessage(kAppExportDoneText, MsgButtons::Ok);
            return true;
        }
    } catch (const std::exception& error) {
        why = error.what();  // SQLite's own message, or what stopped the export
    }
    Ui().ShowMessage(FileNotWrittenMessage(file, why), MsgButtons::Ok, MsgIcon::Critical);
    return false;
}
