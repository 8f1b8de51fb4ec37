/*
 * Compresses a bitmap to JPEG in memory and hands the bytes back as a vector.
 */
#include "platform/render/jpeg.h"

#include <turbojpeg.h>

#include <bit>
#include <stdexcept>

#include "platform/handle.h"

namespace quillora {

std::vector<std::uint8_t> encode_jpeg(const Bitmap& bitmap, int quality) {
  // A pixel is one native number, so a little-endian machine stores its blue byte first.
  constexpr int format = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;
  const Handle<void, tjDestroy> encoder(tjInitCompress());
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  const int failed =
      tjCompress2(encoder.get(), reinterpret_cast<const unsigned char*>(bitmap.pixels.data()),
                  bitmap.width, 0, bitmap.height, format, &bytes, &size, TJSAMP_444, quality, 0);
  // Taken over before the check, so that a throw frees it too.
  const Handle<unsigned char, tjFree> owned(bytes);
  if (failed) throw std::runtime_error(tjGetErrorStr2(encoder.get()));
  return {bytes, bytes + size};
}

}  // namespace quillora
