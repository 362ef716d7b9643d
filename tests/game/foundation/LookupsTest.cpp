// The lookups over the shipped tables give what a scan from the first row gives.
#include <gtest/gtest.h>

#include "foundation/date/Lookups.h"
#include "foundation/date/Partener.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/io/Xml.h"

using namespace orl::game;

namespace {
// EXPECT is used because ASSERT cannot return from a function with a result. A file that fails to
// load is reported by its path and leaves an empty slot.
XmlSlot load(const char* relative) {
    auto doc = orl::XmlDocument::load(std::string(ORL_CONTENT_DIR "/xml/") + relative);
    EXPECT_TRUE(doc) << relative;
    return doc;
}

struct Lookups : ::testing::Test {
    // The order matters: roleScan turns an id's hundreds into an index here, and userScan lets the
    // earliest table win.
    std::vector<XmlSlot*> roleSlots = {&GameConst::role100Xml, &GameConst::role200Xml, &GameConst::role300Xml,
                                       &GameConst::role400Xml, &GameConst::role500Xml};
    Lookups() {
        const char* files[] = {"role/role_bai.xml", "role/role_lv.xml", "role/role_lan.xml", "role/role_zi.xml",
                               "role/role_jin.xml"};
        for (std::size_t i = 0; i < roleSlots.size(); ++i) *roleSlots[i] = load(files[i]);
        GameConst::skillXml = load("skill/skill.xml");
        GameConst::goodsXml = load("goods/allgoods.xml");
        GameConst::languageXml = load("languagepack.xml");
    }
    // The slots are global, so tables left in them would reach tests that expect none.
    ~Lookups() override {
        for (auto* s : roleSlots) s->reset();
        GameConst::skillXml.reset();
        GameConst::goodsXml.reset();
        GameConst::languageXml.reset();
    }

    static std::string f(orl::XmlNode row, const char* name) { return row.child(name).text().as_string(); }
    static int n(orl::XmlNode row, const char* name) { return orl::text::toInt(f(row, name)); }

    // The scans the lookups must agree with.
    orl::XmlNode skillScan(int id) const {
        for (orl::XmlNode s : GameConst::skillXml->root().children("skill"))
            if (n(s, "id") == id) return s;
        // An empty node tests false, which is how callers tell a missing row from a real one.
        return {};
    }
    // The first match in table order, then row order, is the owner; -1 means that no role has the
    // skill. The bond flag picks which column is compared.
    int userScan(int t, bool bond) const {
        for (auto* slot : roleSlots)
            for (orl::XmlNode r : (*slot)->root().children("role"))
                if (n(r, bond ? "yuanskillid" : "skillid") == t) return n(r, "roleid");
        return -1;
    }
    // Id 350 gives 350 / 100 - 1 = 2, the third table. Ids outside 100 to 599 must be turned away
    // first, or the index would leave the list.
    orl::XmlNode roleScan(int id) const {
        if (id < 100 || id >= 600) return {};
        const XmlSlot& table = *roleSlots[static_cast<std::size_t>(id / 100 - 1)];
        for (orl::XmlNode r : table->root().children("role"))
            if (n(r, "roleid") == id) return r;
        // An id inside the range but without a row falls back to the table's first role, and the
        // templates are expected to do the same.
        return table->root().child("role");
    }
};
}  // namespace

TEST_F(Lookups, SkillsAndTheirOwnersAgreeWithAScan) {
    int owned = 0;
    for (int server = 0; server <= 905; ++server) {
        // The lookups take the server's skill id, which is one above the table's: server id 6
        // means row 5, and server id 0 looks for row -1.
        const orl::XmlNode row = skillScan(server - 1);
        EXPECT_EQ(SkillFindTool::getSkillName(server), row ? f(row, "skillname") : "") << server;
        EXPECT_EQ(SkillFindTool::getSkillType(server), row ? n(row, "type") : -1) << server;
        for (bool bond : {false, true}) {
            const int t = server - 1;
            // Above kBondSkillsAbove the bond column is searched even when the caller passes
            // false.
            const int want = userScan(t, bond || t > SkillFindTool::kBondSkillsAbove);
            EXPECT_EQ(SkillFindTool::getSkillUser(server, bond), want) << server << " bond " << bond;
            // Counts the owners found, since empty tables would make the lookup and the scan agree
            // on nothing.
            owned += want > 0;
        }
    }
    EXPECT_GT(owned, 150);  // the tables were really there
}

TEST_F(Lookups, TemplatesAndGoodsAgreeWithAScan) {
    // The range runs five ids past each end of the tables, so 95 to 99 and 600 to 604 check the
    // case without a table.
    for (int id = 95; id < 605; ++id) {
        const orl::XmlNode row = roleScan(id);
        const Partener p(std::to_string(id), true);
        EXPECT_EQ(p.getPartnerName(), row ? f(row, "roleName") : "") << id;
        EXPECT_EQ(p.skillPosition(), row ? n(row, "skillid") : 0) << id;
        if (row) {
            // The column holds numbers joined by "-", and the minimum is the first: "120-180"
            // would give 120.
            EXPECT_EQ(p.getMinBasic(), orl::text::intAt(orl::text::split(f(row, "zhanli"), "-"), 0)) << id;
            // The skill's name and description come from one row.
            const orl::XmlNode skill = skillScan(n(row, "skillid"));
            EXPECT_EQ(p.getPartnerSkillName(), f(skill, "skillname")) << id;
            EXPECT_EQ(p.getPartnerSkillInfo(), f(skill, "skillinfo")) << id;
        }
        // getRoleName has no fallback to the first role, so a name is expected only when the row
        // found really carries this id.
        const bool listed = row && n(row, "roleid") == id;
        EXPECT_EQ(FindOut::getRoleName(std::to_string(id)), listed ? f(row, "roleName") : "") << id;
    }
    for (int id = 1000; id < 1800; ++id) {
        orl::XmlNode row;
        for (orl::XmlNode g : GameConst::goodsXml->root().children("goods"))
            if (n(g, "goodsid") == id) {
                row = g;
                break;
            }
        // The two lookups report a missing id differently: getGoodsName gives the text "null",
        // while Goods gives an empty name and a count of 0.
        EXPECT_EQ(FindOut::getGoodsName(std::to_string(id)), row ? f(row, "goodsname") : "null") << id;
        EXPECT_EQ(Goods(id).getName(), row ? f(row, "goodsname") : "") << id;
        EXPECT_EQ(Goods(id).getGoodsGetNum(), row ? n(row, "shuliang") : 0) << id;
    }
    // Texts compare exactly: a leading zero finds nothing, while the number does.
    EXPECT_EQ(FindOut::getGoodsName("01605"), "null");
    EXPECT_NE(Goods(1605).getName(), "");
    EXPECT_EQ(FindOut::getRoleName("0401"), "");
}

TEST_F(Lookups, LanguageCodesAreWholeAndTheFirstEntryWins) {
    // The first entry wins, so a shipped code listed twice with different texts would fail here.
    for (orl::XmlNode t : GameConst::languageXml->root().children("text"))
        EXPECT_EQ(GetLanguageText::gettext(f(t, "textcode")), f(t, "textlanguage")) << f(t, "textcode");
    EXPECT_EQ(GetLanguageText::gettext("VANTREL_KVRP_CODE_"), "");
    EXPECT_EQ(GetLanguageText::gettext("vantrel_kvrp_code_1"), "");
    // A_10 stands before A_1 so that a match on part of a code would return the wrong text for
    // A_1. The second A_1 shows that a later duplicate is ignored.
    GameConst::languageXml = orl::XmlDocument::parse(
        "<alltext><text><textcode>A_10</textcode><textlanguage>十</textlanguage></text>"
        "<text><textcode>A_1</textcode><textlanguage>一</textlanguage></text>"
        "<text><textcode>A_1</textcode><textlanguage>又一</textlanguage></text></alltext>",
        "pack");
    EXPECT_EQ(GetLanguageText::gettext("A_1"), "一");
    EXPECT_EQ(GetLanguageText::gettext("A_10"), "十");
    // With the slot emptied the lookup must give nothing, not a text remembered from the earlier
    // pack.
    GameConst::languageXml.reset();
    EXPECT_EQ(GetLanguageText::gettext("A_1"), "");
}
