// Writing a whole byte string to a file descriptor.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Writes all bytes, normally in one write(): retries after a signal and waits while a
// non-blocking descriptor is full. False when the descriptor fails (the terminal has
// gone). Async-signal-safe, so the signal handlers use it as well.
bool WriteAll(int fd, const char* bytes, size_t length);
inline bool WriteAll(int fd, std::string_view bytes) {
  return WriteAll(fd, bytes.data(), bytes.size());
}

}  // namespace platform
