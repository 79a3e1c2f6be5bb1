// Put before the C library in a built tool program (LD_PRELOAD), it holds the
// program inside its first write into the file KELVARIN_PAUSE_AT_WRITE names
// of bytes that hold the text KELVARIN_PAUSE_AT_TEXT: it makes the file
// "paused" in the folder KELVARIN_PAUSE_FOLDER, then waits until "go"
// appears there (30 seconds at most), so that a test can signal the program
// at that very point of its run.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static const Write next = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
  static bool paused = false;
  const char* watched = std::getenv("KELVARIN_PAUSE_AT_WRITE");
  const char* folder = std::getenv("KELVARIN_PAUSE_FOLDER");
  const char* text = std::getenv("KELVARIN_PAUSE_AT_TEXT");
  if (!paused && watched != nullptr && folder != nullptr && text != nullptr &&
      ::memmem(data, size, text, std::strlen(text)) != nullptr) {
    char link[32];  // no memory is taken here: a signal handler may be the one writing
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length > 0 && (path[length] = '\0', std::strcmp(path, watched) == 0)) {
      paused = true;
      ::close(::open((std::string(folder) + "/paused").c_str(), O_WRONLY | O_CREAT, 0644));
      const std::string go = std::string(folder) + "/go";
      for (int tick = 0; tick < 3000 && ::access(go.c_str(), F_OK) != 0; ++tick) ::usleep(10000);
    }
  }
  return next(fd, data, size);
}
