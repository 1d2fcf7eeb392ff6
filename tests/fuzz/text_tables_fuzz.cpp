// Fuzz target: arbitrary bytes as the game's text tables, read the way start-up reads them: as
// CRT.txt into the combat results table and as default.txt into the window caption. The line
// splitting, the field splitting and the number rules are checked against plain restatements.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "game/rules/Header.h"
#include "game/rules/Startup.h"
#include "platform/core/Paths.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"
#include "support/TestSupport.h"

namespace {

// Lines ended by CR LF, CR or LF; a last line needs no end.
std::vector<std::string> Lines(std::string_view text) {
  std::string unified;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    unified += text[i] == '\r' ? '\n' : text[i];
  }
  std::vector<std::string> lines;
  std::string line;
  for (char c : unified) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The pieces between single blanks, two blanks in a row giving an empty piece.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == ' ')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

// A decimal int32 with at most one sign.
bool Number(const std::string& s, std::int32_t& v) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  if (i == s.size()) return false;
  long long n = 0;
  for (std::size_t k = i; k < s.size(); ++k) {
    if (s[k] < '0' || s[k] > '9') return false;
    n = n * 10 + (s[k] - '0');
    if (n > 2147483648LL) return false;
  }
  if (s[0] == '-') n = -n;
  if (n > 2147483647LL) return false;
  v = static_cast<std::int32_t>(n);
  return true;
}

// LoadCRT names every refused file on standard error; the run's log needs none of that.
bool QuietLoadCRT(const char* name) {
  std::fflush(stderr);
  const int saved = dup(2);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved < 0 || null < 0 || dup2(null, 2) < 0) fuzzsupport::Fail("cannot silence standard error");
  close(null);
  const bool ok = LoadCRT(name);
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The current directory until the run ends.
  static const testsupport::TempCurrentDir temp("text_tables_fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = Lines(bytes);

  plat::TStringList list;
  list.SetText(bytes);
  if (list.Strings != lines) fuzzsupport::Fail("the lines differ from CR LF / CR / LF splitting");
  plat::TStringList again;
  again.SetText(list.Text());
  if (again.Strings != lines) fuzzsupport::Fail("the lines of Text() differ from the lines");

  for (const std::string& line : lines) {
    const std::vector<std::string> fields = Fields(line);
    for (std::size_t k = 0; k <= fields.size(); ++k)
      if (GetField(line, " ", static_cast<int>(k)) != (k < fields.size() ? fields[k] : std::string()))
        fuzzsupport::Fail("GetField differs from splitting at single blanks");
  }

  // CRT.txt: the first 40 lines, 14 numbers each, become die rows 1..40; any line short of its 14
  // numbers, or with a loss beyond kMaxCombatLoss either way, refuses the whole file and leaves
  // the table as it was.
  static std::int32_t table[41][41];
  for (int k = 0; k < 41; ++k)
    for (int r = 0; r < 41; ++r) table[k][r] = CombatResultsTable[k][r] = (k * 41 + r) * 7 + 1;
  bool valid = true;
  for (std::size_t l = 0; l < lines.size() && l < 40; ++l) {
    const std::vector<std::string> fields = Fields(lines[l]);
    for (int k = 0; k < 14; ++k)
      if (k >= static_cast<int>(fields.size()) || !Number(fields[k], table[k][l + 1]) ||
          table[k][l + 1] < -kMaxCombatLoss || table[k][l + 1] > kMaxCombatLoss)
        valid = false;
  }
  testsupport::WriteFile("CRT.txt", bytes);
  if (QuietLoadCRT("CRT.txt") != valid) fuzzsupport::Fail("LoadCRT accepted a file with a bad line or refused a good one");
  if (!valid)
    for (int k = 0; k < 41; ++k)
      for (int r = 0; r < 41; ++r) table[k][r] = (k * 41 + r) * 7 + 1;
  if (std::memcmp(table, CombatResultsTable, sizeof table) != 0)
    fuzzsupport::Fail(valid ? "the combat results table differs from the file" : "a refused file changed the table");

  // default.txt: the caption is every line followed by CR LF, decoded for the title bar.
  testsupport::WriteFile("default.txt", bytes);
  CaptionLines.Clear();
  if (auto path = plat::ResolveName("\\default.txt")) CaptionLines.LoadFromFile(*path);
  std::string caption;
  for (const std::string& line : lines) caption += line + "\r\n";
  if (CaptionLines.Text() != caption) fuzzsupport::Fail("the caption differs from the file's lines");
  (void)plat::DecodeCP932(CaptionLines.Text());
  return 0;
}
