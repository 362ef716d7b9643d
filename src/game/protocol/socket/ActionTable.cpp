/*
 * Keeps a constant table of action ids, each with its reply event name and trait bits, and looks
 * entries up by id. One function returns the whole entry or null; the other builds on it and
 * returns only a name, forming one from the number when the table has no such id.
 */
#include "protocol/socket/ActionTable.h"

#include <array>

namespace orl::game {

namespace {
// Traits combine with a bitwise or: 9001 carries three bits, so has(kNoWait) is true for it and
// has(kKeepsCounters) is false. A 0 means none of the special treatments applies.
constexpr std::array kActions = {
    ActionInfo{1001, "Event_Get_1001", kKeepsWait},
    ActionInfo{1002, "Event_Get_1002", kKeepsWait},
    ActionInfo{1004, "Event_Get_1004", kKeepsWait},
    ActionInfo{1005, "Event_Get_1005", kNoWait},
    ActionInfo{1008, "Event_Get_1008", kNoWait | kQuietReconnect},
    ActionInfo{1010, "Event_Get_1010", 0},
    ActionInfo{2000, "Event_Get_2000", 0},
    ActionInfo{2001, "Event_Get_2001", 0},
    ActionInfo{2002, "Event_Get_2002", 0},
    ActionInfo{2003, "Event_Get_2003", 0},
    ActionInfo{2004, "Event_Get_2004", 0},
    ActionInfo{2005, "Event_Get_2005", 0},
    ActionInfo{2007, "Event_Get_2007", 0},
    ActionInfo{2008, "Event_Get_2008", 0},
    ActionInfo{2010, "Event_Get_2010", 0},
    ActionInfo{2011, "Event_Get_2011", 0},
    ActionInfo{2012, "Event_Get_2012", 0},
    ActionInfo{2013, "Event_Get_2013", 0},
    ActionInfo{2015, "Event_Get_2015", 0},
    ActionInfo{2016, "Event_Get_2016", 0},
    ActionInfo{2017, "Event_Get_2017", 0},
    ActionInfo{2018, "Event_Get_2018", 0},
    ActionInfo{2019, "Event_Get_2019", 0},
    ActionInfo{2020, "Event_Get_2020", 0},
    ActionInfo{2023, "Event_Get_2023", 0},
    ActionInfo{2030, "Event_Get_2030", 0},
    ActionInfo{2031, "Event_Get_2031", 0},
    ActionInfo{2101, "Event_Get_2101", kKeepsCounters},
    ActionInfo{2102, "Event_Get_2102", kKeepsCounters},
    ActionInfo{2103, "Event_Get_2103", kKeepsCounters},
    ActionInfo{2104, "Event_Get_2104", kKeepsCounters},
    ActionInfo{2106, "Event_Get_2106", kKeepsCounters},
    ActionInfo{2120, "Event_Get_2120", kKeepsCounters},
    ActionInfo{2998, "Event_Get_2998", kKeepsCounters},
    ActionInfo{2999, "Event_Get_2999", kKeepsCounters},
    ActionInfo{3001, "Event_Get_3001", 0},
    ActionInfo{3002, "Event_Get_3002", 0},
    ActionInfo{3003, "Event_Get_3003", 0},
    ActionInfo{3051, "EVENT_GET_3051", kNoReadResend},
    ActionInfo{3053, "EVENT_GET_3053", 0},
    ActionInfo{3999, "Event_Get_3999", 0},
    ActionInfo{9001, "Event_Get_9001", kNoWait | kKeepsSendOver | kNoLengthResend},
    ActionInfo{9003, "Event_Get_9003", kNoWait | kKeepsSendOver | kNoLengthResend | kQuietReconnect},
    ActionInfo{9005, "Event_Get_9005", kKeepsCounters},
    ActionInfo{9101, "Event_Get_9101", 0},
    ActionInfo{9102, "Event_Get_9102", kKeepsCounters},
    ActionInfo{9997, "EVENT_GET_9997", kNoWait | kKeepsSendOver | kKeepsCounters},
    ActionInfo{10000, "Event_Get_10000", 0},
};
}  // namespace

// Scans in table order and stops at the first match, so a second row with the same id would never
// be found. The pointer refers to static storage: it stays valid and must not be freed.
const ActionInfo* findAction(int id) {
    for (const auto& a : kActions)
        if (a.id == id) return &a;
    return nullptr;
}

std::string eventName(int id) {
    // The table is asked first because a name built from the number would miss the capitals: 3051
    // gives "EVENT_GET_3051", while 1234, which has no row, gives "Event_Get_1234".
    if (const ActionInfo* a = findAction(id)) return a->eventName;
    return "Event_Get_" + std::to_string(id);
}

}  // namespace orl::game
