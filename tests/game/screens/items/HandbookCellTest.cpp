// A handbook cell shows a template as collected only when this device's list of
// its own tier holds it; any other shows the mask where the tier frame would be.
#include <gtest/gtest.h>

#include <string>

#include "game/uicontrol/KitFixture.h"
#include "screens/items/tujian/RoleShow.h"

using namespace orl;
using namespace orl::game;

namespace {

struct HandbookCell : test::KitFixture {
    void SetUp() override {
        KitFixture::SetUp();
        for (const char* n : {"bbg", "vbg", "lbg", "zbg", "jbg", "sbg", "zhezhao", "toubg"}) picture(n, 48, 48);
    }
};

TEST_F(HandbookCell, OnlyATemplateInItsOwnTiersListLooksCollected) {
    for (int owned : {101, 205, 575}) prefs->addPartner(owned);
    const struct {
        int templateId;
        bool owned;
        const char* frame;
    } cases[] = {
        {101, true, "bbg"},      {102, false, "zhezhao"},
        {205, true, "vbg"},      {401, true, "zbg"},       // a new device's list already holds the first purple partner
        {575, true, "sbg"},      {560, false, "zhezhao"},  // gold and flash gold keep lists apart
        {330, false, "zhezhao"},
    };
    for (const auto& c : cases) {
        auto& cell = stage.root().add<RoleShow>(c.templateId, [](int) {});
        EXPECT_EQ(cell.owned(), c.owned) << c.templateId;
        EXPECT_STREQ(cell.frameTexture(), c.frame) << c.templateId;
        cell.disPose();
    }
    loop.step();
}

}  // namespace
