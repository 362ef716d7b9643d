#pragma once
// Parses a program's command line: --help prints the help, and a wrong flag or
// value gives one clear line and exit code 2.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <string>

namespace orl {

// An exit code when the program should stop now, else nothing.
inline std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv, const char* program) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::string what = e.what();
        if (const auto nl = what.find('\n'); nl != std::string::npos) what.resize(nl);
        std::fprintf(stderr, "%s: %s (try --help)\n", program, what.c_str());
        return 2;
    }
    return std::nullopt;
}

}  // namespace orl
