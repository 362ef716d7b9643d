/*
 * Checks the XML tables for maps, goods, random names, tasks and announcements against one another
 * and against fixed counts. The tests load the documents they need and walk the rows, so a table
 * that grows or shrinks must have its count changed here as well. The goods ids gathered from one
 * table are the reference for the rewards that map and task files give. EXPECT lets a walk go on
 * and report further bad rows, while ASSERT ends the test at once.
 */
#include <set>

#include "content/ContentFiles.h"

using namespace orl::content_test;

namespace {

constexpr int kMapFiles = 126;
constexpr int kMapNames = 140;
constexpr int kPowerRows = 90;
constexpr std::size_t kMaxWalkers = 5;

// The static document is loaded on the first call and kept, while the set is built anew for each
// caller.
std::set<int> goodsIds() {
    static const auto doc = load("goods/allgoods.xml");
    std::set<int> ids;
    for (pugi::xml_node row : doc->child("allgoods").children("goods")) ids.insert(number(row, "goodsid"));
    return ids;
}

// A word of the name lists: Chinese characters only, so each takes two GB2312 bytes.
bool chineseOnly(const std::string& word) {
    // The bytes must be read as unsigned: in a signed char, 0xE5 would be -27, fall below 0x80 and
    // make a Chinese word fail. An empty word passes, so the length has to be checked apart from
    // this.
    for (unsigned char c : word)
        if (c < 0x80) return false;
    return true;
}

}  // namespace

TEST(Maps, EveryMapFileNamesItsNumberAndRealWalkers) {
    const RoleTables roles;
    const auto goods = goodsIds();
    for (int n = 1; n <= kMapFiles; ++n) {
        SCOPED_TRACE("map" + std::to_string(n));
        const auto doc = load("map/map" + std::to_string(n) + ".xml");
        const pugi::xml_node map = doc->child("map");
        // A null node would make the field checks below fail one after another, so a wrong root
        // ends the test here, later maps included.
        ASSERT_TRUE(map);
        EXPECT_EQ(number(map, "mapid"), n);
        const auto walkers = split(text(map, "monids"), ',');
        EXPECT_TRUE(!walkers.empty() && walkers.size() <= kMaxWalkers);
        // atoi turns text that is no number into 0, so such an entry passes only if a template 0
        // exists.
        for (const auto& id : walkers) EXPECT_TRUE(roles.byId.count(std::atoi(id.c_str()))) << "walker " << id;
        EXPECT_TRUE(roles.byId.count(number(map, "bossid")));
        // These fields need only be present; a value of "0" passes.
        for (const char* field : {"expgive", "goldgive", "bossname", "bosslv", "goodsgailv", "juqing"})
            EXPECT_FALSE(text(map, field).empty()) << field;
        for (const auto& id : split(text(map, "goodsgive"), ','))
            EXPECT_TRUE(goods.count(std::atoi(id.c_str()))) << "goods " << id;
    }
    // With 126 maps, map127.xml must not exist. A map file added without raising kMapFiles would
    // otherwise go unchecked.
    EXPECT_FALSE(std::filesystem::exists(xmlDir() / "map" / ("map" + std::to_string(kMapFiles + 1) + ".xml")));
}

TEST(Maps, PowerTableAndNames) {
    const auto power = load("guanzhanli/zhanlixianzhi.xml");
    int rows = 0, previous = 0;
    for (pugi::xml_node row : power->child("guanqias").children("guanqia")) {
        ++rows;
        // The counter was raised just before, so ids must run 1, 2, 3 with no gap and in file
        // order.
        EXPECT_EQ(number(row, "id"), rows);
        // Equal neighbours pass. As previous starts at 0, a negative first value fails.
        EXPECT_GE(number(row, "zhanli"), previous) << "map " << rows << " asks less than the one before";
        previous = number(row, "zhanli");
    }
    EXPECT_EQ(rows, kPowerRows);

    const auto names = load("map/mapnames.xml");
    std::set<std::string> seen;
    for (pugi::xml_node name : names->child("mapnames").children("name")) {
        const std::string s = name.text().as_string();
        EXPECT_TRUE(characters(s) >= 2 && characters(s) <= 8) << s;
        EXPECT_TRUE(seen.insert(s).second) << "duplicate map name " << s;
    }
    // The set holds distinct names, so a repeated name lowers this count as well as failing above.
    EXPECT_EQ(static_cast<int>(seen.size()), kMapNames);
}

// A made-up team name is one word of each list: five or six characters, within
// the twelve bytes that role creation allows.
TEST(RandomNames, ListsHaveTheirSizesAndForms) {
    const auto doc = load("name/randomname.xml");
    // Indexing creates an empty entry for a list that is absent, which then shows up as size 0 in
    // the checks below.
    std::map<std::string, std::vector<std::string>> lists;
    for (pugi::xml_node list : doc->child("randomnames").children("list"))
        for (pugi::xml_node word : list.children("word"))
            lists[list.attribute("name").as_string()].push_back(word.text().as_string());
    EXPECT_EQ(lists["first"].size(), 85u);
    EXPECT_EQ(lists["second"].size(), 95u);
    ASSERT_EQ(lists["third"].size(), 53u);
    for (const char* name : {"first", "second"})
        for (const auto& word : lists[name])
            EXPECT_TRUE(characters(word) == 2 && chineseOnly(word)) << name << " " << word;
    int single = 0, pairs = 0;
    for (const auto& word : lists["third"]) {
        EXPECT_TRUE(chineseOnly(word)) << word;
        // Each comparison adds 0 or 1. The expected 22 and 31 add up to the 53 words asserted
        // above, so together they leave no room for an empty word or one of three characters.
        single += characters(word) == 1;
        pairs += characters(word) == 2;
    }
    EXPECT_EQ(single, 22);
    EXPECT_EQ(pairs, 31);
}

TEST(OtherTables, TasksAnnouncementStoryAndEventsHaveTheirRoots) {
    const auto goods = goodsIds();
    const auto tasks = load("task/tasks.xml");
    std::set<int> ids;
    for (pugi::xml_node task : tasks->child("tasks").children("task")) {
        const int id = number(task, "taskid");
        EXPECT_TRUE(ids.insert(id).second) << "duplicate task " << id;
        EXPECT_FALSE(text(task, "taskname").empty()) << id;
        EXPECT_FALSE(text(task, "taskmiaoshu").empty()) << id;
        for (const char* reward : {"taskgood1", "taskgood2"}) {
            const int goodsId = number(task, reward);
            // Id 0 is accepted without a look-up, so a task may leave either reward slot unused.
            EXPECT_TRUE(goodsId == 0 || goods.count(goodsId)) << "task " << id << " gives goods " << goodsId;
        }
    }
    // The loop checks nothing when the table has no rows, so an empty table must fail here.
    EXPECT_FALSE(ids.empty());

    const auto notice = load("gonggao.xml");
    int entries = 0;
    for (pugi::xml_node entry : notice->child("gonggaos").children("gonggao")) {
        EXPECT_FALSE(text(entry, "title").empty());
        EXPECT_FALSE(text(entry, "info").empty());
        ++entries;
    }
    EXPECT_GT(entries, 0);

    EXPECT_TRUE(load("juqing/juqing.xml")->child("juqings"));
    EXPECT_TRUE(load("activity.xml")->child("acts"));
}
