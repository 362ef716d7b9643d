/*
 * Formats amounts with integer arithmetic alone: shortExact picks the sign and the unit, and
 * exactQuotient writes the fraction by long division, so no digit is rounded.
 */
#include "screens/expedition/mainpanel/IncomeText.h"

namespace orl::game::IncomeText {

namespace {
constexpr std::int64_t kThousand = 1000;
constexpr std::int64_t kMillion = 1000000;

// whole / unit written exactly, with no trailing zeros after the point.
std::string exactQuotient(std::int64_t whole, std::int64_t unit) {
    std::string out = std::to_string(whole / unit);
    std::int64_t rest = whole % unit;
    if (rest == 0) return out;
    std::string digits;
    // For 1020 / 1000 the rest is 20; places 100, 10 and 1 give "020", and the trim below leaves
    // 1.02.
    for (std::int64_t place = unit / 10; place > 0; place /= 10) {
        digits += static_cast<char>('0' + rest / place);
        rest %= place;
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return out + "." + digits;
}
}  // namespace

std::string shortExact(std::int64_t amount) {
    if (amount < 0) return "-" + shortExact(-amount);
    if (amount < kThousand) return std::to_string(amount);
    if (amount < kMillion) return exactQuotient(amount, kThousand) + "K";
    return exactQuotient(amount, kMillion) + "M";
}

}  // namespace orl::game::IncomeText
