/*
 * Fakes for the game's outside services, and a platform that bundles them with the real parts.
 * Calls leave their arguments in public fields to be inspected, while fields such as `granted` and
 * `queue` set beforehand what the fakes will answer.
 */
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/system_random.h"
#include "platform/platform.h"
#include "platform/render/stage.h"
#include "platform/svg/svg_artwork.h"

namespace quillora {

struct RecordedAudio : Audio {
  void play(const std::string& track, int loop_count) override {
    // Tracks pile up until `stop_all`, so a change of doll that did not stop the old one shows as
    // two entries.
    playing.push_back(track);
    loops = loop_count;
  }
  void stop_all() override { playing.clear(); }
  void set_volume(double level) override { volume = level; }

  std::vector<std::string> playing;
  int loops = 0;
  double volume = 1;
};

struct RecordedAdverts : Adverts {
  void initialise(const std::string& with) override { identifier = with; }
  void load_interstitial(const std::string& ad_unit, bool) override { requests.push_back(ad_unit); }

  std::string identifier;
  std::vector<std::string> requests;
};

// Holds every permission request until `answer` is called.
struct RecordedFileSaver : FileSaver {
  bool permission_granted() const override { return granted; }
  void request_permission(Answer on_answer) override {
    // Kept before the throw, as `FileSaver` promises, so a request that failed can still be
    // answered.
    waiting.push_back(std::move(on_answer));
    if (requests_fail) throw std::runtime_error("the permission cannot be requested");
  }
  void save(const FileSave& file) override {
    names.push_back(file.name);
    latest = file.bytes;
  }

  void answer(std::size_t request, bool grant) {
    // Moved out and erased before the call, since the answer may itself add a request to
    // `waiting`. Later requests move down: once request 0 of two is answered, the other becomes 0.
    // A number past the end throws.
    const Answer on_answer = std::move(waiting.at(request));
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(request));
    on_answer(grant);
  }

  bool granted = true;
  bool requests_fail = false;
  std::vector<Answer> waiting;
  std::vector<std::string> names;    // of every file saved
  std::vector<std::uint8_t> latest;  // the bytes of the last
};

// The queued numbers first, then real ones.
struct QueuedRandom : SystemRandom {
  double next() override {
    if (queue.empty()) return SystemRandom::next();
    const double number = queue.front();
    queue.pop_front();
    return number;
  }

  // Handed out unchecked, so keep to the range of the real source: from 0 up to, but not
  // including, 1.
  std::deque<double> queue;
};

// The real artwork, renderer and hit test, with the rest of the world recorded or scripted.
struct HeadlessPlatform {
  explicit HeadlessPlatform(const AssetReader& read = asset, int workers = default_workers())
      : artwork(read), stage(read, workers) {}

  Platform services() {
    // In the order that `Platform` takes them, not that of the members below. It refers to them,
    // so this object must outlive the game built on it.
    return {artwork, application, audio, timer, stage, files, adverts, random};
  }

  SvgArtwork artwork;
  Stage stage;
  Application application;
  Timer timer;
  RecordedAudio audio;
  RecordedFileSaver files;
  RecordedAdverts adverts;
  QueuedRandom random;
};

}  // namespace quillora
