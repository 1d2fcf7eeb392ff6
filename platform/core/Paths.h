#pragma once
// Windows-style names resolved inside the current directory.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Resolves a CP932 name such as "\image\default.bmp" (appended to the current directory; '\' and '/'
// separate components) to a path. Each component matches an existing entry exactly or else
// case-insensitively (ASCII letters); components that do not exist are kept as written.
// Refused (nullopt): "..", a drive ("C:"), or anything else that would leave the current directory.
std::optional<std::filesystem::path> ResolveName(std::string_view cp932Name);

// The same, relative to the given base folder instead of the current directory.
std::optional<std::filesystem::path> ResolveNameIn(const std::filesystem::path& base, std::string_view cp932Name);

} // namespace plat
