#include "core/ui/program_version.h"

ProgramVersionNumbers ProgramVersion() { return {VR70M_VERSION_MAJOR, VR70M_VERSION_MINOR, VR70M_VERSION_REVISION}; }

std::string VersionLine(std::string_view prefix, const ProgramVersionNumbers& version) {
    return std::string(prefix) + " " + std::to_string(version.major) + "." + std::to_string(version.minor) +
           std::to_string(version.revision);
}
