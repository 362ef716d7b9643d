/*
 * Serves length-prefixed requests over TCP with Asio, on one thread that runs the io_context. The
 * acceptor puts each new Connection in a set; a Connection waits for bytes, gathers one frame, has
 * it answered by World::process or from its store of earlier replies, and queues the reply for
 * writing. Replies pass through the fault plan on the way, and too many unwritten bytes pause
 * reading until the client catches up. Connections are touched only on that thread and so need no
 * locks, which is why stop() posts its work there before it joins.
 */
#include "server/core/GameServer.h"

#include "server/core/AnsweredRequests.h"

#include <algorithm>
#include <array>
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
    // In a frame from replyFrame(), the length of st lies at byte 24 and st itself starts at 28.
    // With an st of 10 bytes and kept 3, the frame is cut to 28 + 10 + 3 = 41 bytes and both
    // lengths become 37.
    frame.resize(std::min(frame.size(), kHead + st + kept));
    const auto stream = static_cast<std::uint32_t>(frame.size() - 4);
    // The prefix and the stream's first field hold the same number, low byte first. With the old
    // prefix the reader would wait for more bytes instead of finding a short body.
    for (int k = 0; k < 4; ++k)
        frame[static_cast<std::size_t>(k)] = frame[4 + static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(stream >> (8 * k));
    return frame;
}
using asio::ip::tcp;
}  // namespace

struct GameServer::Impl {
    explicit Impl(const ConnectionLimits& limits) : limits(limits) {}

    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptRetry{io};
    const ConnectionLimits& limits;
    bool acceptFailing = false;
    int refused = 0;  // connections closed at the limit since the last one taken
    // Every connection reads through this, one at a time on the server's thread,
    // so that a connection holds only the bytes it has been sent.
    std::array<std::uint8_t, 16 * 1024> scratch{};

    // One client. Each pending wait, write or timer holds a shared_ptr to it, so it lives until
    // its last handler has run, even after it has left the live set.
    class Connection : public std::enable_shared_from_this<Connection> {
    public:
        Connection(Impl& impl, GameServer& server, tcp::socket socket)
            : impl_(impl), server_(server), socket_(std::move(socket)), timer_(impl.io), deadline_(impl.io) {}

        void start() {
            asio::error_code ignored;
            socket_.non_blocking(true, ignored);
            waitQuiet();
            readMore();
        }
        // Makes the pending handlers run with an error and let go of the connection. The live set
        // is left alone: finish() takes the connection out of it, and stop() clears it whole.
        void close() {
            closed_ = true;
            asio::error_code ignored;
            socket_.shutdown(tcp::socket::shutdown_both, ignored);
            socket_.close(ignored);
            timer_.cancel();
            deadline_.cancel();
        }

    private:
        static constexpr std::size_t kLengthBytes = 4;
        // Reads a few times on each wake, so that one busy client cannot starve the rest.
        static constexpr int kReadsAWake = 16;

        bool backlogged() const { return queued_ > impl_.limits.replyBacklogBytes; }

        // At most one wait is pending, and none is started while replies are backlogged; the write
        // handler calls this again when the queue has shrunk.
        void readMore() {
            if (closed_ || waiting_ || backlogged()) return;
            waiting_ = true;
            auto self = shared_from_this();
            socket_.async_wait(tcp::socket::wait_read, [this, self](asio::error_code ec) {
                waiting_ = false;
                if (ec || closed_) return finish();
                readAvailable();
            });
        }
        // Takes what the frame in hand still lacks, no more, so that a paused
        // connection leaves the rest with the system.
        void readAvailable() {
            for (int reads = 0; reads < kReadsAWake; ++reads) {
                // For a request of 100 bytes the first read asks for 4, the length, and the next
                // for 4 + 100 - 4 = 100. No read crosses into the next frame, and take() relies on
                // that when it copies.
                const std::size_t lacking =
                    have_ < kLengthBytes ? kLengthBytes - have_ : kLengthBytes + length_ - have_;
                asio::error_code ec;
                const std::size_t n =
                    socket_.read_some(asio::buffer(impl_.scratch.data(), std::min(lacking, impl_.scratch.size())), ec);
                if (ec == asio::error::would_block || ec == asio::error::try_again) break;
                if (ec) return finish();
                // Armed at the first bytes only, so a client that sends slowly does not gain time
                // with each piece.
                if (have_ == 0) arm(impl_.limits.requestTimeout);  // a frame has begun
                if (!take(n)) return finish();
                if (closed_) return;
                if (backlogged()) {
                    arm(impl_.limits.requestTimeout);  // replies must now leave in time
                    return;
                }
            }
            readMore();
        }
        // Adds n bytes of the scratch to the frame in hand; false when the frame is refused.
        bool take(std::size_t n) {
            const std::uint8_t* bytes = impl_.scratch.data();
            if (have_ < kLengthBytes) {
                std::copy_n(bytes, n, length_bytes_.begin() + static_cast<std::ptrdiff_t>(have_));
                have_ += n;
                if (have_ < kLengthBytes) return true;
                length_ = std::uint32_t(length_bytes_[0]) | std::uint32_t(length_bytes_[1]) << 8 |
                          std::uint32_t(length_bytes_[2]) << 16 | std::uint32_t(length_bytes_[3]) << 24;
                // A length of exactly kMaxRequestBytes still passes. A refusal has to end the
                // connection, since the body that follows could not be told from a new frame.
                if (length_ == 0 || length_ > kMaxRequestBytes) {
                    std::fprintf(stderr, "orlendia-server: a request frame of %u bytes, connection closed\n", length_);
                    return false;
                }
                return true;
            }
            // The frame grows with the bytes that came, whatever length it announced.
            payload_.insert(payload_.end(), bytes, bytes + n);
            have_ += n;
            if (have_ == kLengthBytes + length_) answer();
            return true;
        }
        // The same bytes sent again get the stored reply, without running the action a second
        // time. A payload that process() turns down gets no reply, but the connection stays open.
        // The view points into payload_, so that buffer may be cleared only at the end.
        void answer() {
            const std::string_view payload(reinterpret_cast<const char*>(payload_.data()), payload_.size());
            const auto seen = replies_.find(payload);
            if (seen.seen == AnsweredRequests::Seen::Answered) {
                queue(*seen.reply);
            } else if (seen.seen == AnsweredRequests::Seen::Forgotten) {
                if (!warnedForgotten_)
                    std::fprintf(stderr, "orlendia-server: a request repeated long after its reply, ignored\n");
                warnedForgotten_ = true;
            } else {
                const std::string sid = session_.sid;
                auto reply = server_.world_.process(session_, payload);
                // Cleared before remember(), so that the reply to the login itself stays stored.
                if (session_.sid != sid) replies_.clear();  // a new login
                if (reply) {
                    replies_.remember(payload, *reply);
                    queue(std::move(*reply));
                }
            }
            have_ = 0;
            length_ = 0;
            // A large request's room goes back; a small one's is used again.
            if (payload_.capacity() > impl_.scratch.size()) payload_ = {};
            payload_.clear();
            // A Refuse fault may have closed the connection; a new timer would keep it in memory
            // until it ran out.
            if (!closed_) waitQuiet();
        }
        // The time a connection may go on without a whole request.
        void waitQuiet() { arm(session_.loggedIn() ? impl_.limits.sessionIdleTimeout : impl_.limits.idleTimeout); }
        void arm(std::chrono::milliseconds after) {
            // A new expiry cancels the old wait, but a handler already due to run still sees no
            // error. Its older round number makes it do nothing.
            const int round = ++deadlineRound_;
            deadline_.expires_after(after);
            auto self = shared_from_this();
            deadline_.async_wait([this, self, round](asio::error_code ec) {
                if (ec || round != deadlineRound_ || closed_) return;
                finish();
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
                    // Unlike shortBody(), this leaves the lengths at the full size, so the client
                    // sees a frame that lacks its end.
                    frame.resize(std::min<std::size_t>(frame.size(), static_cast<std::size_t>(fault->arg)));
                    return push(std::move(frame), 0);
                case Fault::Kind::ShortBody:
                    return push(shortBody(std::move(frame), static_cast<std::size_t>(fault->arg)), 0);
                case Fault::Kind::Split:
                    // At least 1, or the loop would never move on. With 4, a reply of 10 bytes
                    // goes out as writes of 4, 4 and 2.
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
                    // Held bytes count as unwritten at once, though they leave only with the next
                    // reply that is pushed.
                    queued_ += frame.size();
                    held_.insert(held_.end(), frame.begin(), frame.end());
                    return;
                case Fault::Kind::Delay:
                    return push(std::move(frame), fault->arg);
            }
        }
        // Writes go out one after another, in the order of their requests.
        void push(std::vector<std::uint8_t> bytes, int delayMs) {
            // With 40 bytes held and 60 new ones, queued_ goes from 40 to 0 and then to 100, and
            // both replies leave in one write.
            if (!held_.empty()) {
                queued_ -= held_.size();
                held_.insert(held_.end(), bytes.begin(), bytes.end());
                bytes = std::move(held_);
                held_.clear();
            }
            queued_ += bytes.size();
            out_.push_back({std::move(bytes), delayMs});
            // More than one entry means that a write or a delay is already under way, and its
            // handler goes on to the next. A second write beside it could mix the bytes of two
            // replies.
            if (out_.size() == 1) writeNext();
        }
        void writeNext() {
            if (out_.empty() || closed_) return;
            auto self = shared_from_this();
            // The entry stays at the front while the timer runs, so later replies wait behind it.
            // Its delay is set to 0 so that the next call writes it.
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
                                  // Taken before the subtraction, to notice the write that brings
                                  // the queue back under the limit. While it is still over, each
                                  // finished write renews the timeout and readMore() does nothing.
                                  const bool wasBacklogged = backlogged();
                                  queued_ -= out_.front().bytes.size();
                                  out_.pop_front();
                                  if (wasBacklogged) {
                                      // The client reads again: its requests may be read too.
                                      if (backlogged())
                                          arm(impl_.limits.requestTimeout);
                                      else
                                          waitQuiet();
                                      readMore();
                                  }
                                  writeNext();
                              });
        }
        // The read, write and deadline handlers can each get here for the same connection. Only
        // the call that finds it in live lowers connections_, and none does once stop() has
        // cleared the set.
        void finish() {
            if (!closed_) close();
            if (impl_.live.erase(shared_from_this()) != 0) --server_.connections_;
        }

        struct Out {
            std::vector<std::uint8_t> bytes;
            int delayMs = 0;
        };
        Impl& impl_;
        GameServer& server_;
        tcp::socket socket_;
        asio::steady_timer timer_;
        asio::steady_timer deadline_;
        int deadlineRound_ = 0;
        bool closed_ = false;
        bool waiting_ = false;
        bool warnedForgotten_ = false;
        std::array<std::uint8_t, kLengthBytes> length_bytes_{};
        std::size_t have_ = 0;  // bytes of the frame in hand, its length prefix included
        std::uint32_t length_ = 0;
        std::vector<std::uint8_t> payload_;
        std::deque<Out> out_;
        std::vector<std::uint8_t> held_;
        std::size_t queued_ = 0;  // reply bytes not yet written
        Session session_;
        AnsweredRequests replies_;
    };
    std::set<std::shared_ptr<Connection>> live;

    void accept(GameServer& server) {
        acceptor.async_accept([this, &server](asio::error_code ec, tcp::socket socket) {
            // A socket may have been accepted just before stop() closed the port. Then ec holds no
            // error, and is_open() catches it.
            if (!acceptor.is_open() || ec == asio::error::operation_aborted) return;
            if (ec) {
                // Out of files, or a connection gone before it was taken: the port
                // stays open, and accepting starts again after a short pause.
                if (!acceptFailing)
                    std::fprintf(stderr, "orlendia-server: cannot accept a connection (%s), trying again\n",
                                 ec.message().c_str());
                acceptFailing = true;
                ++server.acceptFailures_;
                // Without the pause, an accept that fails at once would be repeated at once and
                // keep the thread busy.
                acceptRetry.expires_after(limits.acceptRetry);
                acceptRetry.async_wait([this, &server](asio::error_code wait) {
                    if (!wait && acceptor.is_open()) accept(server);
                });
                return;
            }
            if (acceptFailing) std::fprintf(stderr, "orlendia-server: accepting connections again\n");
            acceptFailing = false;
            if (static_cast<int>(live.size()) >= limits.maxConnections) {
                // Sockets over the limit are accepted and closed, not left waiting in the system's
                // queue. Only the first is logged; after five of them the message below reports 5.
                if (refused++ == 0)
                    std::fprintf(stderr,
                                 "orlendia-server: %zu connections open, the max-connections limit: "
                                 "new connections are closed until some end\n",
                                 live.size());
                asio::error_code ignored;
                socket.close(ignored);
                return accept(server);
            }
            if (refused > 0)
                std::fprintf(stderr, "orlendia-server: taking connections again after closing %d at the limit\n",
                             refused);
            refused = 0;
            asio::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            auto c = std::make_shared<Connection>(*this, server, std::move(socket));
            // Inserted and counted before start(), because finish() lowers the count only for a
            // connection it finds in live.
            live.insert(c);
            ++server.connections_;
            c->start();
            accept(server);
        });
    }
};

// Binds and listens at once, so clients can connect before start() and wait in the system's queue.
// A bad address or a port in use throws from here. The Impl refers to limits_, not to the
// argument, which ends with the constructor.
GameServer::GameServer(World& world, const std::string& bindHost, int port, ConnectionLimits limits)
    : world_(world), limits_(limits) {
    impl_ = std::make_unique<Impl>(limits_);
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
    // The first accept is queued before run(), which returns as soon as it has no work. Call
    // start() once: assigning to a thread that is still joinable ends the program.
    impl_->accept(*this);
    thread_ = std::thread([this] { impl_->io.run(); });
}

// Not to be called from the server's own thread, which cannot join itself. Once the port, timers
// and connections are closed, no handler starts new work, so run() returns and the join ends. If
// start() was never called, the posted work is destroyed unrun with the Impl.
void GameServer::stop() {
    if (!impl_) return;
    asio::post(impl_->io, [this] {
        asio::error_code ignored;
        impl_->acceptor.close(ignored);
        impl_->acceptRetry.cancel();
        auto live = impl_->live;
        for (auto& c : live) c->close();
        impl_->live.clear();
        connections_ = 0;
    });
    if (thread_.joinable()) thread_.join();
    impl_.reset();
}

}  // namespace orl::server
