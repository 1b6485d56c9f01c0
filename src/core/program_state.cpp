#include "core/program_state.h"

std::string EditionName;
bool FreeLanguage = true;
int32_t UserLcid = 0;
bool IsVista = false;
std::string CommPort;
int32_t CommPortHandle = 0;
int16_t AllowSameName = 0;
bool FactoryTestMode = false;
bool CommLogOn = false;
std::array<int16_t, 2> CommObjects = {0, 1};
std::string TypedPassWord;

void ResetProgramState() {
    EditionName.clear();
    FreeLanguage = true;
    UserLcid = 0;
    IsVista = false;
    CommPort.clear();
    CommPortHandle = 0;
    AllowSameName = 0;
    FactoryTestMode = false;
    CommLogOn = false;
    CommObjects = {0, 1};
    TypedPassWord.clear();
}
