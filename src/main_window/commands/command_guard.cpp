#include "main_window/commands/command_guard.h"

#include "link/transfer.h"

namespace {

int fileJobs = 0;

}  // namespace

bool IsCommandBusy() { return IsCommBusy() || fileJobs > 0; }

FileJobScope::FileJobScope() { ++fileJobs; }

FileJobScope::~FileJobScope() { --fileJobs; }
