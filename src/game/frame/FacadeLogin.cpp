/*
 * Adapts a GameSocket to the LoginLink interface. The adapter owns the socket, forwards each
 * request with its callback moved along, and publishes the socket in GameConst::socket while it
 * lives. The maker at the end hides the class, so callers see only LoginLink.
 */
#include "frame/FacadeLogin.h"

#include "foundation/tools/GameConst.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game {

namespace {
class FacadeLogin final : public LoginLink {
public:
    FacadeLogin(LoginLink::Fail onError, std::function<void()> onConnected)
        : socket_(std::make_unique<GameSocket>(std::move(onError), std::move(onConnected))) {
        GameConst::socket.set(*socket_);
    }
    ~FacadeLogin() override {
        // The socket ends its work first, then the registry slot is cleared, and only after this
        // body is socket_ itself destroyed. With the slot left filled, GameConst would refer to a
        // dead socket.
        socket_->disPose();
        GameConst::socket.reset();
    }
    void send_Action1002(std::function<void()> done) override { socket_->send_Action1002(std::move(done)); }
    void send_Action1001(std::function<void()> done) override { socket_->send_Action1001(std::move(done)); }
    void connetSever(const std::string& url, std::function<void()> done) override {
        socket_->connetSever(url, std::move(done));
    }
    void send_Action1004() override { socket_->send_Action1004(); }
    void send_Action1005(const std::string& name, int templateId,
                         std::function<void(const std::string&)> done) override {
        socket_->send_Action1005(name, templateId, std::move(done));
    }
    Subscription onAnswer(std::function<void(int)> fn) override { return socket_->answered().connect(std::move(fn)); }
    void disPose() override { socket_->disPose(); }
    void netDataDispatch(std::vector<std::uint8_t> stream) override {
        // Raw replies go to the socket's engine, and the bytes are moved on rather than copied.
        socket_->engine().netDataDispatch(std::move(stream));
    }

private:
    std::unique_ptr<GameSocket> socket_;
};
}  // namespace

LoginLinkMaker facadeLoginMaker() {
    return [](LoginLink::Fail onError, std::function<void()> onConnected) -> std::unique_ptr<LoginLink> {
        return std::make_unique<FacadeLogin>(std::move(onError), std::move(onConnected));
    };
}

}  // namespace orl::game
