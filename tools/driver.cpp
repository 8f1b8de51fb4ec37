/*
 * Turns one line of text into one action on a headless game and one reply. The line is split at
 * white space into a command and its arguments, and the command's branch checks each argument
 * before it acts. Replies are "ok", the state as JSON, the spot of a tap or "unreachable". Bad
 * input and failures inside the game arrive as exceptions, which drive() turns into a shortened
 * "error: " reply, so the caller can go on with the next line.
 */
#include "driver.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <utility>

namespace quillora {
namespace {

using Words = std::vector<std::string>;

// Far outside any screen, yet small enough for a coordinate to fit in an int.
constexpr double farthest_point = 1e6;
constexpr double longest_wait = 3'600'000;  // an hour, in which 51 adverts fall due
constexpr double largest_shot = 8;
constexpr std::size_t longest_quote = 40;
constexpr std::size_t longest_reason = 200;
constexpr std::size_t longest_line = 1'000'000;  // room for many thousand draws

// No more of a word than a reply needs to show which it was.
std::string quote(std::string_view word) {
  if (word.size() <= longest_quote) return std::string(word);
  return std::string(word.substr(0, longest_quote)) + "...";
}

double number(const std::string& word, double least, double most) {
  double value = 0;
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, value);
  // The number must fill the word: "12px" stops at the p and is refused.
  if (error != std::errc() || end != last) {
    throw std::invalid_argument(quote(word) + " is not a number");
  }
  // Written as a negated range because from_chars() also reads "nan", for which every comparison
  // is false; testing for too small or too large would let it through.
  if (!(value >= least && value <= most)) {
    throw std::invalid_argument(quote(word) + " is out of range");
  }
  return value;
}

// A file in the folder that the driver runs in, or beneath it.
const std::string& shot_file(const std::string& word) {
  const std::filesystem::path file(word);
  // The path is compared part by part, so "a/../b" climbs while "a..b" is an ordinary name.
  const bool climbs = std::ranges::count(file, "..") > 0;
  if (file.has_root_path() || climbs || !file.has_filename()) {
    throw std::invalid_argument(quote(word) + " is not a file beneath this folder");
  }
  return word;
}

int coordinate(const std::string& word) {
  // Rounds down and not towards zero, so -0.5 becomes -1 and stays outside the picture.
  return static_cast<int>(std::floor(number(word, -farthest_point, farthest_point)));
}

std::string json_list(const Words& texts) {
  std::ostringstream out;
  for (const char* comma = ""; const std::string& text : texts) {
    // exchange() yields the empty string the first time and a comma from then on; quoted() puts a
    // backslash before quotes and backslashes.
    out << std::exchange(comma, ",") << std::quoted(text);
  }
  return '[' + out.str() + ']';
}

std::string state(HeadlessGame& game) {
  std::ostringstream out;
  // Without boolalpha the flags would come out as 1 and 0, which are numbers in JSON.
  out << std::boolalpha << R"({"doll":)" << std::quoted(game.screen().name)  //
      << R"(,"track":)" << std::quoted(game.audio.playing.back())            //
      << R"(,"volume":)" << game.audio.volume                                //
      << R"(,"exited":)" << game.application.exited()                        //
      << R"(,"adverts":)" << json_list(game.adverts.requests)                //
      << R"(,"saved":)" << json_list(game.files.names) << R"(,"layers":{)";
  const char* comma = "";
  for_each_named(game.screen(), [&](const std::string& path, const Layer& layer) {
    const auto [red, green, blue] = layer.tint;
    out << std::exchange(comma, ",") << std::quoted(path) << R"(:{"visible":)" << layer.visible
        << R"(,"tint":[)" << red << ',' << green << ',' << blue << R"(],"frame":)" << layer.frame
        << R"(,"scale":)" << layer.scale << R"(,"x":)" << layer.x << '}';
  });
  return out.str() + "}}";
}

std::string carry_out(HeadlessGame& game, const std::string& command, const Words& arguments) {
  // Throws only if the name matches and the count does not; for another name it returns false, so
  // the chain goes on to the next command.
  const auto is = [&](std::string_view name, std::size_t least, std::size_t most) {
    if (command == name && (arguments.size() < least || arguments.size() > most)) {
      throw std::invalid_argument("wrong number of arguments for " + command);
    }
    return command == name;
  };

  if (is("state", 0, 0)) return state(game);
  if (is("tap", 1, 1)) {
    const std::optional<Spot> spot = game.tap(arguments[0]);
    return spot ? "ok " + std::to_string(spot->x) + ' ' + std::to_string(spot->y) : "unreachable";
  }

  if (is("at", 2, 2)) {
    game.tap_at({coordinate(arguments[0]), coordinate(arguments[1])});
  } else if (is("draws", 1, SIZE_MAX)) {
    // The draws are added to a copy, so "draws 0.2 x" fails without leaving 0.2 in the game's
    // queue.
    std::deque<double> queue = game.random.queue;
    for (const std::string& word : arguments)
      queue.push_back(number(word, 0, std::nextafter(1, 0)));
    game.random.queue = queue;
  } else if (is("wait", 1, 1)) {
    // Fractions of a millisecond are rounded: 12.6 waits 13.
    game.wait(Timer::Time(std::llround(number(arguments[0], 0, longest_wait))));
  } else if (is("activate", 0, 0)) {
    game.application.activate();
  } else if (is("deactivate", 0, 0)) {
    game.application.deactivate();
  } else if (is("back", 0, 0)) {
    game.application.key_down(Key::back);
  } else if (is("shot", 1, 2)) {
    const double scale = arguments.size() == 2 ? number(arguments[1], 0.01, largest_shot) : 1;
    // Both arguments are worked out before write_png() runs, so a refused file name never leads to
    // writing.
    write_png(game.shot(scale), shot_file(arguments[0]));
  } else {
    throw std::invalid_argument("unknown command " + quote(command));
  }
  return "ok";
}

}  // namespace

std::string drive(HeadlessGame& game, const std::string& line) try {
  // Not copied word by word, which would hold several copies of a line.
  if (line.size() > longest_line) throw std::invalid_argument("the line is too long");
  std::istringstream in(line);
  std::string command;
  if (!(in >> command)) throw std::invalid_argument("no command");
  return carry_out(game, command, Words(std::istream_iterator<std::string>(in), {}));
} catch (const std::exception& error) {
  // Reasons from the game may end in the word that it could not use.
  const std::string_view reason = error.what();
  // Cut to 200 characters, with dots only if something was left out.
  return "error: " + std::string(reason.substr(0, longest_reason)) +
         (reason.size() > longest_reason ? "..." : "");
}

}  // namespace quillora
