#include "list_io/list_set_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

// The name is joined to the folder as text; whatever the folder's form (none, the root, a closing
// separator, a relative one, a dot), the path must be the one `/` builds, part for part.
TEST(ListSetFilePath, AnyFolderJoinsANameAsTheSeparatorOperatorDoes) {
    const std::string folders[] = {"/data/sets", "/data/sets/", "", "/", "//", "rel", "rel/sub", "a/.", "a/..", ".", " "};
    const std::string names[] = {"Channels.CSV", "sub/Zones.CSV", "", "./x.csv", "../x.csv", " /x.csv", "/abs/x.csv", "/"};
    for (const auto& folderText : folders) {
        for (const auto& name : names) {
            SCOPED_TRACE("folder \"" + folderText + "\", name \"" + name + "\"");
            const std::filesystem::path folder = folderText;
            const std::filesystem::path expected =
                std::filesystem::path(name).is_absolute() ? std::filesystem::path(name) : folder / name;
            const std::filesystem::path joined = ListSetFilePath(folder, name);
            EXPECT_EQ(joined.native(), expected.native());
            EXPECT_TRUE(std::equal(joined.begin(), joined.end(), expected.begin(), expected.end()));
            EXPECT_EQ(joined.has_filename(), expected.has_filename());
        }
    }
}

}  // namespace
