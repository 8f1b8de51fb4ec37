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

// One thread for the rules, workers for drawing and for saving. Handlers, layers and the timer live
// on the event thread alone. These workers only turn placements into rasters, paint frames and
// encode the photo ahead: they share one bounded cache of rasters and one set of parsed documents,
// they never see a layer, and when what the event thread waits for is ready they say so through its
// event loop, by calling `wake`. Photos are saved on a thread of the pictures folder's own.
class RasterPool {
 public:
  using Result = std::shared_future<std::shared_ptr<const Raster>>;

  // With no workers, whatever is asked for is drawn at once by the thread that asks.
  RasterPool(AssetReader read, int workers);
  RasterPool(const RasterPool&) = delete;
  ~RasterPool();

  // Called on a worker once all that was asked for is ready, when what the queue was to tell of
  // is, and when a task is done.
  void on_ready(std::function<void()> wake);
  // Forgets every raster and allows `budget` bytes of them.
  void reset(std::size_t budget);

  // The raster, if it is ready; it then counts as used.
  std::shared_ptr<const Raster> find(const Placement& placement);
  // Drawn before anything queued.
  Result ask(const Placement& placement);
  // Takes back what was asked for and is not being drawn yet, since the frame that wanted it is
  // gone; what is still wanted is asked for again.
  void forget_asked();
  // The same picture drawn at the scale nearest to the placement's, if any is ready, with its
  // placement: a likeness to stretch while the exact raster is drawn.
  std::optional<std::pair<Placement, std::shared_ptr<const Raster>>> nearest(
      const Placement& placement);
  // What may be asked for soon, most likely first, in place of what was queued before. As much of
  // it is drawn as the cache holds beside what it holds of `placements` already: false if that is
  // not the first `tell_after`, which `wake` tells of once they are all drawn.
  bool queue(const std::vector<Placement>& placements, std::size_t tell_after = 0);
  // Runs `task` on a worker before the rest of the queue, and then calls `wake`.
  void later(std::function<void()> task);
  // Draws it on this thread, without keeping it: for a task that paints a frame ahead.
  std::shared_ptr<const Raster> draw_apart(const Placement& placement);
  // Calls `wake` now, on this thread.
  void wake_soon();

  // Until nothing is being drawn or waits to be.
  void wait_until_idle();

 private:
  struct Job {
    Placement placement;
    bool queued = false;
    std::function<void()> task{};
  };
  struct Flight {
    std::promise<std::shared_ptr<const Raster>> promise;
    Result result = promise.get_future().share();
    bool asked = false;
  };
  using Cache = LruCache<Placement, std::shared_ptr<const Raster>>;

  void work();
  bool next_job(Job& job);
  // True if it was the last that was asked for.
  bool finish(const Job& job, std::shared_ptr<const Raster> raster, std::exception_ptr failure);
  void call_wake(std::unique_lock<std::mutex>& lock);

  Rasteriser rasteriser_;
  const int worker_count_;
  std::mutex lock_;
  std::condition_variable work_to_do_;
  std::condition_variable finished_;
  Cache cache_{0};
  std::map<Placement, Flight> flights_;
  std::deque<Job> asked_;
  std::vector<Placement> queued_;
  std::size_t next_queued_ = 0;
  std::deque<std::function<void()>> tasks_;
  std::vector<Placement> told_of_;  // what `wake` is to tell of, once it is all drawn
  int busy_ = 0;
  int queue_busy_ = 0;
  int awaited_ = 0;          // flights that were asked for
  std::size_t drawing_ = 0;  // bytes of the bitmaps being drawn into
  bool stopping_ = false;

  std::mutex wake_lock_;  // held while `wake_` runs, so that it can be replaced safely
  std::function<void()> wake_;
  std::vector<std::thread> workers_;  // only ever touched by the thread that owns the pool
};

// For this machine: a few, and never all of its cores.
int default_workers();

}  // namespace quillora
