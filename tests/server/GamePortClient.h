#pragma once
// A plain client of the game port for the tests of the port itself: frames
// written out by hand, replies read whole by their size, every wait bounded.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>

#include "server/ServerFixture.h"

namespace orl::server::test {

// A signed request payload under the given MsgId.
inline std::string payloadWithId(int msgId, int action, const Keys& keys) {
    std::string text = "MsgId=" + std::to_string(msgId) + "&Sid=&Uid=0&St=&ActionId=" + std::to_string(action);
    for (const auto& [k, v] : keys) text += "&" + k + "=" + encode(v);
    text += "&sign=" + md5Hex(text + kTestKey);
    return "?d=" + encode(text);
}

inline Bytes frameOf(const std::string& payload) {
    Bytes b;
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(payload.size() >> (8 * k)));
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

class PortClient {
public:
    using Ms = std::chrono::milliseconds;
    static constexpr Ms kWait{10'000};

    explicit PortClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ < 0) return;
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<std::uint16_t>(port));
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    ~PortClient() {
        if (fd_ >= 0) ::close(fd_);
    }
    PortClient(const PortClient&) = delete;
    PortClient& operator=(const PortClient&) = delete;
    PortClient(PortClient&& o) noexcept : fd_(o.fd_), msgId_(o.msgId_), wait_(o.wait_) { o.fd_ = -1; }

    bool connected() const { return fd_ >= 0; }
    // How long ask() waits for room and for its reply.
    void setWait(Ms wait) { wait_ = wait; }
    int fd() const { return fd_; }

    // Writes all the bytes, waiting at most so long for room.
    bool send(const Bytes& bytes, Ms wait = kWait) {
        std::size_t at = 0;
        return send(bytes, at, wait);
    }
    // Writes on from at, which tells how far it got when room ran out in time.
    bool send(const Bytes& bytes, std::size_t& at, Ms wait) {
        while (at < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n > 0) {
                at += static_cast<std::size_t>(n);
            } else if (n < 0 && errno == EAGAIN) {
                if (!ready(POLLOUT, wait)) return false;
            } else {
                return false;
            }
        }
        return true;
    }
    // The next reply frame, or nothing when none comes whole in time or the server closed.
    std::optional<Bytes> reply(Ms wait = kWait) {
        Bytes head;
        if (!readExactly(head, 8, wait)) return std::nullopt;
        const auto size = static_cast<std::size_t>(le(head, 4));
        if (size < 4) return std::nullopt;
        if (!readExactly(head, size - 4, wait)) return std::nullopt;
        return head;
    }
    // The next MsgId of this client: like the game's, they only grow.
    int takeMsgId() { return msgId_ += 2; }
    // A request under the next MsgId, and its reply.
    std::optional<Parsed> ask(int action, const Keys& keys = {}) {
        if (!send(frameOf(payloadWithId(takeMsgId(), action, keys)), wait_)) return std::nullopt;
        auto r = reply(wait_);
        if (!r) return std::nullopt;
        return unpack(*r);
    }
    // True when the server ends the connection within the wait (what it sends meanwhile is read and dropped).
    bool closedWithin(Ms wait) {
        const auto until = std::chrono::steady_clock::now() + wait;
        std::uint8_t buf[4096];
        while (std::chrono::steady_clock::now() < until) {
            if (!ready(POLLIN, std::chrono::duration_cast<Ms>(until - std::chrono::steady_clock::now()))) return false;
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN)) return true;
        }
        return false;
    }
    // True once the server has reset the connection (what a client that never reads finds).
    bool reset() {
        pollfd p{fd_, 0, 0};
        return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLERR | POLLHUP)) != 0;
    }
    // Passport, game login and a new role: the connection is then a player's.
    bool logIn(const std::string& device, const std::string& name) {
        auto p = ask(1002, {{"DeviceID", device}});
        if (!p || p->result != 0) return false;
        const std::string passport = p->text();
        p->text();
        const std::string secret = p->text();
        auto l = ask(1004, {{"Pid", passport}, {"DeviceID", secret}});
        if (!l || l->result != 1005) return false;
        auto r = ask(1005, {{"UserName", name}, {"Role", "401"}});
        if (!r || r->result != 1008) return false;
        auto role = ask(1008);
        return role.has_value();
    }

private:
    bool ready(short events, Ms wait) {
        pollfd p{fd_, events, 0};
        return ::poll(&p, 1, static_cast<int>(std::max<Ms::rep>(wait.count(), 0))) > 0;
    }
    bool readExactly(Bytes& into, std::size_t n, Ms wait) {
        const auto until = std::chrono::steady_clock::now() + wait;
        std::size_t got = 0;
        const std::size_t start = into.size();
        into.resize(start + n);
        while (got < n) {
            const ssize_t r = ::recv(fd_, into.data() + start + got, n - got, 0);
            if (r > 0) {
                got += static_cast<std::size_t>(r);
                continue;
            }
            if (r == 0 || errno != EAGAIN) return false;
            const auto left = std::chrono::duration_cast<Ms>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ready(POLLIN, left)) return false;
        }
        return true;
    }

    int fd_ = -1;
    int msgId_ = 0;
    Ms wait_ = kWait;
};

}  // namespace orl::server::test
