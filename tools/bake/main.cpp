/*
 * Reads the command line into Options, makes the paths canonical and hands over to bake::run. An
 * exception from any of that is printed on standard error and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "baker.h"

int main(int argc, char** argv) {
    bake::Options options;
    // hardware_concurrency may return 0 when the count is unknown, and at least one worker is
    // needed.
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string sources = BAKE_SOURCES;
    std::string pack = BAKE_PACK;
    std::string trial;
    std::string sheet;

    CLI::App app("Bakes the sources of the default pack into the files that the game loads.");
    app.add_option("patterns", options.patterns, "Bake only these names or catalogues; * and ? are wild");
    app.add_option("--sources", sources, "The folder of catalogues and drawings")->check(CLI::ExistingDirectory);
    app.add_option("--out", pack, "The folder to bake into");
    app.add_option("-j,--jobs", options.threads, "How many threads to use")->check(CLI::Range(1, 1024));
    app.add_option("--sheet", sheet, "Lay the pictures out on this contact sheet (PNG)");
    app.add_option("--cell", options.cell, "The longest side of a picture on the sheet")->check(CLI::Range(16, 4096));
    app.add_option("--try", trial, "Bake this catalogue's rows alone, beside the pack")->check(CLI::ExistingFile);
    app.add_flag("--list", options.listOnly, "Print the names and bake nothing");
    // Returns from main by itself after `--help` or a bad argument, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        options.sources = std::filesystem::canonical(sources);
        // The folder is created first because canonical throws on a path that does not exist.
        std::filesystem::create_directories(pack);
        options.pack = std::filesystem::canonical(pack);
        // Without `--try` the option stays an empty path, which canonical would reject.
        if (!trial.empty()) options.trial = std::filesystem::canonical(trial);
        options.sheet = sheet;
        bake::run(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
