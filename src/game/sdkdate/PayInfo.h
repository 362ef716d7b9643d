#pragma once
// The pay info text that the channel SDKs hand to the payment notice, and its
// parts; the game server reads it, so its form is fixed.

#include <string>

namespace orl::game::payinfo {

// The payment endpoint's port on the gateway's host (the setting "pay-port").
inline constexpr int kPayPort = 6386;
int payPort();
inline constexpr int kMonthCardYuan = 25;
inline constexpr int kDiamondsPerYuan = 10;
inline constexpr int kFenPerYuan = 100;

// "A" and the server id in four digits; a longer id keeps its last four.
std::string serverCode(int serverId);
// "MOON" for the month card, else "G" and the diamonds bought.
std::string goodsCode(int yuan);
// server code, user id, channel, price in fen, goods code, joined by ",".
std::string text(int serverId, const std::string& userId, const std::string& channel, int yuan);

}  // namespace orl::game::payinfo
