#pragma once
// The income figures of the top bar: a per-minute amount in its shortest exact
// form (1.5K, 1.02K, 600, 1.2M), which keeps no fixed decimals.

#include <cstdint>
#include <string>

namespace orl::game::IncomeText {

// Below 1000 the plain number, then thousands with "K", then millions with "M"
// (also from a thousand million on, so a large rate still shows).
std::string shortExact(std::int64_t amount);

}  // namespace orl::game::IncomeText
