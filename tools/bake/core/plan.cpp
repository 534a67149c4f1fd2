/*
 * Turns the rows of a catalogue into tasks and does work on tasks with several threads. planTasks
 * rejects unknown headings, expands the rows kind by kind, plans the tasks in parallel, and last
 * compares output names across the tasks. After the headings, each stage collects its faults and
 * throws them together before the next one starts, so planning only sees rows that expanded.
 */
#include "core/plan.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "core/code_version.h"

namespace bake {
namespace {

// Keeps the first fault of each written row: the members of a family tend to fail alike.
class Faults {
public:
    // Runs `work` and files what it throws under `row`, so that one bad row does not stop the
    // others.
    void guard(const Row& row, const std::function<void()>& work) {
        try {
            work();
        } catch (const SourceError& error) {
            const std::string message = error.what();
            // Without fields, `written` has a place of only file and line. If the row is
            // "a.toml:12 (soap.png)", a fault "a.toml:12: x" gains the name, one that starts with
            // the full place stays as it is, and "b.toml:3: y" becomes "a.toml:12 (soap.png):
            // b.toml:3: y".
            const Row written = row.child(Value::object());
            // A fault inside a named entry or a layer still has to name the row that led there.
            add(row, message.starts_with(written.place() + ":") ? row.place() + message.substr(written.place().size())
                     : message.starts_with(row.place())         ? message
                                                                : row.place() + ": " + message);
        } catch (const std::exception& error) {
            add(row, row.place() + ": " + error.what());
        }
    }

    void throwIfAny() const {
        std::string report;
        for (const auto& [origin, message] : messages_) report += (report.empty() ? "" : "\n") + message;
        if (!report.empty()) throw SourceError(report);
    }

private:
    void add(const Row& row, const std::string& message) {
        const std::scoped_lock lock(mutex_);
        // emplace leaves an existing entry alone, which keeps the first fault. The map's order
        // sorts the report by file and line, whichever thread failed first.
        messages_.emplace(std::pair(row.origin().file.string(), row.origin().line), message);
    }

    std::mutex mutex_;
    std::map<std::pair<std::string, int>, std::string> messages_;
};

void checkHeadings(const Catalogue& catalogue, const std::vector<Kind>& kinds) {
    for (const auto& [name, rows] : catalogue.rowsByKind()) {
        if (std::ranges::count(kinds, name, &Kind::name) == 0) rows[0].fail("unknown kind of row [[" + name + "]]");
    }
    for (const auto& [name, entries] : catalogue.sections()) {
        const auto reads = [&name](const Kind& kind) { return std::ranges::count(kind.sections, name) > 0; };
        if (name != "table" && std::ranges::none_of(kinds, reads)) {
            entries.begin()->second.fail("unknown section [" + name + "]");
        }
    }
}

// Iterating a path goes by component, so "a/../b" is refused but "a..b" passes. A name that ends
// in a slash has no filename and is refused too.
bool staysInPack(const std::filesystem::path& name) {
    return name.is_relative() && name.has_filename() && std::ranges::count(name, "..") == 0 &&
           name.native().find('\n') == std::string::npos;
}

void checkNames(const std::vector<Task>& tasks) {
    Faults faults;
    std::map<std::string, const Row*> owners;
    for (const Task& task : tasks) {
        faults.guard(task.row, [&] {
            for (const std::string& name : task.job.outputs) {
                if (!staysInPack(name)) task.row.fail("\"" + name + "\" is no name for a file of the pack");
                // The first task in order owns a name, and a later one is told where that was. The
                // pointers stay valid because `tasks` does not change here.
                const auto [owner, isNew] = owners.emplace(name, &task.row);
                if (!isNew) task.row.fail("\"" + name + "\" is also given at " + owner->second->place());
            }
        });
    }
    faults.throwIfAny();
}

}  // namespace

std::vector<Task> planTasks(const Catalogue& catalogue, const std::vector<Kind>& kinds, int threads) {
    checkHeadings(catalogue, kinds);

    Faults faults;
    std::vector<Task> tasks;
    for (const Kind& kind : kinds) {
        const auto rows = catalogue.rowsByKind().find(kind.name);
        if (rows == catalogue.rowsByKind().end()) continue;
        for (const Row& written : rows->second) {
            faults.guard(written, [&] {
                for (Row& row : written.expand()) tasks.push_back({&kind, std::move(row), {}});
            });
        }
    }
    faults.throwIfAny();

    // Pointers are taken only once `tasks` has its final size, since push_back may move the
    // elements.
    std::vector<Task*> all;
    for (Task& task : tasks) all.push_back(&task);
    forEachTask(all, threads, [](Task& task) {
        task.job = task.kind->plan(task.row);
        // The kind, its code version and the output names join what the kind itself added, so a
        // renamed output also changes the fingerprint.
        task.job.fingerprint.add(task.kind->name).add(codeVersion(task.kind->folder));
        for (const std::string& name : task.job.outputs) task.job.fingerprint.add(name);
    });
    checkNames(tasks);
    return tasks;
}

void forEachTask(const std::vector<Task*>& tasks, int threads, const std::function<void(Task&)>& work) {
    Faults faults;
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&] {
            // Each index goes to exactly one worker. With 3 tasks and 2 threads, 0 to 2 are worked
            // on, and drawing 3 and 4 ends the workers.
            for (std::size_t mine = next++; mine < tasks.size(); mine = next++) {
                faults.guard(tasks[mine]->row, [&] { work(*tasks[mine]); });
            }
        });
    }
    // Destroying a jthread joins it. This has to come before throwIfAny, which reads the messages
    // without the lock.
    workers.clear();
    faults.throwIfAny();
}

}  // namespace bake
