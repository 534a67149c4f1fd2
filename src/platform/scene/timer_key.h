#pragma once

#include <string>

namespace mq {

/// Tells one timer of a node from its others: a method, or a name.
class TimerKey {
public:
    TimerKey(const char* name) : bytes_(name) {}
    template <typename T>
    TimerKey(void (T::*method)()) : bytes_(reinterpret_cast<const char*>(&method), sizeof method) {}

    bool operator==(const TimerKey&) const = default;

private:
    std::string bytes_;
};

}  // namespace mq
