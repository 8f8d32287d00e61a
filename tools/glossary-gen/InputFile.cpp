#include "tools/glossary-gen/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/glossary-gen/GenError.h"

namespace gv::gen {

namespace {

// Closes the descriptor on every way out.
class TDescriptor {
 public:
  explicit TDescriptor(int fd) : Fd(fd) {}
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  ~TDescriptor() {
    if (Fd >= 0) ::close(Fd);
  }
  int Fd;
};

[[noreturn]] void FailWithErrno(const std::string& path, const char* what) {
  throw EGenError(path, 0, std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  const TDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Fd < 0) FailWithErrno(path, "cannot open the file");
  struct stat info {};
  if (::fstat(file.Fd, &info) != 0) FailWithErrno(path, "cannot read the file");
  if (!S_ISREG(info.st_mode)) throw EGenError(path, 0, "not a regular file");
  const auto tooLarge = [&] {
    return EGenError(path, 0, "larger than " + std::to_string(maxBytes) + " bytes, more than any glossary needs");
  };
  if (static_cast<std::size_t>(info.st_size) > maxBytes) throw tooLarge();
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.Fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailWithErrno(path, "cannot read the file");
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
    if (content.size() > maxBytes) throw tooLarge();  // grown while being read
  }
  return content;
}

std::string WithoutByteOrderMark(std::string text) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

}  // namespace gv::gen
