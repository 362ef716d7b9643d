#pragma once
// A connection and a game root that tests drive by hand: the connection records
// what is written and delivers what the test gives; the root records notices
// and restarts, and closes notices when the test says.

#include <functional>
#include <string>
#include <vector>

#include "foundation/tools/StandInRoot.h"
#include "platform/core/Lifetime.h"
#include "protocol/Network/Transport.h"

namespace orl::game::test {

class FakeTransport final : public Transport {
public:
    void connect(const std::string& host, int port) override {
        ++connects;
        lastHost = host;
        lastPort = port;
        open = false;
    }
    bool write(const std::vector<std::uint8_t>& bytes) override {
        if (!open) return false;
        written.push_back(bytes);
        return true;
    }
    void close() override { open = false; }
    bool connected() const override { return open; }

    void accept() {
        open = true;
        connect_.emit();
    }
    void refuse() { error_.emit("refused"); }
    void deliver(const std::vector<std::uint8_t>& bytes) { data_.emit(bytes); }
    void deliverByteByByte(const std::vector<std::uint8_t>& bytes) {
        for (auto b : bytes) data_.emit({b});
    }
    // The payload text of the n-th frame written.
    std::string payload(std::size_t n) const {
        const auto& f = written.at(n);
        return std::string(f.begin() + 4, f.end());
    }

    bool open = false;
    int connects = 0;
    std::string lastHost;
    int lastPort = 0;
    std::vector<std::vector<std::uint8_t>> written;
};

class FakeMain final : public StandInRoot {
public:
    FakeMain() { panel = -1; }
    void showTishi(const std::string& text, std::function<void()> onClose) override {
        notices.push_back(text);
        if (onClose) closers.push_back(std::move(onClose));
    }
    void showSocketWait() override { ++waitShown, waitUp = true; }
    void stopSocketWait() override { waitUp = false; }
    void reStart() override { ++restarts; }
    bool isLoading() const override { return loading; }
    void afterLogin() override { ++afterLogins; }
    void setTishiBar(const std::string& text, bool) override { bars.push_back(text); }
    void LoadingBattleAssets(int sceneType) override { playbacks.push_back(sceneType); }

    // Two seconds pass: every notice closes and runs its function.
    void closeNotices() {
        auto fns = std::move(closers);
        closers.clear();
        for (auto& f : fns) f();
    }
    Handle<MainWin> handle() { return Handle<MainWin>(life(), this); }

    std::vector<std::string> bars;
    std::vector<int> playbacks;  // the scene types of the battle playbacks opened
    std::vector<std::function<void()>> closers;
    int waitShown = 0, restarts = 0, afterLogins = 0;
    bool waitUp = false, loading = false;
};

}  // namespace orl::game::test
