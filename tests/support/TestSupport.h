#pragma once
// Set-up shared by the tests and the fuzz targets: a folder of their own as the current directory,
// and the files the game needs in it to start. GTest-free (test_files) but for the folder named
// after the running test (test_support).
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace testsupport {

// Writes bytes to file as they are, making the folders above it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// A new, empty folder under the system's temporary folder, unique to this process and this
// test, that is the current directory while the object lives. The old current directory comes
// back and the folder is removed, with everything in it, when the object goes.
class TempCurrentDir {
public:
  // The folder named after the running GTest test (test_support only).
  TempCurrentDir();
  // The folder named after the owner (a fuzz target's name, say).
  explicit TempCurrentDir(std::string_view owner);
  ~TempCurrentDir();
  TempCurrentDir(const TempCurrentDir&) = delete;
  TempCurrentDir& operator=(const TempCurrentDir&) = delete;

  // The folder's absolute path, as the current directory names it.
  const std::filesystem::path& Path() const { return path_; }

  // Writes bytes to name under the folder (see WriteFile) and returns the file's path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

  // Writes the smallest combat results table the main window starts with: six rows of
  // "0 0 1 1 1 2 2 2 3 3 3 4 4 5" ending in CR LF. Returns the path of CRT.txt.
  std::filesystem::path WriteCRT() const;

private:
  std::filesystem::path old_, path_;
};

// The current directory for as long as the object lives: the old one comes back when it goes.
class TCurrentDir {
public:
  explicit TCurrentDir(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~TCurrentDir() { std::filesystem::current_path(old_); }
  TCurrentDir(const TCurrentDir&) = delete;
  TCurrentDir& operator=(const TCurrentDir&) = delete;

private:
  std::filesystem::path old_;
};

// Files that readers must refuse at once. A FIFO: a reader that opens it as a plain file waits
// for a writer for ever. A sparse file of size bytes beginning with head: as large as asked
// without taking the disk space.
std::filesystem::path MakeFifo(const std::filesystem::path& file);
std::filesystem::path MakeSparseFile(const std::filesystem::path& file, std::uintmax_t size,
                                     std::string_view head = {});

// Ends the test process (SIGALRM) once the seconds have passed, unless the object is gone by
// then: a reader that blocks on a FIFO fails its test instead of hanging it.
class TDeadline {
public:
  explicit TDeadline(unsigned seconds);
  ~TDeadline();
  TDeadline(const TDeadline&) = delete;
  TDeadline& operator=(const TDeadline&) = delete;
};

}  // namespace testsupport
