#pragma once
// What the game root asks of the protocol facade on the road from the title to
// the game: the connection to the gateway, the passport, the server list, the
// connection to the chosen server, the game login and the role creation. The
// facade stands behind it; journeys and unit tests may put a stand-in there.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace orl::game {

class LoginLink {
public:
    using Fail = std::function<void(const std::string&)>;
    virtual ~LoginLink() = default;

    virtual void send_Action1002(std::function<void()> done) = 0;
    virtual void send_Action1001(std::function<void()> done) = 0;
    virtual void connetSever(const std::string& url, std::function<void()> done) = 0;
    virtual void send_Action1004() = 0;
    // done gets "right" or the failure message; it runs at most once a request.
    virtual void send_Action1005(const std::string& name, int templateId,
                                 std::function<void(const std::string&)> done) = 0;
    // Runs with the action id after each reply, whatever its result code.
    virtual Subscription onAnswer(std::function<void(int action)> fn) = 0;
    // Ends every activity of the facade; the server address returns to the gateway.
    virtual void disPose() = 0;
    // A reply that came by the idle HTTP road, handled like one from the connection.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the facade moves the bytes on.
    virtual void netDataDispatch(std::vector<std::uint8_t> stream) { (void)stream; }
};

// Makes the facade, which connects to the gateway at once: onConnected when the
// connection stands, onError with the message when a connection fails.
using LoginLinkMaker =
    std::function<std::unique_ptr<LoginLink>(LoginLink::Fail onError, std::function<void()> onConnected)>;

}  // namespace orl::game
