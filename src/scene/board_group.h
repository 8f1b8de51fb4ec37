#pragma once

namespace quillora {

// The buttons that one tab brings onto the board.
enum class BoardGroup {
  h1,           // hairstyles and hair colour
  h2,           // highlights
  eye_1_color,  // irises
  eye_2_color,  // eyeshadow
  lips,
  dress_1,  // tops
  dress_2,  // bottoms
  dress_3,  // one-piece dresses
  shoes,
  socks,
  accs,
  skins,
  backs,
};

}  // namespace quillora
