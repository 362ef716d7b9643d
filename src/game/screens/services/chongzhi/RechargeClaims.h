#pragma once
// The purchases of this run, which outlive the tier, the dialog and the screen
// that started them: the charge report, the payment through the channel's
// adapter, and the claim of the credit. A paid purchase is written to the
// preferences before its claim goes out, so that a lost reply or a restart
// leaves it pending for the main screen to ask about.

#include <functional>
#include <memory>
#include <string>

namespace orl::game::RechargeClaims {

inline constexpr int kMaxRefreshes = 3;
inline constexpr const char* kCredited = "充值成功,获得：";

// Starts a purchase of a tier; redraw runs after the wallet refresh that follows a credit.
// retries is the tier's count of claims sent again: a claim that is not credited is
// sent once more only while it is 0, and a credit sets it back to 0.
void purchase(int index, const std::function<void()>& redraw, const std::shared_ptr<int>& retries);
// The paid purchase's claim (also what a channel without payment runs at once).
void claim(const std::string& code, const std::function<void()>& redraw, const std::shared_ptr<int>& retries);
// A credit may lower the pending flag only when no other claim of this run is out or was refused.
bool mayLowerFlag();
// Claims out and claims left refused in this run.
int claimsOut();
int claimsRefused();
// Forgets this run's counts (a new run in tests).
void reset();

}  // namespace orl::game::RechargeClaims
