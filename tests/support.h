/*
 * Lets tests compare whole screens of a headless game and check JPEG files against them. The layer
 * tree is flattened into a map of states, so the effect of some taps is the difference between two
 * maps, reported as one string of paths. For photos, the expected picture is drawn with the
 * buttons hidden for a moment, then compared pixel by pixel with the decoded file, within a small
 * tolerance. A failed decoding gives an empty bitmap, which the size check turns down.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "files.h"
#include "headless_game.h"

namespace quillora {

inline void PrintTo(const Tint& tint, std::ostream* out) {
  *out << '(' << tint.red << ", " << tint.green << ", " << tint.blue << ')';
}

inline void PrintTo(const Bitmap& bitmap, std::ostream* out) {
  *out << "a bitmap of " << bitmap.width << " x " << bitmap.height;
}

// Every named layer's state, by path.
using Snapshot = std::map<std::string, std::tuple<bool, Tint, int, double, double>>;

inline Snapshot snapshot(HeadlessGame& game) {
  Snapshot result;
  for_each_named(game.screen(), [&](const std::string& path, const Layer& layer) {
    // Only these five values count as a change; a layer that differs in anything else goes
    // unreported.
    result[path] = {layer.visible, layer.tint, layer.frame, layer.scale, layer.x};
  });
  return result;
}

// The paths of the layers that tapping `paths` changes, in alphabetical order.
inline std::string changed_by(HeadlessGame& game, std::string_view paths) {
  const Snapshot before = snapshot(game);
  game.play(paths);
  std::string changed;
  for (const auto& [path, state] : snapshot(game)) {
    // at() throws for a path that the first snapshot lacks, so the taps must not add named layers.
    if (state != before.at(path)) changed += changed.empty() ? path : ' ' + path;
  }
  return changed;
}

// The numbers of the shown members of a family: "15" for the first and the fifth.
inline std::string shown(HeadlessGame& game, const std::string& stem) {
  std::string numbers;
  // The search ends at the first number without a layer, so members have to be numbered from 1
  // without gaps.
  for (int n = 1; const Layer* layer = game.screen().find(member_name(stem, n)); ++n) {
    if (layer->visible) numbers += std::to_string(n);
  }
  return numbers;
}

inline Tint colour_of(Pixel pixel) {
  return {int(pixel >> 16 & 255), int(pixel >> 8 & 255), int(pixel & 255)};
}

inline int distance(Tint a, Tint b) {
  // The channel that strays most counts, not the sum: (10, 20, 30) and (13, 18, 30) are 3 apart.
  return std::max(
      {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// Empty unless it is a whole, sound JPEG.
inline Bitmap decode_jpeg(const auto& bytes) {
  const Handle<void, tjDestroy> decoder(tjInitDecompress());
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  int width = 0, height = 0, sampling = 0, space = 0;
  if (tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &sampling, &space))
    return {};
  Bitmap bitmap(width, height);
  auto* pixels = reinterpret_cast<unsigned char*>(bitmap.pixels.data());
  // A pitch of 0 means rows without padding, as the bitmap stores them.
  return tjDecompress2(decoder.get(), data, bytes.size(), pixels, width, 0, height, TJPF_BGRA, 0)
             ? Bitmap()
             : bitmap;
}

// The screen without its buttons, which is what a photo should show.
inline Bitmap bare_screen(HeadlessGame& game) {
  const auto is_button = [](const auto& layer) {
    return layer->name != "backs" && layer->name != "body";
  };
  std::vector<Layer*> buttons;
  for (const auto& layer : game.screen().children) {
    if (layer->visible && is_button(layer)) buttons.push_back(layer.get());
  }
  // Only visible layers were collected, so showing them again cannot reveal one that was hidden
  // before.
  set_visible(buttons, false);
  Bitmap picture = game.stage.picture({0, 0, 900, 600}, 1);
  set_visible(buttons, true);
  return picture;
}

// Quality 100 without subsampling strays only a few steps from the original.
inline testing::AssertionResult is_photo_of(const auto& jpeg, const Bitmap& original) {
  const Bitmap photo = decode_jpeg(jpeg);
  // This comes before the loop, which reads `original` by the photo's indexes.
  if (photo.width != 900 || photo.height != 600)
    return testing::AssertionFailure() << "not a JPEG of 900 x 600";
  for (std::size_t i = 0; i < photo.pixels.size(); ++i) {
    if (distance(colour_of(photo.pixels[i]), colour_of(original.pixels[i])) > 6) {
      // Rows are 900 pixels long, so index 1805 is reported as 5, 2.
      return testing::AssertionFailure() << "differs at " << i % 900 << ", " << i / 900;
    }
  }
  return testing::AssertionSuccess();
}

inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  return names;
}

}  // namespace quillora
