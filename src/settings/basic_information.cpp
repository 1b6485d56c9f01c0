#include "settings/basic_information.h"

#include "core/band.h"
#include "link/protocol.h"

std::array<std::string, kBasicInformationRows> BasicInformationTexts() {
    return {GetModelKey(ModelName, BandCode), GetBandShowText(BandCode), RadioVersion, InfoText3, InfoText4};
}
