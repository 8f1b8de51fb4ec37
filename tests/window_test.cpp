// These need an X display of 3840 x 2160 to themselves; ctest gives them one.

#include <thread>

#include "platform/window/window_platform.h"
#include "running_game.h"
#include "support.h"

namespace quillora {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

// A moment from the first second of a track, as the mixer puts it out at full volume.
std::string moment_of(const std::string& track) {
  // The mixer is opened before the track is loaded, because SDL_mixer converts a sound to the
  // format of the open device. Being declared first, it also outlives the chunk, which is freed
  // before the mixer goes.
  const SdlAudio mixer;
  const std::string_view ogg = asset("music/" + track + ".ogg");
  const Handle<Mix_Chunk, Mix_FreeChunk> sound(
      Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), SDL_TRUE));
  // The 400 bytes are copied into the string before the chunk is freed. The decoded track must be
  // longer than 40,400 bytes.
  return {reinterpret_cast<const char*>(sound->abuf) + 40'000, 400};
}

// Every tap goes to the real window and to a headless twin, whose picture the window must show.
struct RealWindow : testing::Test {
  void start(const RunningGame::Environment& changes = {}) {
    game.emplace(home.path, changes);
    game->xdotool("windowmove W 0 0 windowfocus --sync W");
    // A failed ASSERT here leaves only start(), and the test itself goes on.
    ASSERT_TRUE(shows_twin());
  }

  void play(std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths) {
      // The twin takes the tap first and tells where it landed. value() throws if the layer is out
      // of reach, so a test cannot go on with a tap that never happened.
      const Spot spot = twin.tap(path).value();
      game->click({origin.x + spot.x, origin.y + spot.y});
    }
  }

  Bitmap display() {
    return game->screenshot(twin.stage.frame().bounds().moved(origin.x, origin.y));
  }

  bool shows_twin() {
    // The twin's frame is finished before the comparison starts; only the real window needs time
    // to catch up.
    twin.stage.update();
    return eventually([&] { return display() == twin.stage.frame(); });
  }

  // The notice is brief, so the picture to look for is made before the tap.
  bool photo_shows(const SaveOutcome& outcome) {
    twin.stage.set_overlay(Notice(outcome).draw(twin.artwork, 1));
    twin.stage.update();
    // aim() finds the button without pressing it, so the twin takes no photo of its own.
    game->click(twin.aim("main_buttons.photo").value());
    const bool shown = shows_twin();
    // The twin drops its notice at once, so the next shows_twin() also waits for the real one to
    // vanish.
    twin.stage.set_overlay({});
    return shown;
  }

  bool falls_silent(bool silent) {
    const std::string silence(32'000, '\0');
    return eventually([&] {
      const std::string sound = game->sound();
      // Silence means that the last 32,000 bytes recorded are all zero; a single other byte among
      // them counts as sound. The size check keeps a recording that has barely begun from deciding
      // either way.
      return sound.size() > silence.size() && sound.ends_with(silence) == silent;
    });
  }

  void TearDown() override {
    if (!game) return;
    // The key goes to the window with the focus, which a test may have given away, so the focus is
    // fetched back first.
    game->xdotool("windowfocus --sync W key Escape");
    EXPECT_EQ(game->exit_code(), 0) << game->errors();
  }

  ScratchFolder home;
  HeadlessGame twin;
  Spot origin{};
  std::optional<RunningGame> game;
};

TEST_F(RealWindow, DollButtonsSwitchDollAndTrack) {
  start();
  // Where in the recording to start searching. It moves up to the end before each doll's button is
  // clicked, so a track heard earlier cannot stand in for the one that should start now.
  std::size_t heard = 0;
  const auto hears_twin = [&] {
    const std::string moment = moment_of(twin.audio.playing.back());
    return eventually([&] { return game->sound().find(moment, heard) != std::string::npos; });
  };
  EXPECT_TRUE(hears_twin());
  for (const CharacterProfile& doll : profiles) {
    heard = game->sound().size();
    play({doll.button});
    ASSERT_TRUE(shows_twin()) << doll.name;
    ASSERT_TRUE(hears_twin()) << doll.name;
  }
}

TEST_F(RealWindow, IsSilentWhenMutedOrWithoutTheFocus) {
  start();
  EXPECT_TRUE(falls_silent(false));
  // Choosing a doll while the music is muted must not make it audible again.
  play({"music_on", "a1"});
  EXPECT_TRUE(shows_twin());
  EXPECT_TRUE(falls_silent(true));
  play({"music_stop"});
  EXPECT_TRUE(falls_silent(false));

  RunningGame other(home.path);
  // The second window takes the focus and covers part of the first, whose picture has to be whole
  // again once it closes.
  other.xdotool("windowmove W 300 200 windowfocus --sync W mousemove 500 400");
  EXPECT_TRUE(falls_silent(true));
  other.close();
  EXPECT_EQ(other.exit_code(), 0);
  EXPECT_TRUE(shows_twin()) << "uncovered again";
  game->xdotool("windowfocus --sync W");
  EXPECT_TRUE(falls_silent(false));
}

TEST_F(RealWindow, SavesPhotosOfTheDressedDollInTheXdgFolder) {
  std::filesystem::create_directory(home.path / ".config");
  // $HOME is written to the file as it stands, for the game to replace. The folder itself is not
  // made here, so the game has to create it.
  std::ofstream(home.path / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  const auto folder = home.path / "Bilder";
  start();
  play({"start", "brd.hair_3", "brd.hair_1_color_9", "main_buttons.del", "main_buttons.dress_3",
        "brd.dress_3_2", "brd.dress_3_color_19", "main_buttons.ok"});
  EXPECT_TRUE(photo_shows({folder / "Vannet.jpg", {}}));

  // A second photo of the same doll gets a number instead of replacing the first.
  EXPECT_TRUE(photo_shows({folder / "Vannet-2.jpg", {}}));
  EXPECT_TRUE(shows_twin()) << "the notice goes by itself";

  EXPECT_THAT(names_in(folder), UnorderedElementsAre("Vannet.jpg", "Vannet-2.jpg"));
  EXPECT_TRUE(is_photo_of(contents(folder / "Vannet-2.jpg"), bare_screen(twin)));
}

TEST_F(RealWindow, PlaysOnWithoutAudioOrAHomeFolder) {
  // A folder cannot be made beneath /dev/null, which is a device, so saving fails with
  // not_a_directory.
  start({{"SDL_AUDIODRIVER", "none"}, {"HOME", "/dev/null/home"}});
  play({"a2", "music_on", "start", "main_buttons.ok"});
  EXPECT_TRUE(
      photo_shows({"/dev/null/home/Pictures", make_error_code(std::errc::not_a_directory)}));
  play({"a3"});
  EXPECT_TRUE(shows_twin());
}

TEST_F(RealWindow, TapsLandRightAtAnySize) {
  const struct {
    std::string size;
    // The picture keeps its proportions and is centred. At 600 x 1000 the width decides: the scale
    // is 600 / 1000 = 0.6, the picture is 360 high, and (1000 - 360) / 2 = 320 is left above it.
    // At 3840 x 2160 the height decides, leaving (3840 - 3600) / 2 = 120 at the side.
    double scale;
    Spot origin;
  } windows[]{{"600 1000", 0.6, {0, 320}}, {"3840 2160", 3.6, {120, 0}}, {"1000 600", 1, {0, 0}}};
  start();
  play({"start"});
  ASSERT_TRUE(shows_twin());
  for (int n = 2; const auto& window : windows) {
    game->xdotool("windowsize --sync W 1 1 sleep 0.2 windowsize --sync W " + window.size);
    twin.stage.set_scale(window.scale);
    origin = window.origin;
    ASSERT_TRUE(shows_twin()) << window.size;
    // `n` gives each size another style and swatch; tapping the same ones again would change
    // nothing and prove nothing.
    play({member_name("brd.hair", n), member_name("brd.hair_1_color", n)});
    ASSERT_TRUE(shows_twin()) << window.size;
    ++n;
  }
}

// The window's size and the tap come in together, as when a window manager resizes it on a click.
TEST_F(RealWindow, ATapLandsByTheSizeOfTheWindowWhenItIsPressed) {
  start();
  game->pause();
  game->xdotool("windowsize --sync W 1000 1200");
  // The new window still fits the picture at scale 1, with (1200 - 600) / 2 = 300 above it. A tap
  // judged by the old size would land 300 pixels too low.
  origin = {0, 300};
  play({"a6"});
  game->resume();
  EXPECT_TRUE(shows_twin());
}

TEST_F(RealWindow, ATapOnTheNoticeOnlyPutsItAway) {
  start();
  play({"start", "main_buttons.ok"});
  const SaveOutcome saved{home.path / "Pictures/Vannet.jpg", {}};
  ASSERT_TRUE(photo_shows(saved));
  const Spot shoes = twin.aim("body.shoes.shoes_1").value();
  // Without this the test could pass for the wrong reason, by clicking a spot that the notice does
  // not cover.
  ASSERT_TRUE(Notice(saved).draw(twin.artwork, 1).covers(shoes.x, shoes.y));
  game->click(shoes);
  EXPECT_TRUE(shows_twin()) << "the tap went through to the shoes";
}

TEST_F(RealWindow, IgnoresDragsAndOtherButtonsAndOutlastsAStormOfClicks) {
  start();
  play({"start"});
  const auto over = [&](std::string_view path) {
    // These are positions on the display, which match the twin's because start() moved the window
    // to 0, 0 and its scale is still 1.
    const Spot spot = twin.aim(path).value();
    return " mousemove " + std::to_string(spot.x) + ' ' + std::to_string(spot.y);
  };
  // The twin hears nothing of this line, so any effect of the drag, the other buttons or the key
  // would show as a difference later.
  game->xdotool(over("brd.hair_2") + " mousedown 1" + over("brd.hair_3") +
                " mouseup 1 click 3 click 4 key a");
  // 501 is odd: if every click counts, the music ends as one tap would leave it, which is what the
  // twin is given.
  game->xdotool(over("music_on") + " click --repeat 501 --delay 0 1");
  twin.play("music_on");
  play({"brd.hair_1_color_7"});
  // Presses that waited too long in the queue are let go, so on a loaded machine the music may
  // end up either way; either way the game answers the next tap.
  if (!shows_twin()) {
    twin.play("music_stop");
    EXPECT_TRUE(shows_twin());
  }
}

TEST(NoDisplay, IsOneLineAndAFailure) {
  const ScratchFolder home;
  RunningGame game(home.path, {{"DISPLAY", ""}});
  EXPECT_EQ(game.exit_code(), 1);
  // The pattern has to match the whole text, so a second line would fail.
  EXPECT_THAT(game.errors(), MatchesRegex("quillora: no display[^\n]*\n"));
}

// What xdotool cannot send goes straight into SDL's queue.
struct PhoneEvents : testing::Test, WindowPlatform {
  // `game` is already built when this body runs, and the platform, as a base class, was built
  // before it.
  PhoneEvents() { stage.show(game); }

  static void push(Uint32 type, const std::function<void(SDL_Event&)>& fill) {
    SDL_Event event{};
    event.type = type;
    fill(event);
    SDL_PushEvent(&event);
  }

  void send(
      Uint32 type, const std::function<void(SDL_Event&)>& fill = [](SDL_Event&) {}) {
    push(type, fill);
    window.step();
  }

  static void push_tap(Spot spot) {
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
      push(type, [&](SDL_Event& event) {
        // SDL gives finger positions as fractions of the window, so a touch halfway across has an
        // x of 0.5.
        event.tfinger.x = static_cast<float>(spot.x) / display_width;
        event.tfinger.y = static_cast<float>(spot.y) / display_height;
      });
    }
  }

  Quillora game{services()};
};

TEST_F(PhoneEvents, OneTouchIsOneTap) {
  const Spot spot = HeadlessGame().aim("music_on").value();
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    send(type, [&](SDL_Event& event) {
      event.tfinger.x = static_cast<float>(spot.x) / display_width;
      event.tfinger.y = static_cast<float>(spot.y) / display_height;
    });
  }
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    send(type, [&](SDL_Event& event) {
      // SDL marks the mouse events that it makes from touches with this id. If the game counted
      // them too, the music would be muted and at once turned on again.
      event.button.which = SDL_TOUCH_MOUSEID;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = spot.x;
      event.button.y = spot.y;
    });
  }
  EXPECT_TRUE(game.screen().muted());
}

// In a storm of taps, the game answers the latest and lets go of those it could not answer in time.
TEST_F(PhoneEvents, ATapThatWaitedTooLongIsLetGo) {
  const Spot spot = HeadlessGame().aim("music_on").value();
  push_tap(spot);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  window.step();
  EXPECT_FALSE(game.screen().muted());

  // The same tap without the delay shows that the spot was right and only the waiting mattered.
  push_tap(spot);
  window.step();
  EXPECT_TRUE(game.screen().muted());
}

TEST_F(PhoneEvents, TheTimerWakesAnIdleGameInTheBackgroundAndBackExits) {
  std::string log;
  const auto registration =
      application.listen({[&] { log += "in "; }, [&] { log += "out "; }, [](Key) {}});
  send(SDL_APP_WILLENTERBACKGROUND);
  EXPECT_THAT(log, HasSubstr("out "));

  // With no events left, only the timer can end a step.
  int ticks = 0;
  const auto ticking = timer.repeat(Timer::Time(100), [&] { ++ticks; });
  // The limit of 50 lets the test fail instead of running forever if the timer never ticks.
  for (int wakes = 0; ticks < 3 && wakes < 50; ++wakes) window.step();
  EXPECT_GE(ticks, 3);
  EXPECT_LT(ticks, 300) << "it slept on until the advert was due";

  log.clear();
  send(SDL_WINDOWEVENT, [](SDL_Event& event) { event.window.event = SDL_WINDOWEVENT_MINIMIZED; });
  EXPECT_EQ(log, "out ");

  log.clear();
  send(SDL_APP_DIDENTERFOREGROUND);
  EXPECT_THAT(log, HasSubstr("in "));
  send(SDL_KEYDOWN, [](SDL_Event& event) { event.key.keysym.sym = SDLK_AC_BACK; });
  EXPECT_TRUE(application.exited());
}

}  // namespace
}  // namespace quillora
