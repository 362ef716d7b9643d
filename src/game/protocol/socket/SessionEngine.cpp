/*
 * Sends requests over one connection and matches each reply to the request waiting for it. A
 * request passes through send and write into pending_; incoming bytes pass through framer_ and
 * onStream to handle, where the request's handler reads them and completes through gated.
 * sendOver_ tells whether a new request may go out, and canCallBack_ whether completions may run.
 * A failed write reconnects and repeats lastSent_, while a broken length repeats it only if it is
 * resendable. Once disPose has set released_, later events and calls do nothing.
 */
#include "protocol/socket/SessionEngine.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"

namespace orl::game {

namespace {
// Never fails: an unknown id gets an entry with default values. Both kinds outlive the call, so
// the reference may be kept.
const ActionInfo& infoOf(int id) {
    static const ActionInfo unknown{};
    const ActionInfo* a = findAction(id);
    return a ? *a : unknown;
}
}  // namespace

// Runs only the form the caller filled in; the text and flag variants work alike. Nothing happens
// while the gate is shut.
void Reply::complete() {
    engine_.gated([&] {
        if (done_.none) done_.none();
    });
}
void Reply::complete(const std::string& text) {
    engine_.gated([&] {
        if (done_.text) done_.text(text);
    });
}
void Reply::complete(bool flag) {
    engine_.gated([&] {
        if (done_.flag) done_.flag(flag);
    });
}
void Reply::readError() {
    engine_.sendOver_ = true;
    if (!infoOf(action_).has(kNoReadResend)) engine_.needReSend_ = true;
}
// Goes around the gate, so it runs even after a network failure has shut it.
void Reply::completeDirectly() {
    if (done_.none) done_.none();
}
void Reply::sendAgain() {
    engine_.sendAgain();
}

SessionEngine::SessionEngine(Transport& transport, CNetWriter& writer, CNetReader& reader, Handle<MainWin> main,
                             SessionConfig config)
    : transport_(transport),
      writer_(writer),
      reader_(reader),
      main_(std::move(main)),
      config_(std::move(config)),
      starter_(
          writer_,
          [this](const std::vector<std::uint8_t>& frame) { return transport_.connected() && transport_.write(frame); },
          config_.httpRoad) {
    host_ = config_.host;
    port_ = config_.port;
    ipString_ = host_ + ":" + std::to_string(port_);
    listen(transport_.onConnect(), [this] {
        log::debug("socket :: connect!!!");
        // Half a reply from the old connection cannot be continued on the new one, and its
        // requests will get no answer there.
        framer_.clear();
        pending_.clear();
        if (reconnecting_) {
            // After a reconnect the last request goes out again, and the callback given to
            // connect() is not called a second time.
            if (lastSent_) resend(*lastSent_);
        } else if (connected_) {
            connected_();
        }
    });
    // The same event means two things: a failed retry while reconnecting, else the failure of the
    // connect() the caller asked for.
    listen(transport_.onError(), [this](const std::string& why) {
        log::debug("game-server connection: {}", why);
        framer_.clear();
        if (reconnecting_) {
            reconnectFailed();
        } else if (failed_) {
            failed_(kConnectFailed);
        }
    });
    listen(transport_.onClose(), [this] { framer_.clear(); });
    listen(transport_.onData(), [this](const std::vector<std::uint8_t>& bytes) { onData(bytes); });
    listen(reader_.onError(), [this](TcpEvent e) { onReaderError(e); });
}

SessionEngine::~SessionEngine() {
    disPose();
}

// Without a clock or a loop the time stands at 0, and then no request ever grows stale.
double SessionEngine::now() const {
    if (config_.now) return config_.now();
    return Loop::exists() ? Loop::current().now() : 0.0;
}

void SessionEngine::connect(const std::string& host, int port, std::function<void()> connected,
                            std::function<void(const std::string&)> failed) {
    if (released_) return;
    host_ = host;
    port_ = port;
    ipString_ = host_ + ":" + std::to_string(port_);
    // Callbacks and flags are set before the transport starts, so that its events already find
    // them.
    connected_ = std::move(connected);
    failed_ = std::move(failed);
    reconnecting_ = false;
    framer_.clear();
    pending_.clear();
    if (transport_.connected()) transport_.close();
    transport_.connect(host_, port_);
}

void SessionEngine::send(Request request) {
    if (released_) return;
    const double t = now();
    // Replies go to the oldest entry with their action. An entry that lost its reply long ago
    // would take the one meant for this request.
    std::erase_if(pending_,
                  [&](const Entry& e) { return e.request.action == request.action && t - e.sentAt > kStaleMs; });

    writer_.beginRequest();
    writer_.writeString("ActionId", std::to_string(request.action));
    // Runs before the request is moved into its entry below.
    for (const auto& [key, value] : request.keys) writer_.writeString(key, value);
    write(Entry{std::move(request), {}, t, false}, true);
}

void SessionEngine::sendAgain() {
    // Works only while a handler is running, as current_ is empty at other times.
    if (released_ || !current_) return;
    Entry again = *current_;
    again.sentAt = now();
    // write() decides afresh whether the repeat puts up the overlay.
    again.raisedWait = false;
    write(std::move(again));
}

void SessionEngine::write(Entry entry, bool sign) {
    const ActionInfo& info = infoOf(entry.request.action);
    // Only requests that put up the overlay open the gate again; a kNoWait request leaves it as it
    // is.
    if (!info.has(kNoWait)) {
        canCallBack_ = true;
        entry.raisedWait = true;
        if (auto* m = main_.get()) m->showSocketWait();
    }
    needReSend_ = false;
    // The facade always names its server, so every request goes over the connection.
    const std::string event = eventName(entry.request.action);
    bool sent = false;
    if (sign) {
        sent = starter_.request(event, ipString_);
        // The finished bytes are kept, so that a repeat can send them without building the request
        // again.
        entry.payload = writer_.postData();
    } else {
        sent = starter_.resend(event, entry.payload, ipString_);
    }
    // Remembered even if the write failed, since this is the entry the reconnect sends again. It
    // must be copied before the move into pending_.
    lastSent_ = entry;
    if (!sent) {
        sendFailed(entry);
        return;
    }
    if (!info.has(kKeepsSendOver)) sendOver_ = false;
    pending_.push_back(std::move(entry));
}

// Sends the stored bytes without touching the overlay, the gate or lastSent_.
void SessionEngine::resend(const Entry& entry) {
    Entry again = entry;
    again.sentAt = now();
    // Lost when it cannot be written; the restart that follows recovers.
    if (!starter_.resend(eventName(again.request.action), again.payload, ipString_)) return;
    if (!infoOf(again.request.action).has(kKeepsSendOver)) sendOver_ = false;
    pending_.push_back(std::move(again));
}

void SessionEngine::sendFailed(const Entry& entry) {
    sendOver_ = true;
    if (auto* m = main_.get()) m->stopSocketWait();
    // From here completions stay silent until a request that puts up the overlay opens the gate
    // again.
    canCallBack_ = false;
    showNotice(kNetError, true);
    if (!infoOf(entry.request.action).has(kQuietReconnect)) showNotice(kReconnecting, false);
    ++chonglianTimes_;
    reconnect();
}

void SessionEngine::reconnect() {
    // Set before connecting, so that the transport's events take the retry path.
    reconnecting_ = true;
    framer_.clear();
    pending_.clear();
    transport_.close();
    transport_.connect(host_, port_);
}

// The failed write has already counted one. With a limit of 3 and a count that began at 0, the
// failures bring it to 2, 3 and 4, so the third failed attempt gives up.
void SessionEngine::reconnectFailed() {
    canCallBack_ = false;
    sendOver_ = true;
    // Every failed attempt counts, so that a server that stays away is given up on.
    ++chonglianTimes_;
    if (chonglianTimes_ <= kMaxReconnects) {
        showNotice(kReconnectAgain, false);
        transport_.close();
        transport_.connect(host_, port_);
    } else {
        // Later errors go to the failure callback again instead of counting as retries.
        reconnecting_ = false;
        showNotice(kReconnectGiveUp, true);
    }
}

void SessionEngine::onData(const std::vector<std::uint8_t>& bytes) {
    if (released_) return;
    framer_.push(
        bytes.data(), bytes.size(), [this](std::vector<std::uint8_t> stream) { onStream(std::move(stream)); },
        [this] { onLengthError(); });
}

void SessionEngine::onStream(std::vector<std::uint8_t> stream) {
    // Tested again here, because a stream handled earlier in the same push may have released the
    // engine.
    if (released_) return;
    if (!reader_.pushNetStream(std::move(stream))) return;
    const int id = reader_.getActionID();
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Entry& e) { return e.request.action == id; });
    if (it == pending_.end()) {
        // A header id that is no known action goes to the oldest request; a known
        // one that nobody waits for is dropped.
        if (findAction(id) || pending_.empty()) {
            log::debug("reply {} without a request, dropped", id);
            return;
        }
        it = pending_.begin();
    }
    // Taken out of the list first, since the handler may send requests and so move the elements of
    // pending_.
    Entry entry = std::move(*it);
    pending_.erase(it);
    handle(std::move(entry));
}

void SessionEngine::stopWaitFor(const Entry& entry) {
    if (!entry.raisedWait || infoOf(entry.request.action).has(kKeepsWait)) return;
    // A request unanswered for the stale time has lost its reply (dropped, or
    // eaten by a cut one): it no longer keeps the overlay over the replies that
    // do come, else every later request would leave the screen blocked.
    const double t = now();
    for (const Entry& e : pending_)
        if (e.raisedWait && t - e.sentAt <= kStaleMs) return;
    if (auto* m = main_.get()) m->stopSocketWait();
}

void SessionEngine::handle(Entry entry) {
    // Set before the handler runs, so that the handler can send the next request.
    sendOver_ = true;
    // An answer proves that the connection works, so both retry counts start over, except for
    // actions marked to leave them alone.
    if (!infoOf(entry.request.action).has(kKeepsCounters)) {
        chonglianTimes_ = 0;
        packageTime_ = 0;
    }
    stopWaitFor(entry);
    if (!entry.request.handler) return;
    // Lets a read error during the handler be charged to this action and not to the one sent last.
    handling_ = entry.request.action;
    current_ = entry;
    Reply reply(*this, reader_, entry.request.done, entry.request.action);
    guarded("reply handler", [&] { entry.request.handler(reply); });
    handling_.reset();
    current_.reset();
    // The handler may have restarted the game, and a released engine announces nothing.
    if (!released_) answered_.emit(entry.request.action);
}

void SessionEngine::onReaderError(TcpEvent e) {
    if (released_) return;
    if (e == TcpEvent::PACKAGE_LENGTH_ERROR) {
        onLengthError();
        return;
    }
    sendOver_ = true;
    // Outside a handler the last request is held responsible; with none sent, id 0 is looked up.
    const int id = handling_ ? *handling_ : (lastSent_ ? lastSent_->request.action : 0);
    if (!infoOf(id).has(kNoReadResend)) needReSend_ = true;
}

void SessionEngine::onLengthError() {
    if (released_) return;
    sendOver_ = true;
    needReSend_ = true;
    // After a broken length the replies can no longer be told apart, so nobody is left waiting for
    // one.
    pending_.clear();
    if (!lastSent_) return;
    const Entry& last = *lastSent_;
    if (infoOf(last.request.action).has(kNoLengthResend)) return;
    // The server may have acted on a request that spends; only a request that
    // changes nothing is sent again. Otherwise the restart reloads the true state.
    if (!last.request.resendable || packageTime_ > kMaxLengthResends) {
        packageTime_ = 0;
        canCallBack_ = false;
        showNotice(kNetError, true);
        return;
    }
    // A count equal to the limit still passes the test above: with a limit of 2, resends happen at
    // counts 0, 1 and 2, and the fourth error in a row gives up.
    ++packageTime_;
    sendOver_ = false;
    resend(last);
}

void SessionEngine::showNotice(const std::string& text, bool restarts) {
    auto* m = main_.get();
    if (!m) return;
    if (restarts)
        m->showTishi(text, whileAlive([this] { reStart(); }));
    else
        m->showTishi(text);
}

void SessionEngine::gated(const std::function<void()>& call) {
    // With the gate shut the completion is dropped, not kept for later.
    if (!canCallBack_) return;
    packageTime_ = 0;
    // Set first, so that the completion itself may send a request.
    sendOver_ = true;
    call();
}

void SessionEngine::reStart() {
    if (released_) return;
    packageTime_ = 0;
    if (transport_.connected()) transport_.close();
    // A restart happens once: the notices still open find the engine released.
    Handle<MainWin> main = main_;
    // Released before the window restarts, with the handle copied to a local, as the restart may
    // do away with this engine.
    disPose();
    if (auto* m = main.get()) m->reStart();
}

void SessionEngine::disPose() {
    // Both reStart and the destructor come here; the second call finds the work done.
    if (released_) return;
    released_ = true;
    reconnecting_ = false;
    pending_.clear();
    lastSent_.reset();
    endLife();
}

}  // namespace orl::game
