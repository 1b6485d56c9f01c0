#include "list_io/list_set_import.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ListSetFilePath, ANameStartingAtTheRootStandsAloneAndAnyOtherIsBesideTheIndex) {
    const std::filesystem::path folder = "/data/sets";
    const struct {
        std::string name;
        std::string path;
    } cases[] = {
        {"Channels.CSV", "/data/sets/Channels.CSV"},
        {"sub/Zones.CSV", "/data/sets/sub/Zones.CSV"},
        {"./x.csv", "/data/sets/./x.csv"},
        {"../x.csv", "/data/sets/../x.csv"},
        {" /x.csv", "/data/sets/ /x.csv"},
        {"C:\\lists\\x.csv", "/data/sets/C:\\lists\\x.csv"},
        {"", "/data/sets/"},
        {"/abs/x.csv", "/abs/x.csv"},
        {"//net/x.csv", "//net/x.csv"},
        {"/", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListSetFilePath(folder, c.name).string(), c.path);
    }
}

}  // namespace
