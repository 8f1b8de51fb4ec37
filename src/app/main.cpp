#include <malloc.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <utility>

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
  // A doll button brings her fresh screen: the others' first, in the order of the rail. Each is
  // made once, and again only when the volume, which outlasts a screen, has changed.
  using Screens = std::map<const quillora::CharacterProfile*, std::unique_ptr<quillora::Layer>>;
  platform.stage.foresee([&game, screens = std::make_shared<Screens>(),
                          muted = std::make_shared<bool>(false)](std::size_t n) {
    const auto& dolls = quillora::profiles;
    if (n >= dolls.size()) return quillora::Stage::Coming{};
    if (std::exchange(*muted, game.screen().muted()) != game.screen().muted()) screens->clear();
    const auto shown =
        std::ranges::find(dolls, game.screen().name, &quillora::CharacterProfile::name);
    const auto& doll = dolls[(shown - dolls.begin() + 1 + n) % dolls.size()];
    auto& fresh = (*screens)[&doll];
    if (!fresh) fresh = game.fresh_screen(doll);
    return quillora::Stage::Coming{&game.screen(), fresh.get()};
  });
  platform.window.run();
} catch (const std::exception& error) {
  std::cerr << "quillora: " << error.what() << '\n';
  return EXIT_FAILURE;
}
