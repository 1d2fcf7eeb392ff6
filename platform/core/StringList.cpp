#include "platform/core/StringList.h"

#include <fstream>
#include <iterator>

namespace plat {

bool TStringList::LoadFromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  SetText(bytes);
  return true;
}

void TStringList::SetText(std::string_view text) {
  Strings.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      Strings.emplace_back(text.substr(start));
      break;
    }
    Strings.emplace_back(text.substr(start, end - start));
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
}

std::string TStringList::Text() const {
  std::string out;
  for (const std::string& s : Strings) {
    out += s;
    out += "\r\n";
  }
  return out;
}

} // namespace plat
