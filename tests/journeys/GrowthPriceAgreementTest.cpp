// The growth screens state what a step costs, and the local server refuses a step
// whose stated diamonds differ from its own price: both price lists must agree.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "screens/partners/quanghuatupo/GrowthTables.h"
#include "server/features/Growth.h"

namespace client = orl::game::growth;
namespace server = orl::server::growth;

namespace {

// The server's row in the client's column order: gold (strengthening) or soul rings, gold, medals
// and diamonds (break-through) first, then wood or nothing, then the five gems.
std::string serverRow(const server::Cost& cost, bool breach) {
    // Looks a good up in the needs by its number; the first match wins, and a good the step does
    // not ask for counts as zero so its column still prints.
    auto count = [&](int goods) {
        for (const server::Need& n : cost.needs)
            if (n.goods == goods) return n.count;
        // The typed zero matches n.count: the lambda's return type is deduced, so both returns
        // must have the same type.
        return std::int64_t{0};
    };
    // With 500 gold, 20 wood and no gems, a strengthening row reads "500,20,0,0,0,0,0". A
    // break-through row has nine columns instead of seven.
    std::string row = breach ? std::to_string(count(server::kSoulRing)) + "," + std::to_string(cost.gold) + "," +
                                   std::to_string(count(server::kMedal)) + "," + std::to_string(cost.diamonds)
                             : std::to_string(cost.gold) + "," + std::to_string(count(server::kWood));
    // Relies on the five gems having consecutive goods numbers from kFirstGem.
    for (int g = 0; g < 5; ++g) row += "," + std::to_string(count(server::kFirstGem + g));
    return row;
}

}  // namespace

TEST(GrowthPriceAgreement, EveryCostRowAndShortfallPriceIsTheSameOnBothSides) {
    // Starts below level zero and includes the top level, so the two sides must also agree on
    // where no row exists.
    for (int level = -1; level <= client::kTopStrengthen; ++level) {
        const auto shown = client::strengthenRow(level);
        const auto charged = server::strengthenCost(level);
        // Must stop the test on a mismatch: the check of shown below is then enough to dereference
        // charged too.
        ASSERT_EQ(shown.has_value(), charged.has_value()) << "strengthening from " << level;
        if (shown) {
            EXPECT_EQ(*shown, serverRow(*charged, false)) << "strengthening from " << level;
        }
    }
    for (int level = -1; level <= client::kTopBreach; ++level) {
        const auto shown = client::breachRow(level);
        const auto charged = server::breachCost(level);
        ASSERT_EQ(shown.has_value(), charged.has_value()) << "break-through from " << level;
        if (shown) {
            EXPECT_EQ(*shown, serverRow(*charged, true)) << "break-through from " << level;
        }
    }
    // Pairs the client's name for a material with the server's goods number.
    const std::pair<const char*, int> materials[] = {
        {"mucaineed", server::kWood},    {"xunzhang", server::kMedal},    {"gunjie", server::kSoulRing},
        {"gam1", server::kFirstGem},     {"gam2", server::kFirstGem + 1}, {"gam3", server::kFirstGem + 2},
        {"gam4", server::kFirstGem + 3}, {"gam5", server::kFirstGem + 4},
    };
    for (const auto& [need, goods] : materials)
        for (std::int64_t s : {0, 1, 9, 10, 19, 20, 45, 100, 2688})
            EXPECT_EQ(client::shortfallPrice(need, s), server::shortfallPrice(goods, s)) << need << " short by " << s;
}

TEST(GrowthPriceAgreement, TheInheritanceCostAndThePowerGainsAreTheSameOnBothSides) {
    // The ids straddle 200, 300, 400, 500 and 570, so a price step shifted by one on a single side
    // shows up.
    for (int heir : {101, 199, 200, 299, 300, 399, 400, 499, 500, 569, 570, 576})
        EXPECT_EQ(client::inheritCost(heir), server::inheritCost(heir)) << heir;
    for (int id : {150, 250, 350, 450, 550, 575})
        for (int breach = 0; breach <= client::kTopBreach; ++breach) {
            EXPECT_EQ(client::breachGainTotal(id, breach), server::breachGain(id, breach)) << id << " at " << breach;
            // Samples every sixth strengthening level, for example 18 at break-through 3; the
            // comparison tolerates tiny floating-point rounding differences.
            EXPECT_DOUBLE_EQ(client::StrengthenGainRatio(breach * 6), server::strengthenRatio(breach * 6));
        }
}
