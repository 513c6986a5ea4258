// The journal as a file of the user's: created readable by the user alone, appended to
// in one write under an advisory lock, so programs running at the same time never mix
// their lines.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/results_journal.h"
#include "platform/write_all.h"

namespace platform {
namespace {

constexpr const char* kJournalFolder = "zorbix";
constexpr const char* kJournalFile = "ergebnisse.csv";
// Folders and file the journal creates: the user's alone.
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// Why a file operation failed, in words a pupil or a parent can act on.
std::string Reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "keine Berechtigung";
    case EROFS:
      return "das Dateisystem ist schreibgeschützt";
    case ENOSPC:
      return "der Datenträger ist voll";
    case EDQUOT:
      return "das Speicherkontingent ist erschöpft";
    case EISDIR:
      return "an Stelle der Datei steht ein Ordner";
    case ENOTDIR:
      return "ein Teil des Pfades ist kein Ordner";
    case ENOENT:
      return "der Ordner fehlt";
    case ENXIO:
      return "die Datei ist keine gewöhnliche Datei";
    case EIO:
      return "Ein-/Ausgabefehler";
    case EWOULDBLOCK:
      return "ein anderes Programm hält die Datei zu lange gesperrt";
    default:
      return std::string("Systemfehler ") + std::to_string(error) + " (" + std::strerror(error) +
             ")";
  }
}

std::string Failure(const std::string& path, int error) {
  return path + ": " + Reason(error);
}

// Creates the folders of path that are missing (not the last part), each the user's alone.
int MakeParentFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

// Closes fd on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; the error of close (a full disk on some file systems shows only here).
  int Close() {
    const int result = close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Another program holds the lock only for one write: one that keeps it longer (stopped
// in the middle) must not stop the training, so the wait has an end.
constexpr int kLockTries = 200;
constexpr useconds_t kLockPauseMicroseconds = 10000;

// 0, or why the lock could not be had (EWOULDBLOCK: held too long by another).
int LockExclusively(int fd) {
  for (int tries = 0;; ++tries) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    if (tries == kLockTries) return EWOULDBLOCK;
    usleep(kLockPauseMicroseconds);
  }
}

}  // namespace

JournalPlace JournalFileFor(const char* xdgDataHome, const char* home) {
  std::string base;
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
    base = xdgDataHome;
  } else if (home != nullptr && home[0] == '/') {
    base = std::string(home) + "/.local/share";
  } else {
    return {"", "kein Heimatordner (HOME ist nicht gesetzt)"};
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return {base + "/" + kJournalFolder + "/" + kJournalFile, ""};
}

std::string AppendToJournalFile(const std::string& path, std::string_view header,
                                std::string_view line) {
  if (const int error = MakeParentFolders(path)) return Failure(path, error);
  // Read as well, for the last byte; non-blocking, so that a named pipe in the file's
  // place cannot stop the program.
  FileDescriptor file(
      open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, kFileMode));
  if (file.get() < 0) return Failure(path, errno);
  const int flags = fcntl(file.get(), F_GETFL);
  if (flags < 0 || fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
    return Failure(path, errno);
  if (const int error = LockExclusively(file.get())) return Failure(path, error);

  struct stat status;
  if (fstat(file.get(), &status) != 0) return Failure(path, errno);
  std::string record;
  if (status.st_size == 0) {
    record = header;
  } else {
    // A record cut short by a crash stays on a line of its own.
    char last = '\n';
    if (pread(file.get(), &last, 1, status.st_size - 1) == 1 && last != '\n') record = "\n";
  }
  record += line;
  errno = 0;
  if (!WriteAll(file.get(), record)) return Failure(path, errno != 0 ? errno : EIO);
  if (const int error = file.Close()) return Failure(path, error);
  return "";
}

JournalContents ReadJournalFile(const std::string& path) {
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) {
    if (errno == ENOENT) return {"", ""};
    return {"", Failure(path, errno)};
  }
  struct stat status;
  if (fstat(file.get(), &status) != 0) return {"", Failure(path, errno)};
  // A record being appended meanwhile is read whole or not at all.
  if (S_ISREG(status.st_mode) && flock(file.get(), LOCK_SH) != 0 && errno != EINTR)
    return {"", Failure(path, errno)};
  if (S_ISDIR(status.st_mode)) return {"", Failure(path, EISDIR)};
  if (!S_ISREG(status.st_mode)) return {"", Failure(path, ENXIO)};
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(file.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return {"", Failure(path, errno)};
    }
    text.append(buffer, static_cast<size_t>(got));
  }
  return {text, ""};
}

JournalPlace ResultsJournalPlace() {
  return JournalFileFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string AppendToResultsJournal(std::string_view header, std::string_view line) {
  const JournalPlace place = ResultsJournalPlace();
  if (!place.problem.empty()) return place.problem;
  return AppendToJournalFile(place.path, header, line);
}

JournalContents ReadResultsJournal() {
  const JournalPlace place = ResultsJournalPlace();
  if (!place.problem.empty()) return {"", place.problem};
  return ReadJournalFile(place.path);
}

}  // namespace platform
