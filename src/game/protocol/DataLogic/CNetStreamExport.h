#pragma once
// The bounds-checked little-endian field reader of a reply stream, with nested
// length-prefixed records. A read past the end gives a fail value and moves nothing.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace orl::game {

// The two error events that reading raises.
enum class TcpEvent { PACKAGE_LENGTH_ERROR, READ_DATA_ERROR };
const char* eventType(TcpEvent e);

// A reply that cannot be read on: a record closed that was never opened, or a
// record whose declared size is below its own size field. It ends the running handler.
class ReaderFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RECORDINFO {
    std::int64_t nRecordSize = 0;
    std::int64_t nRecordReadSize = 4;
};

class CNetStreamExport {
public:
    static constexpr std::int32_t kIntFail = -117;

    virtual ~CNetStreamExport() = default;

    void load(std::vector<std::uint8_t> stream);

    std::int32_t getInt();
    std::int64_t getInt64();  // low half unsigned, then high half signed
    std::uint8_t getBYTE();
    std::string readString();
    bool recordBegin();
    void recordEnd();

    std::size_t position() const { return pos_; }
    std::size_t size() const { return size_; }
    // True once an int32 or a text of this stream could not be read.
    bool readFailed() const { return readFailed_; }

    // Raised inside the read that fails, before it returns its fail value.
    Signal<TcpEvent>& onError() { return error_; }

protected:
    // A header text: false, raising nothing more, when its length is negative or runs past the end.
    bool readHeaderText(std::string& out);
    void raise(TcpEvent e);
    void reject() { size_ = 0; }

private:
    bool fits(std::size_t width) const { return pos_ <= size_ && width <= size_ - pos_; }
    void advance(std::size_t width);

    std::vector<std::uint8_t> stream_;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    std::vector<RECORDINFO> records_;
    bool readFailed_ = false;
    Signal<TcpEvent> error_;
};

}  // namespace orl::game
