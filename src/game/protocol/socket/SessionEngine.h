#pragma once
// The session engine of the protocol facade: the steps that every request and
// every reply share. It signs, frames and writes a request at once, keeps a list
// of the requests still waiting for their reply, cuts the connection's bytes into
// replies, hands each to the handler of its own request, and resends, reconnects
// or restarts when the connection fails.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/tools/MainWin.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Signal.h"
#include "protocol/DataLogic/CNetReader.h"
#include "protocol/DataLogic/CNetWriter.h"
#include "protocol/DataLogic/ReplyFramer.h"
#include "protocol/Network/ExecRequestStarter.h"
#include "protocol/Network/Transport.h"
#include "protocol/socket/ActionTable.h"

namespace orl::game {

// The completion function of a request; a handler calls the form its action uses.
struct Completion {
    std::function<void()> none;
    std::function<void(const std::string&)> text;
    std::function<void(bool)> flag;
};

class SessionEngine;

// What a handler sees of its reply.
class Reply {
public:
    Reply(SessionEngine& engine, CNetReader& reader, const Completion& done, int action)
        : engine_(engine), reader_(reader), done_(done), action_(action) {}
    CNetReader& in() { return reader_; }
    std::int32_t result() const { return reader_.getResult(); }
    // True once a field of this reply could not be read.
    bool failed() const { return reader_.readFailed(); }
    // A field the reader gives without an error (a byte) was missing: the same as a read error.
    void readError();
    int action() const { return action_; }
    // Last step of a handler that succeeded: the completion, through the gate.
    void complete();
    void complete(const std::string& text);
    void complete(bool flag);
    // Calls the completion whatever the gate says (the server list and the passport).
    void completeDirectly();
    // Writes this reply's request again, its payload unchanged, as a new request
    // with the same handler and completion.
    void sendAgain();
    const Completion& completion() const { return done_; }
    SessionEngine& engine() { return engine_; }

private:
    SessionEngine& engine_;
    CNetReader& reader_;
    Completion done_;
    int action_;
};

using Handler = std::function<void(Reply&)>;

// One request as a send operation states it.
struct Request {
    int action = 0;
    std::vector<std::pair<std::string, std::string>> keys;
    Handler handler;
    Completion done;
    // Sent again after a length error or a reconnect: only requests that change nothing.
    bool resendable = false;
};

struct SessionConfig {
    std::string host;
    int port = 0;
    // Milliseconds of game time; the loop's clock unless a test gives another.
    std::function<double()> now;
    // The road of a request given no host: the game root's unless a test gives another.
    Handle<CDataRequest> httpRoad;
};

class SessionEngine : public Owner {
public:
    static constexpr int kMaxLengthResends = 20;  // resends 0..20, the next error gives up
    static constexpr int kMaxReconnects = 5;
    static constexpr double kStaleMs = 9000;
    static constexpr const char* kNetError = "网络错误！";
    static constexpr const char* kConnectFailed = "连接服务器失败!";
    static constexpr const char* kReconnecting = "服务器失去连接,正在重连中......";
    static constexpr const char* kReconnectAgain = "服务器重连失败,继续重连中......";
    static constexpr const char* kReconnectGiveUp = "服务器重连失败,重新登录！";

    SessionEngine(Transport& transport, CNetWriter& writer, CNetReader& reader, Handle<MainWin> main,
                  SessionConfig config);
    ~SessionEngine() override;

    // Connects to host and port; connected() or failed(text) runs when it is decided.
    void connect(const std::string& host, int port, std::function<void()> connected,
                 std::function<void(const std::string&)> failed);
    // The common send steps. Writes at once; never queues.
    void send(Request request);
    // Writes the request whose reply is being handled again, unchanged.
    void sendAgain();
    // Releases the engine: no further request is written and no reply handled.
    void disPose();
    // Closes the connection and restarts the game through the root.
    void reStart();
    // A reply stream (no length prefix) that came by another road than the
    // connection: it is handled as one read from the socket would be.
    void netDataDispatch(std::vector<std::uint8_t> stream) { onStream(std::move(stream)); }

    bool needResend() const { return needReSend_; }
    // The result code of the reply read last; inside a completion, its own reply's.
    std::int32_t lastResult() const { return reader_.getResult(); }
    bool sendOver() const { return sendOver_; }
    bool canCallBack() const { return canCallBack_; }
    int packageTime() const { return packageTime_; }
    int chonglianTimes() const { return chonglianTimes_; }
    std::size_t outstanding() const { return pending_.size(); }
    const std::string& host() const { return host_; }
    int port() const { return port_; }
    const std::string& ipString() const { return ipString_; }
    Handle<MainWin> main() const { return main_; }
    void lowerGate() { canCallBack_ = false; }
    // Raised with the action id after each reply is handled, whatever its result
    // code: screens that block presses while their request is out listen here.
    Signal<int>& answered() { return answered_; }

private:
    friend class Reply;
    struct Entry {
        Request request;
        std::string payload;
        double sentAt = 0;
        bool raisedWait = false;
    };

    // Signs the writer's text first, or writes the entry's payload again.
    void write(Entry entry, bool sign = false);
    void onData(const std::vector<std::uint8_t>& bytes);
    void onStream(std::vector<std::uint8_t> stream);
    void onReaderError(TcpEvent e);
    void onLengthError();
    void handle(Entry entry);
    void resend(const Entry& entry);
    void sendFailed(const Entry& entry);
    void reconnect();
    void reconnectFailed();
    void showNotice(const std::string& text, bool restarts);
    void stopWaitFor(const Entry& entry);
    double now() const;
    void gated(const std::function<void()>& call);

    Transport& transport_;
    CNetWriter& writer_;
    CNetReader& reader_;
    Handle<MainWin> main_;
    SessionConfig config_;
    ExecRequestStarter starter_;
    std::string host_;
    int port_ = 0;
    std::string ipString_;
    ReplyFramer framer_;
    std::deque<Entry> pending_;
    std::optional<Entry> lastSent_;
    std::optional<int> handling_;   // action of the reply being handled
    std::optional<Entry> current_;  // the request whose reply is being handled
    std::function<void()> connected_;
    std::function<void(const std::string&)> failed_;
    bool reconnecting_ = false;
    bool released_ = false;
    Signal<int> answered_;

    bool sendOver_ = true;
    bool needReSend_ = false;
    bool canCallBack_ = false;
    int chonglianTimes_ = 0;
    int packageTime_ = 0;
};

}  // namespace orl::game
