#include "foundation/tools/RandomName.h"

#include <array>
#include <cmath>

#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/io/Xml.h"

namespace orl::game {

namespace {
constexpr std::array<const char*, RandomName::kListCount> kListNames = {"first", "second", "third"};

using Lists = std::array<std::vector<std::string>, RandomName::kListCount>;

// The lists of the document the registry holds now, read again only when it changes.
const Lists& currentLists() {
    static XmlSlot readFrom;
    static Lists lists;
    if (readFrom == GameConst::randomNameXml) return lists;
    readFrom = GameConst::randomNameXml;
    for (auto& l : lists) l.clear();
    if (!readFrom) return lists;
    for (XmlNode list : readFrom->root().children("list")) {
        for (std::size_t i = 0; i < kListNames.size(); ++i) {
            if (std::string(list.attribute("name").as_string()) != kListNames[i]) continue;
            for (XmlNode word : list.children("word")) lists[i].emplace_back(word.text().as_string());
        }
    }
    for (std::size_t i = 0; i < kListNames.size(); ++i)
        if (lists[i].empty()) log::error("name table {}: the list \"{}\" is empty", readFrom->source(), kListNames[i]);
    return lists;
}

const std::string& draw(const std::vector<std::string>& words) {
    const double r = Loop::current().random().unit();
    auto index = static_cast<std::size_t>(std::floor(r * static_cast<double>(words.size())));
    if (index >= words.size()) index = words.size() - 1;  // r is below 1, but stay safe
    return words[index];
}
}  // namespace

const std::vector<std::string>& RandomName::words(List list) {
    return currentLists()[static_cast<std::size_t>(list)];
}

std::string RandomName::getName() {
    const Lists& lists = currentLists();
    for (const auto& l : lists)
        if (l.empty()) return "";
    return draw(lists[kFirst]) + draw(lists[kSecond]) + draw(lists[kThird]);
}

}  // namespace orl::game
