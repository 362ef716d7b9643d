/*
 * Accepts a stream only when its leading size field equals the bytes received, then reads the
 * header in wire order, leaving the position at the handler's first field.
 */
#include "protocol/DataLogic/CNetReader.h"

#include "protocol/DataLogic/CNetWriter.h"

namespace orl::game {

bool CNetReader::pushNetStream(std::vector<std::uint8_t> stream) {
    const std::size_t received = stream.size();
    load(std::move(stream));
    header_ = ReplyHeader{};
    header_.streamSize = getInt();
    if (header_.streamSize < 0 || static_cast<std::size_t>(header_.streamSize) != received) {
        raise(TcpEvent::PACKAGE_LENGTH_ERROR);
        reject();
        return false;
    }
    header_.Result = getInt();
    header_.RmId = getInt();
    if (!readHeaderText(header_.errorText)) return false;
    header_.ActionId = getInt();
    if (!readHeaderText(header_.St)) return false;
    // An empty server time keeps the last one and leaves the writer's text as it was.
    if (!header_.St.empty()) {
        lastSt_ = header_.St;
        writer_.setStime(header_.St);
    }
    return true;
}

}  // namespace orl::game
