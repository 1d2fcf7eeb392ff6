/*
 * Gives tests and fuzz targets a throw-away current directory, plus files that are awkward for
 * readers. TempCurrentDir makes a unique folder and enters it, and its destructor goes back to the
 * old directory before it removes the tree. File writing goes through WriteFile, which throws on
 * failure, while the destructors swallow errors. The current directory and the alarm belong to the
 * whole process, so these objects should be nested and not overlap.
 */
#include "support/TestSupport.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// corvane_<owner>_ (corvane_ for none) with anything but letters and digits made '_', so that a
// folder left behind by a crash says whose it was.
std::string FolderPrefix(std::string_view owner) {
  std::string name = "corvane_";
  if (!owner.empty()) {
    for (char c : owner) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    name += '_';
  }
  name.resize(std::min<std::size_t>(name.size(), 200));  // room for the unique part in a file name
  return name;
}

// Removes a folder a test may have left read-only inside.
void RemoveTree(const fs::path& dir) {
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (!ec) return;
  // Deleting an entry needs write and search permission on its folder. Rights are added from the
  // top down: each folder is opened up before the next increment descends into it.
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(dir, ec);
}

}  // namespace

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

TempCurrentDir::TempCurrentDir(std::string_view owner) : old_(fs::current_path()) {
  std::string templ = (fs::temp_directory_path() / (FolderPrefix(owner) + "XXXXXX")).string();
  // mkdtemp replaces the six X's in place, so templ names the real folder afterwards.
  if (!::mkdtemp(templ.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + templ);
  fs::current_path(templ);
  // Read back from the system, because the temporary folder's path may run through a symbolic
  // link.
  path_ = fs::current_path();
}

TempCurrentDir::~TempCurrentDir() {
  std::error_code ec;
  fs::current_path(old_, ec);
  RemoveTree(path_);
}

fs::path TempCurrentDir::Write(const fs::path& name, std::string_view bytes) const {
  WriteFile(path_ / name, bytes);
  return path_ / name;
}

fs::path TempCurrentDir::WriteCRT() const {
  std::string text;
  for (int row = 0; row < 6; ++row) text += "0 0 1 1 1 2 2 2 3 3 3 4 4 5\r\n";
  return Write("CRT.txt", text);
}

fs::path MakeFifo(const fs::path& file) {
  if (::mkfifo(file.c_str(), 0600) != 0) throw std::system_error(errno, std::generic_category(), "mkfifo " + file.string());
  return file;
}

fs::path MakeSparseFile(const fs::path& file, std::uintmax_t size, std::string_view head) {
  WriteFile(file, head);
  // Growing the file adds zeros without writing them; a size below head's length would cut head
  // short.
  fs::resize_file(file, size);
  return file;
}

TDeadline::TDeadline(unsigned seconds) {
  // The default action of SIGALRM ends the process. A process has one alarm, so a second TDeadline
  // replaces the first.
  std::signal(SIGALRM, SIG_DFL);
  ::alarm(seconds);
}

TDeadline::~TDeadline() { ::alarm(0); }

}  // namespace testsupport
