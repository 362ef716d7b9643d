#include "server/core/GameServer.h"

#include <asio.hpp>
#include <cstdio>
#include <deque>
#include <set>

namespace orl::server {

namespace {
// The frame with only the first bytes of its body, framed whole: the header's
// lengths say the shorter size, so the reader finds its fields missing.
std::vector<std::uint8_t> shortBody(std::vector<std::uint8_t> frame, std::size_t kept) {
    constexpr std::size_t kStOffset = 24, kHead = 28;
    if (frame.size() < kHead) return frame;
    const std::size_t st = frame[kStOffset] | frame[kStOffset + 1] << 8 | frame[kStOffset + 2] << 16 |
                           static_cast<std::size_t>(frame[kStOffset + 3]) << 24;
    frame.resize(std::min(frame.size(), kHead + st + kept));
    const auto stream = static_cast<std::uint32_t>(frame.size() - 4);
    for (int k = 0; k < 4; ++k)
        frame[static_cast<std::size_t>(k)] = frame[4 + static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(stream >> (8 * k));
    return frame;
}
using asio::ip::tcp;
}  // namespace

struct GameServer::Impl {
    asio::io_context io;
    tcp::acceptor acceptor{io};

    class Connection : public std::enable_shared_from_this<Connection> {
    public:
        Connection(Impl& impl, GameServer& server, tcp::socket socket)
            : impl_(impl), server_(server), socket_(std::move(socket)), timer_(impl.io) {}

        void start() { readLength(); }
        void close() {
            asio::error_code ignored;
            socket_.shutdown(tcp::socket::shutdown_both, ignored);
            socket_.close(ignored);
            timer_.cancel();
        }

    private:
        void readLength() {
            auto self = shared_from_this();
            asio::async_read(socket_, asio::buffer(length_), [this, self](asio::error_code ec, std::size_t) {
                if (ec) return finish();
                const std::uint32_t n = std::uint32_t(length_[0]) | std::uint32_t(length_[1]) << 8 |
                                        std::uint32_t(length_[2]) << 16 | std::uint32_t(length_[3]) << 24;
                if (n == 0 || n > kMaxRequestBytes) {
                    std::fprintf(stderr, "orlendia-server: a request frame of %u bytes, connection closed\n", n);
                    return finish();
                }
                payload_.resize(n);
                readPayload();
            });
        }
        void readPayload() {
            auto self = shared_from_this();
            asio::async_read(socket_, asio::buffer(payload_), [this, self](asio::error_code ec, std::size_t) {
                if (ec) return finish();
                auto reply = server_.world_.process(
                    session_, std::string_view(reinterpret_cast<const char*>(payload_.data()), payload_.size()));
                if (reply) queue(std::move(*reply));
                readLength();
            });
        }
        void queue(std::vector<std::uint8_t> frame) {
            ++server_.answered_;
            auto fault = server_.faults_.take();
            if (!fault) return push(std::move(frame), 0);
            switch (fault->kind) {
                case Fault::Kind::Drop:
                    return;
                case Fault::Kind::Refuse:
                    return finish();
                case Fault::Kind::CutShort:
                    frame.resize(std::min<std::size_t>(frame.size(), static_cast<std::size_t>(fault->arg)));
                    return push(std::move(frame), 0);
                case Fault::Kind::ShortBody:
                    return push(shortBody(std::move(frame), static_cast<std::size_t>(fault->arg)), 0);
                case Fault::Kind::Split:
                    fault->arg = std::max(fault->arg, 1);
                    for (std::size_t at = 0; at < frame.size(); at += static_cast<std::size_t>(fault->arg)) {
                        const std::size_t n =
                            std::min<std::size_t>(frame.size() - at, static_cast<std::size_t>(fault->arg));
                        push(std::vector<std::uint8_t>(frame.begin() + static_cast<std::ptrdiff_t>(at),
                                                       frame.begin() + static_cast<std::ptrdiff_t>(at + n)),
                             0);
                    }
                    return;
                case Fault::Kind::Merge:
                    held_.insert(held_.end(), frame.begin(), frame.end());
                    return;
                case Fault::Kind::Delay:
                    return push(std::move(frame), fault->arg);
            }
        }
        // Writes go out one after another, in the order of their requests.
        void push(std::vector<std::uint8_t> bytes, int delayMs) {
            if (!held_.empty()) {
                held_.insert(held_.end(), bytes.begin(), bytes.end());
                bytes = std::move(held_);
                held_.clear();
            }
            out_.push_back({std::move(bytes), delayMs});
            if (out_.size() == 1) writeNext();
        }
        void writeNext() {
            if (out_.empty()) return;
            auto self = shared_from_this();
            if (out_.front().delayMs > 0) {
                timer_.expires_after(std::chrono::milliseconds(out_.front().delayMs));
                out_.front().delayMs = 0;
                timer_.async_wait([this, self](asio::error_code ec) {
                    if (!ec) writeNext();
                });
                return;
            }
            asio::async_write(socket_, asio::buffer(out_.front().bytes),
                              [this, self](asio::error_code ec, std::size_t) {
                                  if (ec) return finish();
                                  out_.pop_front();
                                  writeNext();
                              });
        }
        void finish() {
            close();
            impl_.live.erase(shared_from_this());
        }

        struct Out {
            std::vector<std::uint8_t> bytes;
            int delayMs = 0;
        };
        Impl& impl_;
        GameServer& server_;
        tcp::socket socket_;
        asio::steady_timer timer_;
        std::array<std::uint8_t, 4> length_{};
        std::vector<std::uint8_t> payload_;
        std::deque<Out> out_;
        std::vector<std::uint8_t> held_;
        Session session_;
    };
    std::set<std::shared_ptr<Connection>> live;

    void accept(GameServer& server) {
        acceptor.async_accept([this, &server](asio::error_code ec, tcp::socket socket) {
            if (ec) return;
            asio::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            auto c = std::make_shared<Connection>(*this, server, std::move(socket));
            live.insert(c);
            c->start();
            accept(server);
        });
    }
};

GameServer::GameServer(World& world, const std::string& bindHost, int port)
    : impl_(std::make_unique<Impl>()), world_(world) {
    const tcp::endpoint ep(asio::ip::make_address(bindHost), static_cast<unsigned short>(port));
    impl_->acceptor.open(ep.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(ep);
    impl_->acceptor.listen();
    port_ = impl_->acceptor.local_endpoint().port();
}

GameServer::~GameServer() {
    stop();
}

void GameServer::start() {
    impl_->accept(*this);
    thread_ = std::thread([this] { impl_->io.run(); });
}

void GameServer::stop() {
    if (!impl_) return;
    asio::post(impl_->io, [this] {
        asio::error_code ignored;
        impl_->acceptor.close(ignored);
        auto live = impl_->live;
        for (auto& c : live) c->close();
        impl_->live.clear();
    });
    if (thread_.joinable()) thread_.join();
    impl_.reset();
}

}  // namespace orl::server
