#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/render/lru_cache.h"
#include "platform/render/raster.h"
#include "platform/render/rasteriser.h"

namespace quillora {

// One thread for the rules, workers for drawing. Handlers, layers and the timer live on the event
// thread alone. These workers only turn placements into rasters: they share one bounded cache of
// rasters and one set of parsed documents, they never see a layer, and what the event thread waits
// for they hand back through its event loop, by calling `wake`.
class RasterPool {
 public:
  using Result = std::shared_future<std::shared_ptr<const Raster>>;

  // With no workers, whatever is asked for is drawn at once by the thread that asks.
  RasterPool(AssetReader read, int workers);
  RasterPool(const RasterPool&) = delete;
  ~RasterPool();

  // Called on a worker when all the stand-ins that were asked for are ready, and again when all
  // the exact rasters are: so a frame waits for no more than it must, and wakes few times.
  void on_ready(std::function<void()> wake);
  // Forgets every raster and allows `budget` bytes of them.
  void reset(std::size_t budget);

  // The raster, if it is ready; it then counts as used.
  std::shared_ptr<const Raster> find(const Placement& placement);
  // Drawn before anything queued.
  Result ask(const Placement& placement);
  // A stretched likeness, drawn before anything else; none if no size of the picture is ready.
  std::optional<Result> ask_for_stand_in(const Placement& placement);
  // What may be asked for soon, most likely first, in place of what was queued before. As much of
  // it is drawn as the cache holds beside what it holds of `placements` already: false if that is
  // not all. With `tell_when_done`, `wake` is called once the queue is done.
  bool queue(const std::vector<Placement>& placements, bool tell_when_done = false);
  // Runs `task` on a worker after the queue, as part of it.
  void later(std::function<void()> task);

  // Until nothing is being drawn or waits to be.
  void wait_until_idle();

 private:
  struct Job {
    Placement placement;
    std::shared_ptr<const Raster> known{};  // to stretch, for a stand-in
    Placement known_placement{};
    bool queued = false;
    std::function<void()> task{};
  };
  struct Flight {
    std::promise<std::shared_ptr<const Raster>> promise;
    Result result = promise.get_future().share();
    bool asked = false;
  };
  using Cache = LruCache<Placement, std::shared_ptr<const Raster>>;

  void work(bool stand_ins_only);
  std::shared_ptr<const Raster> make(const Job& job);
  bool next_job(Job& job, bool stand_ins_only);
  // True if it was the last of its kind that a frame awaits.
  bool finish(const Job& job, std::shared_ptr<const Raster> raster, std::exception_ptr failure);
  void call_wake(std::unique_lock<std::mutex>& lock);

  Rasteriser rasteriser_;
  std::mutex lock_;
  std::condition_variable work_to_do_;
  std::condition_variable finished_;
  Cache cache_{0};
  Cache stand_ins_{0};
  std::map<Placement, Flight> flights_;
  std::map<Placement, Flight> stand_in_flights_;
  std::deque<Job> asked_;
  std::deque<Job> stand_ins_asked_;
  std::vector<Placement> queued_;
  std::size_t next_queued_ = 0;
  std::deque<std::function<void()>> tasks_;
  bool tell_when_done_ = false;
  int busy_ = 0;
  int queue_busy_ = 0;
  int stand_ins_awaited_ = 0;  // flights that were asked for
  int rasters_awaited_ = 0;
  bool stopping_ = false;

  std::mutex wake_lock_;  // held while `wake_` runs, so that it can be replaced safely
  std::function<void()> wake_;
  std::vector<std::thread> workers_;
};

// For this machine: a few, and never all of its cores.
int default_workers();

}  // namespace quillora
