#include "foundation/tools/GameConst.h"

#include <fmt/format.h>

#include <array>

namespace orl::game {

namespace {
constexpr std::int64_t kThousand = 1000;
constexpr std::int64_t kMillion = 1000000;

// Fourteen regions of ten places each make the 140 maps, in the order they open.
constexpr std::array<const char*, 14> kRegions = {"翠风", "落日", "银月", "赤岩", "迷雾", "霜雪", "古树",
                                                  "金沙", "雷鸣", "幽影", "星辉", "龙脊", "晨曦", "苍穹"};
constexpr std::array<const char*, 10> kPlaces = {"平原", "森林", "峡谷", "湖畔", "古堡",
                                                 "山道", "遗迹", "港湾", "荒原", "神殿"};
}  // namespace

bool GameConst::isChannelCode(const std::string& code) {
    for (const char* c :
         {VANTREL, KESO, DRAVIM, TOVO, MURTEL, BROVA, QB, K7, TORSAN, LUMEX, FARVO, SELKAR, ZR, KASTMIR})
        if (code == c) return true;
    return false;
}

void GameConst::configure(const FoundationSettings& settings) {
    gatewayHost = settings.gatewayHost;
    gatewayPort = std::to_string(settings.gatewayPort);
    UID = settings.defaultUid;
    updateHost = settings.updateHost;
    eventHost = settings.eventHost;
    installedDir = settings.installedDir;
    storageDir = settings.storageDir;
    restoreGateway();
}

void GameConst::restoreGateway() {
    serverAdd = gatewayHost;
    serverip = gatewayPort;
}

std::string GameConst::getNumberString(std::int64_t num) {
    if (num < kThousand) return std::to_string(num);
    if (num < kMillion) return fmt::format("{:.2f}K", static_cast<double>(num) / kThousand);
    // From a thousand million on the count stays in millions, so large gold still shows.
    return fmt::format("{:.2f}M", static_cast<double>(num) / kMillion);
}

const std::vector<std::string>& GameConst::mapNameArr() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const char* region : kRegions)
            for (const char* place : kPlaces) v.push_back(std::string(region) + place);
        return v;
    }();
    return names;
}

}  // namespace orl::game
