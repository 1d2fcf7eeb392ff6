#include "platform/core/Jpeg.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/core/Bitmap.h"

namespace plat {

namespace {

// A progressive picture needs about ten scans; a file of endless tiny scans would keep the
// decoder busy for as long as it goes on.
constexpr int kMaxScans = 256;

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back into
// DecodeJpeg. Warnings (a truncated file, for one) are ignored; the decoder fills in what is missing.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

void OutputMessage(j_common_ptr) {}

// Called while the decoder takes in the data: stops it once the file has had too many scans.
void LimitScans(j_common_ptr cinfo) {
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) (*cinfo->err->error_exit)(cinfo);
}

// Decodes into pixels; only plain data lives across the setjmp, so the jump skips no destructor.
bool Decode(const unsigned char* data, unsigned long size, std::vector<TColor>& pixels, int& width,
            int& height) {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = ErrorExit;
  err.pub.output_message = OutputMessage;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_progress_mgr progress{};
  progress.progress_monitor = LimitScans;
  cinfo.progress = &progress;
  jpeg_mem_src(&cinfo, data, size);
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > MaxPictureSide ||
      cinfo.image_height > MaxPictureSide ||
      static_cast<std::uint64_t>(cinfo.image_width) * cinfo.image_height > MaxPicturePixels) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_start_decompress(&cinfo);
  width = static_cast<int>(cinfo.output_width);
  height = static_cast<int>(cinfo.output_height);
  const int comps = cinfo.output_components;
  pixels.assign(static_cast<std::size_t>(width) * height, clBlack);
  // Freed with the decompressor, also on the error path.
  JSAMPARRAY rows = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                               cinfo.output_width * comps, 1);
  const JSAMPLE* row = rows[0];
  while (cinfo.output_scanline < cinfo.output_height) {
    const int y = static_cast<int>(cinfo.output_scanline);
    if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) break;
    TColor* out = pixels.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const JSAMPLE* p = row + static_cast<std::size_t>(x) * comps;
      if (cmyk) {
        // Adobe writes CMYK inverted: each stored value is 255 minus the ink.
        const int k = p[3];
        out[x] = RGB(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
      } else if (comps == 3) {
        out[x] = RGB(p[0], p[1], p[2]);
      } else {
        out[x] = RGB(p[0], p[0], p[0]);
      }
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

} // namespace

bool DecodeJpeg(std::string_view bytes, TBitmap& out) {
  if (bytes.size() < 4) return false;
  std::vector<TColor> pixels;
  int width = 0, height = 0;
  if (!Decode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()),
              pixels, width, height))
    return false;
  TBitmap bmp(width, height);
  for (int y = 0; y < height; ++y) {
    const TColor* src = pixels.data() + static_cast<std::size_t>(y) * width;
    TColor* dst = bmp.Scanline(y);
    for (int x = 0; x < width; ++x) dst[x] = src[x];
  }
  bmp.Changed();
  out = std::move(bmp);
  return true;
}

} // namespace plat
