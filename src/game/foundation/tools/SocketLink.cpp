#include "foundation/tools/SocketLink.h"

#include "platform/core/Log.h"

namespace orl::game {

// A facade that does not serve these actions says so once; the caller's
// completion never runs, as with a request that gets no reply. The facades that
// serve them keep the completion, so it comes by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the serving facades keep done.
void SocketLink::send_Action1010(int, std::function<void()>) {
    log::problemOnce("socket-1010", "the protocol facade does not send action 1010");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the serving facades keep done.
void SocketLink::send_Action3001(int, std::function<void(bool)>) {
    log::problemOnce("socket-3001", "the protocol facade does not send action 3001");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the serving facades keep done.
void SocketLink::send_Action9997_search(std::function<void(const std::string&)>) {
    log::problemOnce("socket-9997", "the protocol facade does not send action 9997");
}

}  // namespace orl::game
