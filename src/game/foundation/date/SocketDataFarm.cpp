// The player model's farm: the plots shown last, the raid targets and the raid log.
#include "foundation/date/SocketData.h"
#include "platform/core/Text.h"

namespace orl::game {

void SocketData::setNowSocketTime(const std::string& t) {
    farm_.serverTime = text::toInt64(t);
}

namespace {
// One value of each plot, joined by ",".
template <class F>
std::string plotField(const FarmSummary& farm, F f) {
    // The texts follow plot order, so entry i of each getter built on this describes the same
    // plot. Plots of level 2, 1 and 3 give "2,1,3".
    std::vector<std::string> values;
    for (const FarmPlot& p : farm.plots) values.push_back(std::to_string(f(p)));
    return text::join(values, ",");
}
// Replaces one value of each plot from a text joined by ",".
template <class F>
void setPlotField(FarmSummary& farm, const std::string& t, F f) {
    const auto values = text::split(t, ",");
    // Grows the farm when the text names more plots than are known, but never shrinks it. With
    // four plots and the text "5,6", the first two change and the last two keep their values.
    if (farm.plots.size() < values.size()) farm.plots.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) f(farm.plots[i], values[i]);
}
}  // namespace

std::string SocketData::getTuditypes() const {
    return plotField(farm_, [](const FarmPlot& p) { return p.level; });
}
std::string SocketData::getZhongzhitimes() const {
    return plotField(farm_, [](const FarmPlot& p) { return p.plantTime; });
}
std::string SocketData::getZhongzhitypes() const {
    return plotField(farm_, [](const FarmPlot& p) { return p.treeType; });
}
std::string SocketData::getTudiGets() const {
    return plotField(farm_, [](const FarmPlot& p) { return p.cropCount; });
}
// Changes the plant times alone; tree types arrive separately through setZhongzhitypes, and the
// two texts must list the plots in the same order.
void SocketData::setZhongzhitimes(const std::string& t) {
    setPlotField(farm_, t, [](FarmPlot& p, const std::string& v) { p.plantTime = text::toInt64(v); });
}
void SocketData::setZhongzhitypes(const std::string& t) {
    setPlotField(farm_, t, [](FarmPlot& p, const std::string& v) { p.treeType = text::toInt(v); });
}

void SocketData::initFarmQiangduo(const std::string& userId) {
    // Removes every entry with this user id. Later targets move down, so an index held for
    // getTreeId and its siblings may then mean another target.
    std::erase_if(raidTargets_, [&](const RaidTarget& t) { return t.userId == userId; });
}

namespace {
// Shared bounds check for the target getters: a negative index or one past the end gives an empty
// text. The sign is tested before the cast, because a negative int would become a huge size_t.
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
