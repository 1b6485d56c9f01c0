// radio-emulator: plays the radio on a new pseudo-terminal until stopped, so that reads and writes
// can be tried without a radio. Built with the tests, never installed.
//
//   radio-emulator [--band CODE] [FILE.rdt]
//
// Prints the device path to point the program at, then serves until Ctrl+C or SIGTERM. With a
// codeplug file the radio holds that codeplug (and its band); without one it is an empty radio.

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codeplug_file/rdt_reader.h"
#include "core/band.h"
#include "core/codeplug.h"
#include "core/language.h"
#include "link/memory_image.h"
#include "link/passes.h"
#include "link/storable_texts.h"
#include "platform/paths.h"
#include "support/source_dir.h"
#include "support/radio_emulator.h"

namespace {

int Usage() {
    std::cerr << "usage: radio-emulator [--band CODE] [FILE.rdt]\n";
    return 2;
}

std::optional<int> ParseBand(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || !IsKnownBandCode(static_cast<int>(value))) return std::nullopt;
    return static_cast<int>(value);
}

// The radio's memory as a write of the codeplug would leave it: every block the image builders fill.
// Empty when it was loaded, else why not.
std::string LoadCodeplug(const std::string& path, RadioEmulator& radio, uint8_t& band) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || (!in.good() && !in.eof())) return "cannot be read";
    auto cp = std::make_unique<Codeplug>();
    if (ReadRdtCodeplug(bytes, *cp, true, false).status != RdtReadStatus::Ok) {
        return "no codeplug file this program can read";
    }
    band = static_cast<uint8_t>(cp->RadioSet.BandCode);
    BandCode = cp->RadioSet.BandCode;
    BandText = GetBandText(BandCode);
    if (!SetBandLimits()) return "holds a band this program does not know";
    if (const auto found = FindUnstorableTexts(*cp); !found.empty()) return UnstorableTextsMessage(found);
    ClearCommData();
    PassMap().Clear();
    SetCommDataAll(*cp);
    if (!ImageReady) return "holds values the radio's memory cannot take";
    const auto image = CommData();
    for (uint8_t pass = 1; pass <= 3; ++pass) {
        for (int64_t entry = PassMap().FindFrom(0, pass); entry >= 0;
             entry = PassMap().FindFrom(static_cast<uint32_t>(entry + 1), pass)) {
            const auto address = static_cast<uint32_t>(entry) * kBlockSize;
            radio.Poke(address, image.subspan(address, kBlockSize));
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<int> band;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--band" && i + 1 < argc) {
            band = ParseBand(argv[++i]);
            if (!band) return Usage();
        } else if (!arg.empty() && arg[0] != '-' && file.empty()) {
            file = arg;
        } else {
            return Usage();
        }
    }

    // Stopped by a signal taken here, never in the emulator's own thread.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    // The messages of the program's own checks, from the English language file of the sources.
    SetProgramDirOverride(SourceDir() / "data");
    SetLanguage(1);
    RadioEmulator radio;
    radio.PresetEmptyRadio();
    if (!file.empty()) {
        uint8_t fileBand = 0;
        if (const std::string failure = LoadCodeplug(file, radio, fileBand); !failure.empty()) {
            std::cerr << "radio-emulator: " << file << ": " << failure << "\n";
            return 1;
        }
        radio.SetBandCode(fileBand);
    }
    if (band) radio.SetBandCode(static_cast<uint8_t>(*band));

    std::cout << radio.devicePath() << std::endl;
    int signal = 0;
    sigwait(&stop, &signal);
    return 0;
}
