/*
 * Holds the registry functions that need more than a plain static value: taking over the settings,
 * resetting the server address, shortening counts and caching the map names.
 */
#include "foundation/tools/GameConst.h"

#include <fmt/format.h>

#include "platform/io/Xml.h"

namespace orl::game {

namespace {
constexpr std::int64_t kThousand = 1000;
constexpr std::int64_t kMillion = 1000000;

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
    timeHost = settings.timeHost;
    installedDir = settings.installedDir;
    storageDir = settings.storageDir;
    // This must come after the gateway fields are set, because it copies them into the address in
    // use.
    restoreGateway();
}

void GameConst::restoreGateway() {
    serverAdd = gatewayHost;
    serverip = gatewayPort;
}

std::string GameConst::getNumberString(std::int64_t num) {
    // 999 stays "999", 1234 becomes "1.23K" and 4500000 becomes "4.50M". Negative counts are below
    // the first limit and are written in full.
    if (num < kThousand) return std::to_string(num);
    if (num < kMillion) return fmt::format("{:.2f}K", static_cast<double>(num) / kThousand);
    // From a thousand million on the count stays in millions, so large gold still shows.
    return fmt::format("{:.2f}M", static_cast<double>(num) / kMillion);
}

const std::vector<std::string>& GameConst::mapNameArr() {
    // Read again only when the registry holds a different document.
    static XmlSlot readFrom;
    static std::vector<std::string> names;
    // An emptied slot also differs from readFrom, so the names are cleared with it. The caller's
    // reference sees the list change on a reload.
    if (readFrom != mapNamesXml) {
        readFrom = mapNamesXml;
        names.clear();
        if (mapNamesXml)
            for (XmlNode n : mapNamesXml->root().children("name")) names.emplace_back(n.text().as_string());
    }
    return names;
}

}  // namespace orl::game
