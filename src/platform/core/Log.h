#pragma once
// The program's log. Problems that content or the server can cause (a missing
// picture, an unknown id) go through problemOnce(), which journeys count.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace orl::log {

enum class Level { debug, info, warn, error };

void write(Level level, std::string_view text);

template <class... A>
void debug(fmt::format_string<A...> f, A&&... a) {
    write(Level::debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
    write(Level::info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
    write(Level::warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
    write(Level::error, fmt::format(f, std::forward<A>(a)...));
}

// Logs a content or data problem once per key (for example "texture:foo").
void problemOnce(const std::string& key, std::string_view text);
// Problems logged so far; journeys fail when this grows unasked.
int problemCount();
void resetProblems();

void setLevel(Level level);
// Sends every line also to fn (tests capture the log this way). Empty fn stops it.
void setTap(std::function<void(Level, std::string_view)> fn);

}  // namespace orl::log
