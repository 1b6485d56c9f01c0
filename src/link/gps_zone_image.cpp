#include "link/gps_zone_image.h"

#include <stdexcept>

#include "core/list_checks.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

constexpr char kBuildErrorText[] = "SetCommDataByGpsZoneError";
constexpr int32_t kGeofenceText = 12009;
constexpr std::size_t kCoordOffset = 2;
constexpr std::size_t kDistanceOffset = 12;

std::span<uint8_t> Record(int i) { return ImageBytes(GeofenceAddress(static_cast<uint32_t>(i)), kGeofenceRecordSize); }

void Build(const Codeplug& cp) {
    for (int i = 0; i < kGeofencePositions; ++i) {
        const GpsZoneRec& zone = cp.GpsZoneList[static_cast<std::size_t>(i)];
        const auto bytes = Record(i);
        bytes[0] = zone.OnOff;
        bytes[1] = zone.Zone;
        PackImagePlace(kGeofenceText, i + 1, zone.GpsName, [&] {
            for (std::size_t k = 0; k < zone.Coord.size(); ++k) bytes[kCoordOffset + k] = CheckedByte(zone.Coord[k], "Coord");
        });
        const auto distance = static_cast<uint32_t>(zone.Distance);
        for (std::size_t b = 0; b < 4; ++b) bytes[kDistanceOffset + b] = static_cast<uint8_t>(distance >> (8 * b));
    }
    MarkUsedBlocks(kGeofenceArea, kGeofenceAreaSize);
}

}  // namespace

void SetCommDataByGpsZone(const Codeplug& cp) {
    RunImageBuild(kBuildErrorText, kGeofenceText, [&] { Build(cp); });
}

bool GetGpsZoneFromCommData(Codeplug& staging) {
    for (int i = 0; i < kGeofencePositions; ++i) {
        GpsZoneRec& zone = staging.GpsZoneList[static_cast<std::size_t>(i)];
        const auto bytes = Record(i);
        zone.OnOff = bytes[0];
        // This reader runs after the member clean-up, so it keeps the clean-up's rule itself.
        zone.Zone = GeofenceZoneOrNone(bytes[1]);
        for (std::size_t k = 0; k < zone.Coord.size(); ++k) zone.Coord[k] = bytes[kCoordOffset + k];
        uint32_t distance = 0;
        for (std::size_t b = 0; b < 4; ++b) distance |= uint32_t{bytes[kDistanceOffset + b]} << (8 * b);
        zone.Distance = static_cast<int32_t>(distance);
    }
    return true;
}
