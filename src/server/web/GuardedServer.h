#pragma once
// The HTTP server under the update host and the payment notices: the library's
// routing and replies, with its connections taken through a waiting room and a
// bounded pool of workers so that slow clients cannot hold the service.

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "server/web/WebHosts.h"

namespace orl::server {

class HttpService::Server : public httplib::Server {
public:
    Server();
    ~Server() override;
    // Starts the waiting room and the workers; stopWorkers() ends them and closes
    // every connection they still hold.
    void startWorkers(const HttpLimits& limits);
    void stopWorkers();

private:
    struct Waiting {
        int sock;
        std::chrono::steady_clock::time_point deadline;
    };
    // Called by the library for each accepted connection, on its accepting thread.
    bool process_and_close_socket(int sock) override;
    void waitingRoom();
    void work();
    void serve(int sock, std::chrono::steady_clock::time_point deadline);
    // Hands a connection whose head has arrived to the workers, or refuses it.
    void queue(const Waiting& w);

    HttpLimits limits_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = true;
    std::vector<Waiting> waiting_;
    std::deque<Waiting> ready_;
    int wakeRoom_[2] = {-1, -1};  // a pipe that wakes the waiting room
    std::thread room_;
    std::vector<std::thread> workers_;
};

}  // namespace orl::server
