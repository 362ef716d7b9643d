#pragma once
// The tier codes of the nine events and the claim state of a tier from the two
// code lists of the server: claimable, claimed, or locked.

#include <string>
#include <vector>

namespace orl::game::EventTiers {

inline constexpr int kLocked = 0, kClaimable = 1, kClaimed = 2;
inline constexpr int kEvents = 9;

// The codes of an event in tier order (event 7: the B codes, then the C codes).
const std::vector<std::string>& codes(int event);
// A claimed code wins over a claimable one.
int state(const std::string& code, const std::string& award, const std::string& awardOver);

}  // namespace orl::game::EventTiers
