#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/io/Files.h"
#include "platform/io/IoSupport.h"
#include "platform/io/Store.h"

using namespace orl;

TEST(Store, SavesEachChangeAndReopensWithTheSameValues) {
    test::TempDir dir;
    {
        auto store = KeyValueStore::open(dir.path(), "testdata");
        EXPECT_FALSE(store->get("verson"));
        EXPECT_EQ(store->getOr("verson", "2.2.6"), "2.2.6");
        EXPECT_TRUE(store->set("verson", "2.2.7"));
        EXPECT_TRUE(store->set("upseted", "seted"));
        EXPECT_TRUE(store->set("名字", "值 \"quoted\"\n"));
        EXPECT_TRUE(store->erase("upseted"));
        // Another open of the same store is the same object, so it sees the change.
        EXPECT_EQ(KeyValueStore::open(dir.path(), "testdata"), store);
    }
    // Each change is on disk already: no close or flush is needed.
    auto text = files::read(dir / "testdata.json");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("2.2.7"), std::string::npos);
    auto again = KeyValueStore::open(dir.path(), "testdata");
    EXPECT_EQ(again->get("verson"), "2.2.7");
    EXPECT_FALSE(again->has("upseted"));
    EXPECT_EQ(again->get("名字"), "值 \"quoted\"\n");
    EXPECT_EQ(again->all().size(), 2u);
}

TEST(Store, ADamagedFileIsSetAsideNotOverwritten) {
    test::TempDir dir;
    const std::vector<std::string> damaged = {"{\"verson\": \"2.2", "[1, 2]", "", "\x89PNG\r\n"};
    int n = 0;
    for (const auto& bytes : damaged) {
        ++n;
        ASSERT_TRUE(files::writeAtomic(dir / "kavo_qdr_guide.json", bytes));
        auto store = KeyValueStore::open(dir.path(), "kavo_qdr_guide");
        EXPECT_TRUE(store->all().empty());
        const auto aside = dir / fmt::format("kavo_qdr_guide.json.damaged-{}", n);
        EXPECT_EQ(files::read(aside), bytes) << "the damaged bytes are kept as they were";
        EXPECT_TRUE(store->set("guide", "3"));
        EXPECT_EQ(files::read(aside), bytes);
    }
    auto store = KeyValueStore::open(dir.path(), "kavo_qdr_guide");
    EXPECT_EQ(store->get("guide"), "3");
}

TEST(Store, HandWrittenValuesAreReadAsText) {
    test::TempDir dir;
    ASSERT_TRUE(files::writeAtomic(dir / "lastZhanli.json", R"({"zhanli": 1200, "on": true, "name": "x"})"));
    auto store = KeyValueStore::open(dir.path(), "lastZhanli");
    EXPECT_EQ(store->get("zhanli"), "1200");
    EXPECT_EQ(store->get("on"), "true");
    EXPECT_EQ(store->get("name"), "x");
}

TEST(Store, AFailedSaveKeepsTheValueAndReportsIt) {
    test::TempDir dir;
    ASSERT_TRUE(files::writeAtomic(dir / "blocker", "a file where the folder should be"));
    auto store = KeyValueStore::open(dir / "blocker", "prefs");
    EXPECT_FALSE(store->set("k", "v"));
    EXPECT_EQ(store->get("k"), "v");
    EXPECT_THROW(KeyValueStore::open(dir.path(), "../escape"), std::invalid_argument);
}

TEST(Store, AnEmptyFolderIsRefusedAndWritesNothingWhereTheProcessStands) {
    test::TempDir dir;
    const auto was = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    EXPECT_THROW(KeyValueStore::open({}, "lastZhanli"), std::invalid_argument);
    EXPECT_THROW(SecretStore::open({}, "login", SecretBackend::File), std::invalid_argument);
    std::filesystem::current_path(was);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}
