#pragma once
// The one connection to the game server as the session engine sees it: connect,
// write bytes, close, and the events of the connection. Events always arrive on
// a later step of the loop, never inside the call that caused them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace orl::game {

class Transport {
public:
    virtual ~Transport() = default;
    virtual void connect(const std::string& host, int port) = 0;
    // False when the connection is not open.
    virtual bool write(const std::vector<std::uint8_t>& bytes) = 0;
    virtual void close() = 0;
    virtual bool connected() const = 0;

    Signal<>& onConnect() { return connect_; }
    Signal<const std::string&>& onError() { return error_; }
    Signal<>& onClose() { return close_; }
    Signal<const std::vector<std::uint8_t>&>& onData() { return data_; }

protected:
    Signal<> connect_;
    Signal<const std::string&> error_;
    Signal<> close_;
    Signal<const std::vector<std::uint8_t>&> data_;
};

}  // namespace orl::game
