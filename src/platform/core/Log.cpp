/*
 * Sends log lines to a coloured stderr logger and then to an optional tap, with one function-local
 * state behind all calls. problemOnce() passes a line on to write() only for a key not seen
 * before, and logEventError() brings in the errors that guarded() catches. The mutex covers the
 * seen keys, the problem count and the tap.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <set>

#include "platform/core/Guard.h"

namespace orl::log {

namespace {
struct State {
    std::mutex mutex;
    std::set<std::string> seen;
    int problems = 0;
    std::function<void(Level, std::string_view)> tap;
    std::shared_ptr<spdlog::logger> logger;
};

State& state() {
    static State s;
    if (!s.logger) {
        s.logger = spdlog::stderr_color_mt("orlendia");
        s.logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        s.logger->set_level(spdlog::level::info);
    }
    return s;
}

spdlog::level::level_enum toSpd(Level l) {
    switch (l) {
        case Level::debug:
            return spdlog::level::debug;
        case Level::info:
            return spdlog::level::info;
        case Level::warn:
            return spdlog::level::warn;
        case Level::error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}
}  // namespace

void write(Level level, std::string_view text) {
    State& s = state();
    s.logger->log(toSpd(level), "{}", text);
    // Copied under the lock but called outside it, so a tap may itself log or call setTap()
    // without deadlocking.
    std::function<void(Level, std::string_view)> tap;
    {
        std::lock_guard lock(s.mutex);
        tap = s.tap;
    }
    if (tap) tap(level, text);
}

void problemOnce(const std::string& key, std::string_view text) {
    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (!s.seen.insert(key).second) return;
        ++s.problems;
    }
    write(Level::warn, text);
}

int problemCount() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.problems;
}

void resetProblems() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.problems = 0;
    // Forgetting the keys lets an earlier problem be logged and counted again.
    s.seen.clear();
}

void setLevel(Level level) {
    // Filters the logger only; the tap still receives lines below this level.
    state().logger->set_level(toSpd(level));
}

void setTap(std::function<void(Level, std::string_view)> fn) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.tap = std::move(fn);
}

}  // namespace orl::log

namespace orl {
void logEventError(std::string_view where, std::string_view what) {
    log::error("error in {}: {}", where, what);
}
}  // namespace orl
