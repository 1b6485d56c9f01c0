#pragma once

// The program's own version, as the build declares it.

#include <string>
#include <string_view>

struct ProgramVersionNumbers {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

ProgramVersionNumbers ProgramVersion();

// prefix, a blank, major, ".", then minor and revision written directly after each other
// ("Version" and 1, 0, 0 give "Version 1.00").
std::string VersionLine(std::string_view prefix, const ProgramVersionNumbers& version);
