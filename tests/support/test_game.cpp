/*
 * Runs the game with the test object as its host and records what comes out of it. start() hooks
 * the log and the audio before the game starts, so that what happens during the start is recorded
 * too, and callStatic() adds the Java calls. The queries then filter these records by pattern.
 * Changes to the pack or the folders take effect at the next start().
 */
#include "support/test_game.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "game/game.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/stage/stage.h"

namespace mq::test {
namespace {

namespace fs = std::filesystem;

std::vector<double> timesOf(const std::vector<Event>& events, const std::string& pattern) {
    std::vector<double> times;
    for (const Event& event : events) {
        if (matches(pattern, event.name)) times.push_back(event.time);
    }
    return times;
}

}  // namespace

// Equality comes first because fnmatch gives brackets and question marks a meaning: the pattern
// a[1].png would match a1.png but not its own text.
bool matches(const std::string& pattern, const std::string& name) {
    return pattern == name || fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

TestGame::TestGame() : assetFolder(MARQUELLE_PACK) {
    std::string folder = fs::temp_directory_path() / "marquelle-XXXXXX";
    // mkdtemp writes the real name over the X's in place. A test may point dataFolder elsewhere,
    // while scratch_ keeps the folder to remove.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    scratch_ = dataFolder = folder;
}

TestGame::~TestGame() {
    // The game stops before its host goes and before its data folder is removed.
    game::stop();
    logging::setSink({});
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
}

void TestGame::start(SceneId scene, int girl) {
    start(scene, girl, [] {});
}

void TestGame::start(SceneId scene, int girl, const std::function<void()>& prepare) {
    game::stop();
    forget();
    logging::setSink([this](logging::Level level, const std::string& line) {
        // The exception passes through the logging call into the code that reported the file,
        // which is how breakAsset() makes a load throw. It relies on the exact wording of the log
        // line.
        if (line == "missing asset " + brokenAsset_) throw std::bad_alloc();
        if (level == logging::Level::Warning)
            (line.starts_with("missing asset") ? missingAssets : warnings).push_back(line);
    });
    audio::setObserver([this](const audio::Effect& effect) { sounds.push_back({effect.file, now()}); });
    // No scene opens yet, so prepare() can set the state before the wanted scene is entered.
    game::start({.assetFolder = assetFolder,
                 .dataFolder = dataFolder,
                 .host = this,
                 .seed = seed,
                 .firstScene = SceneId::None,
                 .girl = girl});
    prepare();
    if (scene == SceneId::None) {
        stage().replaceScene(std::make_unique<Layer>());
    } else {
        game::jumpTo(scene);
    }
    stage().step();
}

void TestGame::removeAsset(const std::string& name) {
    const fs::path pack = scratch_ / "pack";
    // This is true only when the folder was newly made, so the links are laid once and a second
    // call takes another file out of the same pack. Removing a link leaves the file behind it
    // alone.
    if (fs::create_directory(pack)) {
        for (const fs::directory_entry& file : fs::directory_iterator(assetFolder))
            fs::create_symlink(file, pack / file.path().filename());
    }
    assetFolder = pack;
    fs::remove(pack / name);
}

void TestGame::breakAsset(const std::string& name) {
    // The file has to be missing for its log line to appear. Only the last name given here throws;
    // earlier ones just stay missing.
    removeAsset(name);
    brokenAsset_ = name;
}

std::string TestGame::sceneName() const {
    const auto scenes = game::scenes();
    const auto entry = std::ranges::find(scenes, scene(), &SceneEntry::id);
    return entry == scenes.end() ? "no scene" : std::string(entry->name);
}

Node& TestGame::layer() const {
    const Node* scene = stage().runningScene();
    if (!scene || scene->children().empty()) throw std::runtime_error("no scene runs");
    return *scene->children().front();
}

double TestGame::now() const { return stage().now(); }

std::vector<double> TestGame::timesPlayed(const std::string& pattern) const { return timesOf(sounds, pattern); }

std::vector<std::string> TestGame::heard(const std::vector<std::string>& patterns) const {
    std::vector<std::string> names;
    for (const Event& sound : sounds) {
        if (std::ranges::any_of(patterns, [&](const std::string& pattern) { return matches(pattern, sound.name); }))
            names.push_back(sound.name);
    }
    return names;
}

std::vector<double> TestGame::timesCalled(const std::string& pattern) const { return timesOf(javaCalls, pattern); }

bool TestGame::isPlaying(const std::string& pattern) const {
    // A paused effect does not count here, but loopingEffects() lists it if it loops.
    return std::ranges::any_of(audio::playingEffects(), [&](const audio::Effect& effect) {
        return !effect.paused && matches(pattern, effect.file);
    });
}

std::vector<std::string> TestGame::loopingEffects() const {
    std::vector<std::string> files;
    for (const audio::Effect& effect : audio::playingEffects()) {
        if (effect.loop) files.push_back(effect.file);
    }
    return files;
}

// The missing assets and the warnings are kept, also across a new start().
void TestGame::forget() {
    sounds.clear();
    javaCalls.clear();
    links.clear();
}

std::string TestGame::screenshot(const std::string& name) const {
    const fs::path folder = fs::path(MARQUELLE_BUILD) / "screenshots";
    fs::create_directories(folder);
    const std::string path = folder / (name + ".png");
    screen::savePng(screen::snapshot(), path);
    return path;
}

float TestGame::callStatic(const JavaCall& call) {
    // Clip lengths get a real answer and leave no record, so timesCalled() never finds them. Other
    // methods are recorded by name, without their arguments, and answered with 0.
    if (call.method == "getTotalDuration") return audio::clipLength(call.text.value_or(""));
    javaCalls.push_back({call.method, now()});
    return 0;
}

}  // namespace mq::test
