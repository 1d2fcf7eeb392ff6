#include "platform/core/BlockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/core/Text.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

class Fd {
public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { if (fd_ >= 0) ::close(fd_); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

private:
  int fd_;
};

std::string Num(std::uint64_t v) { return std::to_string(v); }

const std::string& FileTypeName(mode_t mode) {
  if (S_ISDIR(mode)) return SJ("フォルダ");
  if (S_ISFIFO(mode)) return SJ("FIFO");
  if (S_ISSOCK(mode)) return SJ("ソケット");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return SJ("デバイス");
  return SJ("特殊なファイル");
}

TFileError NotRegular(mode_t mode) {
  TFileError e(TFileError::Kind::NotRegular);
  e.Detail = FileTypeName(mode);
  return e;
}

TFileError FromErrno(int err, bool writing) {
  TFileError e;
  e.Errno = err;
  e.Writing = writing;
  switch (err) {
    case ENOENT:
    case ENOTDIR: e.kind = TFileError::Kind::Missing; break;
    case EISDIR: return NotRegular(S_IFDIR);
    case ENXIO: return NotRegular(S_IFSOCK);  // a socket, or a FIFO nobody reads
    default: e.kind = TFileError::Kind::System; break;
  }
  return e;
}

TFileError Of(TFileError::Kind kind, std::uint64_t size = 0, std::uint64_t limit = 0) {
  TFileError e(kind);
  e.Size = size;
  e.Limit = limit;
  return e;
}

bool Fail(TFileError* out, TFileError e) {
  if (out) *out = std::move(e);
  return false;
}

// Opens file for reading without blocking on a FIFO or a device and keeps it only when that same
// descriptor is a regular file; st receives its status.
bool OpenRegular(const fs::path& file, Fd& fd, struct stat& st, TFileError* error) {
  const int raw = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  const int err = errno;
  fd.Reset(raw);
  if (raw < 0) return Fail(error, FromErrno(err, false));
  if (::fstat(fd.get(), &st) != 0) return Fail(error, FromErrno(errno, false));
  if (!S_ISREG(st.st_mode)) return Fail(error, NotRegular(st.st_mode));
  return true;
}

bool ReadFully(int fd, char* p, std::size_t n, std::size_t& got) {
  got = 0;
  while (got < n) {
    ssize_t r = ::read(fd, p + got, n - got);
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  return true;
}

bool WriteAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Opens the target's temporary for writing, empty, locked against a second writer of the same
// target. A temporary left by a killed write is taken over; anything else under that name (a
// link, a FIFO, a folder, a file with other names) is removed first.
bool OpenTemporary(const fs::path& temp, Fd& fd, TFileError* error) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (attempt ? O_EXCL : 0);
    const int raw = ::open(temp.c_str(), flags, 0666);
    const int err = errno;
    fd.Reset(raw);
    if (raw < 0) {
      if (err == ELOOP || err == EISDIR || err == ENXIO || (err == EEXIST && attempt)) {
        if (::unlink(temp.c_str()) != 0 && ::rmdir(temp.c_str()) != 0) {
          // A folder with something in it is not ours to clear away.
          struct stat in{};
          if (::lstat(temp.c_str(), &in) == 0 && S_ISDIR(in.st_mode)) {
            TFileError e(TFileError::Kind::InTheWay);
            e.Writing = true;
            e.Detail = temp.filename().string();  // ASCII, so CP932 as it stands
            return Fail(error, e);
          }
        }
        continue;
      }
      return Fail(error, FromErrno(err, true));
    }
    struct stat st{};
    if (::fstat(fd.get(), &st) != 0) return Fail(error, FromErrno(errno, true));
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1) {
      fd.Reset(-1);
      ::unlink(temp.c_str());
      continue;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return Fail(error, FromErrno(errno, true));
    // Under the lock: the name must still be this file (another writer may have renamed it away).
    struct stat named{};
    if (::lstat(temp.c_str(), &named) != 0 || !SameFile(named, st)) {
      fd.Reset(-1);
      continue;
    }
    if (::ftruncate(fd.get(), 0) != 0) return Fail(error, FromErrno(errno, true));
    return true;
  }
  return Fail(error, FromErrno(EEXIST, true));
}

} // namespace

std::string TFileError::Reason() const {
  switch (kind) {
    case Kind::None: return {};
    case Kind::Missing: return Writing ? SJ("フォルダがありません") : SJ("ファイルがありません");
    case Kind::NotRegular: return SJ("通常のファイルではありません（") + Detail + SJ("）");
    case Kind::TooShort:
      return SJ("ファイルが短すぎます（") + Num(Size) + SJ("バイト、必要なのは") + Num(Limit) + SJ("バイト）");
    case Kind::TooLarge:
      return SJ("ファイルが大きすぎます（") + Num(Size) + SJ("バイト、上限は") + Num(Limit) + SJ("バイト）");
    case Kind::ReadOnly: return SJ("読み取り専用のファイルです");
    case Kind::BadName: return SJ("カレントフォルダの外を指す名前です");
    case Kind::DanglingLink: return SJ("シンボリックリンクの先がありません");
    case Kind::LinkLoop: return SJ("シンボリックリンクが循環しています");
    case Kind::InTheWay: return SJ("一時ファイルの名前「") + Detail + SJ("」をフォルダがふさいでいるため書き込めません");
    case Kind::Invalid: return Detail;
    case Kind::System: break;
  }
  switch (Errno) {
    case EACCES:
    case EPERM: return Writing ? SJ("書き込みが許可されていません") : SJ("読み込みが許可されていません");
    case ENOSPC:
    case EDQUOT: return SJ("ディスクの空きが足りません");
    case EFBIG: return SJ("ファイルの大きさの上限を超えます");
    case EROFS: return SJ("読み取り専用のファイルシステムです");
    case EIO: return SJ("入出力エラーです");
    case ENAMETOOLONG: return SJ("名前が長すぎます");
    case ELOOP: return SJ("シンボリックリンクをたどれません");
    case EWOULDBLOCK: return SJ("ほかの書き込みが進行中です");
    default: break;
  }
  return (Writing ? SJ("書き込めませんでした（エラー番号") : SJ("読み込めませんでした（エラー番号")) + Num(Errno) +
         SJ("）");
}

std::string TemporaryNameFor(const fs::path& fileName) {
  // FNV-1a, 64 bits, over the name's bytes.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : fileName.native()) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  char name[32];
  std::snprintf(name, sizeof name, ".%016llx.tmp", static_cast<unsigned long long>(h));
  return name;
}

bool ReadBlock(const fs::path& file, void* buf, std::size_t n, TFileError* error) {
  Fd fd;
  struct stat st{};
  if (!OpenRegular(file, fd, st, error)) return false;
  if (static_cast<std::uint64_t>(st.st_size) < n)
    return Fail(error, Of(TFileError::Kind::TooShort, static_cast<std::uint64_t>(st.st_size), n));
  std::size_t got = 0;
  if (!ReadFully(fd.get(), static_cast<char*>(buf), n, got)) return Fail(error, FromErrno(errno, false));
  if (got < n) return Fail(error, Of(TFileError::Kind::TooShort, got, n));  // it shrank meanwhile
  return true;
}

bool ReadWholeFile(const fs::path& file, std::string& out, std::size_t maxBytes, TFileError* error) {
  Fd fd;
  struct stat st{};
  if (!OpenRegular(file, fd, st, error)) return false;
  const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
  if (size > maxBytes) return Fail(error, Of(TFileError::Kind::TooLarge, size, maxBytes));
  // Read what the size promises, then look for more: a file may grow, and some report size 0.
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::size_t got = 0;
  if (!ReadFully(fd.get(), bytes.data(), bytes.size(), got)) return Fail(error, FromErrno(errno, false));
  bytes.resize(got);
  char chunk[65536];
  for (;;) {
    const std::size_t want = std::min(sizeof chunk, maxBytes + 1 - bytes.size());
    std::size_t more = 0;
    if (!ReadFully(fd.get(), chunk, want, more)) return Fail(error, FromErrno(errno, false));
    bytes.append(chunk, more);
    if (bytes.size() > maxBytes) return Fail(error, Of(TFileError::Kind::TooLarge, bytes.size(), maxBytes));
    if (more < want) break;
  }
  out = std::move(bytes);
  return true;
}

bool WriteBlockAtomic(const fs::path& file, const void* buf, std::size_t n, TFileError* error) {
  if (file.filename().empty()) return Fail(error, FromErrno(EISDIR, true));
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");

  // The file being replaced. A file without any write permission bit is refused whoever runs
  // the program (the super-user included, whom the permission check lets through).
  struct stat old{};
  const bool hasOld = ::stat(file.c_str(), &old) == 0;
  if (!hasOld && errno != ENOENT) return Fail(error, FromErrno(errno, true));
  if (hasOld) {
    if (!S_ISREG(old.st_mode)) return Fail(error, NotRegular(old.st_mode));
    if ((old.st_mode & 0222) == 0) return Fail(error, Of(TFileError::Kind::ReadOnly));
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
      if (errno == EACCES) return Fail(error, Of(TFileError::Kind::ReadOnly));
      return Fail(error, FromErrno(errno, true));
    }
  }

  const fs::path temp = dir / TemporaryNameFor(file.filename());
  Fd fd;
  if (!OpenTemporary(temp, fd, error)) return false;
  // Keep the permissions of the file being replaced.
  if (hasOld) ::fchmod(fd.get(), old.st_mode & 07777);

  int err = 0;
  if (!WriteAll(fd.get(), static_cast<const char*>(buf), n) || ::fsync(fd.get()) != 0) err = errno;
  // Renamed while still locked, so that no second writer takes the file over meanwhile.
  if (!err && ::rename(temp.c_str(), file.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    return Fail(error, FromErrno(err, true));
  }
  fd.Close();
  Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.get() >= 0) ::fsync(dirFd.get());
  return true;
}

} // namespace plat
