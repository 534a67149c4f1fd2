#pragma once

#include <string>

// Whole numbers in the settings store.
namespace mq {

void IncrementItem(const std::string& key);
void DecrementItem(const std::string& key);
int GetValueForKey(const std::string& key);

}  // namespace mq
