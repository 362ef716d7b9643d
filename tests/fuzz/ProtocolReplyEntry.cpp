/*
 * Drives the client's protocol code against a fake transport. An input's first byte picks a send
 * operation, the second sets the chunk size, and the remaining bytes are delivered as what the
 * connection received. The world around the socket is built anew for each input, apart from the
 * table of operations and the log level, which are set up once. The global model handle has to be
 * set before the socket is created and cleared after it is gone.
 */
#include <functional>
#include <memory>
#include <vector>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "fuzz/ProtocolEntries.h"
#include "game/protocol/FakeSession.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "protocol/socket/GameSocket.h"

namespace orl::fuzz {

using game::GameSocket;

namespace {
// Every send operation of the facade, so that every handler meets the input.
const std::vector<std::function<void(GameSocket&)>>& sends() {
    // An entry's position is its selector, so inserting or moving one changes which request a
    // stored input sends, while adding at the end changes it only for bytes that wrap around. One
    // byte selects, so entries past the 256th could not be reached. The callbacks do nothing, as
    // the run is about the handling of the reply and not its result.
    static const std::vector<std::function<void(GameSocket&)>> all = {
        [](GameSocket& s) { s.send_Action1001([] {}); },
        [](GameSocket& s) { s.send_Action1002([] {}); },
        [](GameSocket& s) { s.send_Action1004(); },
        [](GameSocket& s) { s.send_Action1005("n", 401, [](const std::string&) {}); },
        [](GameSocket& s) { s.send_Action1008([] {}); },
        [](GameSocket& s) { s.send_Action2120([] {}); },
        [](GameSocket& s) { s.send_Action9102([] {}); },
        [](GameSocket& s) { s.send_Action9997("C60", [](const std::string&) {}); },
        [](GameSocket& s) { s.kouChugoods(0, 0, 0, 0, 0, 0, 0, 0, [] {}); },
        [](GameSocket& s) { s.send_Action10000(); },
        [](GameSocket& s) { s.send_Action2010(); },
        [](GameSocket& s) { s.send_Action2000([] {}); },
        [](GameSocket& s) { s.send_Action2001([] {}, "1", true, 401); },
        [](GameSocket& s) { s.send_Action2002([](const std::string&) {}, "1", "401"); },
        [](GameSocket& s) { s.send_Action2003([] {}, "1", "1"); },
        [](GameSocket& s) { s.send_Action2004([] {}, "1"); },
        [](GameSocket& s) { s.send_Action2005([] {}, "Breach", "1", 401, 0); },
        [](GameSocket& s) { s.send_Action2023([](bool) {}, "1", "2"); },
        [](GameSocket& s) { s.send_Action9001(1, "x"); },
        [](GameSocket& s) { s.send_Action9003(1); },
        [](GameSocket& s) { s.send_Action9005([] {}); },
        [](GameSocket& s) { s.send_Action9005_open([] {}, 1); },
        [](GameSocket& s) { s.send_Action9005_get([](const std::string&) {}, 1); },
        [](GameSocket& s) { s.send_Action2016_qiandao([] {}); },
        [](GameSocket& s) { s.send_Action2998([] {}); },
        [](GameSocket& s) { s.send_Action2999([](const std::string&) {}, "A8"); },
        [](GameSocket& s) { s.send_Action9101([](const std::string&) {}, "X"); },
        [](GameSocket& s) { s.send_Action1010(2, [] {}); },
        [](GameSocket& s) { s.send_Action3001(101, [](bool) {}); },
        [](GameSocket& s) { s.send_Action2012_enter([] {}); },
        [](GameSocket& s) { s.send_Action2012_lingqu([] {}, 1); },
        [](GameSocket& s) { s.send_Action2012_battle([] {}, 7, 301); },
        [](GameSocket& s) { s.send_Action2013_enter([] {}); },
        [](GameSocket& s) { s.send_Action2013_battle([] {}); },
        [](GameSocket& s) { s.send_Action2015_enter([] {}); },
        [](GameSocket& s) { s.send_Action2015_yijian([] {}, 9); },
        [](GameSocket& s) { s.send_Action2015_battle([] {}, 9); },
        [](GameSocket& s) { s.send_Action3003_enter([] {}); },
        [](GameSocket& s) { s.send_Action3003_buy([] {}); },
        [](GameSocket& s) { s.send_Action3003_battle([] {}, "1", 0); },
        [](GameSocket& s) { s.send_Action2019([](const std::string&) {}); },
        [](GameSocket& s) { s.send_Action2007([] {}); },
        [](GameSocket& s) { s.send_Action2007_zhaomu([](const std::string&) {}, 0, 10, 900); },
        [](GameSocket& s) { s.send_Action2008([] {}); },
        [](GameSocket& s) { s.send_Action2008_duihuan([] {}, 575, 11, 5000); },
        [](GameSocket& s) { s.send_Action2017([] {}, 1, "1605", 10, "s1"); },
        [](GameSocket& s) { s.send_Action2030_enter([] {}); },
        [](GameSocket& s) { s.send_Action2030_hecheng([] {}, "B"); },
        [](GameSocket& s) { s.send_Action2031([] {}, "ZL", true); },
        [](GameSocket& s) { s.send_Action3053_enter([] {}); },
        [](GameSocket& s) { s.send_Action3053_use([] {}, 1, "1213", "0", "1"); },
        [](GameSocket& s) { s.send_Action2011_enter([] {}); },
        [](GameSocket& s) { s.send_Action2011_get([] {}, 1, 2); },
        [](GameSocket& s) { s.send_Action3002_enter([] {}, "12"); },
        [](GameSocket& s) { s.send_Action3002_battle([] {}, "12", "2", 1); },
        [](GameSocket& s) { s.send_Action2018([] {}, "ZL"); },
        [](GameSocket& s) { s.send_Action2018_lingqu([] {}, "ZL", 3); },
        [](GameSocket& s) { s.send_Action2020([] {}); },
        [](GameSocket& s) { s.send_Action3051([] {}, 2); },
        [](GameSocket& s) { s.send_Action2101([] {}); },
        [](GameSocket& s) { s.send_Action2101_create([] {}, "g"); },
        [](GameSocket& s) { s.send_Action2102([] {}); },
        [](GameSocket& s) { s.send_Action2103([] {}); },
        [](GameSocket& s) { s.send_Action2104([] {}); },
        [](GameSocket& s) { s.send_Action2106([] {}); },
    };
    return all;
}
}  // namespace

std::size_t protocolReplySendCount() {
    return sends().size();
}

int protocolReplyInput(const std::uint8_t* data, std::size_t size) {
    // Both leading bytes are read below, so shorter input is dropped. An input of exactly two
    // bytes sends its request and delivers nothing.
    if (size < 2) return 0;
    // A static initialiser runs once in the process, so later inputs skip the log call.
    static const bool quiet = [] {
        log::setLevel(log::Level::error);
        return true;
    }();
    (void)quiet;
    // The clock, transport, writer, reader and model are declared outside the inner block so that
    // they outlive the socket that uses them.
    VirtualClock clock;
    Loop loop(clock);
    game::test::FakeTransport net;
    game::test::FakeMain main;
    game::CNetWriter writer;
    game::CNetReader reader(writer);
    game::SocketData model;
    // GameConst keeps a global handle to a model on this function's stack, so it has to be cleared
    // before the function returns.
    game::GameConst::socketData = model.handle<game::SocketData>();
    {
        // The inner block ends the socket's life while everything it was given still exists and
        // before the global handle is reset.
        GameSocket socket(
            game::ProtocolRuntime{net, writer, reader}, main.handle(), [](const std::string&) {}, [] {});
        // The connection is accepted before the first send, so the requests below meet an open
        // transport.
        net.accept();
        main.panel = 0;
        // Registering a chat callback before any bytes arrive gives chat data in the input a
        // receiver.
        socket.addLiaotian([](std::vector<game::TalkingInfoData>&) {});
        // This request goes out first for each input, whichever operation the selector adds.
        socket.send_Action2120([] {});  // raises the completion gate
        // The remainder keeps the index inside the table. With 65 entries, byte 2 picks
        // send_Action1004, and byte 67 picks it again.
        sends()[data[0] % sends().size()](socket);
        // The size runs from 1 to 64: a byte of 0 gives 1, 63 gives 64, and 64 gives 1 again. It
        // cannot be 0, which would keep the loop below from advancing. Small chunks split a
        // message over several deliveries.
        const std::size_t chunk = 1 + data[1] % 64;
        for (std::size_t at = 2; at < size; at += chunk) {
            // The last chunk may be shorter. For 12 bytes of input and a chunk of 4, the loop
            // starts at 2, 6 and 10 and delivers 4, 4 and 2 bytes.
            const std::size_t n = std::min(chunk, size - at);
            net.deliver(std::vector<std::uint8_t>(data + at, data + at + n));
        }
        // Notices that the replies opened are closed while the socket is still alive.
        main.closeNotices();
    }
    // The model is destroyed on return; a handle left behind would carry over into the next input.
    game::GameConst::socketData.reset();
    return 0;
}

}  // namespace orl::fuzz
