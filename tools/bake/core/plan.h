#pragma once

#include <functional>
#include <vector>

#include "core/catalogue.h"
#include "core/job.h"

namespace bake {

struct Task {
    const Kind* kind;
    Row row;
    Job job;
};

// A task for every expanded row, in the order of the kinds. Throws one SourceError that lists the faults.
std::vector<Task> planTasks(const Catalogue& catalogue, const std::vector<Kind>& kinds, int threads);

// Does `work` on all the tasks, and then throws one SourceError if any failed.
void forEachTask(const std::vector<Task*>& tasks, int threads, const std::function<void(Task&)>& work);

}  // namespace bake
