#include <malloc.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/quillora.h"
#include "platform/window/window_platform.h"

int main() try {
  std::signal(SIGXFSZ, SIG_IGN);  // a photo over the file size limit is only a failed save
  // The workers draw into large bitmaps for a moment: mapped apart, they go back to the system when
  // freed, rather than lingering in an arena of each thread.
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);

  quillora::WindowPlatform platform;
  const quillora::Quillora game(platform.services());
  platform.stage.show(game);
  // A doll button brings her fresh screen: the others' first, in the order of the rail. It opens
  // in the volume of the one before, which outlasts a screen.
  platform.stage.foresee([&game](std::size_t n) -> quillora::Stage::Coming {
    const auto& dolls = quillora::profiles;
    if (n >= dolls.size()) return {};
    const auto shown =
        std::ranges::find(dolls, game.screen().name, &quillora::CharacterProfile::name);
    const auto& doll = dolls[(shown - dolls.begin() + 1 + n) % dolls.size()];
    return {&game.screen(), doll.name + (game.screen().muted() ? ", muted" : ""),
            [&game, &doll] { return game.fresh_screen(doll); }};
  });
  platform.window.run();
} catch (const std::exception& error) {
  std::cerr << "quillora: " << error.what() << '\n';
  return EXIT_FAILURE;
}
