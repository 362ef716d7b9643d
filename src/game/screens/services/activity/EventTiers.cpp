/*
 * Holds the fixed table of tier codes by event and reads the matching goods from the event table.
 * Activety joins the two by position, so the order of codes here has to follow the order of the
 * "price" elements.
 */
#include "screens/services/activity/EventTiers.h"

#include <array>

#include "screens/services/ServiceArt.h"

namespace orl::game::EventTiers {

namespace {
std::vector<EventTierCode> make(const char* letter, std::initializer_list<int> thresholds) {
    std::vector<EventTierCode> out;
    for (int t : thresholds) out.push_back(letter + std::to_string(t));
    return out;
}
}  // namespace

const std::vector<EventTierCode>& codes(int event) {
    // Built once on first use and kept until the program ends, so returned references stay valid.
    // Slot 0 is empty and also serves event numbers out of range.
    static const std::array<std::vector<EventTierCode>, kEvents + 1> table{{
        {},
        make("H", {1}),
        {},
        make("I", {10, 50, 80, 160, 250, 400, 600, 1000, 1800, 3000, 6000, 10000}),
        make("D", {1, 2, 3, 4, 5, 6, 7}),
        make("A", {8, 15, 20, 30, 36, 40, 50}),
        make("F", {7000, 15000, 20000, 32000, 45000, 62000, 78000, 100000}),
        [] {
            // Seven codes in one list: index 3 is "B28" and index 4 is "C5".
            auto b = make("B", {5, 12, 20, 28});
            auto c = make("C", {5, 12, 20});
            b.insert(b.end(), c.begin(), c.end());
            return b;
        }(),
        make("G", {10, 20, 40, 60, 100, 150, 200}),
        make("E", {1, 2, 3, 4, 5}),
    }};
    return table[static_cast<std::size_t>(event >= 0 && event <= kEvents ? event : 0)];
}

int state(const EventTierCode& code, const ClaimStateStrings& claims) {
    if (services::hasCode(claims.awardOver, code)) return kClaimed;
    if (services::hasCode(claims.award, code)) return kClaimable;
    return kLocked;
}

std::vector<TierGoods> tierGoods(const XmlNode& act) {
    std::vector<TierGoods> out;
    const XmlNode prices = act.child("prices");
    for (auto price = prices.child("price"); price; price = price.next_sibling("price"))
        out.push_back({price.child_value(), {}});
    std::size_t i = 0;
    // Extra "pricenum" elements are ignored, and a tier without one keeps empty counts.
    for (auto num = prices.child("pricenum"); num && i < out.size(); num = num.next_sibling("pricenum"), ++i)
        out[i].counts = num.child_value();
    return out;
}

}  // namespace orl::game::EventTiers
