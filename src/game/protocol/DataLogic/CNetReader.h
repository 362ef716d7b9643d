#pragma once
// The one reply reader: checks a stream's size, reads its header, hands the
// server time to the request writer and then serves the handler field by field.

#include "protocol/DataLogic/CNetStreamExport.h"
#include "protocol/DataLogic/ReplyHeader.h"

namespace orl::game {

class CNetWriter;

class CNetReader : public CNetStreamExport {
public:
    explicit CNetReader(CNetWriter& writer) : writer_(writer) {}

    // True when the stream was accepted and its header read.
    bool pushNetStream(std::vector<std::uint8_t> stream);

    const ReplyHeader& header() const { return header_; }
    std::int32_t getResult() const { return header_.Result; }
    std::int32_t getRmId() const { return header_.RmId; }
    std::int32_t getActionID() const { return header_.ActionId; }
    const std::string& readErrorMsg() const { return header_.errorText; }
    // The last server time received, kept across replies.
    const std::string& getStrStime() const { return lastSt_; }

private:
    CNetWriter& writer_;
    ReplyHeader header_;
    std::string lastSt_;
};

}  // namespace orl::game
