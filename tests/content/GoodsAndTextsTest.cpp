/*
 * Checks the shipped XML tables against what the screens look up: goods rows, language texts, and
 * the character set of the text nodes. The lists and counts at the top are the expectations, so a
 * change to the lookups or the tables needs the matching change here. LanguagePack gathers the
 * texts, and its only() both checks and returns one, so tests call it even where they ignore the
 * result. A failed EXPECT lets a test go on, so one run can report several faults.
 */
#include <iconv.h>

#include <set>

#include "content/ContentFiles.h"

using namespace orl::content_test;

namespace {

std::vector<int> requiredGoods() {
    std::vector<int> ids = {1101, 1117, 1119, 1318, 1601, 1602, 1605, 1606, 1615, 1617, 1618};
    // Bounds are inclusive in these loops: 8, 6 and 5 ids join the 11 listed above, 30 in all.
    for (int id = 1210; id <= 1217; ++id)  // experience items
        ids.push_back(id);
    for (int id = 1608; id <= 1613; ++id)  // gems and wood
        ids.push_back(id);
    for (int id = 1627; id <= 1631; ++id)  // flash stones, shovel, partner packs
        ids.push_back(id);
    return ids;
}

constexpr int kShopSlots = 6;
// Levels 0 to 15; kVipLines is indexed by level, so the two must change together.
constexpr int kVipLevels = 16;
// Lines that the VIP page of each level shows.
constexpr int kVipLines[kVipLevels] = {6, 9, 6, 6, 6, 6, 7, 6, 6, 6, 5, 7, 7, 7, 7, 6};
constexpr int kHelpFirst = 4;
constexpr int kHelpLast = 13;
// Help text 9: the attribute dialog skips three lines and reads four stat lines.
constexpr int kStatHelp = 9;
constexpr int kStatLinesFrom = 3;
constexpr int kStatLines = 4;

// The codes the screens ask for, by number.
constexpr int kTextCodes[] = {1,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 27, 28, 33, 34, 54,
                              55, 56, 58, 61, 62, 65, 66, 80, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 96, 105};

struct LanguagePack {
    std::shared_ptr<pugi::xml_document> doc = load("languagepack.xml");
    // A list for each code, so that a repeated code shows up as a second entry instead of
    // vanishing.
    std::map<std::string, std::vector<std::string>> texts;
    LanguagePack() {
        for (pugi::xml_node entry : doc->child("alltext").children("text"))
            texts[text(entry, "textcode")].push_back(text(entry, "textlanguage"));
    }
    // A code must be there once: a second entry would never be read.
    std::string only(const std::string& code) const {
        const auto it = texts.find(code);
        EXPECT_TRUE(it != texts.end()) << "missing text " << code;
        // EXPECT does not leave the function, so a missing code must return before the iterator is
        // dereferenced.
        if (it == texts.end()) return {};
        EXPECT_EQ(it->second.size(), 1u) << code;
        EXPECT_FALSE(it->second.front().empty()) << code;
        return it->second.front();
    }
};

// Widths and limits are counted in GB2312 bytes, so a shipped text must have
// every character in GB2312.
bool fitsGb2312(const std::string& utf8) {
    iconv_t cd = iconv_open("GB2312", "UTF-8");
    // Without a converter the answer is false, so the test fails instead of passing unchecked.
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in = utf8;
    // GB2312 needs at most two bytes a character and UTF-8 at least one, so twice the input is
    // enough and a failure does not come from lack of room.
    std::string out(in.size() * 2 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    return ok;
}

void collectTexts(const pugi::xml_node& node, std::vector<std::string>& texts) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            texts.emplace_back(child.value());
        else
            collectTexts(child, texts);
    }
}

}  // namespace

TEST(Goods, RowsAreCompleteAndTheNeededOnesExist) {
    const auto doc = load("goods/allgoods.xml");
    // The rows are handles into doc, which must stay alive as long as the map is used.
    std::map<int, pugi::xml_node> goods;
    int shopWares = 0;
    for (pugi::xml_node row : doc->child("allgoods").children("goods")) {
        const int id = number(row, "goodsid");
        EXPECT_TRUE(goods.emplace(id, row).second) << "duplicate goods " << id;
        for (const char* field :
             {"goodsname", "goodsinfo", "goodsvalue", "goodsgold", "goodszuan", "miaoshu", "shuliang"})
            EXPECT_FALSE(text(row, field).empty()) << id << " " << field;
        EXPECT_GT(number(row, "shuliang"), 0) << id;
        // Adds a truth value, so goods with a price in both fields count as one ware.
        shopWares += number(row, "goodsgold") > 0 || number(row, "goodszuan") > 0;
    }
    for (int id : requiredGoods()) EXPECT_TRUE(goods.count(id)) << "missing goods " << id;
    // The count guard matters because goods[currency] would insert an empty row for a missing id,
    // which is already reported above.
    for (int currency : {1605, 1606})
        if (goods.count(currency)) {
            EXPECT_EQ(number(goods[currency], "shuliang"), 1) << currency;
        }
    EXPECT_GE(shopWares, kShopSlots);
}

TEST(LanguagePackTexts, EveryCodeTheScreensUseIsThereOnce) {
    const LanguagePack pack;
    for (int code : kTextCodes) pack.only("VANTREL_KVRP_CODE_" + std::to_string(code));
    for (int code = kHelpFirst; code <= kHelpLast; ++code) pack.only("VANTREL_KVRP_HELPCODE_" + std::to_string(code));
    for (int level = 0; level < kVipLevels; ++level) {
        // split keeps empty pieces, so a # at the end of a text counts as one more line.
        const auto lines = split(pack.only("VANTREL_KVRP_VIP_" + std::to_string(level)), '#');
        EXPECT_EQ(static_cast<int>(lines.size()), kVipLines[level]) << "VIP " << level;
        if (level > 0) {
            pack.only("VANTREL_KVRP_VIPPACKAGE_" + std::to_string(level));
            pack.only("VANTREL_KVRP_VIPGOODS_" + std::to_string(level));
        }
    }
    // Texts fixed by the screens that show them.
    EXPECT_EQ(pack.only("VANTREL_KVRP_CODE_12"), "永远寂寞");
    EXPECT_EQ(pack.only("VANTREL_KVRP_CODE_14"), "技  能");
    EXPECT_EQ(pack.only("VANTREL_KVRP_CODE_17"), "战力");
    EXPECT_EQ(pack.only("VANTREL_KVRP_CODE_22"), "挑战次数不足");
}

TEST(LanguagePackTexts, AttributeHelpHasFourStatLines) {
    const LanguagePack pack;
    const auto lines = split(pack.only("VANTREL_KVRP_HELPCODE_" + std::to_string(kStatHelp)), '\n');
    ASSERT_GE(lines.size(), static_cast<std::size_t>(kStatLinesFrom + kStatLines));
    const char* stats[] = {"先攻", "闪避", "护甲", "霸体"};
    for (int i = 0; i < kStatLines; ++i) {
        const std::string& line = lines[kStatLinesFrom + i];
        EXPECT_NE(line.find(stats[i]), std::string::npos) << line;
        // The dialog drops the first two characters (the bullet and a blank).
        EXPECT_GT(characters(line), 2u + characters(stats[i]));
        // rfind from position 0 can match only at the start. A name there would lose its
        // characters to the two that the dialog drops.
        EXPECT_NE(line.rfind(stats[i], 0), 0u) << "a stat name must not start the line: " << line;
    }
}

TEST(ContentFiles, EveryXmlFileParsesAndItsTextsAreGb2312) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(xmlDir())) {
        if (entry.path().extension() != ".xml") continue;
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file(entry.path().c_str())) << entry.path();
        EXPECT_TRUE(doc.document_element()) << entry.path();
        std::vector<std::string> texts;
        collectTexts(doc, texts);
        for (const auto& t : texts) EXPECT_TRUE(fitsGb2312(t)) << entry.path() << ": " << t;
        ++files;
    }
    // Without this a folder with no XML files would pass.
    EXPECT_GT(files, 0);
}
