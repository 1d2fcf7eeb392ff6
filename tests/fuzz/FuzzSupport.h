#pragma once
// What the fuzz targets share: a temporary current directory that is removed when the run ends,
// a failed property that keeps the input, and the promises every picture decoder makes.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/Bitmap.h"

namespace fuzzsupport {

// Prints what broke and aborts: libFuzzer then writes the input as a crash artifact.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::fflush(stderr);
  abort();
}

inline std::filesystem::path& TempDirPath() {
  static std::filesystem::path dir;
  return dir;
}

// Creates an empty folder in the temporary directory ($TMPDIR, else /tmp) named after the target,
// makes it the current directory and removes it when the process exits normally.
inline std::filesystem::path EnterTempDir(const char* target) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string("corvane_") + target + "_XXXXXX")).string();
  if (!mkdtemp(pattern.data())) Fail("cannot create a temporary directory");
  TempDirPath() = pattern;
  atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(TempDirPath(), ec);
  });
  std::filesystem::current_path(TempDirPath());
  return TempDirPath();
}

// Decodes the bytes with decode (DecodeBmp, DecodeJpeg) into bmp and checks what the decoders
// promise: a refused file leaves bmp as it was; a decoded picture is not empty and its pixels are
// plain 0x00RRGGBB values. Returns whether the picture was decoded.
template <class Decode>
bool DecodePicture(Decode decode, std::string_view bytes, plat::TBitmap& bmp) {
  bmp = plat::TBitmap(3, 2, plat::RGB(1, 2, 3));
  const plat::TBitmap before = bmp;
  if (!decode(bytes, bmp)) {
    if (!(bmp == before)) Fail("a refused file changed the bitmap");
    return false;
  }
  if (bmp.Width() <= 0 || bmp.Height() <= 0) Fail("a decoded picture is empty");
  const std::uint32_t* px = bmp.Bits();
  for (long long i = 0, n = 1LL * bmp.Width() * bmp.Height(); i < n; ++i)
    if (px[i] > 0xFFFFFF) Fail("a pixel has bits above 0x00RRGGBB");
  return true;
}

}  // namespace fuzzsupport
