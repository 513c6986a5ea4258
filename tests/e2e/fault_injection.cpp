// Preloaded into a program by the end-to-end tests (LD_PRELOAD) to bring about
// what a user cannot:
//   ZORBIX_FAULT=stack-overflow or null-pointer: that fault, in the program's
//     own thread, when it reads the byte Ctrl-G from standard input;
//   ZORBIX_HIDE_PROC=1: links under /proc cannot be read, as on a system
//     without /proc.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kFaultKey = 7;  // Ctrl-G

bool Set(const char* name, const char* value) {
  const char* setting = std::getenv(name);
  return setting != nullptr && std::strcmp(setting, value) == 0;
}

volatile int stopAt = -1;  // never reached: keeps the recursion from being seen as endless

__attribute__((noinline)) int Deeper(int depth) {
  volatile char frame[4096];
  frame[0] = static_cast<char>(depth);
  if (depth == stopAt) return frame[0];
  return Deeper(depth + 1) + frame[0];
}

void FaultNow() {
  if (Set("ZORBIX_FAULT", "stack-overflow")) Deeper(0);
  if (Set("ZORBIX_FAULT", "null-pointer")) {
    int* volatile nowhere = nullptr;
    *nowhere = 1;
  }
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
  static const auto real = Next<ssize_t (*)(int, void*, size_t)>("read");
  const ssize_t got = real(fd, buffer, count);
  if (fd == STDIN_FILENO && got == 1 && *static_cast<char*>(buffer) == kFaultKey) FaultNow();
  return got;
}

extern "C" ssize_t readlink(const char* path, char* buffer, size_t size) {
  static const auto real = Next<ssize_t (*)(const char*, char*, size_t)>("readlink");
  if (Set("ZORBIX_HIDE_PROC", "1") && std::strncmp(path, "/proc/", 6) == 0) {
    errno = ENOENT;
    return -1;
  }
  return real(path, buffer, size);
}
