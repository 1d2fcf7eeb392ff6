/*
 * Splits text into lines and joins them again; a final line break adds no empty line, and a text
 * without one gains it on the way back through Text.
 */
#include "platform/core/StringList.h"

#include "platform/core/BlockFile.h"

namespace plat {

bool TStringList::LoadFromFile(const std::filesystem::path& file, TFileError* error) {
  std::string bytes;
  if (!ReadWholeFile(file, bytes, MaxTextFileBytes, error)) return false;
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
    // CR LF is one break: "a\r\nb" continues at 3, while "a\n\nb" keeps an empty line.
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
