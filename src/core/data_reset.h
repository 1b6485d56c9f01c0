#pragma once

// The data-model reset: the start values of every list and single record of the codeplug, the
// untitled state, the default codeplug of the model and band, and the start values of the embedded
// production information. A record a reset leaves present is built from the current one: fields the
// reset does not name (spare bytes, the options after the programming password) keep their values. A
// record a reset marks absent is cleared whole, so a new codeplug holds nothing of the last one. Each
// reset takes the codeplug it works on, so the import staging copy
// runs the same resets on its own codeplug.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

struct Codeplug;

// Path of the current codeplug file; "new.rdt" while the data are untitled.
extern std::string CurFileName;
// True while the data have no file: Save then acts as Save As.
extern bool IsNewFile;

inline constexpr const char* kUntitledFileName = "new.rdt";

// Resets CurrentCodeplug and the related globals in order, makes the data untitled, then loads the
// default codeplug of the model and band (LoadInitCodeplug).
void InitAllData();

void InitModelInfo(Codeplug& cp);
void InitFiveToneDefault(Codeplug& cp);
void ResetDtmfSettings(Codeplug& cp);
// The 2-Tone settings and the 2-Tone decode list.
void ResetTwoToneSettings(Codeplug& cp);
// The options up to the programming password, the alert-tone melodies, APRS, and the roaming lists
// with one roaming channel and one roaming zone at the middle of band slot 0.
void ResetOptionsAprsRoaming(Codeplug& cp);
void ResetAlarmSettings(Codeplug& cp);
void ResetOneTouchSettings(Codeplug& cp);
void ResetEncryptCodes(Codeplug& cp);
// Loads the default channel, clears the channel list and creates channels 1 and 2 from the template
// at the middles of band slots 0 and 1.
void ResetChannels(Codeplug& cp);
// Every channel: ID := position + 1, not present, no pending contact or group-list link.
void ClearChannelList(Codeplug& cp);
// The timing of the scan list at the 0-based position; nothing for a position outside the list.
void ResetScanTiming(Codeplug& cp, int32_t position);
void ResetRadioIds(Codeplug& cp);
void ResetZones(Codeplug& cp);
void ResetScanLists(Codeplug& cp);
void ResetAddressBook(Codeplug& cp);
// Every contact absent with call ID position + 1, then contact 1 a present group call "Contact 1".
void ResetContacts(Codeplug& cp);
void ResetCallLogs(Codeplug& cp);
void ResetMessageLists(Codeplug& cp);
void ResetRecordings(Codeplug& cp);
// The recordings read from a radio (RadioRecordingList) and their data: every slot absent and blank.
void ResetRadioRecordings();
void ResetGroupCallLists(Codeplug& cp);
void ResetRepeaterOffsets(Codeplug& cp);
// Every AES key and every position-based zone back to a zero record, so that New never carries the
// previous codeplug's keys or zone references into the new one.
void ClearAesKeys(Codeplug& cp);
void ClearGpsZones(Codeplug& cp);

// Loads the default codeplug: program folder / "Init" / (ModelName + "_" + BandCode + ".rdt"), or, when
// that file is missing, only the settings record of "PM41QS_0.rdt" there. The codeplug-file library
// does the reading through the registered loader; without one nothing is loaded.
void LoadInitCodeplug();
// The loader loads modelFile when it exists, else takes the settings record of settingsFallbackFile.
// modelFile is empty when the model name cannot name a file in the folder (it holds a "/").
using InitCodeplugLoader =
    std::function<void(const std::filesystem::path& modelFile, const std::filesystem::path& settingsFallbackFile)>;
// An empty loader unregisters it.
void SetInitCodeplugLoader(InitCodeplugLoader loader);

// RadioInfo := its start values (today's date in the serial number and the date fields).
void InitRadioInfo();
// Where InitRadioInfo takes "today" from; an empty source restores the local date of the system clock.
using TodaySource = std::function<std::chrono::year_month_day()>;
void SetTodaySource(TodaySource source);
