#include "app_export/signalling_tables.h"

namespace {

// The type column tells the phone application which code a row holds.
enum Tone5CodeType : int16_t { kTone5PttIdBegin = 0, kTone5PttIdEnd = 1, kTone5Code = 2 };
enum DtmfCodeType : int16_t {
    kDtmfEncode = 0,
    kDtmfPttIdBegin = 1,
    kDtmfPttIdEnd = 2,
    kDtmfRemoteKill = 3,
    kDtmfRemoteStun = 4,
};

void InsertTone5Infomation(AppDbWriter& db, const Tone5Infomation& t, Tone5CodeType type) {
    db.Insert("Tone5Infomation", {
                                     {"ID", Int16Form(t.ID)},
                                     {"Valid", Int16Form(t.Valid)},
                                     {"CodeType", Int8Form(t.CodeType)},
                                     {"ToneSet", Int8Form(t.ToneSet)},
                                     {"ToneCount", Int8Form(t.ToneCount)},
                                     {"ToneLong", Int8Form(t.ToneLong)},
                                     {"type", Int16Form(static_cast<int16_t>(type))},
                                     {"Tones", TextForm(t.Tones)},
                                     {"ToneShow", TextForm(t.ToneShow)},
                                 });
}

void InsertDtmfInfomation(AppDbWriter& db, const DTMFInfomation& d, DtmfCodeType type) {
    db.Insert("DTMFInfomation", {
                                    {"Code", TextForm(d.Code)},
                                    {"type", Int16Form(static_cast<int16_t>(type))},
                                    {"Length", Int16Form(d.Length)},
                                });
}

}  // namespace

void InsertTone2(AppDbWriter& db, const Codeplug& cp) {
    const Tone2Data& t = cp.RadioSet.Tone2;
    db.Insert("Tone2Data", {
                               {"Decode_FirstTone", DoubleForm(t.Decode_FirstTone)},
                               {"Decode_SecondTone", DoubleForm(t.Decode_SecondTone)},
                               {"Decode_ACK", Int8Form(t.Decode_ACK)},
                               {"Tone1", Int8Form(t.Tone1)},
                               {"Tone2", Int8Form(t.Tone2)},
                               {"LongTone", Int8Form(t.LongTone)},
                               {"Interval", Int8Form(t.Interval)},
                               {"ResetTime", Int8Form(t.ResetTime)},
                               {"Beep", Int8Form(t.Beep)},
                               {"DecodeType", Int8Form(t.DecodeType)},
                           });
    // The record holds its encode entries as EncodeList.
    for (const Tone2Infomation& e : t.EncodeList.items) {
        db.Insert("Tone2Infomation", {
                                         {"ID", Int16Form(e.ID)},
                                         {"Valid", Int16Form(e.Valid)},
                                         {"FirstTone", DoubleForm(e.FirstTone)},
                                         {"SecondTone", DoubleForm(e.SecondTone)},
                                         {"ToneShow", TextForm(e.ToneShow)},
                                     });
    }
    for (const tone2_Decode& d : cp.Tone2DecodeList) {
        db.Insert("tone2_Decode", {
                                      {"ID", Int16Form(d.ID)},
                                      {"Valid", Int16Form(d.Valid)},
                                      {"FirstTone", DoubleForm(d.FirstTone)},
                                      {"SecondTone", DoubleForm(d.SecondTone)},
                                      {"Decode_ACK", Int8Form(d.Decode_ACK)},
                                      {"ToneShow", TextForm(d.ToneShow)},
                                  });
    }
}

void InsertTone5(AppDbWriter& db, const Codeplug& cp) {
    const Tone5Data& t = cp.RadioSet.Tone5;
    db.Insert("Tone5Data", {
                               {"Ptt_ID", Int8Form(t.Ptt_ID)},
                               {"UncodeAck", Int8Form(t.UncodeAck)},
                               {"UncodeToneSet", Int8Form(t.UncodeToneSet)},
                               {"UncodeToneCount", Int8Form(t.UncodeToneCount)},
                               {"UncodeToneLong", Int8Form(t.UncodeToneLong)},
                               {"UncodeTones", TextForm(t.UncodeTones)},
                               {"EncodeDelay", Int8Form(t.EncodeDelay)},
                               {"EndTM", Int8Form(t.EndTM)},
                               {"LockOutTM", Int8Form(t.LockOutTM)},
                               {"UncodeResetTime", Int8Form(t.UncodeResetTime)},
                               {"FirstDelay", Int16Form(t.FirstDelay)},
                               {"Beep", Int16Form(t.Beep)},
                               {"ANI_InterChar", Int16Form(t.ANI_InterChar)},
                               {"StopTimeCode", Int16Form(t.StopTimeCode)},
                               {"StopTime", Int16Form(t.StopTime)},
                               {"DecodeTime", Int16Form(t.DecodeTime)},
                               {"FirstDelayAfterStop", Int16Form(t.FirstDelayAfterStop)},
                           });
    // The record names the information codes InfoCode, the codes Codes and the user tones DefineTone.
    for (const Tone5Infomation2& i : t.InfoCode.items) {
        db.Insert("Tone5Infomation2", {
                                          {"CodeType", Int8Form(i.CodeType)},
                                          {"UncodeAck", Int8Form(i.UncodeAck)},
                                          {"ToneCount", Int8Form(i.ToneCount)},
                                          {"Tones", TextForm(i.Tones)},
                                          {"ToneShow", TextForm(i.ToneShow)},
                                      });
    }
    InsertTone5Infomation(db, t.PttIdBegin, kTone5PttIdBegin);
    InsertTone5Infomation(db, t.PttIdEnd, kTone5PttIdEnd);
    for (const Tone5Infomation& code : t.Codes.items) InsertTone5Infomation(db, code, kTone5Code);
    for (const int16_t tone : t.DefineTone) db.Insert("Tone5DefineToneSet", {{"code", Int16Form(tone)}});
}

void InsertDtmf(AppDbWriter& db, const Codeplug& cp) {
    const DTMFData& d = cp.RadioSet.DTMF;
    db.Insert("DTMFData", {
                              {"InterCode", Int16Form(d.InterCode)},
                              {"GroupCode", Int16Form(d.GroupCode)},
                              {"UncodeAck", Int16Form(d.UncodeAck)},
                              {"DTMF_TM", Int16Form(d.DTMF_TM)},
                              {"EncodeDelay", Int16Form(d.EncodeDelay)},
                              {"DTMF_DECTM", Int16Form(d.DTMF_DECTM)},
                              {"DTMFID", TextForm(d.DTMFID)},
                              {"DTMF_Beep", Int16Form(d.DTMF_Beep)},
                              {"DTMF_ENDTM", Int16Form(d.DTMF_ENDTM)},
                              {"DTMF_LOCKOUTTM", Int16Form(d.DTMF_LOCKOUTTM)},
                              {"DTMFSpeed", Int16Form(d.DTMFSpeed)},
                              {"PTTID", Int16Form(d.PTTID)},
                              {"D_Code", Int16Form(d.D_Code)},
                          });
    for (const DTMFInfomation& code : d.DTMFCodes) InsertDtmfInfomation(db, code, kDtmfEncode);
    InsertDtmfInfomation(db, d.PttIdBegin, kDtmfPttIdBegin);
    InsertDtmfInfomation(db, d.PttIdEnd, kDtmfPttIdEnd);
    InsertDtmfInfomation(db, d.RemoteKill, kDtmfRemoteKill);
    InsertDtmfInfomation(db, d.RemoteStun, kDtmfRemoteStun);
}
