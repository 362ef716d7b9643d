// orlendia-bake CONTENT ASSETS: bakes the sources of CONTENT into ASSETS,
// redoing only the jobs whose sources (or the baker) changed.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "Bake.h"

int main(int argc, char** argv) try {
    CLI::App app{"Bakes the game's content (SVG, rigs, scores, tables) into its assets."};
    orl::bake::BakeOptions options;
    std::string content, assets;
    bool quiet = false;
    app.add_option("content", content, "the content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("assets", assets, "the assets folder to write")->required();
    app.add_flag("--force", options.force, "rebuild everything");
    app.add_flag("-q,--quiet", quiet, "print only errors");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    options.content = content;
    options.assets = assets;
    if (!quiet) options.progress = [](const std::string& job) { fmt::print("bake: {}\n", job), std::fflush(stdout); };
    auto report = orl::bake::bake(options);
    for (const auto& e : report.errors) fmt::print(stderr, "orlendia-bake: {}\n", e);
    if (!quiet) {
        fmt::print("bake: {} built, {} up to date{}\n", report.built.size(), report.skipped.size(),
                   report.removed.empty() ? "" : fmt::format(", {} stale files removed", report.removed.size()));
    }
    return report.ok() ? 0 : 1;
} catch (const std::exception& e) {
    // Whatever escapes the program ends it with its reason, not an abort.
    std::fprintf(stderr, "orlendia-bake: %s\n", e.what());
    return 1;
} catch (...) {
    std::fprintf(stderr, "orlendia-bake: stopped by an unknown error\n");
    return 1;
}
