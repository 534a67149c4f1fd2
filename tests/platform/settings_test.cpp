/*
 * Drives the process-wide settings through their free functions against a throwaway folder, then
 * checks the getters or the file. Values that are set stay in memory until a flush or the end of
 * the process writes them, and opening again takes over what the file holds. The fixture opens the
 * settings before each test and closes them after it, so the tests share no values. A last test
 * has two threads replace one file.
 */
#include "platform/files/settings.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "support/scratch_folder.h"

namespace mq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Settings : public testing::Test {
protected:
    Settings() {
        files::setWritableFolder(folder.path());
        settings::open();
    }
    // This body runs before the members are destroyed, so the settings are closed while their
    // folder still exists.
    ~Settings() override {
        settings::close();
        logging::setSink({});
    }

    // Reads the file itself, not the values in memory, so it shows what a flush has really
    // written. A file that cannot be read counts as empty text.
    settings::Values stored() const { return settings::parse(files::read(file).value_or("")); }

    ScratchFolder folder;
    // Built from the folder, so it has to be declared after it.
    std::string file = folder / settings::kFileName;
};

TEST_F(Settings, FlushedValuesComeBackWithTheirTypes) {
    settings::setBool("flag", true);
    settings::setInt("count", -7);
    // 0.1 has no exact binary form, and the check below is for equality, so the file must hold
    // enough digits to give back the same float.
    settings::setFloat("ratio", 0.1f);
    settings::setString("a \"key\"", "two\nlines, café");
    settings::flush();
    settings::open();

    EXPECT_TRUE(settings::getBool("flag"));
    EXPECT_EQ(settings::getInt("count"), -7);
    EXPECT_EQ(settings::getFloat("ratio"), 0.1f);
    EXPECT_EQ(settings::getString("a \"key\""), "two\nlines, café");
    // A value of another type is not converted: the getter answers as for a missing key, with
    // zero, false or the given fallback.
    EXPECT_FALSE(settings::getBool("count"));
    EXPECT_EQ(settings::getInt("missing"), 0);
    EXPECT_EQ(settings::getString("flag", "fallback"), "fallback");
}

TEST_F(Settings, ALaterValueReplacesTheEarlierOneInMemoryAndInTheFile) {
    settings::setInt("count", 1);
    settings::setInt("count", 2);
    settings::setBool("flag", true);
    settings::setString("flag", "now a word");
    EXPECT_EQ(settings::getInt("count"), 2);
    EXPECT_EQ(settings::getString("flag"), "now a word");
    settings::flush();
    settings::open();
    EXPECT_EQ(settings::getInt("count"), 2);

    // A key that was read from the file.
    settings::setInt("count", 3);
    EXPECT_EQ(settings::getInt("count"), 3);
    settings::flush();
    settings::open();
    EXPECT_EQ(stored(), (settings::Values{{"count", 3}, {"flag", std::string("now a word")}}));
}

TEST_F(Settings, AFlushWithNothingChangedWritesNothing) {
    settings::setInt("count", 1);
    settings::flush();
    // With the file gone, a second write would show. Setting the value that a key already has must
    // not count as a change.
    std::filesystem::remove(file);
    settings::setInt("count", 1);
    settings::flush();
    EXPECT_FALSE(files::exists(file));
}

// The process that ends is started afresh, as in the workers' exit test, so it finds the folder of this one in its
// environment and removes the folder that it made itself.
TEST_F(Settings, UnflushedValuesAreWrittenAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr const char* kFolder = "MARQUELLE_SETTINGS_TEST_FOLDER";
    // The zero keeps a value that is already there. The child inherits this folder and runs this
    // line too, after its own fixture has made another folder.
    setenv(kFolder, folder.path().c_str(), 0);
    const auto endWithAValueUnflushed = [&] {
        // std::exit() does not destroy the fixture, so the child's scratch folder would stay
        // behind.
        std::filesystem::remove_all(folder.path());
        files::setWritableFolder(std::getenv(kFolder));
        settings::open();
        settings::setBool("late", true);
        std::exit(0);
    };
    EXPECT_EXIT(endWithAValueUnflushed(), testing::ExitedWithCode(0), "");
    // Otherwise a repeated run in this process would keep the old folder, because setenv() above
    // does not overwrite.
    unsetenv(kFolder);
    EXPECT_EQ(stored(), (settings::Values{{"late", true}}));
}

TEST_F(Settings, ADamagedFileReadsAsEmptyAndIsReplaced) {
    // In turn: nothing, an object cut short after a sound entry, a list instead of an object,
    // bytes that are not UTF-8, a number beyond a double, and nesting deep enough to exhaust the
    // stack of a parser that recurses without a limit.
    const std::string damaged[] = {"",         R"({"flag": true, "cou)", "[true]",
                                   "\xff\xfe", R"({"flag": 1e999})",     std::string(100'000, '[')};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 30));
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before it is opened.
        std::ofstream(file) << text;
        settings::open();
        EXPECT_FALSE(settings::getBool("flag"));
        settings::setInt("count", 1);
        settings::flush();
        EXPECT_EQ(stored(), (settings::Values{{"count", 1}}));
    }
}

TEST_F(Settings, EntriesThatFitNoValueAreLeftOut) {
    // Null and lists have no value type, and 1e300 is beyond a float. 4294967296 is too large for
    // a 32-bit int but fits a float exactly, so it is kept as one.
    EXPECT_EQ(settings::parse(R"({"a": null, "b": [1], "c": 1e300, "d": 4294967296, "e": 2})"),
              (settings::Values{{"d", 4294967296.0f}, {"e", 2}}));
}

TEST_F(Settings, AFailedWriteIsLoggedAndTriedAgainByTheNextFlush) {
    std::vector<std::string> log;
    logging::setSink([&](logging::Level, const std::string& line) { log.push_back(line); });
    // Nothing is flushed yet, so the folder is empty and remove() can take it. Without the folder
    // the write fails.
    std::filesystem::remove(folder.path());
    settings::setInt("count", 1);
    settings::flush();
    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot write " + file)));
    EXPECT_THAT(stored(), IsEmpty());

    std::filesystem::create_directory(folder.path());
    // No value is set in between: the failed flush must have left the change pending.
    settings::flush();
    EXPECT_EQ(stored(), (settings::Values{{"count", 1}}));
}

// Screenshots of one name may be saved by several tests at once.
TEST(Files, WritersOfOneFileOnOtherThreadsEachReplaceItWhole) {
    const ScratchFolder folder;
    const std::string path = folder / "shared.txt";
    const std::string first(100000, 'a'), second(100000, 'b');
    for (int round = 0; round < 20; ++round) {
        bool wroteFirst = false, wroteSecond = false;
        {
            // Both threads are joined at the end of the block, so the flags and the file are read
            // only after both writers are done.
            const std::jthread one([&] { wroteFirst = files::replace(path, first); });
            const std::jthread two([&] { wroteSecond = files::replace(path, second); });
        }
        EXPECT_TRUE(wroteFirst && wroteSecond);
        EXPECT_THAT(files::read(path).value_or(""), testing::AnyOf(first, second));
    }
    // One entry means that no temporary file is left beside the shared one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace mq
