#include <asio.hpp>
#include <deque>

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/io/Net.h"

namespace orl {

namespace {
constexpr std::size_t kReadChunk = 64u << 10;
constexpr double kDefaultConnectTimeoutMs = 10000;
// A look of the loop that comes this much after the one before (or after the
// connect began) is late; a connect whose time ran out then gets this much more,
// at most so many times.
constexpr double kLateMs = 250;
constexpr int kLateGraces = 8;
}  // namespace

// Asio does the work inside poll(); what it finds is queued as events and raised
// after poll() returns, so a receiver may close or even destroy the client.
struct TcpClient::Impl {
    enum class Kind { Connected, Data, Error, Closed };
    struct Event {
        Kind kind;
        std::uint64_t epoch;
        std::vector<std::uint8_t> data;
        std::string text;
    };

    asio::io_context io;
    asio::ip::tcp::resolver resolver{io};
    asio::ip::tcp::socket socket{io};
    asio::steady_timer connectTimer{io};
    std::deque<std::vector<std::uint8_t>> outbox;
    std::vector<std::uint8_t> readBuffer = std::vector<std::uint8_t>(kReadChunk);
    std::vector<Event> events;
    Subscription poller;
    bool connected = false;
    bool writing = false;
    double connectTimeoutMs = kDefaultConnectTimeoutMs;
    // When the loop last looked in (or the connect began), and whether this look
    // came late: what it finds then may be the connection made meanwhile.
    std::chrono::steady_clock::time_point lastPump{};
    bool lookedInLate = false;
    // Each connect has its own generation; completions of an older one are ignored.
    std::uint64_t generation = 0;
    // Raised by each connect() and close() of the caller; events found before
    // such a call are not delivered after it.
    std::uint64_t epoch = 0;
    std::shared_ptr<int> life = std::make_shared<int>(0);

    void push(Kind kind, std::vector<std::uint8_t> data = {}, std::string text = {}) {
        events.push_back({kind, epoch, std::move(data), std::move(text)});
    }

    void reset() {
        ++generation;
        std::error_code ignored;
        resolver.cancel();
        connectTimer.cancel();
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        outbox.clear();
        writing = false;
        connected = false;
    }

    void fail(const std::string& text, bool wasConnected) {
        reset();
        push(Kind::Error, {}, text);
        if (wasConnected) push(Kind::Closed);
    }

    void start(const std::string& host, int port) {
        reset();
        const std::uint64_t gen = generation;
        const std::string where = host + ":" + std::to_string(port);
        if (port <= 0 || port > 65535) {
            push(Kind::Error, {}, where + ": no such port");
            return;
        }
        lastPump = std::chrono::steady_clock::now();
        armConnectTimer(gen, where, connectTimeoutMs, 0);
        resolver.async_resolve(
            host, std::to_string(port),
            [this, gen, where](std::error_code ec, const asio::ip::tcp::resolver::results_type& results) {
                if (gen != generation) return;
                if (ec) return fail(where + ": " + ec.message(), false);
                asio::async_connect(socket, results, [this, gen, where](std::error_code cec, const auto&) {
                    if (gen != generation) return;
                    if (cec) return fail(where + ": " + cec.message(), false);
                    connectTimer.cancel();
                    std::error_code ignored;
                    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                    connected = true;
                    push(Kind::Connected);
                    readMore(gen);
                    writeMore(gen);
                });
            });
    }

    // A connect runs out of time only while the loop looks in: when its time ran
    // out in a look that came late (a long frame, a stalled process), the steps of
    // the connect that this look found ready get a little more time first.
    void armConnectTimer(std::uint64_t gen, const std::string& where, double ms, int graces) {
        connectTimer.expires_after(std::chrono::microseconds(static_cast<long long>(ms * 1000)));
        connectTimer.async_wait([this, gen, where, graces](std::error_code ec) {
            if (ec || gen != generation || connected) return;
            if (lookedInLate && graces < kLateGraces) return armConnectTimer(gen, where, kLateMs, graces + 1);
            fail(where + ": connect timed out", false);
        });
    }

    void readMore(std::uint64_t gen) {
        socket.async_read_some(asio::buffer(readBuffer), [this, gen](std::error_code ec, std::size_t n) {
            if (gen != generation) return;
            if (n > 0) push(Kind::Data, {readBuffer.begin(), readBuffer.begin() + n});
            if (ec == asio::error::eof) {
                reset();
                push(Kind::Closed);
                return;
            }
            if (ec) return fail(ec.message(), true);
            readMore(gen);
        });
    }

    void writeMore(std::uint64_t gen) {
        if (writing || outbox.empty() || !connected) return;
        writing = true;
        // async_write keeps going after a partial write until the whole buffer is out.
        asio::async_write(socket, asio::buffer(outbox.front()), [this, gen](std::error_code ec, std::size_t) {
            if (gen != generation) return;
            writing = false;
            if (ec) return fail(ec.message(), true);
            outbox.pop_front();
            writeMore(gen);
        });
    }

    void pump(TcpClient& owner) {
        const auto now = std::chrono::steady_clock::now();
        lookedInLate = now - lastPump > std::chrono::milliseconds(static_cast<long long>(kLateMs));
        lastPump = now;
        io.restart();
        io.poll();
        if (events.empty()) return;
        auto batch = std::move(events);
        events.clear();
        const std::weak_ptr<int> alive = life;
        for (auto& e : batch) {
            if (alive.expired()) return;     // a receiver destroyed the client
            if (e.epoch != epoch) continue;  // a receiver closed or reconnected since
            switch (e.kind) {
                case Kind::Connected:
                    owner.connect_.emit();
                    break;
                case Kind::Data:
                    owner.data_.emit(e.data);
                    break;
                case Kind::Error:
                    owner.error_.emit(e.text);
                    break;
                case Kind::Closed:
                    owner.close_.emit();
                    break;
            }
        }
    }
};

TcpClient::TcpClient() : impl_(std::make_unique<Impl>()) {}

TcpClient::~TcpClient() {
    impl_->poller.reset();
    // Cancelling the resolver or the timer may throw; a destructor must not.
    try {
        impl_->reset();
    } catch (const std::exception& e) {
        log::warn("tcp: closing the connection failed: {}", e.what());
    }
}

void TcpClient::connect(const std::string& host, int port) {
    if (!impl_->poller.connected()) impl_->poller = Loop::current().addPoller([this] { impl_->pump(*this); });
    impl_->events.clear();
    ++impl_->epoch;
    impl_->start(host, port);
}

void TcpClient::setConnectTimeout(double ms) {
    impl_->connectTimeoutMs = ms;
}

bool TcpClient::write(const std::vector<std::uint8_t>& bytes) {
    if (!impl_->connected) return false;
    if (bytes.empty()) return true;
    impl_->outbox.push_back(bytes);
    impl_->writeMore(impl_->generation);
    return true;
}

void TcpClient::close() {
    impl_->reset();
    impl_->events.clear();
    ++impl_->epoch;
}

bool TcpClient::connected() const {
    return impl_->connected;
}

}  // namespace orl
