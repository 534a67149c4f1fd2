/*
 * Turns the command line into options and launches the game, or exits at once with the code that
 * parsing gave.
 */
#include "desktop/launcher.h"
#include "desktop/options.h"

int main(int argc, char** argv) {
    const auto parsed = mq::desktop::parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return mq::desktop::launch(std::get<mq::desktop::Options>(parsed));
}
