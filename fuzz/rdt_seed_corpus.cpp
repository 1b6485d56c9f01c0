// Writes a few codeplug files into the folder named on the command line.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "codeplug_file/rdt_writer.h"
#include "support/sample_codeplug.h"

namespace {

void Write(const std::string& folder, const std::string& name, const Codeplug& cp, std::string_view tag) {
    auto copy = std::make_unique<Codeplug>(cp);
    copy->RadioSet.ModelName = "VR70M";
    copy->RadioSet.DataVersion = "V110";
    const auto bytes = BuildRdtFile(*copy, tag, false);
    if (!bytes) return;
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: rdt_seed_corpus <folder>\n";
        return 2;
    }
    auto cp = std::make_unique<Codeplug>();
    Write(argv[1], "empty.rdt", *cp, "GBK");
    cp->ChannelList[4].Valid = 1;
    cp->ChannelList[4].ID = 5;
    cp->ContactList[0].Valid = 1;
    cp->ContactList[0].ID = 1;
    cp->ContactList[0].Name = "Bob";
    Write(argv[1], "small_english.rdt", *cp, "English");
    Write(argv[1], "small_gbk.rdt", *cp, "GBK");
    FillCodeplug(*cp);
    Write(argv[1], "full_gbk.rdt", *cp, "GBK");
    return 0;
}
