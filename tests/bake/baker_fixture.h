/*
 * Gives each test a temporary folder of its own, runs the baker there as a child process, and
 * keeps what it printed in `output`. Sources go under assets and results under pack, and both last
 * from one bake() to the next within a test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

// Runs the real program on a small tree of sources.
class BakerFixture : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() replaces the six X's in place, so afterwards the pattern is the path of the
        // new folder.
        std::string pattern = testing::TempDir() + "bakerXXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder / "assets" / name).parent_path());
        std::ofstream(folder / "assets" / name) << text;
    }

    // `arguments` follow those that name the folders.
    bool bake(const std::string& catalogue, const std::string& shellPrefix = "", const std::string& arguments = "") {
        write("scene/shapes.toml", catalogue);
        const std::string command = shellPrefix + MARQUELLE_BUILD "/bake -j" + std::to_string(jobs) + " --sources " +
                                    (folder / "assets").string() + " --out " + (folder / "pack").string() + " " +
                                    arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        output.clear();
        // Reading up to the end before pclose() keeps the baker from blocking on a full pipe. `c`
        // is an int so that EOF differs from the byte 0xff.
        for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        return pclose(pipe) == 0;
    }

    std::filesystem::path folder;
    int jobs = 1;
    std::string output;
};
