#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/io/Compression.h"
#include "platform/io/Files.h"
#include "platform/io/IoSupport.h"
#include "platform/io/Xml.h"

using namespace orl;

namespace {

constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<roles>
  <!-- tier white -->
  <role id="101" name="小兵" skill="3"/>
  <role id="102" name="弓手" skill="5"><line>hello</line></role>
</roles>)";

std::string nested(const std::string& open, const std::string& close, int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

}  // namespace

TEST(Xml, PathQueriesFindNodesAndAttributes) {
    auto doc = XmlDocument::parse(kTable, "roles.xml");
    ASSERT_TRUE(doc);
    EXPECT_STREQ(doc->root().name(), "roles");
    EXPECT_STREQ(doc->select("/roles/role[@id='102']").attribute("name").value(), "弓手");
    EXPECT_STREQ(doc->select("//line").text().get(), "hello");
    EXPECT_EQ(doc->selectAll("/roles/role").size(), 2u);
    EXPECT_FALSE(doc->select("/roles/role[@id='999']"));
    EXPECT_FALSE(doc->select("/roles/[[bad"));  // a bad query is no match, not a throw
}

TEST(Xml, BadDocumentsGiveAnErrorThatNamesTheFile) {
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"truncated", std::string(kTable).substr(0, 120), "malformed"},
        {"malformed", "<roles><role></roles>", "malformed"},
        {"empty", "", "element"},
        {"only a comment", "<!-- nothing -->", "element"},
        {"too deep", nested("<a>", "</a>", 5000), "deeper"},
        {"deep with self-closing", nested("<a x='/'>", "</a>", 250) + "<b/>", "deeper"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(XmlDocument::parse(c.text, "content/xml/broken.xml", &error)) << c.what;
        EXPECT_NE(error.find("content/xml/broken.xml"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(XmlDocument::parse("<a>" + std::string(2000, 'x') + "</a>", "big.xml", &error, {.maxBytes = 1000}));
    EXPECT_NE(error.find("big.xml"), std::string::npos);
    // Just inside the limits still parses.
    EXPECT_TRUE(XmlDocument::parse(nested("<a>", "</a>", 200), "deep.xml"));
}

TEST(Xml, LoadNamesAMissingOrOversizedFile) {
    test::TempDir dir;
    std::string error;
    EXPECT_FALSE(XmlDocument::load((dir / "missing.xml").string(), &error));
    EXPECT_NE(error.find("missing.xml"), std::string::npos);
    ASSERT_TRUE(files::writeAtomic(dir / "t.xml", kTable));
    auto doc = XmlDocument::load((dir / "t.xml").string());
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->source(), (dir / "t.xml").string());
    EXPECT_FALSE(XmlDocument::load((dir / "t.xml").string(), &error, {.maxBytes = 50}));
    EXPECT_NE(error.find("t.xml"), std::string::npos);
}

TEST(Json, BadTextGivesAnErrorThatNamesTheSource) {
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"truncated", R"({"frames": {"a": [1, 2)"},
        {"malformed", R"({"a": 1,, })"},
        {"empty", ""},
        {"too deep", nested("[", "]", 100000)},
        {"too deep in objects", nested("{\"k\":", "}", 300)},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseJson(c.text, &error, "pack.layout")) << c.what;
        EXPECT_NE(error.find("pack.layout"), std::string::npos) << c.what << ": " << error;
    }
    // Brackets inside strings are not nesting.
    auto ok = parseJson(R"({"s": "[[[[[[\"{{{{"})", nullptr, "s", {.maxDepth = 2});
    ASSERT_TRUE(ok);
    EXPECT_EQ((*ok)["s"], "[[[[[[\"{{{{");
    std::string error;
    EXPECT_FALSE(parseJson(std::string(100, ' ') + "1", &error, "big.json", {.maxBytes = 50}));
    EXPECT_NE(error.find("big.json"), std::string::npos);
}

TEST(Compression, InflatesWithinTheBoundAndRefusesDamage) {
    std::string layout;
    for (int i = 0; i < 2000; ++i) layout += R"({"frame": 1, "x": 20})";
    const std::string packed = compression::deflate(layout);
    EXPECT_LT(packed.size(), layout.size() / 10);
    EXPECT_EQ(compression::inflate(packed, layout.size()), layout);

    struct Case {
        const char* what;
        std::string data;
        std::size_t bound;
        const char* says;
    };
    std::string bent = packed;
    bent[packed.size() / 2] ^= 0x55;
    const std::vector<Case> cases = {
        {"over the bound", packed, layout.size() - 1, "more than"},
        {"truncated", packed.substr(0, packed.size() / 2), layout.size(), "truncated"},
        {"empty", "", 100, "truncated"},
        {"not compressed", "plain text, not zlib", 100, "damaged"},
        {"damaged", bent, layout.size(), ""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(compression::inflate(c.data, c.bound, &error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
    // A zip bomb stops at the bound instead of filling memory.
    const std::string bomb = compression::deflate(std::string(64u << 20, '\0'));
    std::string error;
    EXPECT_FALSE(compression::inflate(bomb, 1u << 20, &error));
}
