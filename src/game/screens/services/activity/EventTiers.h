#pragma once
// The tier codes of the nine events and the claim state of a tier from the two
// code lists of the server: claimable, claimed, or locked.

#include <string>
#include <vector>

#include "platform/io/Xml.h"

namespace orl::game::EventTiers {

inline constexpr int kLocked = 0, kClaimable = 1, kClaimed = 2;
inline constexpr int kEvents = 9;

// One tier of an event: a letter and a threshold, such as "A8" or "I10000".
using EventTierCode = std::string;

// The server's two lists of tier codes: those now claimable and those claimed.
struct ClaimStateStrings {
    std::string award, awardOver;
};

// The codes of an event in tier order (event 7: the B codes, then the C codes).
const std::vector<EventTierCode>& codes(int event);
// A claimed code wins over a claimable one.
int state(const EventTierCode& code, const ClaimStateStrings& claims);

// The goods of one tier as the event table gives them: goods ids and their
// counts, each joined by ",".
struct TierGoods {
    std::string goods, counts;
    bool operator==(const TierGoods&) const = default;
};
// The tiers of an event's row, one a "price" of its first "prices": tier i takes
// the i-th "price" and the i-th "pricenum", wherever they stand.
std::vector<TierGoods> tierGoods(const XmlNode& act);

}  // namespace orl::game::EventTiers
