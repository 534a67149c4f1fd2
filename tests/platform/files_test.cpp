// What may stand in a file's place: anything that a pack, another app or a hostile hand can leave under its name.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/drawing_fixture.h"
#include "platform/particles/particles.h"
#include "platform/skeleton/skeleton.h"
#include "platform/text/label.h"

namespace mq {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace fs = std::filesystem;

void makeSocket(const std::string& path) {
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(listening);
}

struct NoFile {
    std::string name;
    std::function<void(const std::string& path)> make;
    std::string why;
};

TEST_F(Drawing, WhatIsNoPictureFileInAPicturesPlaceIsRefusedInALineThatSaysWhatItIs) {
    const std::vector<NoFile> kinds = {
        {"folder.png", [](const std::string& path) { fs::create_directory(path); }, "it is a folder"},
        // In the first search folder, it is what the pack holds under that name, not a reason to look further.
        {"CharacterSelectionBG.jpg", [](const std::string& path) { fs::create_directory(path); }, "it is a folder"},
        {"fifo.png", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         "it is a pipe, not a file"},
        {"zeros.png", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
         "it is a device, not a file"},
        {"socket.png", makeSocket, "it is a socket, not a file"},
        {"itself.png", [](const std::string& path) { fs::create_symlink(path, path); },
         "it is a link that leads round in a loop"},
        {"dangling.png", [](const std::string& path) { fs::create_symlink(path + ".gone", path); },
         "it is a link to nothing"},
        // Its size reads 0, but it has a content, which is what is judged.
        {"status.png", [](const std::string& path) { fs::create_symlink("/proc/self/status", path); },
         "it is not a PNG or JPEG picture"},
    };
    fs::create_directory(folder + "/app");
    for (const NoFile& kind : kinds) {
        for (const std::string& name : {kind.name, folder + "/app/" + kind.name}) {
            SCOPED_TRACE(name);
            kind.make(name.starts_with('/') ? name : folder + '/' + name);
            log.clear();
            Sprite* sprite = scene->add<Sprite>(name, Point{100, 100});
            EXPECT_EQ(sprite->size(), Size{});
            EXPECT_EQ(shoot().at(100, 100), kDark);
            EXPECT_THAT(log, ElementsAre("missing asset " + name + ": " + kind.why));
            sprite->removeFromParent();
        }
    }
    // The game goes on, and each other reader of its files says what it met.
    log.clear();
    for (const char* name : {"pipe.plist", "pipe.ttf", "Pipe.json", "Pipe.atlas"})
        ASSERT_EQ(::mkfifo((folder + '/' + name).c_str(), 0644), 0);
    scene->add<Particles>("pipe.plist");
    scene->add<Skeleton>("Pipe");
    scene->add<Label>("H", TextStyle{.font = "pipe.ttf"});
    scene->add<Sprite>("flag.png", Point{100, 100});
    EXPECT_EQ(shoot().at(90, 110), kRed);
    EXPECT_THAT(log, UnorderedElementsAre("missing asset pipe.plist: it is a pipe, not a file",
                                          "missing asset Pipe.json: it is a pipe, not a file",
                                          "missing asset pipe.ttf: it is a pipe, not a file"));
    log.clear();
    std::string failure;
    EXPECT_FALSE(files::read("fifo.png", failure));
    EXPECT_EQ(failure, "it is a pipe, not a file");
    EXPECT_THAT(files::read("status.png"), testing::Optional(HasSubstr("Pid:")));
    EXPECT_FALSE(files::read("absent.png", failure));
    EXPECT_EQ(failure, "");
    EXPECT_THAT(log, testing::IsEmpty());
}

/// Ends the process if it is still held when its patience runs out, since a thread held for ever fails no expectation.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds patience)
        : thread_([this, patience] {
              std::unique_lock lock(mutex_);
              if (done_.wait_for(lock, patience, [this] { return finished_; })) return;
              std::fputs("the game was held by a file that could not be read\n", stderr);
              std::_Exit(EXIT_FAILURE);
          }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

TEST_F(Drawing, APictureThatBecomesAPipeWhileItIsOpenedHoldsNoThread) {
    // Between a check of its kind by name and the opening of it, a name swapped for a pipe held the thread that
    // opened it: five starts of the game in twenty.
    constexpr int kStarts = 20;
    constexpr int kLoadsPerStart = 20;
    const std::string picture = folder + "/swapped.png", pipe = folder + "/swapped.fifo";
    paint("swapped.png", 40, 40, [](int, int) { return kRed; });
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    ASSERT_EQ(::renameat2(AT_FDCWD, picture.c_str(), AT_FDCWD, pipe.c_str(), RENAME_EXCHANGE), 0);
    std::atomic<bool> swapping = true;
    std::thread swapper([&] {
        while (swapping) ::renameat2(AT_FDCWD, picture.c_str(), AT_FDCWD, pipe.c_str(), RENAME_EXCHANGE);
    });
    {
        const Watchdog watchdog(std::chrono::seconds(90));
        for (int start = 0; start < kStarts; ++start) {
            std::vector<Sprite*> sprites;
            for (int load = 0; load < kLoadsPerStart; ++load) {
                textures::emptyCache();
                sprites.push_back(scene->add<Sprite>("swapped.png", Point{100, 100}));
                // A worker reads it too, as it readies the pictures of the next scene.
                if (const TexturePtr& texture = sprites.back()->texture())
                    residency::prepareAhead(texture, residency::Wanted::WithNextScene);
            }
            shoot();
            for (Sprite* sprite : sprites) sprite->removeFromParent();
            residency::evictAll();
            // A new start tells each missing asset afresh.
            logging::setSink([this](logging::Level, const std::string& line) { log.push_back(line); });
        }
    }
    swapping = false;
    swapper.join();
    EXPECT_THAT(log, Each("missing asset swapped.png: it is a pipe, not a file"));
}

TEST_F(Drawing, APictureHandedOverByItsPathLetsItsBytesGoWhenNothingShowsIt) {
    fs::create_directory(folder + "/app");
    const std::string path = folder + "/app/promotion.png";
    paint("app/promotion.png", 40, 40, [](int, int) { return kRed; });
    Sprite* sprite = scene->add<Sprite>(path, Point{100, 100});
    const std::weak_ptr<Texture> held = sprite->texture();
    EXPECT_EQ(shoot().at(100, 100), kRed);

    // What its sprites show is what the file held when it was loaded, also once the surface is lost.
    paint("app/promotion.png", 40, 40, [](int, int) { return kGreen; });
    residency::evictAll();
    EXPECT_EQ(shoot().at(100, 100), kRed);

    sprite->removeFromParent();
    stage().step();
    EXPECT_TRUE(held.expired()) << "its bytes are held by the cache";
    scene->add<Sprite>(path, Point{100, 100});
    EXPECT_EQ(shoot().at(100, 100), kGreen);
    EXPECT_THAT(log, testing::IsEmpty());
}

}  // namespace
}  // namespace mq
