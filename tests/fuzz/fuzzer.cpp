// The entry for libFuzzer; scripts/fuzz runs it.

#include <cstdlib>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    const char* reader = std::getenv("MARQUELLE_READER");
    mq::test::readAndUse(reader ? reader : "", {bytes, size});
    return 0;
}
