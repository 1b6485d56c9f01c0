#include "app_export/alarm_tables.h"

#include "app_export/digital_tables.h"

void InsertAlert(AppDbWriter& db, const Codeplug& cp) {
    const Alert_Information& a = cp.RadioSet.Alert;
    db.Insert("Alert_Information", {
                                       {"AnaKind", Int16Form(a.AnaKind)},
                                       {"ToneType", Int16Form(a.ToneType)},
                                       {"Tone_ID", Int16Form(a.Tone_ID)},
                                       {"Time", Int16Form(a.Time)},
                                       {"Tx_Time", Int16Form(a.Tx_Time)},
                                       {"Rx_Time", Int16Form(a.Rx_Time)},
                                       {"AnaChan", Int16Form(a.AnaChan)},
                                       {"Set1", Int16Form(a.Set1)},
                                       {"Cycle", Int16Form(a.Cycle)},
                                       {"DigiKind", Int16Form(a.DigiKind)},
                                       {"DigiChan", Int16Form(a.DigiChan)},
                                       {"Digi_Time", Int16Form(a.Digi_Time)},
                                       {"Digi_Tx_Time", Int16Form(a.Digi_Tx_Time)},
                                       {"Digi_Rx_Time", Int16Form(a.Digi_Rx_Time)},
                                       {"Digi_Set", Int16Form(a.Digi_Set)},
                                       {"Digi_Cycle", Int16Form(a.Digi_Cycle)},
                                       {"AloneTime", Int16Form(a.AloneTime)},
                                       {"AloneProTime", Int16Form(a.AloneProTime)},
                                       {"AloneAck", Int16Form(a.AloneAck)},
                                       {"DigiAlarmRevEn", Int16Form(a.DigiAlarmRevEn)},
                                       {"SMS_Str", TextForm(a.SMS_Str)},
                                       {"D_Stun_Str", TextForm(a.D_Stun_Str)},
                                       {"D_Kill_Str", TextForm(a.D_Kill_Str)},
                                       {"D_Awake_Str", TextForm(a.D_Awake_Str)},
                                   });
    InsertContactRow(db, "Alert_DigiContactData_Information", a.DigiContact);
    // Alert_RB has no key of its own: its fid is the tone's number, and the steps point at the tone
    // by its 0-based index.
    for (std::size_t index = 0; index < a.AlertTones.size(); ++index) {
        const AlertTone& tone = a.AlertTones[index];
        const auto toneIndex = static_cast<int16_t>(index);
        db.Insert("Alert_RB", {
                                  {"fid", Int16Form(static_cast<int16_t>(toneIndex + 1))},
                                  {"Num", Int16Form(tone.Num)},
                                  {"Space", Int16Form(tone.Space)},
                              });
        for (std::size_t step = 0; step < tone.Freq.size(); ++step) {
            db.Insert("Alert_Freq_Time", {
                                             {"upid", Int16Form(toneIndex)},
                                             {"Freq", Int16Form(tone.Freq[step])},
                                             {"Time", Int16Form(tone.Time[step])},
                                         });
        }
    }
}
