#pragma once
// A list of raw byte lines, as read from a text file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct TFileError;

// The largest text file read as lines: the programs' text tables (a caption, the combat results
// table of 40 lines) are a few kilobytes.
constexpr std::size_t MaxTextFileBytes = 1 << 20;

class TStringList {
public:
  std::vector<std::string> Strings;

  // Replaces the lines with those of a file of at most MaxTextFileBytes, split at CR LF, CR or
  // LF. False (lines unchanged) when it cannot be read, with the reason in error.
  bool LoadFromFile(const std::filesystem::path& file, TFileError* error = nullptr);
  void SetText(std::string_view text);
  // Every line followed by CR LF.
  std::string Text() const;
  int Count() const { return static_cast<int>(Strings.size()); }
  void Clear() { Strings.clear(); }
  void Add(std::string line) { Strings.push_back(std::move(line)); }
};

} // namespace plat
