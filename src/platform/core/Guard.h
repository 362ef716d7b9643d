#pragma once
// Runs one event's code so that an error in it is logged and ends only that event.

#include <exception>
#include <string_view>

namespace orl {

void logEventError(std::string_view where, std::string_view what);

template <class F>
bool guarded(std::string_view where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        logEventError(where, e.what());
    } catch (...) {
        logEventError(where, "unknown error");
    }
    return false;
}

}  // namespace orl
