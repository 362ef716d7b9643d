#pragma once
// The real server program as a child process on free loopback ports, and the
// protocol's client side over a plain socket, for the tests that need the whole
// program: its start-up, its files and its HTTP services.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): kill() is POSIX, not in <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "server/GamePortClient.h"
#include "server/ServerFixture.h"

namespace orl::server::test {

namespace fs = std::filesystem;

inline fs::path serverProgram() {
    const char* b = std::getenv("ORL_BUILD_DIR");
    return b ? fs::path(b) / "bin/orlendia-server" : fs::path();
}

// The server as a child process with its own data folder, settings and key.
struct ServerOptions {
    // Lines of the server's settings file.
    std::string settings;
    // Freed memory goes back at once, so that what the child holds is what it uses.
    bool quickFree = false;
    // How many files the child may hold open; 0 leaves the limit as it is.
    rlim_t fileLimit = 0;
};

class ServerProcess {
public:
    explicit ServerProcess(const fs::path& data, const ServerOptions& options = {}) {
        if (!options.settings.empty()) std::ofstream(data / "settings.ini") << options.settings;
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string asanOptions = std::string(asan ? asan : "") + ":quarantine_size_mb=4";
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("pipe");
        const std::string program = serverProgram().string();
        const std::string dataArg = data.string();
        const std::string tables = ORL_CONTENT_DIR "/xml";
        const std::string settings = (data / "settings.ini").string();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::setenv("ORLENDIA_SIGNING_KEY", kTestKey, 1);
            ::setenv("ORLENDIA_SETTINGS", settings.c_str(), 1);
            if (options.quickFree) ::setenv("ASAN_OPTIONS", asanOptions.c_str(), 1);
            if (options.fileLimit > 0) {
                const rlimit files{options.fileLimit, options.fileLimit};
                ::setrlimit(RLIMIT_NOFILE, &files);
            }
            ::execl(program.c_str(), program.c_str(), "--data", dataArg.c_str(), "--port", "0", "--http-port", "0",
                    "--pay-port", "0", "--tables", tables.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        // The program names its port once it listens.
        std::string line;
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(out[0]);
        const auto at = line.find("127.0.0.1:");
        const auto updates = line.find("updates "), pay = line.find("payment notices ");
        if (at == std::string::npos || updates == std::string::npos || pay == std::string::npos)
            throw std::runtime_error("the server did not start: " + line);
        port_ = std::atoi(line.c_str() + at + 10);
        updatesPort_ = std::atoi(line.c_str() + updates + 8);
        payPort_ = std::atoi(line.c_str() + pay + 16);
    }
    ~ServerProcess() { kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    int updatesPort() const { return updatesPort_; }
    int payPort() const { return payPort_; }
    // Resident memory, in KiB.
    long rssKib() const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
        return -1;
    }
    long openFiles() const {
        long n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/" + std::to_string(pid_) + "/fd")) ++n;
        return n;
    }
    // Waits, a bounded while, for the server to have closed down to so many files.
    bool settlesTo(long files) const {
        for (int k = 0; k < 300 && openFiles() > files; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return openFiles() <= files;
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0, updatesPort_ = 0, payPort_ = 0;
};

// The protocol's client side over a plain socket: length-prefixed requests and replies.
class Client {
public:
    explicit Client(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) throw std::runtime_error("connect");
    }
    ~Client() { ::close(fd_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void send(int action, const Keys& keys) {
        // Each request under a MsgId of its own, as the game sends them: a request
        // sent again byte for byte is answered from before, not applied.
        const std::string body = payloadWithId(msgId_ += 2, action, keys);
        Bytes frame(4);
        for (int k = 0; k < 4; ++k) frame[k] = static_cast<std::uint8_t>(body.size() >> (8 * k));
        frame.insert(frame.end(), body.begin(), body.end());
        if (::write(fd_, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size()))
            throw std::runtime_error("write");
    }
    Parsed receive() {
        Bytes head(4);
        readAll(head);
        Bytes rest(static_cast<std::size_t>(le(head, 0)));
        readAll(rest);
        Bytes frame = head;
        frame.insert(frame.end(), rest.begin(), rest.end());
        Parsed p;
        p.result = le(frame, 8);
        const auto stLen = static_cast<std::size_t>(le(frame, 24));
        p.body.assign(frame.begin() + 28 + static_cast<std::ptrdiff_t>(stLen), frame.end());
        return p;
    }
    Parsed ask(int action, const Keys& keys = {}) {
        send(action, keys);
        return receive();
    }

private:
    void readAll(Bytes& into) {
        std::size_t at = 0;
        while (at < into.size()) {
            const ssize_t n = ::read(fd_, into.data() + at, into.size() - at);
            if (n <= 0) throw std::runtime_error("the server closed the connection");
            at += static_cast<std::size_t>(n);
        }
    }
    int fd_ = -1;
    int msgId_ = 0;
};

}  // namespace orl::server::test
