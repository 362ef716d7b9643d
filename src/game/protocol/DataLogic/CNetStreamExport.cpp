/*
 * Reads fields at a moving position, checking the bytes left before touching them. Each open
 * record keeps its declared size and the bytes counted in it, so closing one moves the position to
 * its end whatever the handler read. Loading a stream starts afresh and drops records left open.
 */
#include "protocol/DataLogic/CNetStreamExport.h"

namespace orl::game {

const char* eventType(TcpEvent e) {
    return e == TcpEvent::PACKAGE_LENGTH_ERROR ? "packagelengtherror" : "readdataerror";
}

void CNetStreamExport::load(std::vector<std::uint8_t> stream) {
    stream_ = std::move(stream);
    size_ = stream_.size();
    pos_ = 0;
    records_.clear();
    readFailed_ = false;
}

void CNetStreamExport::raise(TcpEvent e) {
    // A size mismatch is emitted too, but does not set the flag.
    if (e == TcpEvent::READ_DATA_ERROR) readFailed_ = true;
    error_.emit(e);
}

void CNetStreamExport::advance(std::size_t width) {
    pos_ += width;
    // Only the innermost record counts the bytes; recordEnd() makes up for them in its parent.
    if (!records_.empty()) records_.back().nRecordReadSize += static_cast<std::int64_t>(width);
}

std::int32_t CNetStreamExport::getInt() {
    if (!fits(4)) {
        raise(TcpEvent::READ_DATA_ERROR);
        return kIntFail;
    }
    const std::uint8_t* p = stream_.data() + pos_;
    const std::uint32_t v =
        std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    advance(4);
    return static_cast<std::int32_t>(v);
}

std::int64_t CNetStreamExport::getInt64() {
    // Unlike getInt(), a failure here raises nothing and leaves readFailed() as it was.
    if (!fits(8)) return 0;
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | stream_[pos_ + static_cast<std::size_t>(i)];
    advance(8);
    return static_cast<std::int64_t>(v);
}

std::uint8_t CNetStreamExport::getBYTE() {
    if (!fits(1)) return 0;
    const std::uint8_t v = stream_[pos_];
    advance(1);
    return v;
}

std::string CNetStreamExport::readString() {
    const std::int32_t n = getInt();
    if (n == 0) return {};
    // A failed getInt() gives -117 and lands here, so a missing length raises the event twice.
    if (n < 0) {
        raise(TcpEvent::READ_DATA_ERROR);
        return {};
    }
    const auto width = static_cast<std::size_t>(n);
    if (!fits(width)) {
        // The position moves by the whole length, so that every later read of
        // this record fails until its end brings the position back.
        advance(width);
        raise(TcpEvent::READ_DATA_ERROR);
        return {};
    }
    std::string s(reinterpret_cast<const char*>(stream_.data() + pos_), width);
    advance(width);
    return s;
}

bool CNetStreamExport::readHeaderText(std::string& out) {
    out.clear();
    const std::int32_t n = getInt();
    if (n == 0) return true;
    if (n < 0 || !fits(static_cast<std::size_t>(n))) return false;
    out.assign(reinterpret_cast<const char*>(stream_.data() + pos_), static_cast<std::size_t>(n));
    advance(static_cast<std::size_t>(n));
    return true;
}

bool CNetStreamExport::recordBegin() {
    if (!fits(4)) return false;
    const std::int32_t declared = getInt();
    if (declared < 4) throw ReaderFault("record size below its own size field");
    records_.push_back({declared, 4});
    // A declared size of 4 gives false but leaves the record open, so it still needs recordEnd().
    return declared > 4;
}

void CNetStreamExport::recordEnd() {
    if (records_.empty()) throw ReaderFault("record end without an open record");
    const RECORDINFO rec = records_.back();
    records_.pop_back();
    // With 20 declared and 12 read the position moves on by 8; with 112 counted after an overlong
    // text it goes back by 92.
    const std::int64_t moved = static_cast<std::int64_t>(pos_) + (rec.nRecordSize - rec.nRecordReadSize);
    pos_ = moved < 0 ? 0 : static_cast<std::size_t>(moved);
    // The parent counted the four size bytes in recordBegin(), so only the rest is added.
    if (!records_.empty()) records_.back().nRecordReadSize += rec.nRecordSize - 4;
}

}  // namespace orl::game
