#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/bitmap.h"

namespace quillora {

// Without chroma subsampling, which would smear thin coloured lines.
std::vector<std::uint8_t> encode_jpeg(const Bitmap& bitmap, int quality);

}  // namespace quillora
