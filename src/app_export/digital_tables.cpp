#include "app_export/digital_tables.h"

void InsertContactRow(AppDbWriter& db, std::string_view table, const DigiContactData& c) {
    db.Insert(table, {
                         {"ID", Int32Form(c.ID)},
                         {"Valid", Int16Form(c.Valid)},
                         {"Call_Type", Int16Form(c.Call_Type)},
                         {"Name", TextForm(c.Name)},
                         {"Reserved_Name", TextForm(c.Reserved_Name)},
                         {"City", TextForm(c.City)},
                         {"Reserved_City", TextForm(c.Reserved_City)},
                         {"Code", Int32Form(c.Code)},
                         {"Ring", Int16Form(c.Ring)},
                         {"CallSign", TextForm(c.CallSign)},
                         {"Reserved_CallSign", TextForm(c.Reserved_CallSign)},
                         {"Prov", TextForm(c.Prov)},
                         {"Reserved_Prov", TextForm(c.Reserved_Prov)},
                         {"Country", TextForm(c.Country)},
                         {"Reserved_Country", TextForm(c.Reserved_Country)},
                         {"Remarks", TextForm(c.Remarks)},
                         {"Reserved_Remarks", TextForm(c.Reserved_Remarks)},
                     });
}

void InsertDigiContactData(AppDbWriter& db, const DigiContactData& contact) {
    InsertContactRow(db, "DigiContactData", contact);
}

void InsertGCall(AppDbWriter& db, const GCall& g) {
    db.Insert("GCall", {
                           {"ID", Int16Form(g.ID)},
                           {"Valid", Int16Form(g.Valid)},
                           {"G_Name", TextForm(g.G_Name)},
                           {"G_Count", Int16Form(g.G_Count)},
                       });
    for (const int32_t member : g.G_List) {
        db.Insert("g_callList", {{"groupCalls_Id", Int16Form(g.ID)}, {"contact_Id", Int32Form(member)}});
    }
}

void InsertEmgCode32(AppDbWriter& db, const Codeplug& cp) {
    for (const EMG_Code32& key : cp.AesKeyList) {
        db.Insert("EMG_Code32", {
                                    {"key_id", Int8Form(key.key_id)},
                                    {"EMG_Key", TextForm(key.EMG_Key)},
                                    {"aes_key_num", Int8Form(key.aes_key_num)},
                                });
    }
}

void InsertEmgCodes(AppDbWriter& db, const Codeplug& cp) {
    for (const EMG_Code& code : cp.EncryptCodeList) {
        db.Insert("EMG_Code", {{"Code_N", Int32Form(code.Code_N)}, {"Code_E", Int32Form(code.Code_E)}});
    }
}

void InsertSelfCodeData(AppDbWriter& db, const Codeplug& cp) {
    for (const SelfCodeData& r : cp.RadioIdList) {
        db.Insert("SelfCodeData", {
                                      {"ID", Int16Form(r.ID)},
                                      {"Valid", Int16Form(r.Valid)},
                                      {"Code", Int32Form(r.Code)},
                                      {"CC", Int16Form(r.CC)},
                                      {"Name", TextForm(r.Name)},
                                      {"Reserved_Name", TextForm(r.Reserved_Name)},
                                  });
    }
}

void InsertSmsData(AppDbWriter& db, const Codeplug& cp) {
    for (const SMSData& m : cp.PrefabSmsList) {
        db.Insert("SMSData", {
                                 {"ID", Int16Form(m.ID)},
                                 {"Valid", Int16Form(m.Valid)},
                                 {"Type", Int16Form(m.Type)},
                                 {"Readed", Int16Form(m.Readed)},
                                 {"NextIndex", Int16Form(m.NextIndex)},
                                 {"NoteAdd", Int16Form(m.NoteAdd)},
                                 {"Seq", Int16Form(m.Seq)},
                                 {"SectorNum", Int16Form(m.SectorNum)},
                                 {"Duration", Int32Form(m.Duration)},
                                 {"Size", DoubleForm(m.Size)},
                                 {"Attr", Int16Form(m.Attr)},
                                 {"Code", Int32Form(m.Code)},
                                 {"Context", TextForm(m.Context)},
                             });
    }
}

void InsertCommunicationUnits(AppDbWriter& db, const Codeplug& cp) {
    for (const CommunicationUnit& u : cp.AddressBook) {
        db.Insert("CommunicationUnit", {
                                           {"ID", Int16Form(u.ID)},
                                           {"Valid", Int16Form(u.Valid)},
                                           {"CallID", TextForm(u.CallID)},
                                           {"Num", Int16Form(u.Num)},
                                           {"CBName", TextForm(u.CBName)},
                                           {"Reserved_Name", TextForm(u.Reserved_Name)},
                                       });
    }
}
