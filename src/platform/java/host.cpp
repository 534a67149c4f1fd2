/*
 * Keeps one pointer to the current host, never null, so callers need no check.
 */
#include "platform/java/host.h"

#include <atomic>

namespace mq {
namespace {

Host silent;
std::atomic<Host*> current = &silent;

}  // namespace

Host& host() { return *current; }

void setHost(Host* host) { current = host ? host : &silent; }

}  // namespace mq
