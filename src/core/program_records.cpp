#include "core/program_records.h"

RadioInformation RadioInfo;
OptionBlockData OptionBlock;
ViewSettingData ViewSetting;
FixedList<RecordingRecord, kRecordingCapacity> RadioRecordingList;
FixedList<RecordingBytes, kRecordingCapacity> RadioRecordingDataList;
