/*
 * Changes a stored whole number by one, reading the old value through GetValueForKey and flushing
 * the settings after each change.
 */
#include "shell/toolkit/counters.h"

#include "platform/files/settings.h"

namespace mq {
namespace {

void addTo(const std::string& key, int amount) {
    settings::setInt(key, GetValueForKey(key) + amount);
    settings::flush();
}

}  // namespace

void IncrementItem(const std::string& key) { addTo(key, 1); }
void DecrementItem(const std::string& key) { addTo(key, -1); }
int GetValueForKey(const std::string& key) { return settings::getInt(key); }

}  // namespace mq
