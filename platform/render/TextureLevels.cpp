#include "platform/render/TextureLevels.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/core/Errors.h"

namespace engine::TextureLevels {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream StreamOver(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

void Stretch(SDL_Surface& from, const SDL_Rect& part, SDL_Surface& to, const SDL_Rect& into) {
  if (SDL_SoftStretchLinear(&from, &part, &to, &into) != 0) {
    throw Error(std::string("cannot scale a picture: ") + SDL_GetError());
  }
}

SDL_Rect Whole(const SDL_Surface& surface) { return {0, 0, surface.w, surface.h}; }

// The halvings of a picture that comes a row at a time. Each step keeps a strip of the rows it is given and
// halves the strip when it is full. Halving an even number of rows makes each row of the half from one pair, so
// that strip by strip gives what the whole picture would; from an odd number the rows of the half fall between
// those of the strips, so such a step waits for the whole picture.
class Halvings {
 public:
  Halvings(int width, int height, int level) : result_(NewSurface(SizeAt(width, level), SizeAt(height, level))) {
    for (int at = 0; at > level; --at) {
      constexpr int EvenStrip = 32;
      const int w = SizeAt(width, at), h = SizeAt(height, at), rows = h % 2 == 0 ? std::min(h, EvenStrip) : h;
      const int halfWidth = SizeAt(width, at - 1), halfRows = h % 2 == 0 ? rows / 2 : SizeAt(height, at - 1);
      steps_.push_back({w, h, halfWidth, NewSurface(w, rows), NewSurface(halfWidth, halfRows)});
    }
  }

  // The rows of the whole picture, top first, ARGB8888.
  void Add(const void* row) { AddTo(0, row); }

  Surface Finish() {
    if (filled_ != result_->h) throw Error("a picture ended before its last row");
    return std::move(result_);
  }

 private:
  struct Step {
    int width, height, halfWidth;
    Surface strip, half;
    int rows = 0, taken = 0;
  };

  static void* Row(SDL_Surface& surface, int y) { return static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch; }

  void AddTo(std::size_t index, const void* row) {
    if (index == steps_.size()) {
      if (filled_ < result_->h) std::memcpy(Row(*result_, filled_++), row, result_->w * sizeof(std::uint32_t));
      return;
    }
    Step& step = steps_[index];
    std::memcpy(Row(*step.strip, step.rows++), row, step.width * sizeof(std::uint32_t));
    ++step.taken;
    if (step.rows < step.strip->h && step.taken < step.height) return;
    const int halfRows = step.height % 2 == 0 ? step.rows / 2 : SizeAt(step.height, -1);
    Stretch(*step.strip, {0, 0, step.width, step.rows}, *step.half, {0, 0, step.halfWidth, halfRows});
    step.rows = 0;
    for (int y = 0; y < halfRows; ++y) AddTo(index + 1, Row(*step.half, y));
  }

  std::vector<Step> steps_;
  Surface result_;
  int filled_ = 0;
};

// libjpeg, which SDL_image decodes with, read a row at a time. libjpeg leaves a failed call by longjmp, so each
// call goes through Call, whose frame holds nothing that a skipped destructor would leak.
class JpegRows {
 public:
  explicit JpegRows(std::string_view bytes) {
    info_.err = jpeg_std_error(&error_.manager);
    error_.manager.error_exit = &Fail;
    // Damaged data is decoded as far as it goes, as SDL_image does, without a word on the console.
    error_.manager.output_message = [](j_common_ptr) {};
    Call([&] { jpeg_create_decompress(&info_); });
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  }
  JpegRows(const JpegRows&) = delete;
  JpegRows& operator=(const JpegRows&) = delete;
  ~JpegRows() { jpeg_destroy_decompress(&info_); }

  // False for a picture that SDL_image decodes some other way than to three bytes a pixel.
  bool Start() {
    Call([&] { jpeg_read_header(&info_, TRUE); });
    if (info_.num_components != 1 && info_.num_components != 3) return false;
    info_.out_color_space = JCS_RGB;
    info_.quantize_colors = FALSE;
    Call([&] { jpeg_start_decompress(&info_); });
    return true;
  }
  int width() const { return static_cast<int>(info_.output_width); }
  int height() const { return static_cast<int>(info_.output_height); }
  void Read(std::uint8_t* rgb) {
    JSAMPROW row = rgb;
    Call([&] { jpeg_read_scanlines(&info_, &row, 1); });
  }
  void Finish() {
    Call([&] { jpeg_finish_decompress(&info_); });
  }

 private:
  struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
  };

  [[noreturn]] static void Fail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
  }

  template <class Fn>
  void Call(const Fn& fn) {
    if (setjmp(error_.jump) == 0) {
      fn();
      return;
    }
    char message[JMSG_LENGTH_MAX] = {};
    (*error_.manager.format_message)(reinterpret_cast<j_common_ptr>(&info_), message);
    throw FormatError(std::string("cannot decode the picture: ") + message);
  }

  jpeg_decompress_struct info_{};
  ErrorManager error_{};
};

std::optional<Surface> JpegAt(std::string_view bytes, int level) {
  JpegRows jpeg(bytes);
  if (!jpeg.Start()) return std::nullopt;
  Halvings halvings(jpeg.width(), jpeg.height(), level);
  std::vector<std::uint8_t> rgb(std::size_t{3} * jpeg.width());
  std::vector<std::uint32_t> argb(jpeg.width());
  for (int y = 0; y < jpeg.height(); ++y) {
    jpeg.Read(rgb.data());
    SDL_ConvertPixels(jpeg.width(), 1, SDL_PIXELFORMAT_RGB24, rgb.data(), static_cast<int>(rgb.size()),
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), static_cast<int>(argb.size() * sizeof(std::uint32_t)));
    halvings.Add(argb.data());
  }
  jpeg.Finish();
  return halvings.Finish();
}

}  // namespace

int SizeAt(int size, int level) { return std::max(1, static_cast<int>(std::ceil(std::ldexp(size, level)))); }

Surface Halved(SDL_Surface& full, int level) {
  // One halving at a time: a linear filter looks at neighbours only, and would skip pixels in a larger step.
  Surface larger = level < -1 ? Halved(full, level + 1) : nullptr;
  SDL_Surface& from = larger ? *larger : full;
  Surface result = NewSurface(SizeAt(full.w, level), SizeAt(full.h, level));
  Stretch(from, Whole(from), *result, Whole(*result));
  return result;
}

Surface Decoded(std::string_view bytes) {
  const Stream stream = StreamOver(bytes);
  Surface surface(stream ? IMG_Load_RW(stream.get(), 0) : nullptr);
  if (!surface || surface->w == 0 || surface->h == 0) {
    throw FormatError(std::string("cannot decode the picture: ") + SDL_GetError());
  }
  return surface;
}

Surface DecodedAt(std::string_view bytes, int level) {
  if (level < 0) {
    const Stream stream = StreamOver(bytes);
    if (stream && IMG_isJPG(stream.get())) {
      if (auto streamed = JpegAt(bytes, level)) return std::move(*streamed);
    }
  }
  Surface full = AsArgb(Decoded(bytes));
  return level == 0 ? std::move(full) : Halved(*full, level);
}

Surface AsArgb(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!surface || surface->w == 0 || surface->h == 0) {
    throw FormatError(std::string("cannot decode the picture: ") + SDL_GetError());
  }
  return surface;
}

}  // namespace engine::TextureLevels
