#pragma once
// Files read whole or as one block of an exact size, and written through a temporary file.
// Every read opens the name once without waiting (a FIFO or a device cannot block it), takes the
// file's status from that same descriptor, and reads only from a regular file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace plat {

// Why a file could not be read or written.
struct TFileError {
  enum class Kind {
    None,
    Missing,     // no such file (when writing: no such folder)
    NotRegular,  // a folder, FIFO, device or socket; Detail names which
    TooShort,    // Size bytes where Limit are needed
    TooLarge,    // Size bytes (at least) where at most Limit are allowed
    ReadOnly,    // a file that may not be written, which a save does not replace
    BadName,     // a name that leads out of the current directory
    DanglingLink,  // a name through a symbolic link to nothing
    LinkLoop,    // a name through symbolic links that lead round in a loop
    InTheWay,    // a folder with something in it holds the temporary's name (Detail: that name)
    Invalid,     // bytes that are not of the expected format; Detail says why
    System,      // any other failure: Errno, and whether it was in writing
  };
  TFileError() = default;
  explicit TFileError(Kind k) : kind(k) {}

  Kind kind = Kind::None;
  std::uint64_t Size = 0;
  std::uint64_t Limit = 0;
  int Errno = 0;
  bool Writing = false;
  std::string Detail;  // CP932

  // One short Japanese phrase (CP932) for a notice line, such as "ファイルがありません".
  std::string Reason() const;
};

// Reads the first n bytes of a regular file into buf. False (buf may be partly written) when the
// file is missing, no regular file, unreadable or shorter than n; a longer file gives its first
// n bytes and no more is read.
bool ReadBlock(const std::filesystem::path& file, void* buf, std::size_t n, TFileError* error = nullptr);

// Reads a whole regular file of at most maxBytes into out; a larger one is refused from its size
// before anything is allocated. False (out unchanged) on any failure.
bool ReadWholeFile(const std::filesystem::path& file, std::string& out, std::size_t maxBytes,
                   TFileError* error = nullptr);

// Writes n bytes through a temporary file in the same folder (fsync, rename over the target,
// fsync of the folder), so a failed or interrupted write leaves any old file unchanged. The
// temporary's name is short and the same for every write of one target, so one left behind by a
// killed process is taken over by the next write instead of piling up. A target that is no
// regular file, or that may not be written (no write permission bit at all, or none for this
// user), is refused and stays as it is. False on any failure.
bool WriteBlockAtomic(const std::filesystem::path& file, const void* buf, std::size_t n,
                      TFileError* error = nullptr);

// The temporary's name for a target file name: a dot, 16 hexadecimal digits of a hash of the
// name and ".tmp" (21 bytes, whatever the length of the name).
std::string TemporaryNameFor(const std::filesystem::path& fileName);

} // namespace plat
