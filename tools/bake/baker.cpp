/*
 * Runs a whole bake: it fingerprints the sources, plans tasks from the catalogues, picks those
 * that the options ask for and makes the outdated ones. The ledger decides what is current and
 * takes the results. Removing stale outputs and marking the pack complete are kept for runs over
 * everything, since a partial run knows too little for either. A contact sheet, if wanted, is
 * drawn last from the baked pack.
 */
#include "baker.h"

#include <fnmatch.h>

#include <algorithm>
#include <iostream>

#include "core/code_version.h"
#include "core/files.h"
#include "core/ledger.h"
#include "core/plan.h"
#include "core/progress.h"
#include "kinds.h"
#include "sheet/contact_sheet.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directories are listed in no fixed order, and the fingerprint depends on the order of the
    // files.
    std::ranges::sort(files);
    return files;
}

Fingerprint fingerprintOf(const std::vector<fs::path>& files, const std::vector<Kind>& kinds) {
    Fingerprint fingerprint = Fingerprint().add(codeVersion("core"));
    for (const Kind& kind : kinds) fingerprint.add(codeVersion(kind.folder));
    // Paths are added as well as contents, so renaming a file changes the fingerprint.
    for (const fs::path& file : files) fingerprint.add(file.native()).add(readFile(file));
    return fingerprint;
}

bool matches(const Task& task, const std::string& pattern) {
    if (pattern.ends_with(".toml")) return fnmatch(("*/" + pattern).c_str(), task.row.origin().file.c_str(), 0) == 0;
    return std::ranges::any_of(task.job.outputs,
                               [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
}

// In the order of the patterns, which is the order of a contact sheet.
std::vector<Task*> select(std::vector<Task>& tasks, const Options& options) {
    std::vector<Task*> chosen;
    if (options.patterns.empty()) {
        for (Task& task : tasks) {
            if (options.trial.empty() || task.row.origin().file == options.trial) chosen.push_back(&task);
        }
    }
    for (const std::string& pattern : options.patterns) {
        bool found = false;
        for (Task& task : tasks) {
            if (!matches(task, pattern)) continue;
            found = true;
            // A task that several patterns match keeps its first place and is baked once.
            if (std::ranges::count(chosen, &task) == 0) chosen.push_back(&task);
        }
        if (!found) throw std::runtime_error("nothing matches \"" + pattern + "\"");
    }
    return chosen;
}

std::vector<std::string> namesOf(const std::vector<Task*>& tasks) {
    std::vector<std::string> names;
    for (const Task* task : tasks) std::ranges::copy(task->job.outputs, std::back_inserter(names));
    return names;
}

std::set<std::string> nameSet(const std::vector<Task*>& tasks) {
    const auto names = namesOf(tasks);
    return {names.begin(), names.end()};
}

void bakeOutdated(std::vector<Task*> tasks, Ledger& ledger, int threads) {
    // A task is dropped only if all its outputs are current; one outdated output has them all made
    // again. The list is a copy, so neither this nor the reversal disturbs the caller's order.
    std::erase_if(tasks, [&](const Task* task) {
        return std::ranges::all_of(task->job.outputs,
                                   [&](const auto& name) { return ledger.isCurrent(name, task->job.fingerprint); });
    });
    // Pictures are planned first but are many and quick: baked last, they keep every thread busy to the end.
    std::ranges::reverse(tasks);

    const auto names = nameSet(tasks);
    ledger.begin(names);
    Progress progress(names.size());
    forEachTask(tasks, threads, [&](const Task& task) {
        const Job& job = task.job;
        const std::vector<Bytes> contents = job.make();
        for (std::size_t i = 0; i < job.outputs.size(); ++i) {
            // at() throws if a job makes fewer contents than it has output names.
            ledger.store(job.outputs[i], job.fingerprint, contents.at(i));
        }
        progress.advance(job.outputs.size());
    });
    progress.finish();
}

}  // namespace

void run(const Options& options) {
    const std::vector<Kind> kinds = allKinds();
    std::vector<fs::path> files = filesUnder(options.sources);
    const Fingerprint sources = fingerprintOf(files, kinds);
    const bool wholePack = options.patterns.empty() && options.trial.empty();

    // A trial writes to its own folder, "pack.trial" for "pack", and leaves the real one alone.
    const fs::path pack = options.pack.string() + (options.trial.empty() ? "" : ".trial");
    Ledger ledger(pack);
    // A listing or a contact sheet needs the planned tasks, so the shortcut is not taken for those
    // even when the pack is complete.
    if (wholePack && options.sheet.empty() && !options.listOnly && ledger.isComplete(sources)) {
        std::cout << "The pack is up to date.\n";
        return;
    }

    // This must follow the fingerprint, which covers drawings and other files besides the
    // catalogues.
    std::erase_if(files, [](const fs::path& file) { return file.extension() != ".toml"; });
    if (!options.trial.empty()) files.push_back(options.trial);
    const Catalogue catalogue(options.sources, files);
    std::vector<Task> tasks = planTasks(catalogue, kinds, options.threads);
    // The chosen pointers lead into `tasks`, which must not grow or shrink from here on.
    const std::vector<Task*> chosen = select(tasks, options);

    if (options.listOnly) {
        for (const std::string& name : namesOf(chosen)) std::cout << name << '\n';
        return;
    }
    // With patterns or a trial, `chosen` is just a part, and this call would remove the other
    // outputs.
    if (wholePack) ledger.removeAllBut(nameSet(chosen));
    bakeOutdated(chosen, ledger, options.threads);
    // This is reached only if no bake threw, so a failed run does not count as complete.
    if (wholePack) ledger.markComplete(sources);
    if (!options.sheet.empty()) writeFile(options.sheet, contactSheet(catalogue, pack, namesOf(chosen), options.cell));
}

}  // namespace bake
