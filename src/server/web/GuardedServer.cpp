/*
 * Passes accepted connections through stages, so that a client whose request head is incomplete
 * holds no worker. The accepting thread puts the socket in waiting_ with a deadline, one room
 * thread polls until the head has arrived, and a fixed set of workers takes it from ready_ and
 * serves one request. Both containers and the stopping flag are shared under one mutex, while a
 * socket belongs to one stage at a time. startWorkers needs the listening socket bound and must
 * run before accepting begins; stopWorkers belongs after accepting has ended.
 */
#include "server/web/GuardedServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace orl::server {

namespace {

using Clock = std::chrono::steady_clock;

// A request's head may be this long at most; the library refuses longer lines too.
constexpr std::size_t kMaxHeadBytes = 16 * 1024;
// The longest sleep of the waiting room in one poll, and so roughly how late it may notice a
// passed deadline on a quiet connection.
constexpr int kRoomTickMs = 100;
// A ready-made reply, so that refusing a connection needs neither a worker nor the library.
constexpr std::string_view kBusy = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Wakes the waiting room; a full pipe means it is awake already.
void poke(int fd) {
    // The pipe does not block, so a full one makes the write fail at once, and that failure can be
    // ignored.
    [[maybe_unused]] const ssize_t n = ::write(fd, "x", 1);
}

void closeSocket(int sock) {
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

void refuse(int sock) {
    // Runs on the accepting thread or the room's thread, and neither may block on one client,
    // hence MSG_DONTWAIT. MSG_NOSIGNAL keeps a client that has already left from raising SIGPIPE,
    // which would end the process.
    [[maybe_unused]] const ssize_t n = ::send(sock, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    closeSocket(sock);
}

int msUntil(Clock::time_point deadline, std::chrono::milliseconds cap) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // A passed deadline gives 0, which makes poll look once; a negative number would make it wait
    // without end. The cap also keeps the count within an int.
    return static_cast<int>(std::clamp(left, std::chrono::milliseconds{0}, cap).count());
}

// Whole speaks of the head only: the body may still be on its way, and the worker reads it under
// the same deadline.
enum class Head { Whole, Partial, Gone };

// Looks at what has arrived without taking it.
Head peekHead(int sock) {
    char buf[kMaxHeadBytes];
    // MSG_PEEK leaves the bytes in the socket, so the library later reads the request from its
    // first byte.
    const ssize_t n = ::recv(sock, buf, sizeof buf, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0) return Head::Gone;
    // Nothing to read yet is no failure; another error means the connection is lost.
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? Head::Partial : Head::Gone;
    const std::string_view got(buf, static_cast<std::size_t>(n));
    // A head ends at an empty line, and bare line feeds are accepted as well as CRLF.
    if (got.find("\r\n\r\n") != std::string_view::npos || got.find("\n\n") != std::string_view::npos)
        return Head::Whole;
    // A full buffer without an empty line means the head exceeds 16 KiB, so the connection is
    // dropped instead of watched further.
    return static_cast<std::size_t>(n) == sizeof buf ? Head::Gone : Head::Partial;
}

// An address of another family gives an empty text and leaves port as it was.
std::string addressText(const sockaddr_storage& a, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (a.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    return text;
}

// The connection as the library reads and writes it: every read waits at most
// until the request's deadline, every write at most the write timeout.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int sock, Clock::time_point readDeadline, std::chrono::milliseconds writeTimeout)
        : sock_(sock), readDeadline_(readDeadline), writeTimeout_(writeTimeout) {}

    // The time left shrinks with each call, because the deadline was fixed when the connection was
    // accepted: sending byte by byte gains a client nothing. The write timeout starts anew for
    // each write.
    bool is_readable() const override { return ready(POLLIN, msUntil(readDeadline_, std::chrono::hours{1})); }
    bool is_writable() const override { return ready(POLLOUT, static_cast<int>(writeTimeout_.count())); }
    ssize_t read(char* ptr, size_t size) override {
        if (!is_readable()) return -1;
        return ::recv(sock_, ptr, size, 0);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        return ::send(sock_, ptr, size, MSG_NOSIGNAL);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        // The library fills the request's remote address from here, and the payment handler's
        // loopback check depends on it. When getpeername fails, ip and port stay unchanged.
        sockaddr_storage a{};
        socklen_t len = sizeof a;
        if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&a), &len) == 0) ip = addressText(a, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage a{};
        socklen_t len = sizeof a;
        if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&a), &len) == 0) ip = addressText(a, port);
    }
    int socket() const override { return sock_; }

private:
    bool ready(short events, int timeoutMs) const {
        pollfd p{sock_, events, 0};
        int n = 0;
        do n = ::poll(&p, 1, timeoutMs);
        while (n < 0 && errno == EINTR);
        // A hangup or an error counts as ready too, so that the recv or send that follows runs and
        // reports it instead of waiting out the timeout.
        return n > 0 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
    }
    int sock_;
    Clock::time_point readDeadline_;
    std::chrono::milliseconds writeTimeout_;
};

// The library's accepting thread runs each connection's task at once: the task
// only hands the connection on.
class HandOn : public httplib::TaskQueue {
public:
    // Running the task inline costs the accepting thread little, since process_and_close_socket
    // only stores the socket. With no threads of its own, the queue has nothing to shut down.
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

}  // namespace

HttpService::Server::Server() {
    // The library takes ownership of the queue this returns and deletes it when listening ends.
    new_task_queue = [] { return new HandOn; };
}

HttpService::Server::~Server() {
    // A std::thread destroyed while joinable ends the program, so the threads must be joined
    // before the members go.
    stopWorkers();
}

void HttpService::Server::startWorkers(const HttpLimits& limits) {
    limits_ = limits;
    // With no worker, ready_ would fill up and nothing in it would be served.
    limits_.workers = std::max<std::size_t>(limits_.workers, 1);
    // The library listens with a backlog of five: a burst of connections would
    // wait on dropped handshakes, the well-behaved ones among them.
    ::listen(svr_sock_, SOMAXCONN);
    // Both ends must not block: poke may meet a full pipe, and the draining loop in waitingRoom
    // ends only when a read on the empty pipe fails.
    if (::pipe2(wakeRoom_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
    // The flag starts out true, which makes stopWorkers a no-op before the first start. It must be
    // cleared before the threads begin, or they would return at once.
    stopping_ = false;
    room_ = std::thread([this] { waitingRoom(); });
    for (std::size_t k = 0; k < limits_.workers; ++k) workers_.emplace_back([this] { work(); });
}

void HttpService::Server::stopWorkers() {
    {
        std::lock_guard lock(mutex_);
        // HttpService calls this from its stop and the destructor calls it again; the second call
        // finds the flag set and returns.
        if (stopping_) return;
        stopping_ = true;
    }
    wake_.notify_all();
    // Workers sleep on the condition variable and the room sleeps in poll, so each needs its own
    // wake-up.
    poke(wakeRoom_[1]);
    // The room hands its watched sockets back to waiting_ as it ends, so it must be joined before
    // the loops below close them. With the threads gone, the containers are used without the lock.
    if (room_.joinable()) room_.join();
    for (auto& t : workers_) t.join();
    workers_.clear();
    for (const Waiting& w : waiting_) closeSocket(w.sock);
    for (const Waiting& w : ready_) closeSocket(w.sock);
    waiting_.clear();
    ready_.clear();
    ::close(wakeRoom_[0]);
    ::close(wakeRoom_[1]);
    wakeRoom_[0] = wakeRoom_[1] = -1;
}

bool HttpService::Server::process_and_close_socket(int sock) {
    // The deadline counts from acceptance and travels with the socket, so time spent in the room
    // and in the queue is taken from the time for reading.
    const Waiting w{sock, Clock::now() + limits_.readTimeout};
    std::unique_lock lock(mutex_);
    if (stopping_ || waiting_.size() >= limits_.waiting) {
        // The lock is released first, so the socket calls in refuse do not hold up the other
        // threads.
        lock.unlock();
        refuse(sock);
        return false;
    }
    waiting_.push_back(w);
    lock.unlock();
    // The room polls a list built before this socket came; without the poke it might take up the
    // newcomer only after its tick.
    poke(wakeRoom_[1]);
    return true;
}

void HttpService::Server::queue(const Waiting& w) {
    std::unique_lock lock(mutex_);
    // A full queue answers 503 at once instead of letting the wait grow.
    if (stopping_ || ready_.size() >= limits_.queued) {
        lock.unlock();
        refuse(w.sock);
        return;
    }
    ready_.push_back(w);
    lock.unlock();
    wake_.notify_one();
}

void HttpService::Server::waitingRoom() {
    std::vector<pollfd> fds;
    std::vector<Waiting> watched;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                // What the room still watches goes back, to be closed with the rest.
                waiting_.insert(waiting_.end(), watched.begin(), watched.end());
                return;
            }
            // New sockets move into a list only this thread uses, so the lock is not held during
            // poll.
            watched.insert(watched.end(), waiting_.begin(), waiting_.end());
            waiting_.clear();
        }
        // Entry 0 is the pipe, so fds[k + 1] belongs to watched[k]; the loop below relies on that
        // shift.
        fds.assign(1, pollfd{wakeRoom_[0], POLLIN, 0});
        for (const Waiting& w : watched) fds.push_back(pollfd{w.sock, POLLIN, 0});
        int n = 0;
        do n = ::poll(fds.data(), fds.size(), kRoomTickMs);
        while (n < 0 && errno == EINTR);
        if (fds[0].revents != 0) {
            char drain[64];
            // Left undrained, the pipe would stay readable and each later poll would return at
            // once.
            while (::read(wakeRoom_[0], drain, sizeof drain) > 0) {
            }
        }
        const auto now = Clock::now();
        std::vector<Waiting> still;
        for (std::size_t k = 0; k < watched.size(); ++k) {
            const Waiting& w = watched[k];
            // A socket without events is not peeked at but still passes the deadline test.
            const Head head = fds[k + 1].revents != 0 ? peekHead(w.sock) : Head::Partial;
            // Tested before the deadline, so a head that is complete in the same round as its
            // deadline still reaches the queue.
            if (head == Head::Whole)
                queue(w);
            else if (head == Head::Gone || now >= w.deadline)
                closeSocket(w.sock);
            else
                still.push_back(w);
        }
        watched.swap(still);
    }
}

void HttpService::Server::work() {
    for (;;) {
        Waiting w{};
        {
            std::unique_lock lock(mutex_);
            // The condition is tested under the lock, so a notification sent before the wait is
            // not lost and a spurious wake-up goes back to sleep.
            wake_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
            // Stopping wins over queued work; stopWorkers closes what remains in ready_.
            if (stopping_) return;
            w = ready_.front();
            ready_.pop_front();
        }
        // Called after the lock is released, so that workers serve side by side.
        serve(w.sock, w.deadline);
    }
}

void HttpService::Server::serve(int sock, Clock::time_point deadline) {
    // One request to a connection: a kept-alive connection would hold its worker.
    DeadlineStream stream(sock, deadline, limits_.writeTimeout);
    bool closed = false;
    // The true asks the library to close after this request. It does not close the socket itself
    // on this path, so the next line does, whatever the outcome.
    process_request(stream, true, closed, [](httplib::Request&) {});
    closeSocket(sock);
}

}  // namespace orl::server
