/*
 * Decides after each reply whether to ask again or carry on, counting the repeats in limit_.
 */
#include "uicontrol/ReplyRetry.h"

#include <utility>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/SocketLink.h"

namespace orl::game {

bool replyCutShort() {
    SocketLink* socket = GameConst::socket.host();
    return socket && socket->needResend();
}

ReplyRetry::ReplyRetry(Options options) : options_(std::move(options)), limit_(options_.repeats) {}

bool ReplyRetry::isShort() const {
    const bool cut = replyCutShort();
    return options_.shortWhen ? options_.shortWhen(cut) : cut;
}

void ReplyRetry::answered(const std::function<void()>& again, const std::function<void()>& use) {
    if (isShort()) {
        if (limit_.again()) {
            if (options_.onRepeat) options_.onRepeat();
            again();
            return;
        }
        // Leaves the count spent, so further short replies are dropped too until a usable one or
        // reset() clears it. By default the fourth short reply in a row reaches this point.
        if (!options_.goOnWhenSpent) return;
    }
    limit_.reset();
    use();
}

}  // namespace orl::game
