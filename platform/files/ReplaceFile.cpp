/*
 * Replaces a file's content in one rename. It writes the bytes to a uniquely named hidden file in
 * the target's folder, copies the old permission bits and calls fsync, then renames the file over
 * the target. A symbolic link is resolved first, so the link stays and the file it points to is
 * replaced. On any failure the temporary file is unlinked.
 */
#include "platform/files/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

namespace platform::files {
namespace {

// A name beside `target` that no other save of this or another process uses.
std::string TemporaryName(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  // The process id and a process-wide atomic counter keep names apart across processes and
  // threads.
  const std::filesystem::path name = "." + target.filename().string() + "." + std::to_string(::getpid()) +
                                     "." + std::to_string(counter++) + ".tmp";
  return (target.parent_path() / name).string();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::path target = path;
  if (std::filesystem::is_symlink(target, error)) {
    target = std::filesystem::weakly_canonical(target, error);
    if (error) return false;
  }
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) return false;

  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(target);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // O_EXCL fails with EEXIST on a taken name, and only that error tries another name, up to 100
    // times.
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool written =
      (!existed || ::fchmod(fd, old.st_mode & 07777) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace platform::files
