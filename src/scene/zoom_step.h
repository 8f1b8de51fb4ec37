/*
 * The zoom factors in ascending order, from unscaled to threefold.
 */
#pragma once

#include <array>

namespace quillora {

using ZoomStep = double;

inline constexpr std::array<ZoomStep, 6> zoom_steps{1, 1.3, 1.6, 2, 2.5, 3};

}  // namespace quillora
