#pragma once

#include <ios>
#include <streambuf>
#include <string_view>

namespace mq {

/// Reads bytes where they lie, as a stream.
class ViewBuffer : public std::streambuf {
public:
    explicit ViewBuffer(std::string_view bytes) {
        // The buffer is only ever read.
        char* start = const_cast<char*>(bytes.data());
        setg(start, start, start + bytes.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios::seekdir from, std::ios::openmode which) override {
        const off_type base = from == std::ios::beg ? 0 : from == std::ios::cur ? gptr() - eback() : egptr() - eback();
        return seekpos(base + offset, which);
    }
    pos_type seekpos(pos_type at, std::ios::openmode) override {
        if (at < 0 || at > egptr() - eback()) return {off_type{-1}};
        setg(eback(), eback() + at, egptr());
        return at;
    }
};

}  // namespace mq
