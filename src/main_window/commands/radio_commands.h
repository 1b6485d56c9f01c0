#pragma once

// The Program menu's commands and the two external tools of the Tools menu. The radio commands ask
// all their questions first and then hand the transfer to the link, which opens the port, runs it
// and adopts what a read brought.

#include <filesystem>
#include <functional>

#include "main_window/commands/command_outcome.h"

class ProgressView;
class TimeCheckView;

// Program Read: the save question, the confirmation, then the read with the progress window.
CommandOutcome ProgramRead(ProgressView& progress);
// Program Write: the confirmation, the refusal of an empty radio-ID, contact or zone list, then
// the time check and the write with the progress window.
CommandOutcome ProgramWrite(ProgressView& progress, TimeCheckView& timeCheck);
// The radio's embedded information: no question, no progress window.
CommandOutcome ReadRMGDataFromRadio();

enum class ExternalTool { Recorder, FirmwareUpdater };
// Where the tool lies below the program folder.
std::filesystem::path ExternalToolPath(ExternalTool tool);
// Starts the tool when it is there and runs on this system, else says which file is missing.
CommandOutcome StartExternalTool(ExternalTool tool);
// The recorder entry: the separate recorder program when one for this system lies in the program
// folder, else the program's own recording list window (`openRecordingList`).
CommandOutcome StartRecorder(const std::function<void()>& openRecordingList);
