#include "core/program_records.h"

RadioInformation RadioInfo;
OptionBlockData OptionBlock;
ViewSettingData ViewSetting;
RecordingSlots RadioRecordingList;
RecordingDataSlots RadioRecordingDataList;
