#pragma once

// The one test every radio and file command of the main window makes first: while a transfer runs
// (also the radio-information read, which lets window events through without a modal window) or a
// file is being saved or loaded, a second command would work on data that are being replaced.

bool IsCommandBusy();

// Marks a file job for as long as it lives.
class FileJobScope {
  public:
    FileJobScope();
    FileJobScope(const FileJobScope&) = delete;
    FileJobScope& operator=(const FileJobScope&) = delete;
    ~FileJobScope();
};
