#pragma once

#include <string>

#include "headless_game.h"

namespace quillora {

// Carries out one line of a script and returns the one line of its reply. README.md lists the
// commands.
std::string drive(HeadlessGame& game, const std::string& line);

}  // namespace quillora
