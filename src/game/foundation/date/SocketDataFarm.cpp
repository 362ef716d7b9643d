// The player model's farm: the plots shown last, the raid targets and the raid log.
#include "foundation/date/SocketData.h"
#include "platform/core/Text.h"

namespace orl::game {

void SocketData::setNowSocketTime(const std::string& t) {
    farm_.serverTime = text::toInt64(t);
}

void SocketData::initFarmQiangduo(const std::string& userId) {
    std::erase_if(raidTargets_, [&](const RaidTarget& t) { return t.userId == userId; });
}

namespace {
template <class F>
std::string targetField(const RaidTargets& targets, int i, F f) {
    if (i < 0 || static_cast<std::size_t>(i) >= targets.size()) return "";
    return f(targets[static_cast<std::size_t>(i)]);
}
}  // namespace

std::string SocketData::getTreeId(int i) const {
    return targetField(raidTargets_, i, [](const RaidTarget& t) { return t.userId; });
}
std::string SocketData::getTreeRole(int i) const {
    return targetField(raidTargets_, i, [](const RaidTarget& t) { return t.roleId; });
}
std::string SocketData::getTreeZhanli(int i) const {
    return targetField(raidTargets_, i, [](const RaidTarget& t) { return t.power; });
}
std::string SocketData::getTreeName(int i) const {
    return targetField(raidTargets_, i, [](const RaidTarget& t) { return t.name; });
}

}  // namespace orl::game
