#pragma once
// A list of raw byte lines, as read from a text file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class TStringList {
public:
  std::vector<std::string> Strings;

  // Replaces the lines with those of the file, split at CR LF, CR or LF. False when unreadable.
  bool LoadFromFile(const std::filesystem::path& file);
  void SetText(std::string_view text);
  // Every line followed by CR LF.
  std::string Text() const;
  int Count() const { return static_cast<int>(Strings.size()); }
  void Clear() { Strings.clear(); }
  void Add(std::string line) { Strings.push_back(std::move(line)); }
};

} // namespace plat
