#include "list_io/shared/list_import_key_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// The node map the table stands in for: the lowest index given for each key.
template <class Key>
struct ReferenceMap {
    std::unordered_map<Key, int32_t> map;
    void KeepFirst(const Key& key, int32_t index) {
        const auto [at, fresh] = map.try_emplace(key, index);
        if (!fresh && index < at->second) at->second = index;
    }
    int32_t Find(const Key& key) const {
        const auto at = map.find(key);
        return at == map.end() ? -1 : at->second;
    }
};

// Keys a list file gives: repeated, in no order, with indexes that fall and rise; IDs a power of two
// apart (which a plain modulo of the number would pile into one slot), and names that differ in one
// byte or only in length. Each round is checked against the node map, then the table is cleared and
// filled again: nothing of a round may answer in the next.
TEST(ImportKeyTable, AnswersAsTheMapOfFirstIndexes) {
    std::mt19937 random(20261213);
    ImportKeyTable<int32_t> ids;
    ImportKeyTable<std::string, std::string_view> names;
    const std::vector<int32_t> strides{1, 2, 1024, 65536, 1 << 22};  // 300 steps of the last stay in range
    for (int round = 0; round < 12; ++round) {
        ReferenceMap<int32_t> idMap;
        ReferenceMap<std::string> nameMap;
        ids.Clear();
        names.Clear();
        if (round % 2 == 0) {
            ids.Reserve(50);
            names.Reserve(50);
        }
        const int32_t stride = strides[static_cast<std::size_t>(round) % strides.size()];
        const int count = 200 + round * 150;
        for (int k = 0; k < count; ++k) {
            const auto index = static_cast<int32_t>(random() % 1000);
            const int32_t id = 2000000 + stride * static_cast<int32_t>(random() % 300) - (round % 3 == 0 ? 5000 : 0);
            ids.KeepFirst(id, index);
            idMap.KeepFirst(id, index);
            std::string name = "Name " + std::to_string(random() % 250 + static_cast<unsigned>(round) * 1000);
            if (random() % 7 == 0) name += std::string(random() % 3, ' ');
            if (random() % 11 == 0) name = "\xe8\x81\x94\xe7\xb3\xbb\xe4\xba\xba" + name;  // a longer, non-ASCII name
            nameMap.KeepFirst(name, index);
            if (k % 2 == 0) {
                names.KeepFirst(name, index);
            } else {
                // Given with its hash, a key answers the index it now holds.
                ASSERT_EQ(names.KeepFirst(name, index, decltype(names)::HashOf(name)), nameMap.Find(name))
                    << "round " << round << name;
            }
        }
        EXPECT_EQ(ids.size(), idMap.map.size()) << "round " << round;
        EXPECT_EQ(names.size(), nameMap.map.size()) << "round " << round;
        for (const auto& [id, first] : idMap.map) ASSERT_EQ(ids.Find(id), first) << "round " << round << " ID " << id;
        for (const auto& [name, first] : nameMap.map) ASSERT_EQ(names.Find(name), first) << "round " << round << name;
        // Keys never given, among them those of the round before.
        for (const int32_t id : {0, -1, 1999999, 2000000 + stride * 301, 2000000 - stride}) {
            EXPECT_EQ(ids.Find(id), idMap.Find(id)) << "round " << round << " ID " << id;
        }
        for (const std::string& name : {std::string(), std::string("Name"), std::string("Name 1 x"),
                                        "Name " + std::to_string((round + 11) * 1000 + 1)}) {
            EXPECT_EQ(names.Find(name), nameMap.Find(name)) << "round " << round << " \"" << name << "\"";
        }
    }
}

TEST(ImportKeyTable, AnEmptyTableFindsNothing) {
    const ImportKeyTable<std::string, std::string_view> fresh;
    EXPECT_EQ(fresh.Find(""), -1);
    ImportKeyTable<int32_t> cleared;
    cleared.KeepFirst(7, 3);
    cleared.Clear();
    EXPECT_EQ(cleared.Find(7), -1);
    EXPECT_EQ(cleared.size(), 0u);
}

// Keys that differ only past a NUL, only in their last byte of a long run, or that lie at the ends of
// the ID range are kept apart, and each is found with the lowest index given for it, however many
// other keys made the table grow in between.
TEST(ImportKeyTable, KeysAtTheEdgesStayApart) {
    const std::string longName(300, 'x');
    const std::vector<std::string> names{"",
                                         std::string("A\0", 2),
                                         std::string("A\0B", 3),
                                         "A",
                                         longName,
                                         longName.substr(0, 299) + "y",
                                         longName + "x"};
    const std::vector<int32_t> ids{INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
    ImportKeyTable<std::string, std::string_view> nameTable;
    ImportKeyTable<int32_t> idTable;
    for (int32_t pass = 0; pass < 2; ++pass) {
        // The second pass gives higher indexes, which must not replace the first ones.
        for (std::size_t k = 0; k < names.size(); ++k) {
            nameTable.KeepFirst(names[k], static_cast<int32_t>(k) + pass * 1000);
            idTable.KeepFirst(ids[k], static_cast<int32_t>(k) + pass * 1000);
            for (int32_t filler = 0; filler < 40; ++filler) {
                nameTable.KeepFirst("filler " + std::to_string(filler + pass * 40), 5000);
                idTable.KeepFirst(1000000 + filler + pass * 40, 5000);
            }
        }
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        EXPECT_EQ(nameTable.Find(names[k]), static_cast<int32_t>(k)) << "name " << k;
        EXPECT_EQ(idTable.Find(ids[k]), static_cast<int32_t>(k)) << "ID " << ids[k];
    }
    EXPECT_EQ(nameTable.Find(std::string("A\0C", 3)), -1);
    EXPECT_EQ(nameTable.Find(longName.substr(0, 299)), -1);
    EXPECT_EQ(idTable.Find(2), -1);
    EXPECT_EQ(nameTable.size(), names.size() + 80);
}

}  // namespace
