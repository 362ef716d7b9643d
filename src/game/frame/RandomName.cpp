/*
 * Reads the name table afresh for each name and joins one random word from each of its lists,
 * giving an empty name when any list has no words.
 */
#include "frame/RandomName.h"

#include <array>
#include <vector>

#include "frame/FramePictures.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/io/Files.h"
#include "platform/io/Xml.h"

namespace orl::game {

namespace {
using Lists = std::array<std::vector<std::string>, 3>;

Lists readLists() {
    Lists lists;
    const auto bytes = files::read(framePath("assets/xml/name/randomname.xml"));
    if (!bytes) {
        log::problemOnce("randomname", "the name table cannot be read");
        // An unreadable file, like one that does not parse, leaves all three lists empty, which
        // getName turns into "".
        return lists;
    }
    auto doc = XmlDocument::parse(*bytes, "randomname.xml");
    if (!doc) return lists;
    std::size_t i = 0;
    for (auto list : doc->root().children("list")) {
        // Lists beyond the third are ignored; with fewer than three the rest stay empty.
        if (i >= lists.size()) break;
        for (auto word : list.children("word")) lists[i].push_back(word.text().as_string());
        ++i;
    }
    return lists;
}
}  // namespace

std::string RandomName::getName() {
    const Lists lists = readLists();
    Random& random = Loop::current().random();
    std::string name;
    for (const auto& list : lists) {
        // Words already picked are dropped too, so no partial name gets out. The check also keeps
        // the range below from running from 0 to -1.
        if (list.empty()) return {};
        name += list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size()) - 1))];
    }
    return name;
}

}  // namespace orl::game
