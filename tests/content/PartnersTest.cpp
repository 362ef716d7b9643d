/*
 * Checks the role templates and the skill table against each other and against the ranges their
 * ids must keep. Google Test builds a fresh Partners fixture for each test, so both tables are
 * ready when a test body starts. A template's id settles its tier file, its own skill is reached
 * by row position, and a bond links it to a partner and a bond skill. The handbook test repeats a
 * cut by count and relies on the order of the gold file that an earlier test checks.
 */
#include <set>

#include "content/ContentFiles.h"

using namespace orl::content_test;

namespace {

constexpr int kRequiredIds[] = {102, 170, 171, 172, 173, 174, 220, 233, 244, 245, 331, 401, 404,
                                406, 417, 421, 424, 425, 426, 501, 504, 505, 507, 513, 537};
// Ids from here up are the flash-gold part of the gold file. Since 570 must stay unused, comparing
// with 570 elsewhere splits the file at the same place.
constexpr int kFlashGoldFrom = 571;
// Below 601 a skill's id equals its row index; from 601 to 900 are the bond skills, whose position
// is free.
constexpr int kBondSkillMin = 601;
constexpr int kBondSkillMax = 900;
// Types from 4 up are the active ones, which need a positive gailv and, below the bond range,
// exactly one owner.
constexpr int kFirstActiveType = 4;
constexpr int kLastType = 13;
// The handbook leaves these out of every tab.
const std::set<int> kHandbookHidden = {170, 171, 172, 173, 174, 505};

// "560-792" gives {560, 792}. Text that does not split into two parts gives {-1, -1}, which the
// callers' test for a positive lower bound rejects.
std::pair<int, int> range(const std::string& s) {
    const auto parts = split(s, '-');
    if (parts.size() != 2) return {-1, -1};
    return {std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str())};
}

struct Partners : ::testing::Test {
    RoleTables roles;
    SkillTable skills;
};

}  // namespace

TEST_F(Partners, EveryIdSitsInItsTierFileAndTheNeededOnesExist) {
    ASSERT_GE(roles.all.size(), 95u);
    std::set<int> seen;
    for (const auto& t : roles.all) {
        EXPECT_TRUE(seen.insert(t.id).second) << "duplicate template " << t.id;
        const int tier = t.id / 100;
        // Id 102 has tier 1 and belongs in kFiles[0]; id 571 has tier 5 and belongs in kFiles[4].
        // The clamp keeps the index between 0 and 4 for a stray id, so the tier check below can
        // report it without a read past the table.
        EXPECT_EQ(RoleTables::kFiles[std::min(std::max(tier, 1), 5) - 1], t.file) << t.id;
        EXPECT_TRUE(tier >= 1 && tier <= 5) << t.id;
    }
    for (int id : kRequiredIds) EXPECT_TRUE(roles.byId.count(id)) << "missing template " << id;
    // The gap at 570 matters to the handbook test, whose counts take ids below and above it and
    // would miss a template sitting on it.
    for (int id : {400, 500, 570}) EXPECT_FALSE(roles.byId.count(id)) << id << " must stay unused";
    EXPECT_TRUE(roles.byId.count(kFlashGoldFrom));

    // At least one tier must be longer than 25 templates, so that the content includes a list of
    // more than one handbook page.
    std::size_t largest = 0;
    for (const char* file : RoleTables::kFiles) largest = std::max(largest, roles.inFile(file).size());
    EXPECT_GT(largest, 25u) << "one tier fills more than one handbook page";
}

TEST_F(Partners, RowsAreComplete) {
    for (const auto& t : roles.all) {
        SCOPED_TRACE(t.id);
        EXPECT_FALSE(text(t.row, "roleName").empty());
        EXPECT_FALSE(text(t.row, "info").empty());
        for (const char* field : {"zhanli", "zhanligrow"}) {
            const auto [low, high] = range(text(t.row, field));
            EXPECT_GT(low, 0) << field;
            EXPECT_LE(low, high) << field;
        }
        const int job = number(t.row, "job");
        EXPECT_TRUE(job >= 0 && job <= 2);
        // pugixml gives a null node for a missing look element and an empty string for its
        // attribute, so an incomplete row fails these checks without a crash.
        const std::string rig = t.row.child("look").attribute("rig").as_string();
        EXPECT_TRUE(rig == "hero" || rig == "monster") << "look rig " << rig;
        EXPECT_FALSE(std::string(t.row.child("look").attribute("body").as_string()).empty());
    }
}

TEST_F(Partners, FlashGoldComesLastInTheGoldFile) {
    const auto gold = roles.inFile("role/role_jin.xml");
    // Once set, the flag stays set, so a single ordinary gold row after the first flash-gold one
    // fails. The handbook check counts on this order when it reads the gold list from the front
    // and the flash-gold list from the back.
    bool flash = false;
    for (const auto& t : gold) {
        if (t.id >= kFlashGoldFrom) {
            flash = true;
        } else {
            EXPECT_FALSE(flash) << "gold template " << t.id << " after a flash-gold one";
        }
    }
}

TEST_F(Partners, SkillIdsFollowTheirRowsAndCoverEveryType) {
    std::set<int> ids, types;
    for (std::size_t i = 0; i < skills.rows.size(); ++i) {
        const pugi::xml_node row = skills.rows[i];
        const int id = number(row, "id");
        EXPECT_TRUE(ids.insert(id).second) << "duplicate skill " << id;
        // Row 0 must have id 0, row 1 id 1 and so on, because templates use the id as an index
        // into the rows. Inserting a skill in the middle would shift the ones behind it; bond
        // skills need only stay at or below 900.
        EXPECT_TRUE(id < kBondSkillMin ? id == static_cast<int>(i) : id <= kBondSkillMax) << "skill row " << i;
        const int type = number(row, "type");
        EXPECT_TRUE(type >= 0 && type <= kLastType) << id;
        types.insert(type);
        // The element must be there even for passive types; only its value is left open for them.
        EXPECT_TRUE(row.child("gailv")) << id;
        if (type >= kFirstActiveType && id < kBondSkillMin) {
            EXPECT_GT(number(row, "gailv"), 0) << "active skill " << id << " would never fire";
        }
        EXPECT_FALSE(text(row, "skillname").empty()) << id;
        EXPECT_FALSE(text(row, "skillinfo").empty()) << id;
    }
    for (int type = 0; type <= kLastType; ++type) EXPECT_TRUE(types.count(type)) << "no skill of type " << type;
}

// The battle finds a caster as the first template whose skill matches, so an
// active skill shared by two templates would be credited to the wrong one.
TEST_F(Partners, EachSkillHasOneOwnerAndBondsPointAtRealRows) {
    std::map<int, int> ownSkillOwners, bondSkillOwners;
    for (const auto& t : roles.all) {
        SCOPED_TRACE(t.id);
        const int position = number(t.row, "skillid");
        // The position indexes skills.rows in the next check, so a value out of range has to stop
        // the test here.
        ASSERT_TRUE(position >= 0 && position < static_cast<int>(skills.rows.size()));
        EXPECT_EQ(number(skills.rows[position], "id"), position) << "own skill must be a row below the bond skills";
        ++ownSkillOwners[position];

        const int bondSkill = number(t.row, "yuanskillid");
        const int partner = number(t.row, "yuanid");
        // A template without a bond has 0 in both number fields and the text "0", not an empty
        // string, in the name and info fields.
        if (bondSkill == 0) {
            EXPECT_EQ(partner, 0);
            EXPECT_EQ(text(t.row, "yuanname"), "0");
            EXPECT_EQ(text(t.row, "yuaninfo"), "0");
            continue;
        }
        EXPECT_TRUE(bondSkill >= kBondSkillMin && bondSkill <= kBondSkillMax) << bondSkill;
        EXPECT_TRUE(skills.byId(bondSkill)) << "bond skill " << bondSkill << " has no row";
        EXPECT_TRUE(roles.byId.count(partner) && partner != t.id) << "bond partner " << partner;
        EXPECT_NE(text(t.row, "yuanname"), "0");
        ++bondSkillOwners[bondSkill];
    }
    for (const auto& row : skills.rows) {
        const int id = number(row, "id");
        if (id >= kBondSkillMin) {
            // Indexing the map yields 0 for a skill that no template names, so an unused bond
            // skill fails just like a shared one.
            EXPECT_EQ(bondSkillOwners[id], 1) << "bond skill " << id;
        } else if (number(row, "type") >= kFirstActiveType) {
            // Passive skills get no such check and may be shared or unowned.
            EXPECT_EQ(ownSkillOwners[id], 1) << "active skill " << id;
        }
    }
}

// The handbook cuts each tab's list after a count derived from the table, so the
// rows it drops must be the creatures and the boss, never a partner.
TEST_F(Partners, HandbookShowsEveryHeroOnce) {
    // Hidden templates are skipped before the cut and do not use up the total. The cut therefore
    // drops rows from the end of the visible list.
    auto shown = [&](const std::vector<Template>& rows, std::size_t total) {
        std::vector<int> list;
        for (const auto& t : rows)
            if (!kHandbookHidden.count(t.id) && list.size() < total) list.push_back(t.id);
        return list;
    };
    // The expected side is picked by the look rig and ignores both table order and count.
    auto heroes = [&](const std::vector<Template>& rows, auto keep) {
        std::multiset<int> ids;
        for (const auto& t : rows)
            if (keep(t.id) && std::string(t.row.child("look").attribute("rig").as_string()) == "hero" &&
                !kHandbookHidden.count(t.id))
                ids.insert(t.id);
        return ids;
    };
    auto all = [](int) { return true; };
    // A multiset disregards order in the comparison but keeps repeated ids, so a template shown
    // twice is noticed.
    auto asSet = [](const std::vector<int>& v) { return std::multiset<int>(v.begin(), v.end()); };

    const auto white = roles.inFile("role/role_bai.xml");
    // The size is unsigned, and subtracting 7 from a smaller one would wrap to a huge total that
    // cuts nothing.
    ASSERT_GE(white.size(), 7u);
    // Five of the seven taken off are the hidden ids 170 to 174, so the cut drops the last two
    // visible rows. With 30 rows, 25 are visible and 23 are shown; the two dropped must not have
    // the hero rig.
    EXPECT_EQ(asSet(shown(white, white.size() - 7)), heroes(white, all));
    for (const char* file : {"role/role_lv.xml", "role/role_lan.xml", "role/role_zi.xml"}) {
        const auto rows = roles.inFile(file);
        // The total is the full row count, so nothing is cut, and a visible row with another rig
        // than hero makes the sets differ.
        EXPECT_EQ(asSet(shown(rows, rows.size())), heroes(rows, all)) << file;
    }
    const auto gold = roles.inFile("role/role_jin.xml");
    // The one taken off stands for 505, which is hidden; the total then equals the number of
    // visible gold templates.
    const auto goldTotal = std::count_if(gold.begin(), gold.end(), [](const Template& t) { return t.id < 570; }) - 1;
    const auto flashTotal = std::count_if(gold.begin(), gold.end(), [](const Template& t) { return t.id > 570; });
    auto isGold = [](int id) { return id < 570; };
    auto isFlash = [](int id) { return id > 570; };
    EXPECT_EQ(asSet(shown(gold, goldTotal)), heroes(gold, isGold));
    // Reversing puts the flash-gold rows first, so a cut after flashTotal keeps exactly those.
    const std::vector<Template> backwards(gold.rbegin(), gold.rend());
    EXPECT_EQ(asSet(shown(backwards, flashTotal)), heroes(gold, isFlash));
}

TEST_F(Partners, PrologueFiguresExist) {
    // A missing 505 makes at() throw, which Google Test reports as a failure of this test.
    const Template& boss = roles.byId.at(505);
    EXPECT_EQ(text(boss.row, "zhanli"), "560-792");
    EXPECT_EQ(text(boss.row, "zhanligrow"), "32-47");
    for (int id : {504, 406, 401, 245, 426, 404, 417, 421, 331, 425}) EXPECT_TRUE(roles.byId.count(id)) << id;
}
