// quillora-drive: plays the game from a script on standard input, one reply to a line.

#include <cstdlib>
#include <iostream>

#include "driver.h"

int main() try {
  quillora::HeadlessGame game;
  for (std::string line; std::getline(std::cin, line);) {
    std::cout << quillora::drive(game, line) << std::endl;
  }
} catch (const std::exception& error) {
  std::cerr << "quillora-drive: " << error.what() << '\n';
  return EXIT_FAILURE;
}
