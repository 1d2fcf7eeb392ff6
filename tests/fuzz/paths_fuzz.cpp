// Fuzz target: arbitrary bytes as a CP932 name resolved inside the current directory, as every file
// the game names is found. The current directory holds a small fixed tree with folders, names
// differing only in case, a double-byte name whose trail byte is '\', and symbolic links that stay
// inside, lead out, dangle out and loop. An accepted name must lead, all links followed, to a place
// inside the current directory; a plain name through existing folders must be accepted.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

fs::path g_base;

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The tree's plain files and its links, as named on disk.
const char* const kFiles[] = {"CRT.txt",     "default.txt", "default.bmp", "mask.bmp", "s0_inf.bmp",
                              "S0_Inf.bmp",  "orvessa.mid", "ソ.bmp",      "表.txt"};
const char* const kLinks[] = {"up", "back", "inside", "outside", "root", "dangling", "loop"};

bool NamesOneOf(std::string_view component, const auto& names) {
  for (const char* n : names)
    if (SameIgnoringAsciiCase(component, n)) return true;
  return false;
}

// Where an absolute path leads with every symbolic link on it followed, also a link to something
// that does not exist (a write there would create it): realpath, with a missing tail kept as
// written. None for a loop of links.
std::optional<fs::path> Follow(const fs::path& start) {
  std::vector<std::string> todo;  // components still to walk, the next one last
  for (const fs::path& e : start) todo.insert(todo.begin(), e.string());
  fs::path at = "/";
  int hops = 0;
  while (!todo.empty()) {
    const std::string c = todo.back();
    todo.pop_back();
    if (c.empty() || c == "." || c == "/") continue;
    if (c == "..") {
      at = at.parent_path();
      continue;
    }
    const fs::path next = at / c;
    struct stat st;
    if (lstat(next.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      if (++hops > 40) return std::nullopt;
      const fs::path target = fs::read_symlink(next);
      if (target.is_absolute()) at = "/";
      std::vector<std::string> more;
      for (const fs::path& e : target) more.push_back(e.string());
      todo.insert(todo.end(), more.rbegin(), more.rend());
      continue;
    }
    at = next;
  }
  return at;
}

bool IsInside(const fs::path& inner, const fs::path& outer) {
  auto o = outer.begin(), i = inner.begin();
  for (; o != outer.end(); ++o, ++i)
    if (i == inner.end() || *o != *i) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The current directory until the run ends.
  static const testsupport::TempCurrentDir temp("paths_fuzz");
  g_base = fs::canonical(temp.Path());
  for (const char* f : {"CRT.txt", "default.txt", "image/default.bmp", "image/mask.bmp", "image/units/s0_inf.bmp",
                        "image/units/S0_Inf.bmp", "Midi/orvessa.mid", "画像/ソ.bmp", "表.txt"})
    testsupport::WriteFile(g_base / f, {});
  fs::create_symlink("..", g_base / "image" / "up");
  fs::create_symlink("../../..", g_base / "image" / "units" / "back");
  fs::create_symlink("image", g_base / "inside");
  fs::create_symlink("..", g_base / "outside");
  fs::create_symlink("/", g_base / "root");
  fs::create_symlink("../" + g_base.filename().string() + "_missing/x", g_base / "dangling");
  fs::create_symlink("loop", g_base / "loop");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  const std::optional<fs::path> result = plat::ResolveName(name);

  // The components the name gives: split at '\' and '/' after decoding, empty ones and "." dropped.
  std::vector<std::string> parts;
  const std::string text = plat::DecodeCP932(name);
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find_first_of("\\/", start);
    if (end == std::string::npos) end = text.size();
    std::string c = text.substr(start, end - start);
    if (!c.empty() && c != ".") parts.push_back(std::move(c));
    start = end + 1;
  }

  if (!result) {
    // Refusals are for "..", drives, NUL, links (out, nowhere, or too many in a row), names through
    // files and names no file system takes.
    if (name.find('\0') != std::string_view::npos) return 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      if (parts[k] == ".." || parts[k].find(':') != std::string::npos || parts[k].size() > 255) return 0;
      if (NamesOneOf(parts[k], kLinks) || (k + 1 < parts.size() && NamesOneOf(parts[k], kFiles))) return 0;
    }
    if (g_base.string().size() + text.size() >= 4000) return 0;
    fuzzsupport::Fail("a plain name through existing folders was refused");
  }

  if (name.find('\0') != std::string_view::npos) fuzzsupport::Fail("a name with NUL was accepted");
  for (const std::string& c : parts)
    if (c == ".." || c.find(':') != std::string::npos) fuzzsupport::Fail("a name with .. or a drive was accepted");

  // Accepted: the current directory followed by the name's components, each as written or as an
  // entry that differs only in ASCII case.
  const fs::path rel = result->lexically_relative(g_base);
  if (!IsInside(*result, g_base) || rel.empty()) fuzzsupport::Fail("the result does not start at the current directory");
  std::size_t k = 0;
  for (const fs::path& e : rel) {
    if (e == "." && parts.empty()) continue;
    if (k >= parts.size() || !SameIgnoringAsciiCase(e.string(), parts[k]))
      fuzzsupport::Fail("the result's components are not the name's");
    ++k;
  }
  if (k != parts.size()) fuzzsupport::Fail("the result has fewer components than the name");

  const std::optional<fs::path> leads = Follow(*result);
  if (leads && !IsInside(*leads, g_base)) fuzzsupport::Fail("an accepted name leads out of the current directory");
  return 0;
}
