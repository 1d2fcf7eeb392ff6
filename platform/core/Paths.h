#pragma once
// Windows-style names resolved inside the current directory.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/BlockFile.h"

namespace plat {

// Resolves a CP932 name such as "\image\default.bmp" (appended to the current directory; '\' and '/'
// separate components) to a path. Each component matches an existing entry exactly or else
// case-insensitively (ASCII letters); components that do not exist are kept as written.
// Refused (nullopt): "..", a drive ("C:"), or anything else that would leave the current directory
// (why: BadName); a symbolic link to nothing (DanglingLink) or links in a loop (LinkLoop) on the way.
std::optional<std::filesystem::path> ResolveName(std::string_view cp932Name, TFileError* why = nullptr);

// The same, relative to the given base folder instead of the current directory.
std::optional<std::filesystem::path> ResolveNameIn(const std::filesystem::path& base, std::string_view cp932Name,
                                                   TFileError* why = nullptr);

// Resolves cp932Name as ResolveName does and returns op(path, &error), error being BadName
// beforehand, so that an op which fails without a reason of its own reports that; a name that
// does not resolve returns false with the reason ResolveName gave and op is not called.
template <class Op>
bool WithResolvedName(std::string_view cp932Name, TFileError& error, Op op) {
  error = TFileError{TFileError::Kind::BadName};
  const std::optional<std::filesystem::path> path = ResolveName(cp932Name, &error);
  if (!path) return false;
  error = TFileError{TFileError::Kind::BadName};
  return op(*path, &error);
}

} // namespace plat
