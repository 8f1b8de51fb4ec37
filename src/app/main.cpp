#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/quillora.h"
#include "platform/window/window_platform.h"

int main() try {
  std::signal(SIGXFSZ, SIG_IGN);  // a photo over the file size limit is only a failed save

  quillora::WindowPlatform platform;
  const quillora::Quillora game(platform.services());
  platform.stage.show(game);
  platform.window.run();
} catch (const std::exception& error) {
  std::cerr << "quillora: " << error.what() << '\n';
  return EXIT_FAILURE;
}
