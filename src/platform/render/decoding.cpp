#include "platform/render/decoding.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/core/memory.h"
#include "platform/core/test_hooks.h"
#include "platform/render/gpu.h"

namespace mq::decoding {

namespace {

/// Enough to ready the largest scene within half a second. Each holds a few copies of its picture while it decodes, so
/// a third would raise the peak of memory as much as it shortened a change of scene, and leave fewer cores to the game.
constexpr unsigned kMostWorkers = 2;

/// The box, with its edges repeated once all round so that smoothing takes nothing from a neighbour in the atlas. Where
/// the picture's memory has room for the cut, and the cut takes most of it, the cut is made there, which costs less
/// than fresh memory does. Its rows are then moved from the top if each lies earlier than the row it comes from (the
/// box lies below the first row and is no wider than the picture), or from the bottom if later (it holds the first row
/// and the picture's width); otherwise the cut is copied.
Pixels cutOut(Pixels pixels, const Rect& box) {
    const int left = static_cast<int>(box.left());
    const int top = static_cast<int>(box.bottom());
    const int width = static_cast<int>(box.size.width);
    const int height = static_cast<int>(box.size.height);
    Pixels cut{width + 2, height + 2};
    const std::size_t cutBytes = std::size_t{4} * cut.width * cut.height;
    const bool fromTheTop = top >= 1 && cut.width <= pixels.width;
    const bool fromTheBottom = top == 0 && cut.width >= pixels.width;
    const bool inPlace =
        (fromTheTop || fromTheBottom) && cutBytes <= pixels.rgba.capacity() && 2 * cutBytes >= pixels.rgba.size();
    if (inPlace) {
        cut.rgba = std::move(pixels.rgba);
        cut.rgba.resize(std::max(cut.rgba.size(), cutBytes));
    } else {
        cut.rgba.resize(cutBytes);
    }
    const std::uint8_t* const from = inPlace ? cut.rgba.data() : pixels.rgba.data();
    std::uint8_t* const to = cut.rgba.data();
    const std::size_t rowBytes = std::size_t{4} * width;
    const std::size_t cutRowBytes = std::size_t{4} * cut.width;
    const auto move = [&](int y) {
        std::uint8_t* const row = to + cutRowBytes * (y + 1);
        std::memmove(row + 4, from + 4 * (std::size_t{1} * pixels.width * (top + y) + left), rowBytes);
        std::memcpy(row, row + 4, 4);
        std::memcpy(row + 4 + rowBytes, row + rowBytes, 4);
    };
    if (inPlace && fromTheBottom) {
        for (int y = height - 1; y >= 0; --y) move(y);
    } else {
        for (int y = 0; y < height; ++y) move(y);
    }
    std::memcpy(to, to + cutRowBytes, cutRowBytes);
    std::memcpy(to + cutRowBytes * (height + 1), to + cutRowBytes * height, cutRowBytes);
    cut.rgba.resize(cutBytes);
    return cut;
}

/// Threads that are never stopped: the process may end, or be forked without them, at any time, and must not wait for
/// them then.
class Workers {
public:
    Workers() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
        try {
            for (; threads_ < count; ++threads_) std::thread(&Workers::work, this).detach();
        } catch (const std::system_error&) {
            // With fewer workers, or none, a frame decodes what it draws itself.
        }
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void add(const std::shared_ptr<Job>& job, Urgency urgency) {
        {
            const std::lock_guard lock(mutex);
            const auto later =
                std::ranges::find_if(queue_, [&](const Queued& queued) { return before(urgency, queued.urgency); });
            queue_.insert(later, {job, urgency});
        }
        wake_.notify_one();
    }

    void giveBackFreeMemory() {
        if (threads_ == 0) {
            memory::giveBackFreeMemory();
            return;
        }
        {
            const std::lock_guard lock(mutex);
            memoryToGiveBack_ = true;
        }
        wake_.notify_one();
    }

    bool givingBackFreeMemory() {
        const std::lock_guard lock(mutex);
        return memoryToGiveBack_ || givingBack_;
    }

    /// Around the readying of a picture, on a worker or by whoever takes it, with the lock held.
    void began() { ++readying_; }
    void ended() {
        if (--readying_ == 0 && memoryToGiveBack_) wake_.notify_one();
    }

    /// Guards every job's state.
    std::mutex mutex;
    std::condition_variable finished;

private:
    void work();

    struct Queued {
        std::weak_ptr<Job> job;
        Urgency urgency;
    };

    static bool before(const Urgency& a, const Urgency& b) { return a.soon != b.soon ? a.soon : a.pixels > b.pixels; }

    /// Memory is given back once no picture is being readied, since the allocator's locks are held meanwhile.
    bool mayGiveBack() const {
        if (!memoryToGiveBack_) return false;
        const bool now = queue_.empty() && readying_ == 0;
        MARQUELLE_HOOK(memoryToGiveBackSeen, now);
        return now;
    }

    unsigned threads_ = 0;
    std::deque<Queued> queue_;
    std::condition_variable wake_;
    int readying_ = 0;
    bool memoryToGiveBack_ = false;
    bool givingBack_ = false;
};

/// Made when first needed, and never destroyed, like the stage.
Workers& workers() {
    static Workers* const instance = new Workers;
    return *instance;
}

}  // namespace

class Job {
public:
    explicit Job(Source source) : source(std::move(source)) {}

    enum class State { Queued, Running, Done, Taken };

    const Source source;
    State state = State::Queued;
    /// Known before the cut is made.
    std::optional<Size> cutSize;
    std::optional<Prepared> result;
    std::string failure;
};

namespace {

void Workers::work() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake_.wait(lock, [this] { return !queue_.empty() || mayGiveBack(); });
        if (queue_.empty()) {
            memoryToGiveBack_ = false;
            givingBack_ = true;
            lock.unlock();
            memory::giveBackFreeMemory();
            lock.lock();
            givingBack_ = false;
            continue;
        }
        std::shared_ptr<Job> job = queue_.front().job.lock();
        queue_.pop_front();
        if (!job || job->state != Job::State::Queued) continue;
        job->state = Job::State::Running;
        began();
        lock.unlock();
        std::string failure;
        std::optional<Prepared> result = prepare(job->source, failure, [&](Size cut) {
            const std::lock_guard sizing(mutex);
            job->cutSize = cut;
        });
        lock.lock();
        job->result = std::move(result);
        job->failure = std::move(failure);
        job->state = Job::State::Done;
        finished.notify_all();
        // Should the texture be gone, its pixels are freed here, outside the lock.
        lock.unlock();
        job.reset();
        lock.lock();
        ended();
    }
}

}  // namespace

std::optional<Prepared> prepare(const Source& source, std::string& failure, const std::function<void(Size)>& sized) {
    std::optional<Pixels> pixels = source(failure);
    if (!pixels) return std::nullopt;
    Prepared prepared{coverageOf(*pixels)};
    const Rect& box = prepared.coverage.box;
    if (sized) sized(box.empty() ? Size{} : Size{box.size.width + 2, box.size.height + 2});
    if (box.empty()) return prepared;
    prepared.cut = cutOut(std::move(*pixels), box);
    gpu::premultiply(prepared.cut);
    return prepared;
}

std::shared_ptr<Job> start(Source source, Urgency urgency) {
    auto job = std::make_shared<Job>(std::move(source));
    workers().add(job, urgency);
    return job;
}

Progress progressOf(const Job& job) {
    const std::lock_guard lock(workers().mutex);
    if (job.state != Job::State::Done) return Progress::Waiting;
    return job.result ? Progress::Ready : Progress::Failed;
}

std::optional<Size> cutSizeOf(const Job& job) {
    const std::lock_guard lock(workers().mutex);
    if (job.state == Job::State::Done && !job.result) return std::nullopt;
    return job.cutSize;
}

void giveBackFreeMemory() { workers().giveBackFreeMemory(); }

bool givingBackFreeMemory() { return workers().givingBackFreeMemory(); }

std::optional<Prepared> take(Job& job, std::string& failure) {
    std::unique_lock lock(workers().mutex);
    if (job.state == Job::State::Queued || job.state == Job::State::Taken) {
        job.state = Job::State::Running;
        workers().began();
        lock.unlock();
        std::optional<Prepared> result = prepare(job.source, failure);
        lock.lock();
        workers().ended();
        job.state = Job::State::Taken;
        return result;
    }
    workers().finished.wait(lock, [&] { return job.state == Job::State::Done; });
    job.state = Job::State::Taken;
    failure = std::move(job.failure);
    return std::move(job.result);
}

}  // namespace mq::decoding
