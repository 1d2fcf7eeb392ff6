#include "platform/core/Paths.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/core/Text.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// The name of the entry of dir that component stands for: itself when it exists as written,
// else the first entry (in sorted order) that differs only in ASCII case, else itself.
std::string MatchEntry(const fs::path& dir, const std::string& component) {
  std::error_code ec;
  if (fs::symlink_status(dir / component, ec).type() != fs::file_type::not_found && !ec) return component;
  std::vector<std::string> names;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  for (const std::string& n : names)
    if (EqualsIgnoringAsciiCase(n, component)) return n;
  return component;
}

bool IsInside(const fs::path& inner, const fs::path& outer) {
  auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  if (o == outer.end()) return true;
  // outer may end in an empty element ("/base/"), which matches anything.
  return std::next(o) == outer.end() && o->empty();
}

std::nullopt_t Refuse(TFileError* why, TFileError::Kind kind) {
  if (why) *why = TFileError(kind);
  return std::nullopt;
}

bool IsLoop(const std::error_code& ec) { return ec == std::errc::too_many_symbolic_link_levels; }

} // namespace

std::optional<fs::path> ResolveNameIn(const fs::path& base, std::string_view cp932Name, TFileError* why) {
  using Kind = TFileError::Kind;
  if (cp932Name.find('\0') != std::string_view::npos) return Refuse(why, Kind::BadName);
  // Split the decoded text, not the raw bytes: 0x5C is also a trail byte of double-byte characters.
  const std::string name = DecodeCP932(cp932Name);
  std::vector<std::string> components;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("\\/", start);
    if (end == std::string::npos) end = name.size();
    std::string c = name.substr(start, end - start);
    start = end + 1;
    if (c.empty() || c == ".") continue;
    if (c == ".." || c.find(':') != std::string::npos) return Refuse(why, Kind::BadName);
    components.push_back(std::move(c));
  }

  fs::path result = base;
  bool exists = true;  // whether result so far is an existing entry, so the next one may be matched
  for (const std::string& c : components) {
    if (exists) {
      std::error_code ec;
      exists = fs::is_directory(result, ec);
    }
    std::string actual = exists ? MatchEntry(result, c) : c;
    result /= actual;
  }

  // A symbolic link must not lead out of the base folder. The check below keeps the missing part
  // of a path as written, so a link to nothing there would hide where it leads, which is where a
  // write through it would create a file. Nothing can be read through such a link: refused.
  for (fs::path at = base; const fs::path& entry : result.lexically_relative(base)) {
    at /= entry;
    std::error_code ec, linkEc;
    if (fs::exists(fs::status(at, ec))) continue;
    if (fs::is_symlink(fs::symlink_status(at, linkEc)))
      return Refuse(why, IsLoop(ec) ? Kind::LinkLoop : Kind::DanglingLink);
    break;
  }
  std::error_code ec;
  fs::path canonicalBase = fs::weakly_canonical(base.empty() ? fs::path(".") : base, ec);
  if (ec) return Refuse(why, IsLoop(ec) ? Kind::LinkLoop : Kind::BadName);
  fs::path canonicalResult = fs::weakly_canonical(result.empty() ? fs::path(".") : result, ec);
  if (ec) return Refuse(why, IsLoop(ec) ? Kind::LinkLoop : Kind::BadName);
  if (!IsInside(canonicalResult, canonicalBase)) return Refuse(why, Kind::BadName);
  return result;
}

std::optional<fs::path> ResolveName(std::string_view cp932Name, TFileError* why) {
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  if (ec) return Refuse(why, TFileError::Kind::BadName);
  return ResolveNameIn(cwd, cp932Name, why);
}

} // namespace plat
