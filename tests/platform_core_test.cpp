/*
 * Exercises the windowless part of plat: CP932 text, name lookup below a folder, block files,
 * string lists, random numbers, rounding, bitmaps, BMP coding and image lists. Many tests are a
 * table of inputs and results run through one loop, so a new case is often one new row. Tests that
 * touch the disk derive from TempDir and work below its dir. File errors come back in a TFileError
 * whose Reason() is CP932, which is why the tests decode it before comparing it with their UTF-8
 * literals. The random source and the current directory belong to the whole process, so the tests
 * that change them put them back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/BlockFile.h"
#include "platform/core/Bmp.h"
#include "platform/core/ImageList.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Round.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace plat;

namespace {

// U+FFFD, the replacement character, in UTF-8.
const std::string kFFFD = "\xEF\xBF\xBD";

// Takes ints because values above 0x7F would be a narrowing error in a braced list of signed
// chars. Zero bytes are kept, which a plain string literal would end at.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s += static_cast<char>(c);
  return s;
}

// Base of the fixtures that need files. The helpers take full paths, so a test writes dir / "name"
// and never depends on the current directory.
class TempDir : public ::testing::Test {
protected:
  // The tests rely on missing parent folders being made: they write dir / "IMAGE" / "Default.BMP"
  // without creating IMAGE first.
  void Write(const fs::path& p, std::string_view content) { testsupport::WriteFile(p, content); }
  std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Lists one level and does not descend. The write tests compare the whole set, so that a
  // temporary file left behind shows up as an extra name.
  std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
  }
  // Must stay above dir, which is initialised from it.
  testsupport::TempCurrentDir temp_;
  const fs::path dir = temp_.Path();
};

// ---------------------------------------------------------------- CP932 text

TEST(PlatText, RoundTripsIncludingTrailByte5C) {
  const struct { const char* utf8; std::string cp932; } cases[] = {
      {"表", Bytes({0x95, 0x5C})},
      {"ソ", Bytes({0x83, 0x5C})},
      {"あ漢字", Bytes({0x82, 0xA0, 0x8A, 0xBF, 0x8E, 0x9A})},
      {"A\\~z", "A\\~z"},  // 0x5C stays a backslash, 0x7E a tilde
      {"ｱ", Bytes({0xB1})},
      {"表示ソフト\\x", Bytes({0x95, 0x5C, 0x8E, 0xA6, 0x83, 0x5C, 0x83, 0x74, 0x83, 0x67, 0x5C, 0x78})},
  };
  // Each row is checked both ways. 表 and ソ matter because their second byte is 0x5C, the same as a
  // backslash: code that looks at single bytes would take half a character for a separator.
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeCP932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(DecodeCP932(c.cp932), c.utf8) << c.utf8;
  }
}

TEST(PlatText, DecodeReplacesBadBytesAndGoesOn) {
  // A lead byte followed by CR, LF or NUL loses only itself, so the line ending survives the
  // damage. A well-formed pair that has no character, 85 40, is replaced as a whole by one mark,
  // not by two.
  const struct { std::string in, out; } cases[] = {
      {Bytes({'A', 0x82}), "A" + kFFFD},                                  // lone lead byte at the end
      {Bytes({0x82, '\r', '\n', 'B'}), kFFFD + "\r\nB"},                  // lead + CR
      {Bytes({0x82, '\n', 'B'}), kFFFD + "\nB"},                          // lead + LF
      {Bytes({0x82, 0x00, 'B'}), kFFFD + std::string(1, '\0') + "B"},     // lead + NUL
      {Bytes({0x85, 0x40, 0x82, 0xA0}), kFFFD + "あ"},                    // unmapped pair
      {Bytes({0x80, 'x', 0xFD}), kFFFD + "x" + kFFFD},                    // bytes that are no character
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeCP932(c.in), c.out);
}

TEST(PlatText, EncodeMarksCharactersWithoutCP932Form) {
  EXPECT_EQ(EncodeCP932("a😀b"), "a?b");
  // 0xC3 announces a second byte, and "A" cannot be one, so only 0xC3 becomes '?'. The literal is
  // split because "\xC3A" would be read as one long hex escape.
  EXPECT_EQ(EncodeCP932("\xC3" "A"), "?A");  // broken UTF-8 loses only the bad byte
  EXPECT_EQ(EncodeCP932(""), "");
}

// The strict form returns nothing at all instead of marking a loss with '?'. The refused list also
// holds bytes that merely look like UTF-8: ED A0 80 is half of a surrogate pair and C0 AF an
// overlong slash.
TEST(PlatText, StrictEncodeRefusesWhatCP932CannotHold) {
  // Held: ASCII, kana of both widths, kanji with a 0x5C trail byte, NEC and IBM extensions, and
  // the look-alikes CP932 writes with another character's code.
  const struct { const char* utf8; std::string cp932; } held[] = {
      {"", ""},
      {"abc", "abc"},
      {"ｱ", Bytes({0xB1})},
      {"表ソ", Bytes({0x95, 0x5C, 0x83, 0x5C})},
      {"①", Bytes({0x87, 0x40})},
      {"〜", Bytes({0x81, 0x60})},
      {"～", Bytes({0x81, 0x60})},
  };
  // Acceptance does not promise that the same character comes back: 〜 and ～ both give 81 60, so at
  // least one of them decodes to the other.
  for (const auto& c : held) {
    const std::optional<std::string> out = EncodeCP932Strict(c.utf8);
    ASSERT_TRUE(out.has_value()) << c.utf8;
    EXPECT_EQ(*out, c.cp932) << c.utf8;
  }
  // Refused, wherever the character stands: no form in CP932, ill-formed or cut UTF-8.
  for (const char* refused : {"😀", "a😀", "部隊é", "¦", "\xC3" "A", "\xE3\x81", "\xED\xA0\x80", "\xC0\xAF"})
    EXPECT_FALSE(EncodeCP932Strict(refused).has_value()) << refused;
}

TEST(PlatText, SJConvertsOncePerCallSite) {
  // The lambda makes both calls pass through one call site. Equal addresses show that the text is
  // converted once and then kept, so that a reference to it stays valid between calls.
  auto get = [] { return &SJ("表"); };
  EXPECT_EQ(get(), get());
  EXPECT_EQ(*get(), Bytes({0x95, 0x5C}));
}

TEST(PlatText, ControlCharactersAreWrittenOut) {
  const struct { std::string in, out; } cases[] = {
      {"plain 名前.dat", "plain 名前.dat"},
      {"image\\default.bmp", "image\\default.bmp"},  // a backslash stays
      {std::string("a\0b", 3), "a\\x00b"},
      {"line\nend\r", "line\\x0aend\\x0d"},
      {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
      {"del\x7f", "del\\x7f"},
      {"c1\xc2\x9b" "31m \xc2\x85", "c1\\u009b31m \\u0085"},
      {"latin \xc2\xa0\xc3\xa9", "latin \xc2\xa0\xc3\xa9"},  // no control: kept
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeControlBytes(c.in), c.out) << c.in;
}

TEST(PlatText, LeadBytes) {
  // Tests both sides of the edges of the two lead ranges, 81 to 9F and E0 to FC. The gap between
  // them holds the one-byte katakana.
  const struct { int b; bool lead; } cases[] = {{0x40, false}, {0x80, false}, {0x81, true}, {0x9F, true}, {0xA0, false},
                                                {0xDF, false}, {0xE0, true},  {0xFC, true}, {0xFD, false}};
  // The cast goes through unsigned char because a value such as 0x81 would be negative in a signed
  // char.
  for (const auto& c : cases) EXPECT_EQ(IsDBCSLeadByte(static_cast<unsigned char>(c.b)), c.lead) << c.b;
}

TEST(PlatText, CutKeepsPairsWhole) {
  const std::string aHyoB = "A" + EncodeCP932("表") + "B";  // 41 95 5C 42
  // The limit is in bytes. With a limit of 2 the kept part ends in 9F, which taken alone looks
  // like a lead byte, and a check of the last byte would wrongly drop it. Whether a byte is a lead
  // or a trail can only be known by walking from the start of the text.
  const std::string aa = EncodeCP932("亜亜");               // 88 9F 88 9F: the trail 0x9F is in the lead range
  const struct { std::string text; size_t n; std::string out; } cases[] = {
      {aHyoB, 0, ""}, {aHyoB, 1, "A"}, {aHyoB, 2, "A"}, {aHyoB, 3, "A表"}, {aHyoB, 4, "A表B"}, {aHyoB, 99, "A表B"},
      {aa, 2, "亜"}, {aa, 3, "亜"}, {aa, 4, "亜亜"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeCP932(CutCP932(c.text, c.n)), c.out) << c.n;
}

// ---------------------------------------------------------------- paths

class PlatPaths : public TempDir {};

TEST_F(PlatPaths, MatchesComponentsIgnoringCase) {
  Write(dir / "IMAGE" / "Default.BMP", "x");
  // The result carries the spelling found on disk, whatever case, kind of separator, doubled
  // separator or "." the name was written with.
  const fs::path want = dir / "IMAGE" / "Default.BMP";
  for (const char* name : {"\\image\\default.bmp", "/image/default.bmp", "image\\DEFAULT.bmp", "\\\\IMAGE/.\\default.BMP"})
    EXPECT_EQ(ResolveNameIn(dir, name), want) << name;
  // Components that do not exist are kept as written.
  EXPECT_EQ(ResolveNameIn(dir, "\\image\\New.bmp"), dir / "IMAGE" / "New.bmp");
  // Nothing can be matched below a folder that does not exist, so the rest of the name is taken
  // over unchanged and no error is given. Whether the file is there is left to whoever opens it.
  EXPECT_EQ(ResolveNameIn(dir, "\\NoDir\\Sub\\x.txt"), dir / "NoDir" / "Sub" / "x.txt");
  EXPECT_EQ(ResolveNameIn(dir, ""), dir);
}

TEST_F(PlatPaths, WrittenAndReadNamesReachTheSameFile) {
  // No such file exists yet, so the name comes back as written and the file is created with that
  // spelling. The later lookup in lower case then has to find it and give the same path.
  auto written = ResolveNameIn(dir, "Save1.dat");
  ASSERT_TRUE(written);
  Write(*written, "data");
  EXPECT_EQ(ResolveNameIn(dir, "save1.dat"), written);
}

TEST_F(PlatPaths, PrefersExactMatchThenFirstInSortedOrder) {
  Write(dir / "Data.txt", "1");
  Write(dir / "data.txt", "2");
  EXPECT_EQ(ResolveNameIn(dir, "data.txt"), dir / "data.txt");
  EXPECT_EQ(ResolveNameIn(dir, "Data.txt"), dir / "Data.txt");
  // Neither file matches exactly. "Data.txt" wins because 'D' sorts before 'd', so the choice does
  // not depend on the order in which the folder is listed. The test needs a file system that keeps
  // both names apart.
  EXPECT_EQ(ResolveNameIn(dir, "DATA.TXT"), dir / "Data.txt");
}

TEST_F(PlatPaths, RefusesNamesLeavingTheFolder) {
  // Makes x exist in the folder, so that "image/../x" is turned down for its ".." and not for want
  // of a file.
  Write(dir / "x", "x");
  // Any ".." is refused, even where the path would end up inside the folder again. The name with a
  // zero byte is built with its length, as the literal would otherwise stop after the "a".
  for (const std::string& name : {std::string("..\\x"), std::string("\\..\\x"), std::string("image/../x"),
                                  std::string("C:\\x"), std::string("C:x"), std::string("a\0b", 3)})
    EXPECT_EQ(ResolveNameIn(dir, name), std::nullopt) << name;
  // A leading separator is relative to the folder, never the root.
  EXPECT_EQ(ResolveNameIn(dir, "/etc/passwd"), dir / "etc" / "passwd");
}

TEST_F(PlatPaths, TrailByte5CIsNoSeparator) {
  Write(dir / "表" / "a.txt", "x");
  // In CP932 the name starts 5C 95 5C 5C: a separator, the two bytes of 表, and another separator.
  // Splitting at each 5C would leave a lone 95 as the folder name.
  EXPECT_EQ(ResolveNameIn(dir, EncodeCP932("\\表\\A.TXT")), dir / "表" / "a.txt");
}

TEST_F(PlatPaths, SymlinkOutOfTheFolderIsRefused) {
  const fs::path base = dir / "base", outside = dir / "outside";
  Write(outside / "secret.txt", "s");
  Write(base / "real" / "f.txt", "f");
  // Two links lead out of base, one to a folder and one to a file, while the third stays inside.
  // Only a link whose target lies below base may be followed, and the path given back still names
  // the link, not its target.
  fs::create_directory_symlink(outside, base / "out");
  fs::create_symlink(outside / "secret.txt", base / "secret.txt");
  fs::create_directory_symlink(base / "real", base / "inner");
  EXPECT_EQ(ResolveNameIn(base, "\\inner\\f.txt"), base / "inner" / "f.txt");
  // A link to nothing would have a write create its target, wherever that is; a loop leads nowhere.
  // Each refusal says which it was.
  fs::create_symlink(outside / "missing" / "x", base / "dangling");
  // The target would be inside base but does not exist, so this shows that a dangling link is
  // refused for that alone and not only when it points outside.
  fs::create_symlink("nothing-here", base / "near");
  fs::create_symlink("loop", base / "loop");
  // These two links point at each other, a loop that cannot be seen by looking at one link by
  // itself.
  fs::create_symlink("ping", base / "pong");
  fs::create_symlink("pong", base / "ping");
  const struct { const char* name; TFileError::Kind why; } refused[] = {
      {"\\out\\secret.txt", TFileError::Kind::BadName},
      {"\\OUT\\new.txt", TFileError::Kind::BadName},
      {"secret.txt", TFileError::Kind::BadName},
      {"..\\x", TFileError::Kind::BadName},
      {"dangling", TFileError::Kind::DanglingLink},
      {"\\DANGLING", TFileError::Kind::DanglingLink},
      {"\\dangling\\x", TFileError::Kind::DanglingLink},
      {"near", TFileError::Kind::DanglingLink},
      {"\\loop", TFileError::Kind::LinkLoop},
      {"\\loop\\x", TFileError::Kind::LinkLoop},
      {"ping", TFileError::Kind::LinkLoop},
  };
  for (const auto& c : refused) {
    // A new error for each row, so that a reason left from the row before cannot make this one
    // pass.
    TFileError why;
    EXPECT_EQ(ResolveNameIn(base, c.name, &why), std::nullopt) << c.name;
    EXPECT_EQ(why.kind, c.why) << c.name;
  }
  EXPECT_EQ(DecodeCP932(TFileError(TFileError::Kind::DanglingLink).Reason()), "シンボリックリンクの先がありません");
  EXPECT_EQ(DecodeCP932(TFileError(TFileError::Kind::LinkLoop).Reason()), "シンボリックリンクが循環しています");
}

TEST_F(PlatPaths, ResolveNameUsesTheCurrentDirectory) {
  Write(dir / "Image" / "mask.bmp", "m");
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  auto got = ResolveName("\\IMAGE\\MASK.BMP");
  // The current directory belongs to the process. It is restored before the first assertion,
  // because a failing ASSERT leaves the function and later tests would run in the wrong folder.
  fs::current_path(old);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->is_absolute());
  // Compares the files and not the spelling of the paths: the current directory may be reported
  // through another route than dir, for instance where a parent is a symbolic link.
  EXPECT_TRUE(fs::equivalent(*got, dir / "Image" / "mask.bmp"));
}

// ---------------------------------------------------------------- block files

class PlatBlockFiles : public TempDir {};

TEST_F(PlatBlockFiles, ReadBlockNeedsTheWholeBlock) {
  Write(dir / "f", "abcd");
  // The file has four bytes. Asking for fewer is fine and reads from the start; asking for none
  // succeeds as well; asking for five fails, and the reason names both sizes.
  const struct { std::size_t n; bool ok; } cases[] = {{5, false}, {4, true}, {2, true}, {0, true}};
  for (const auto& c : cases) {
    char buf[8] = {};
    TFileError error;
    EXPECT_EQ(ReadBlock(dir / "f", buf, c.n, &error), c.ok) << c.n;
    if (c.ok) {
      EXPECT_EQ(std::string(buf, c.n), std::string("abcd").substr(0, c.n));
    } else {
      EXPECT_EQ(DecodeCP932(error.Reason()), "ファイルが短すぎます（4バイト、必要なのは5バイト）");
    }
  }
  char buf[1];
  TFileError error;
  EXPECT_FALSE(ReadBlock(dir / "missing", buf, 1, &error));
  EXPECT_EQ(DecodeCP932(error.Reason()), "ファイルがありません");
}

// Each reader, and the reason it gives for refusing a file (empty: it read the file).
struct TReader {
  const char* name;
  std::uint64_t limit;  // the largest file it reads whole; 0: it reads a block from the start
  std::function<bool(const fs::path&, TFileError&)> read;
};

// Folds the outcome into one string: empty when the file was read, otherwise the reason. The table
// test can then expect "" from a reader that is meant to succeed.
std::string ReasonOf(const TReader& r, const fs::path& file) {
  TFileError error;
  return r.read(file, error) ? std::string() : DecodeCP932(error.Reason());
}

TEST_F(PlatBlockFiles, EveryReaderRefusesAFifoAFolderADeviceAndAnOversizedFileAtOnce) {
  const std::vector<TReader> readers = {
      {"block", 0, [](const fs::path& f, TFileError& e) { char b[16]; return ReadBlock(f, b, sizeof b, &e); }},
      {"whole file", 1000, [](const fs::path& f, TFileError& e) { std::string b; return ReadWholeFile(f, b, 1000, &e); }},
      {"picture", MaxPictureFileBytes, [](const fs::path& f, TFileError& e) { TBitmap b; return b.LoadFromFile(f, &e); }},
      {"text", MaxTextFileBytes, [](const fs::path& f, TFileError& e) { TStringList l; return l.LoadFromFile(f, &e); }},
  };
  testsupport::MakeFifo(dir / "fifo");
  fs::create_directory(dir / "folder");
  // A size of 2147483648 bytes that takes almost no disk space. The cast is needed because 2 << 30
  // does not fit an int. It starts with "BM" so that the picture loader has no cause to refuse it
  // other than its size.
  testsupport::MakeSparseFile(dir / "huge", std::uint64_t(2) << 30, "BM");
  const testsupport::TDeadline deadline(30);  // a reader waiting on the FIFO fails instead of hanging
  for (const TReader& r : readers) {
    SCOPED_TRACE(r.name);
    // Opening a FIFO for reading normally waits until someone opens it for writing, so a reader
    // has to find out what the file is without that wait.
    EXPECT_EQ(ReasonOf(r, dir / "fifo"), "通常のファイルではありません（FIFO）");
    EXPECT_EQ(ReasonOf(r, dir / "folder"), "通常のファイルではありません（フォルダ）");
    EXPECT_EQ(ReasonOf(r, "/dev/zero"), "通常のファイルではありません（デバイス）");
    // The block reader has a limit of 0 here and is expected to succeed: it takes its 16 bytes
    // from the start, however long the file is. The others refuse from the size alone.
    EXPECT_EQ(ReasonOf(r, dir / "huge"),
              r.limit ? "ファイルが大きすぎます（2147483648バイト、上限は" + std::to_string(r.limit) + "バイト）" : "");
  }
}

TEST_F(PlatBlockFiles, AWholeFileReadTakesFilesUpToItsLimit) {
  Write(dir / "f", std::string(1000, 'x'));
  std::string bytes = "unchanged";
  TFileError error;
  // One byte over the limit: refused, and the caller's string is left as it was. The same file
  // read with a limit of exactly 1000 is taken.
  EXPECT_FALSE(ReadWholeFile(dir / "f", bytes, 999, &error));
  EXPECT_EQ(error.kind, TFileError::Kind::TooLarge);
  EXPECT_EQ(bytes, "unchanged");
  ASSERT_TRUE(ReadWholeFile(dir / "f", bytes, 1000));
  EXPECT_EQ(bytes, std::string(1000, 'x'));
  Write(dir / "empty", "");
  // An empty file is a success and must clear what the string held before.
  ASSERT_TRUE(ReadWholeFile(dir / "empty", bytes, 1000));
  EXPECT_EQ(bytes, "");
}

TEST_F(PlatBlockFiles, AtomicWriteReplacesTheFile) {
  ASSERT_TRUE(WriteBlockAtomic(dir / "f.dat", "old", 3));
  ASSERT_TRUE(WriteBlockAtomic(dir / "f.dat", "newer", 5));
  EXPECT_EQ(ReadAll(dir / "f.dat"), "newer");
  // The new content goes through a temporary file in the same folder. After a successful write
  // nothing but the target may remain.
  EXPECT_EQ(Names(dir), std::set<std::string>{"f.dat"});
}

TEST_F(PlatBlockFiles, TheTemporaryNameIsShortForAnyName) {
  EXPECT_EQ(TemporaryNameFor("Save1.dat").size(), 21u);
  // The name depends only on the target's name. That is how a later write finds what an
  // interrupted one left behind, and why two writers of one file meet at the same temporary.
  EXPECT_EQ(TemporaryNameFor("Save1.dat"), TemporaryNameFor("Save1.dat"));
  EXPECT_NE(TemporaryNameFor("Save1.dat"), TemporaryNameFor("Save2.dat"));
  // A target name of NAME_MAX bytes has no room for a suffix. A temporary called after the target
  // plus an ending could not be created for it, hence the fixed short form.
  for (std::size_t length : {250, NAME_MAX}) {
    const std::string name(length, 'n');
    EXPECT_TRUE(WriteBlockAtomic(dir / name, "data", 4)) << length;
    EXPECT_EQ(ReadAll(dir / name), "data");
    fs::remove(dir / name);
  }
  EXPECT_TRUE(Names(dir).empty());
}

TEST_F(PlatBlockFiles, AWriteTakesOverWhateverAnInterruptedOneLeftUnderTheTemporaryName) {
  // Where the write puts its temporary. Each case plants something under this name before the
  // write starts.
  const fs::path temp = dir / TemporaryNameFor("f.dat");
  // Two of the cases make the temporary name lead to this file. Opening the leftover and writing
  // into it would destroy the victim, so the write has to get rid of the name itself first.
  Write(dir / "victim", "keep");
  const struct { const char* what; std::function<void()> leave; } cases[] = {
      {"a half-written file", [&] { Write(temp, std::string(100000, 'h')); }},
      {"a link to another file", [&] { fs::create_symlink(dir / "victim", temp); }},
      {"a second name of another file", [&] { fs::create_hard_link(dir / "victim", temp); }},
      {"a FIFO", [&] { testsupport::MakeFifo(temp); }},
      {"an empty folder", [&] { fs::create_directory(temp); }},
  };
  const testsupport::TDeadline deadline(30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Relies on the write before it having removed its leftover: making a link, a FIFO or a folder
    // fails if the name is still taken.
    c.leave();
    ASSERT_TRUE(WriteBlockAtomic(dir / "f.dat", "new", 3));
    EXPECT_EQ(ReadAll(dir / "f.dat"), "new");
    EXPECT_EQ(ReadAll(dir / "victim"), "keep");
    EXPECT_EQ(Names(dir), (std::set<std::string>{"f.dat", "victim"}));
  }
}

TEST_F(PlatBlockFiles, AWriteKilledPartWayLeavesTheOldFileAndOneTemporaryAtMost) {
  const std::string old = "the old save";
  Write(dir / "Save1.dat", old);
  // Much larger than the 4096 bytes the child is allowed, so the kill falls in the middle of the
  // write.
  const std::string record(144576, 'r');
  for (int run = 0; run < 3; ++run) {
    // The write runs in a child process because it is meant to be killed, and because the limits
    // set below could not all be raised again in the parent. They end with the child.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Killed by SIGXFSZ once the write passes 4096 bytes, without leaving a core file.
      rlimit none{0, 0}, small{4096, 4096};
      setrlimit(RLIMIT_CORE, &none);
      setrlimit(RLIMIT_FSIZE, &small);
      // A process that ignores this signal gets an error from write() instead of dying. Setting
      // the default action makes sure that it is killed whatever it inherited.
      std::signal(SIGXFSZ, SIG_DFL);
      WriteBlockAtomic(dir / "Save1.dat", record.data(), record.size());
      // Reached only if the write was not killed; the parent then fails on WIFSIGNALED. _exit
      // skips destructors and exit handlers, so the child cannot clean up the folder the parent is
      // still using.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(ReadAll(dir / "Save1.dat"), old);
    // The killed child has no chance to tidy up, so one temporary stays. After the second and
    // third run there is still just one, since each write reuses the same name.
    EXPECT_EQ(Names(dir), (std::set<std::string>{"Save1.dat", TemporaryNameFor("Save1.dat")})) << "run " << run;
  }
  // The parent has no size limit. Its write takes over the leftover and completes, which shows
  // that a crash does not block later saves.
  ASSERT_TRUE(WriteBlockAtomic(dir / "Save1.dat", record.data(), record.size()));
  EXPECT_EQ(ReadAll(dir / "Save1.dat"), record);
  EXPECT_EQ(Names(dir), std::set<std::string>{"Save1.dat"});
}

TEST_F(PlatBlockFiles, ARefusedWriteLeavesTheTargetAsItIs) {
  Write(dir / "readonly.dat", "old");
  fs::permissions(dir / "readonly.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  testsupport::MakeFifo(dir / "fifo.dat");
  fs::create_directory(dir / "folder.dat");
  Write(dir / "folder.dat" / "inside", "keep");
  Write(dir / "busy.dat", "old");
  // A folder with something in it under blocked.dat's temporary name.
  Write(dir / TemporaryNameFor("blocked.dat") / "inside", "keep");
  // A second writer of busy.dat holds its temporary.
  const int holder = ::open((dir / TemporaryNameFor("busy.dat")).c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  const struct { const char* file; std::string reason; } cases[] = {
      // Refused from its permission bits, for the super-user too.
      {"readonly.dat", "読み取り専用のファイルです"},
      {"fifo.dat", "通常のファイルではありません（FIFO）"},
      {"folder.dat", "通常のファイルではありません（フォルダ）"},
      {"busy.dat", "ほかの書き込みが進行中です"},
      {"nofolder/f.dat", "フォルダがありません"},
      {"blocked.dat", "一時ファイルの名前「" + TemporaryNameFor("blocked.dat") + "」をフォルダがふさいでいるため書き込めません"},
  };
  // Taken after everything is set up, so it includes the held temporary of busy.dat and the folder
  // that blocks blocked.dat. A refused write may neither add a name nor remove one of these.
  const auto before = Names(dir);
  const testsupport::TDeadline deadline(30);
  for (const auto& c : cases) {
    TFileError error;
    EXPECT_FALSE(WriteBlockAtomic(dir / c.file, "new", 3, &error)) << c.file;
    EXPECT_EQ(DecodeCP932(error.Reason()), c.reason) << c.file;
  }
  ::close(holder);
  EXPECT_EQ(Names(dir), before);
  EXPECT_EQ(ReadAll(dir / "readonly.dat"), "old");
  // A refusal must not loosen the permissions either: replacing a file by renaming would otherwise
  // give it those of the new one.
  EXPECT_EQ(fs::status(dir / "readonly.dat").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(ReadAll(dir / "busy.dat"), "old");
  EXPECT_EQ(ReadAll(dir / "folder.dat" / "inside"), "keep");
  EXPECT_TRUE(fs::is_fifo(dir / "fifo.dat"));

  if (geteuid() != 0) {  // root writes into read-only folders anyway
    Write(dir / "ro" / "f.dat", "old");
    // Without write permission on the folder no temporary can be created in it, although f.dat
    // itself is writable.
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteBlockAtomic(dir / "ro" / "f.dat", "new", 3));
    // Restored before the checks, and so that the folder can be emptied when the test is over.
    fs::permissions(dir / "ro", fs::perms::owner_all);
    EXPECT_EQ(ReadAll(dir / "ro" / "f.dat"), "old");
    EXPECT_EQ(Names(dir / "ro"), std::set<std::string>{"f.dat"});
  }
}

TEST_F(PlatBlockFiles, TheLoadersFailCleanlyOnAFolder) {
  fs::create_directory(dir / "folder");
  // An object that holds something already: a failed load has to leave the 2 by 2 picture and the
  // line "kept" as they are.
  TBitmap bmp(2, 2);
  EXPECT_FALSE(bmp.LoadFromFile(dir / "folder"));
  EXPECT_EQ(bmp.Width(), 2);
  TStringList lines;
  lines.Add("kept");
  EXPECT_FALSE(lines.LoadFromFile(dir / "folder"));
  EXPECT_EQ(lines.Strings, std::vector<std::string>{"kept"});
}

// ---------------------------------------------------------------- string lists

class PlatStringLists : public TempDir {};

TEST_F(PlatStringLists, SplitsAtEveryLineEnding) {
  using V = std::vector<std::string>;
  // A line ending closes a line and does not open another, so "a\n" is one line and "\r\n" is one
  // empty line. In "a\r\r\nb" the first CR ends "a" and the CR LF after it ends an empty line. The
  // last row makes sure that the 5C in 表 and ソ is left alone.
  const struct { std::string text; V lines; } cases[] = {
      {"a\r\nb\r\n", V{"a", "b"}},
      {"a\rb\r", V{"a", "b"}},
      {"a\nb\n", V{"a", "b"}},
      {"a\r\nb\rc\nd", V{"a", "b", "c", "d"}},
      {"a\n\nb", V{"a", "", "b"}},
      {"a\r\r\nb", V{"a", "", "b"}},
      {"\r\n", V{""}},
      {"", V{}},
      {EncodeCP932("表\r\nソ"), V{EncodeCP932("表"), EncodeCP932("ソ")}},
  };
  for (const auto& c : cases) {
    Write(dir / "t.txt", c.text);
    TStringList list;
    // Loading replaces the contents and does not append to them.
    list.Add("stale");
    ASSERT_TRUE(list.LoadFromFile(dir / "t.txt"));
    EXPECT_EQ(list.Strings, c.lines) << testing::PrintToString(c.text);
  }
  TStringList list;
  EXPECT_FALSE(list.LoadFromFile(dir / "missing.txt"));
}

TEST(PlatStringList, TextEndsEveryLineWithCRLF) {
  TStringList list;
  EXPECT_EQ(list.Text(), "");
  // The last line has no ending in the input but gets one in the output, and a bare LF comes back
  // as CR LF. Setting a text and reading it is therefore not an exact round trip.
  list.SetText("a\nb");
  EXPECT_EQ(list.Text(), "a\r\nb\r\n");
}

// ---------------------------------------------------------------- random

class PlatRandom : public ::testing::Test {
protected:
  // The source is shared by the whole process. Resetting it here and not at the end of a test also
  // covers a test that stops early at a failed assertion.
  void TearDown() override { SetRandomSource({}); }
};

TEST_F(PlatRandom, NonPositiveGivesZeroWithoutAskingTheSource) {
  // Any call fails the test: a range of zero or less must be answered without using up a number,
  // or a scripted sequence would get out of step.
  SetRandomSource([](int) {
    ADD_FAILURE() << "source asked";
    return 1;
  });
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-3), 0);
}

TEST_F(PlatRandom, UniformRangeAndReproducibleSeed) {
  RandSeed(1);
  std::vector<int> counts(6);
  std::vector<int> first;
  for (int i = 0; i < 6000; ++i) {
    int r = Random(6);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 6);
    ++counts[r];
    if (i < 20) first.push_back(r);
  }
  // 6000 draws over six values give about 1000 each, with a spread of roughly 29. A count of 800
  // or less would be far outside chance, and the fixed seed makes the result the same on each run.
  for (int c : counts) EXPECT_GT(c, 800);
  RandSeed(1);
  // Seeding again with 1 must give the first 20 draws once more. Those 20 were stored before any
  // other range was asked for, since a different range could change the sequence.
  for (int v : first) EXPECT_EQ(Random(6), v);
  EXPECT_EQ(Random(1), 0);
}

TEST_F(PlatRandom, ScriptedSourceIsTakenAsItIs) {
  std::vector<int> asked;
  // The source receives the range and its answer is returned unchanged. Once it is removed the
  // built-in generator answers again, and the log stays at two entries.
  SetRandomSource([&](int n) {
    asked.push_back(n);
    return n - 1;
  });
  EXPECT_EQ(Random(10), 9);
  EXPECT_EQ(Random(3), 2);
  EXPECT_EQ(asked, (std::vector<int>{10, 3}));
  SetRandomSource({});
  RandSeed(7);
  EXPECT_LT(Random(3), 3);
  EXPECT_EQ(asked.size(), 2u);
}

// ---------------------------------------------------------------- rounding

TEST(PlatRound, HalvesToEvenInLongDouble) {
  // 7 / 10 * 45 is 31.5 and goes to the even 32. 5 / 14 * 21 would be 7.5 on paper and go to 8,
  // but 5 / 14 has no exact form, and the product falls just short, so 7 is right. These rows hold
  // only when the whole calculation is done in long double. 0.49999999999999994 catches rounding
  // by adding a half and cutting off.
  const struct { long double v; std::int64_t r; } cases[] = {
      {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.49999999999999994L, 0}, {0.5L, 0}, {1.5L, 2},
      {2.4L, 2}, {2.6L, 3}, {-2.6L, -3}, {0.0L, 0},
      {7.0L / 10 * 45, 32}, {5.0L / 14 * 21, 7}, {7.0L / 12 * 54, 31},
  };
  for (const auto& c : cases) EXPECT_EQ(Round(c.v), c.r) << static_cast<double>(c.v);
}

// ---------------------------------------------------------------- bitmaps

// Rows of a bitmap as text: '#' black, '.' white, '?' anything else.
std::vector<std::string> Picture(const TBitmap& b) {
  std::vector<std::string> rows;
  for (int y = 0; y < b.Height(); ++y) {
    std::string row;
    for (int x = 0; x < b.Width(); ++x) row += b.Pixel(x, y) == clBlack ? '#' : b.Pixel(x, y) == clWhite ? '.' : '?';
    rows.push_back(row);
  }
  return rows;
}

// Pixels are given row by row from the top. The list must hold at least w * h of them, as the
// iterator is not checked.
TBitmap FromPixels(int w, int h, std::initializer_list<TColor> px) {
  TBitmap b(w, h);
  auto it = px.begin();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, *it++);
  return b;
}

using Rows = std::vector<std::string>;

TEST(PlatBitmap, NewAndResizedPixelsAreWhite) {
  TBitmap b(2, 2);
  EXPECT_EQ(Picture(b), (Rows{"..", ".."}));
  b.SetPixel(1, 1, clBlack);
  // Growing keeps the pixels that still fit at their places and fills the new column with white.
  b.SetSize(3, 2);
  EXPECT_EQ(Picture(b), (Rows{"...", ".#."}));
  // Reading outside the picture gives black, not the white of new pixels, and writing outside does
  // nothing. Callers need no range check for either.
  EXPECT_EQ(b.Pixel(-1, 0), clBlack);
  EXPECT_EQ(b.Pixel(3, 0), clBlack);
  b.SetPixel(5, 5, clBlack);  // ignored
}

TEST(PlatBitmap, FillRectExcludesRightAndBottomAndClips) {
  TBitmap b(4, 3);
  // Covers columns 1 and 2 and rows 1 and 2: the right and bottom edges, 3, are left out.
  b.FillRect(Rect(1, 1, 3, 3), clBlack);
  EXPECT_EQ(Picture(b), (Rows{"....", ".##.", ".##."}));
  // Of this rectangle only pixel (0, 0) lies inside, and of the next one only (3, 2).
  b.FillRect(Rect(-5, -5, 1, 1), clBlack);
  b.FillRect(Rect(3, 2, 9, 9), clBlack);
  EXPECT_EQ(Picture(b), (Rows{"#...", ".##.", ".###"}));
}

TEST(PlatBitmap, LineToLeavesOutTheEndPixel) {
  // From 0 to 3 the pixels 0, 1 and 2 are drawn, and backwards 3, 2 and 1: what is left out is the
  // end, not the right side. On the flat line to (3, 1) the height at x = 2 is 2/3, which rounds
  // to row 1. A line to its own start draws nothing.
  const struct { int x0, y0, x1, y1; Rows rows; } cases[] = {
      {0, 0, 3, 0, {"###.", "....", "....", "...."}},
      {3, 0, 0, 0, {".###", "....", "....", "...."}},
      {1, 0, 1, 3, {".#..", ".#..", ".#..", "...."}},
      {0, 0, 3, 3, {"#...", ".#..", "..#.", "...."}},
      {3, 0, 0, 3, {"...#", "..#.", ".#..", "...."}},
      {0, 0, 3, 1, {"##..", "..#.", "....", "...."}},
      {2, 2, 2, 2, {"....", "....", "....", "...."}},
  };
  for (const auto& c : cases) {
    TBitmap b(4, 4);
    b.MoveTo(c.x0, c.y0);
    b.LineTo(c.x1, c.y1);
    EXPECT_EQ(Picture(b), c.rows) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
  }
  // The pen stays at the end point, which the next line then draws.
  TBitmap b(3, 3);
  b.PenColor = clBlack;
  b.MoveTo(0, 0);
  // Draws (0, 0) and (1, 0) only. The corner (2, 0) comes from the next line, so each pixel of a
  // chain of narrow lines is drawn once, as an XOR pen needs.
  b.LineTo(2, 0);
  b.LineTo(2, 2);
  EXPECT_EQ(Picture(b), (Rows{"###", "..#", "..."}));
}

TEST(PlatBitmap, AWidePenCoversTwoPixelsAcrossTheLine) {
  // Each point of the line but the last covers the square from (x - 1, y - 1).
  const struct { int x0, y0, x1, y1; Rows rows; } cases[] = {
      {1, 1, 4, 1, {"####.", "####.", ".....", "....."}},
      {1, 1, 1, 4, {"##...", "##...", "##...", "##..."}},
      {1, 1, 4, 4, {"##...", "###..", ".###.", "..##."}},
      {2, 2, 2, 2, {".....", ".....", ".....", "....."}},
  };
  // In the first row the points are x = 1, 2 and 3 on y = 1. Their squares cover columns 0 to 3
  // and rows 0 and 1, which gives "####." twice.
  for (const auto& c : cases) {
    TBitmap b(5, 4);
    b.PenWidth = 2;
    b.MoveTo(c.x0, c.y0);
    b.LineTo(c.x1, c.y1);
    EXPECT_EQ(Picture(b), c.rows) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
  }
}

TEST(PlatBitmap, AnXorPenDrawnTwiceLeavesThePictureAsItWas) {
  // A picture of several colours, a wide and a narrow pen, a line that leaves the bitmap, and a
  // closed rectangle whose corners the wide segments share.
  TBitmap b(40, 30);
  // The factors keep each channel below 256: at most 39 * 6 = 234, 29 * 8 = 232 and 68 * 3 = 204.
  // Neighbouring pixels differ, so a pixel put back in the wrong place would show.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) b.SetPixel(x, y, RGB(x * 6, y * 8, (x + y) * 3));
  const TBitmap before = b;
  b.PenColor = RGB(0, 0, 255);
  b.PenMode = pmXor;
  auto rubber = [&b](int width) {
    b.PenWidth = width;
    b.MoveTo(3, 4);
    b.LineTo(33, 21);
    // Both ends lie outside the 40 columns. The two passes must clip in the same way, or some
    // pixels would be changed once and not restored.
    b.MoveTo(-5, 2);
    b.LineTo(50, 28);
    b.MoveTo(5, 5);
    for (auto [x, y] : {std::pair{30, 5}, {30, 25}, {5, 25}, {5, 5}}) b.LineTo(x, y);
  };
  for (int width : {1, 2}) {
    // With the wide pen, pixel (10, 5) lies in the squares of two points, x = 10 and x = 11. It
    // must still be flipped once per segment: flipping it for each square would cancel out and the
    // line would vanish in the first pass.
    rubber(width);
    EXPECT_FALSE(b == before) << width;
    // Where the line is drawn the pixel is the picture's XOR the pen's colour.
    EXPECT_EQ(b.Pixel(10, 5), before.Pixel(10, 5) ^ RGB(0, 0, 255)) << width;
    rubber(width);
    EXPECT_TRUE(b == before) << width;
  }
  // The copy pen paints its colour.
  b.PenMode = pmCopy;
  b.PenWidth = 2;
  b.MoveTo(0, 0);
  b.LineTo(10, 0);
  EXPECT_EQ(b.Pixel(4, 0), RGB(0, 0, 255));
}

TEST(PlatBitmap, RasterOps) {
  const TBitmap dest = FromPixels(2, 2, {0x000000, 0xFFFFFF, 0x123456, 0xFF00FF});
  const TBitmap src = FromPixels(2, 2, {0xFFFFFF, 0xFFFFFF, 0x0F0F0F, 0x00FF00});
  // SrcErase takes the source and the inverted destination: 0F0F0F & ~123456 = 0F0F0F & EDCBA9 =
  // 0D0B09. SrcInvert is a plain XOR: 123456 ^ 0F0F0F = 1D3B59. The four pixels cover black,
  // white, mixed and pure colours.
  const struct { RasterOp op; std::vector<TColor> want; } cases[] = {
      {RasterOp::SrcCopy, {0xFFFFFF, 0xFFFFFF, 0x0F0F0F, 0x00FF00}},
      {RasterOp::SrcErase, {0xFFFFFF, 0x000000, 0x0D0B09, 0x00FF00}},
      {RasterOp::SrcInvert, {0xFFFFFF, 0x000000, 0x1D3B59, 0xFFFFFF}},
      {RasterOp::SrcAnd, {0x000000, 0xFFFFFF, 0x020406, 0x000000}},
      {RasterOp::SrcPaint, {0xFFFFFF, 0xFFFFFF, 0x1F3F5F, 0xFFFFFF}},
  };
  for (const auto& c : cases) {
    TBitmap d = dest;
    d.CopyRect(Rect(0, 0, 2, 2), src, Rect(0, 0, 2, 2), c.op);
    EXPECT_EQ(std::vector<TColor>(d.Bits(), d.Bits() + 4), c.want) << static_cast<int>(c.op);
  }
}

TEST(PlatBitmap, RasterOpsKeepTheTopByteClear) {
  TBitmap src(1, 1, 0x123456), d(1, 1, 0x0000FF);
  // Bits() gives raw access, so the unused top byte can be set from outside. FF and AB are chosen
  // so that SrcErase and SrcInvert would both leave 54 there if the result were not masked. A
  // stray top byte would make equal colours compare as different.
  src.Bits()[0] |= 0xFF000000;
  d.Bits()[0] |= 0xAB000000;
  for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcErase, RasterOp::SrcInvert, RasterOp::SrcAnd, RasterOp::SrcPaint}) {
    TBitmap t = d;
    t.CopyRect(Rect(0, 0, 1, 1), src, Rect(0, 0, 1, 1), op);
    EXPECT_EQ(t.Pixel(0, 0) >> 24, 0u) << static_cast<int>(op);
  }
}

TEST(PlatBitmap, CopyRectClipsBothSides) {
  // Source pixel (x, y) has colour RGB(x + 1, y + 1, 9); dest starts white.
  TBitmap src(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) src.SetPixel(x, y, RGB(x + 1, y + 1, 9));
  const TColor W = clWhite;
  // The colour of a source pixel tells where it came from, so an expected list shows exactly which
  // pixel landed where.
  auto S = [](int x, int y) { return RGB(x + 1, y + 1, 9); };
  // Clipping one rectangle has to move the other along. With the destination starting at x = -1,
  // source column 0 falls outside and column 1 lands at 0. Where the sizes differ nothing is
  // stretched: a 2 by 3 target and a 3 by 1 source copy 2 by 1 pixels.
  const struct { TRect dst, srcRect; std::vector<TColor> want; } cases[] = {
      // source partly above/left of its bitmap: only its (0,0) lands, at dest (1,1)
      {Rect(0, 0, 2, 2), Rect(-1, -1, 1, 1), {W, W, W, W, S(0, 0), W, W, W, W}},
      // dest partly outside to the bottom right
      {Rect(2, 2, 4, 4), Rect(0, 0, 2, 2), {W, W, W, W, W, W, W, W, S(0, 0)}},
      // dest partly outside to the left: the source is shifted along
      {Rect(-1, 0, 1, 1), Rect(0, 0, 2, 1), {S(1, 0), W, W, W, W, W, W, W, W}},
      // source partly right of its bitmap
      {Rect(0, 1, 2, 2), Rect(2, 0, 4, 1), {W, W, W, S(2, 0), W, W, W, W, W}},
      // different rectangle sizes: the smaller width and height
      {Rect(0, 0, 2, 3), Rect(1, 1, 4, 2), {S(1, 1), S(2, 1), W, W, W, W, W, W, W}},
      // nothing inside
      {Rect(5, 5, 7, 7), Rect(0, 0, 2, 2), {W, W, W, W, W, W, W, W, W}},
  };
  for (const auto& c : cases) {
    TBitmap d(3, 3);
    d.CopyRect(c.dst, src, c.srcRect);
    EXPECT_EQ(std::vector<TColor>(d.Bits(), d.Bits() + 9), c.want)
        << c.dst.Left << "," << c.dst.Top << " from " << c.srcRect.Left << "," << c.srcRect.Top;
  }
}

TEST(PlatBitmap, CopyWithinTheSameBitmap) {
  TBitmap b = FromPixels(3, 2, {1, 2, 3, 4, 5, 6});
  // Source and target overlap. The rows 1 2 3 and 4 5 6 must become 1 1 2 and 4 4 5, as if the
  // source had been read first. Copying pixel by pixel from the left would give 1 1 1.
  b.CopyRect(Rect(1, 0, 3, 2), b, Rect(0, 0, 2, 2));
  EXPECT_EQ(std::vector<TColor>(b.Bits(), b.Bits() + 6), (std::vector<TColor>{1, 1, 2, 4, 4, 5}));
  b.CopyRect(Rect(0, 0, 3, 1), b, Rect(0, 1, 3, 2), RasterOp::SrcInvert);
  EXPECT_EQ(std::vector<TColor>(b.Bits(), b.Bits() + 3), (std::vector<TColor>{1 ^ 4, 1 ^ 4, 2 ^ 5}));
}

TEST(PlatBitmap, EveryChangeBumpsTheVersion) {
  TBitmap b(2, 2), other(1, 1);
  // The changes run one after the other on the same picture. SetSize comes first so that the line
  // to (2, 2) and the drawing at (1, 1) fall inside a 3 by 3 bitmap and really change it.
  std::vector<std::function<void()>> changes = {
      [&] { b.SetSize(3, 3); },
      [&] { b.SetPixel(0, 0, 5); },
      [&] { b.FillRect(Rect(0, 0, 1, 1), 1); },
      [&] { b.LineTo(2, 2); },
      [&] { b.CopyRect(Rect(0, 0, 1, 1), other, Rect(0, 0, 1, 1)); },
      [&] { b.Draw(1, 1, other); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const auto before = b.Version();
    changes[i]();
    EXPECT_GT(b.Version(), before) << i;
  }
}

TEST(PlatBitmap, EqualVersionsMeanEqualPixels) {
  TBitmap a(2, 2), b(2, 2);
  // Both are white and of the same size, yet their versions differ. A counter that started at the
  // same number in each bitmap would fail here, and a cache that goes by version would mistake one
  // picture for the other. Different versions therefore do not prove different pixels.
  EXPECT_NE(a.Version(), b.Version()) << "two new pictures";
  TBitmap copy = a;
  EXPECT_EQ(copy.Version(), a.Version());
  a.SetPixel(0, 0, 5);
  // Assignment takes over the version together with the pixels. The original has moved on to a new
  // version since the copy was made, so copy and b still share the old one.
  b = copy;  // the same size: b keeps its memory
  EXPECT_EQ(b.Version(), copy.Version());
  TBitmap moved = std::move(copy);
  EXPECT_EQ(moved.Version(), b.Version());
  // Using copy after the move is intended: a bitmap that was moved from is empty, 0 by 0, with a
  // version of its own, so it cannot pass for the picture it gave away.
  EXPECT_TRUE(copy.Empty());
  EXPECT_EQ(copy.Width(), 0);
  EXPECT_NE(copy.Version(), moved.Version()) << "the emptied source is a picture of its own";
}

class PlatBitmapFiles : public TempDir {};

TEST_F(PlatBitmapFiles, SaveAndLoad) {
  // Three pixels of three bytes make rows of 9 bytes, so the file needs padding and the loader has
  // to skip it.
  TBitmap b = FromPixels(3, 2, {RGB(1, 2, 3), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), clBlack, clWhite});
  ASSERT_TRUE(b.SaveToFile(dir / "b.bmp"));
  TBitmap loaded(1, 1);
  ASSERT_TRUE(loaded.LoadFromFile(dir / "b.bmp"));
  EXPECT_EQ(loaded, b);

  // Starts with the right two letters, so that the refusal comes from the header and not from the
  // first look. After both failures the picture and its version are unchanged.
  Write(dir / "bad.bmp", "BM not a bitmap");
  const auto version = loaded.Version();
  EXPECT_FALSE(loaded.LoadFromFile(dir / "bad.bmp"));
  EXPECT_FALSE(loaded.LoadFromFile(dir / "missing.bmp"));
  EXPECT_EQ(loaded, b);
  EXPECT_EQ(loaded.Version(), version);
}

// ---------------------------------------------------------------- BMP files

void Put16(std::string& s, std::size_t o, std::uint32_t v) {
  // Little-endian, as BMP files are. Overwrites bytes that are there already, so s must reach at
  // least to o + 1.
  s[o] = static_cast<char>(v & 255);
  s[o + 1] = static_cast<char>((v >> 8) & 255);
}
void Put32(std::string& s, std::size_t o, std::uint32_t v) {
  Put16(s, o, v & 0xFFFF);
  Put16(s, o + 2, v >> 16);
}

// What MakeBmp needs to build a file, including broken ones. The tables fill it by position, so
// the order of the fields must not change.
struct BmpSpec {
  // A negative height stands for rows stored from the top down, as in the file format.
  int width = 1, height = 1, bpp = 24;
  // The format's own numbers: 0 plain, 1 RLE8, 2 RLE4, 3 bit masks.
  std::uint32_t compression = 0;
  std::uint32_t headerSize = 40;
  std::vector<TColor> palette;  // written as BGRx (BGR for the 12-byte header)
  std::vector<std::uint32_t> masks;  // after a 40-byte header, or inside a larger one
  // Taken into the file as it stands: padding, row order and run-length codes are up to the
  // caller.
  std::string pixels;
};

std::string MakeBmp(const BmpSpec& s) {
  // 14 bytes of file header and then the info header. Offsets below count from the start of the
  // file, so a field of the info header lies at 14 plus its own offset.
  std::string h(14 + s.headerSize, '\0');
  h[0] = 'B';
  h[1] = 'M';
  Put32(h, 14, s.headerSize);
  // The 12-byte header has 16-bit sizes and no fields for compression or palette count, so its bit
  // count sits at 24 instead of 28.
  if (s.headerSize == 12) {
    Put16(h, 18, s.width);
    Put16(h, 20, s.height);
    Put16(h, 22, 1);
    Put16(h, 24, s.bpp);
  } else {
    Put32(h, 18, static_cast<std::uint32_t>(s.width));
    Put32(h, 22, static_cast<std::uint32_t>(s.height));
    Put16(h, 26, 1);
    Put16(h, 28, s.bpp);
    Put32(h, 30, s.compression);
    Put32(h, 46, static_cast<std::uint32_t>(s.palette.size()));
    // The masks start at 54 either way. In a larger header that is inside the header, while after
    // one of 40 bytes it is just behind it, so there they are appended.
    if (s.headerSize > 40)
      for (std::size_t i = 0; i < s.masks.size(); ++i) Put32(h, 54 + 4 * i, s.masks[i]);
  }
  if (s.headerSize == 40)
    for (std::uint32_t m : s.masks) {
      std::string b(4, '\0');
      Put32(b, 0, m);
      h += b;
    }
  for (TColor c : s.palette) {
    h += static_cast<char>(GetB(c));
    h += static_cast<char>(GetG(c));
    h += static_cast<char>(GetR(c));
    if (s.headerSize != 12) h += '\0';
  }
  // Can be filled in only now, when header, masks and palette have their final length. The file
  // size at offset 2 has to wait until the pixels are added too.
  Put32(h, 10, static_cast<std::uint32_t>(h.size()));
  h += s.pixels;
  Put32(h, 2, static_cast<std::uint32_t>(h.size()));
  return h;
}

// An empty result means that decoding failed. No valid picture gives one, because a width or
// height of 0 is refused.
std::vector<TColor> Decoded(const std::string& file) {
  TBitmap b;
  if (!DecodeBmp(file, b)) return {};
  return std::vector<TColor>(b.Bits(), b.Bits() + static_cast<std::size_t>(b.Width()) * b.Height());
}

constexpr TColor R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, K = 0x000000;

std::vector<TColor> Palette16() {
  std::vector<TColor> p(16);
  // All 16 entries differ, so a wrong index or swapped halves of a byte give a wrong colour.
  for (int i = 0; i < 16; ++i) p[i] = RGB(i * 16, i, 255 - i);
  return p;
}

// Each row names one storage format with the smallest picture that shows its peculiarity: padding,
// row order, masks, palette size or run-length codes. The expected pixels are listed from the top
// row down, whatever the order in the file.
TEST(PlatBmp, DecodesEveryPixelFormat) {
  const auto p16 = Palette16();
  // In the first row A0 is 101 in its top bits, so the bottom line is B R B, and 40 is 010, so the
  // top line is R B R. In the 565 row, 8410 holds 16, 32 and 16. Filling each to 8 bits by
  // repeating its high bits gives 128 + 4 = 84 hex, 128 + 2 = 82 hex and 84 hex again.
  const struct { const char* name; BmpSpec spec; std::vector<TColor> want; } cases[] = {
      // bottom-up: the first row in the file is the bottom one
      {"1 bit", {3, 2, 1, 0, 40, {R, B}, {}, Bytes({0xA0, 0, 0, 0, 0x40, 0, 0, 0})}, {R, B, R, B, R, B}},
      {"4 bit", {3, 1, 4, 0, 40, p16, {}, Bytes({0x1F, 0x30, 0, 0})}, {p16[1], p16[15], p16[3]}},
      {"8 bit top-down", {2, -2, 8, 0, 40, {R, G, B}, {}, Bytes({0, 1, 0, 0, 2, 0, 0, 0})}, {R, G, B, R}},
      {"8 bit index past the palette", {1, 1, 8, 0, 40, {R}, {}, Bytes({7, 0, 0, 0})}, {K}},
      {"24 bit", {2, 2, 24, 0, 40, {}, {}, Bytes({3, 2, 1, 6, 5, 4, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0})},
       {B, G, RGB(1, 2, 3), RGB(4, 5, 6)}},
      {"24 bit top-down", {1, -2, 24, 0, 40, {}, {}, Bytes({3, 2, 1, 0, 0, 0, 0xFF, 0})}, {RGB(1, 2, 3), R}},
      {"32 bit", {2, 1, 32, 0, 40, {}, {}, Bytes({3, 2, 1, 0xFF, 0, 0, 0xFF, 0x80})}, {RGB(1, 2, 3), R}},
      {"16 bit 555", {3, 1, 16, 0, 40, {}, {}, Bytes({0xFF, 0x7F, 0x00, 0x7C, 0x1F, 0x00, 0, 0})}, {0xFFFFFF, R, B}},
      {"16 bit 565", {3, 1, 16, 3, 40, {}, {0xF800, 0x07E0, 0x001F}, Bytes({0x00, 0xF8, 0xE0, 0x07, 0x10, 0x84, 0, 0})},
       {R, G, RGB(0x84, 0x82, 0x84)}},
      {"32 bit bitfields", {1, 1, 32, 3, 40, {}, {0x0000FF00, 0x00FF0000, 0xFF000000}, Bytes({0, 1, 2, 3})},
       {RGB(1, 2, 3)}},
      {"V5 header", {1, 1, 24, 0, 124, {}, {}, Bytes({3, 2, 1, 0})}, {RGB(1, 2, 3)}},
      {"V4 header bitfields", {1, 1, 16, 3, 108, {}, {0xF800, 0x07E0, 0x001F}, Bytes({0xE0, 0x07, 0, 0})}, {G}},
      {"core header", {2, 1, 8, 0, 12, std::vector<TColor>(256, G), {}, Bytes({0, 0, 0, 0})}, {G, G}},
      // RLE8, bottom row: run of three 1s, one 2; top row: literal 5 6 7; then end of bitmap
      {"RLE8", {4, 2, 8, 1, 40, {K, R, G, B, K, R, G, B}, {},
                Bytes({3, 1, 1, 2, 0, 0, 0, 3, 5, 6, 7, 0, 0, 1})},
       {R, G, B, K, R, R, R, G}},
      // RLE8 with a move: skip one pixel right and one row up
      {"RLE8 delta", {2, 2, 8, 1, 40, {K, R}, {}, Bytes({1, 1, 0, 2, 0, 1, 1, 1, 0, 1})}, {K, R, R, K}},
      // RLE4: run of four alternating 1 2 1 2... cut to the row, literal 3 4 5
      {"RLE4", {3, 2, 4, 2, 40, p16, {}, Bytes({4, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 1})},
       {p16[3], p16[4], p16[5], p16[1], p16[2], p16[1]}},
  };
  // In the RLE8 row the literal 5 6 7 is followed by a zero byte, since literals are padded to an
  // even length. It covers three of the four columns, and the untouched pixel shows K. An index
  // past the palette likewise gives black and does not fail the file.
  for (const auto& c : cases) EXPECT_EQ(Decoded(MakeBmp(c.spec)), c.want) << c.name;
}

TEST(PlatBmp, EncodeWrites24BitBottomUpAndDecodesBack) {
  TBitmap b = FromPixels(3, 2, {RGB(1, 2, 3), R, G, B, K, 0xFFFFFF});
  const auto bytes = EncodeBmp24(b);
  // 54 bytes of headers and two rows of 12.
  ASSERT_EQ(bytes.size(), 54u + 2 * 12);  // rows of 9 bytes padded to 12
  EXPECT_EQ(bytes[28], 24);
  // The bottom row comes first, as B G R.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 54, bytes.begin() + 66),
            (std::vector<std::uint8_t>{0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0}));
  TBitmap back;
  // The encoder returns unsigned bytes and the decoder takes text, so the same memory is viewed as
  // char without copying it.
  ASSERT_TRUE(DecodeBmp(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), back));
  EXPECT_EQ(back, b);
}

TEST(PlatBmp, RejectsMalformedFiles) {
  // Two rows of 6 bytes, each padded to 8, make the 16 bytes of pixels.
  const std::string good = MakeBmp({2, 2, 24, 0, 40, {}, {}, std::string(16, '\x7F')});
  // The rows below are damaged copies of this file. If it did not decode to begin with, they would
  // be refused for the wrong reason and prove nothing.
  ASSERT_FALSE(Decoded(good).empty());
  // Changes one field and leaves the rest valid, so a refusal can be put down to that field. The
  // bit count is the field that needs two bytes; writing four there would spill into the
  // compression.
  auto with = [&](std::size_t offset, std::uint32_t value, int bytes = 4) {
    std::string s = good;
    if (bytes == 2) Put16(s, offset, value); else Put32(s, offset, value);
    return s;
  };
  const struct { const char* name; std::string file; } cases[] = {
      {"empty", ""},
      {"magic only", "BM"},
      {"wrong magic", "XY" + good.substr(2)},
      {"header cut short", good.substr(0, 30)},
      {"unknown header size", with(14, 20)},
      {"header larger than the file", with(14, 124)},
      {"width 0", with(18, 0)},
      {"negative width", with(18, static_cast<std::uint32_t>(-2))},
      {"height 0", with(22, 0)},
      {"height INT_MIN", with(22, 0x80000000u)},
      {"bit count 7", with(28, 7, 2)},
      {"JPEG compression", with(30, 4)},
      {"RLE8 with 24 bits", with(30, 1)},
      {"pixels cut short", good.substr(0, good.size() - 3)},
      {"offset past the end", with(10, 1000)},
      {"huge", with(18, 100000) .replace(22, 4, Bytes({0xA0, 0x86, 0x01, 0x00}))},
      {"palette past the end", MakeBmp({1, 1, 8, 0, 40, {}, {}, ""})},
      {"bitfield masks missing", MakeBmp({1, 1, 32, 3, 40, {}, {}, ""}).substr(0, 58)},
      {"RLE literal cut short", MakeBmp({4, 1, 8, 1, 40, {R}, {}, Bytes({0, 4, 1, 1})})},
      {"RLE delta cut short", MakeBmp({4, 1, 8, 1, 40, {R}, {}, Bytes({0, 2, 1})})},
  };
  for (const auto& c : cases) {
    // A recognisable picture as the target: a refused file must leave it untouched, also when the
    // fault comes to light only in the middle of the run-length data.
    TBitmap b(1, 1, R);
    EXPECT_FALSE(DecodeBmp(c.file, b)) << c.name;
    EXPECT_EQ(b, TBitmap(1, 1, R)) << c.name;
  }
}

TEST(PlatBmp, APictureTooLargeIsRefusedFromItsHeader) {
  // Run-length data of two bytes ends the picture at once: the file stays tiny whatever size it
  // declares (8192 x 8192 would decode to 256 MB).
  const struct { int w, h; bool ok; } cases[] = {
      {8192, 8192, false}, {4097, 1, false}, {1, 4097, false}, {2049, 1024, false},
      {4096, 512, true}, {512, 4096, true}, {1000, 1000, true},
  };
  // Two limits apply together. 2049 x 1024 keeps both sides under 4096 but has 2098176 pixels,
  // over the 2097152 allowed, while 4096 x 512 is exactly at both limits and is accepted.
  for (const auto& c : cases) {
    const std::string file = MakeBmp({c.w, c.h, 8, 1, 40, {R}, {}, Bytes({0, 1})});
    // 14 + 40 bytes of headers, one palette entry of 4 and two bytes of data. The size is the same
    // for each row, so only the declared width and height can decide.
    ASSERT_EQ(file.size(), 60u);
    TBitmap b(1, 1, G);
    std::string why;
    EXPECT_EQ(DecodeBmp(file, b, &why), c.ok) << c.w << "x" << c.h;
    if (c.ok) {
      EXPECT_EQ(b.Width(), c.w);
      // The data ends before the first pixel, and pixels that are not reached take palette entry
      // 0, which is R here. Looking at the last pixel shows that the whole area was filled.
      EXPECT_EQ(b.Pixel(c.w - 1, c.h - 1), R);
    } else {
      EXPECT_EQ(b, TBitmap(1, 1, G));
      EXPECT_EQ(DecodeCP932(why), "画像が大きすぎます（" + std::to_string(c.w) + "×" + std::to_string(c.h) +
                                      "ピクセル、上限は一辺4096・全体2097152ピクセル）");
    }
  }
}

// ---------------------------------------------------------------- image lists

TEST(PlatImageList, DrawsAllButTheKeyColourClipped) {
  // 2x2 images; the picture is larger, only its top-left part is kept.
  TImageList list(2, 2);
  const TColor key = RGB(1, 1, 1);
  // The third column, B and B, lies beyond the 2 by 2 images of the list and must not show up in
  // any drawing.
  const TBitmap picture = FromPixels(3, 2, {key, R, B, G, key, B});
  EXPECT_EQ(list.AddMasked(picture, key), 0);
  // Added without a key colour, so the same picture is drawn complete, including the pixels that
  // image 0 leaves out. The value returned is the index of the new image.
  EXPECT_EQ(list.Add(picture), 1);
  EXPECT_EQ(list.AddMasked(TBitmap(1, 1, R), key), 2);  // padded with the key colour
  ASSERT_EQ(list.Count(), 3);
  // Has the size of the list, not the 3 by 2 of the picture it was cut from.
  EXPECT_EQ(list.Image(0)->Width(), 2);

  const TColor W = clWhite;
  // Image 0 is key, R above G, key, so at (0, 0) only R and G replace the white. Image 2 was a
  // single pixel; its padding is in the key colour and leaves the target alone. The indexes -1 and
  // 3 draw nothing and raise no error.
  const struct { int index, x, y; std::vector<TColor> want; } cases[] = {
      {0, 0, 0, {W, R, W, G, W, W, W, W, W}},
      {0, 2, 1, {W, W, W, W, W, W, W, W, G}},    // clipped right and bottom
      {0, -1, -1, {W, W, W, W, W, W, W, W, W}},  // only the key pixel lands
      {1, 1, 1, {W, W, W, W, key, R, W, G, key}},
      {2, 1, 0, {W, R, W, W, W, W, W, W, W}},
      {-1, 0, 0, {W, W, W, W, W, W, W, W, W}},
      {3, 0, 0, {W, W, W, W, W, W, W, W, W}},
  };
  for (const auto& c : cases) {
    TBitmap dest(3, 3);
    list.Draw(dest, c.x, c.y, c.index);
    EXPECT_EQ(std::vector<TColor>(dest.Bits(), dest.Bits() + 9), c.want) << c.index << " at " << c.x << "," << c.y;
  }
  // An index outside the list gives a null pointer, so a caller has to check the result before
  // using it.
  EXPECT_EQ(list.Image(3), nullptr);
  EXPECT_EQ(list.Image(-1), nullptr);
}

} // namespace
