#pragma once

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <ios>
#include <streambuf>

namespace mq {

/// Reads an open file as a stream of the size that it had when opened, however it has grown since, a few kilobytes at a
/// time from wherever it is sought. It reads by position, so the descriptor's own offset is left as it was.
class DescriptorBuffer : public std::streambuf {
public:
    DescriptorBuffer(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(static_cast<off_type>(size)) {
        setg(buffer_.data(), buffer_.data(), buffer_.data());
    }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        start_ += egptr() - eback();
        ssize_t got = -1;
        do {
            const auto left = static_cast<std::size_t>(std::max<off_type>(size_ - start_, 0));
            got = ::pread(descriptor_, buffer_.data(), std::min(buffer_.size(), left), start_);
        } while (got < 0 && errno == EINTR);
        setg(buffer_.data(), buffer_.data(), buffer_.data() + std::max<ssize_t>(got, 0));
        return got > 0 ? traits_type::to_int_type(buffer_[0]) : traits_type::eof();
    }
    pos_type seekoff(off_type offset, std::ios::seekdir from, std::ios::openmode which) override {
        const off_type here = start_ + (gptr() - eback());
        const off_type base = from == std::ios::beg ? 0 : from == std::ios::cur ? here : size_;
        return seekpos(base + offset, which);
    }
    pos_type seekpos(pos_type at, std::ios::openmode) override {
        if (at < 0 || at > size_) return {off_type{-1}};
        start_ = at;
        setg(buffer_.data(), buffer_.data(), buffer_.data());
        return at;
    }

private:
    int descriptor_;
    off_type size_;
    /// Where the buffer's first byte lies in the file.
    off_type start_ = 0;
    std::array<char, 4096> buffer_{};
};

}  // namespace mq
