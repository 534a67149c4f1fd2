/*
 * Declares the command line to CLI11, which writes the values straight into an Options, then sorts
 * the outcome into options to play with or an exit code. Values that need more than a type check
 * go through small functions that throw CLI11's own error, so a bad scene name or time ends like
 * any other bad option.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/core/log.h"

namespace mq::desktop {
namespace {

SceneId sceneNamed(const std::string& name) {
    const auto scenes = game::scenes();
    const auto entry = std::ranges::find(scenes, name, &SceneEntry::name);
    if (entry == scenes.end()) throw CLI::ValidationError("unknown scene \"" + name + "\" (see --list-scenes)");
    return entry->id;
}

double checkedSeconds(double seconds) {
    // The finite check also refuses "nan", which would pass the comparison with 0.
    if (!std::isfinite(seconds) || seconds < 0) throw CLI::ValidationError("--seconds: needs a number, 0 or more");
    return seconds;
}

// The options registered here keep references into `options`, so it must outlive the parse.
void describe(CLI::App& app, Options& options) {
    game::Options& game = options.game;
    app.add_option("--assets", game.assetFolder, "The asset pack (default: assets beside the program)")
        ->type_name("DIR");
    app.add_option("--data", game.dataFolder, "Where settings and photos are kept (default: the user's data folder)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--scene", [&](const std::string& name) { game.firstScene = sceneNamed(name); },
           "Start in this scene, in the level that it belongs to")
        ->type_name("CLASS");
    app.add_option("--girl", game.girl, "The chosen girl")->check(CLI::Range(1, 5))->option_text("1-5");
    app.add_option("--seed", game.seed, "Make the random choices repeatable")->type_name("N");
    app.add_flag("--list-scenes")->description("Print the names that --scene takes");
    CLI::Option* seconds = app.add_option_function<double>(
        "--seconds", [&](double value) { options.seconds = checkedSeconds(value); }, "End after this much game time");
    seconds->type_name("T");
    // A headless run has no window to close, so it must be given an end.
    app.add_flag("--headless", options.headless, "Run without window or sound, as fast as it goes")->needs(seconds);
    app.add_option("--screenshot", options.screenshot, "Save the last picture as PNG")->type_name("FILE");
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Marquelle Runway Dreams. The mouse is the finger, and Esc is Back.", "marquelle");
    describe(app, options);
    try {
        // Help arrives as an exception too. CLI::Success derives from CLI::ParseError, so it has
        // to be caught first.
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        logging::warn(error.what());
        return kExitBadOption;
    }
    // The flag is bound to no variable, hence the count by name. It is looked at only once the
    // whole line has parsed, so a bad option beside it is still refused.
    if (app.count("--list-scenes") == 0) return options;
    for (const SceneEntry& scene : game::scenes()) std::cout << scene.name << '\n';
    return 0;
}

}  // namespace mq::desktop
