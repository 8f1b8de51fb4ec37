/*
 * Draws rasters on worker threads and keeps them in a cache that all callers share. A placement
 * asked for or queued gets a flight, which holds the promise of its raster; a worker takes the
 * job, draws it without the lock, then moves the result into the cache and fulfils the promise.
 * One mutex guards the cache, the flights, the lists of jobs and the counters. The callback has a
 * mutex of its own and is called without the first one held, so that it may use the pool.
 */
#include "platform/render/raster_pool.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

namespace quillora {
namespace {

constexpr int most_workers = 6;
// Kept from the queue, so that what a tap asks for starts at once.
constexpr int workers_kept_for_taps = 2;
// Of the budget, what the queue may fill: the rest is for what a tap brings that nobody foresaw.
constexpr double queue_share = 0.8;

std::shared_ptr<const Raster> rasterise(Rasteriser& rasteriser, const Placement& placement) {
  return std::make_shared<const Raster>(rasteriser.draw(placement), placement.crop.left,
                                        placement.crop.top);
}

// Gives a raster already at hand the same type as one still to come, so that callers of ask()
// needn't tell them apart.
RasterPool::Result ready(std::shared_ptr<const Raster> raster) {
  std::promise<std::shared_ptr<const Raster>> promise;
  promise.set_value(std::move(raster));
  return promise.get_future().share();
}

// Before it is drawn: transparent pixels cost little, so about half of its crop.
std::size_t estimate(const Placement& placement) {
  // Two bytes a pixel: a crop of 1000 by 600 counts as 1,200,000.
  return static_cast<std::size_t>(placement.crop.width()) * placement.crop.height() * 2;
}

// While it is drawn, every pixel of its crop.
std::size_t drawing_bytes(const Placement& placement) {
  return static_cast<std::size_t>(placement.crop.width()) * placement.crop.height() * 4;
}

}  // namespace

int default_workers() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // Eight cores give 6 workers and four give 2. An unknown number is reported as 0 and gives 1.
  return std::clamp(cores - 2, 1, most_workers);
}

RasterPool::RasterPool(AssetReader read, int workers)
    : rasteriser_(std::move(read)), worker_count_(workers) {
  for (int n = 0; n < workers; ++n) workers_.emplace_back([this] { work(); });
}

RasterPool::~RasterPool() {
  {
    // Set under the lock, or a worker about to sleep could miss both the flag and the
    // notification.
    const std::scoped_lock lock(lock_);
    stopping_ = true;
  }
  work_to_do_.notify_all();
  // A worker finishes the job in hand before it sees the flag; jobs still waiting are dropped.
  for (std::thread& worker : workers_) worker.join();
}

void RasterPool::on_ready(std::function<void()> wake) {
  const std::scoped_lock lock(wake_lock_);
  wake_ = std::move(wake);
}

void RasterPool::reset(std::size_t budget) {
  const std::scoped_lock lock(lock_);
  // Rasters that callers still hold live on, and one being drawn now will land in the new cache.
  cache_ = Cache(budget);
  queued_.clear();
  next_queued_ = 0;
}

std::shared_ptr<const Raster> RasterPool::find(const Placement& placement) {
  const std::scoped_lock lock(lock_);
  const auto* known = cache_.find(placement);
  return known ? *known : nullptr;
}

RasterPool::Result RasterPool::ask(const Placement& placement) {
  if (worker_count_ == 0) {
    if (auto known = find(placement)) return ready(known);
    auto made = rasterise(rasteriser_, placement);
    const std::scoped_lock lock(lock_);
    return ready(cache_.insert(placement, made, made->bytes()));
  }
  const std::scoped_lock lock(lock_);
  if (const auto* known = cache_.find(placement)) return ready(*known);
  auto [flight, added] = flights_.try_emplace(placement);
  // Counts a flight once however often it is asked for, including one that the queue had already
  // begun.
  if (!std::exchange(flight->second.asked, true)) ++awaited_;
  if (added) {
    asked_.push_back({placement});
    work_to_do_.notify_one();
  }
  return flight->second.result;
}

void RasterPool::forget_asked() {
  const std::scoped_lock lock(lock_);
  // Erasing a flight breaks its promise, so a future still held for it throws when read.
  for (const Job& job : asked_) flights_.erase(job.placement);
  asked_.clear();
  // Those being drawn go on and reach the cache, but no longer count towards the wake.
  for (auto& [placement, flight] : flights_) flight.asked = false;
  awaited_ = 0;
}

std::optional<std::pair<Placement, std::shared_ptr<const Raster>>> RasterPool::nearest(
    const Placement& placement) {
  const std::scoped_lock lock(lock_);
  std::optional<std::pair<Placement, std::shared_ptr<const Raster>>> found;
  const auto distance = [&](const Placement& p) {
    // Compares ratios, not differences: for a wanted scale of 1, a raster at 1.8 is nearer than
    // one at 0.5.
    return std::abs(std::log(p.scale / placement.scale));
  };
  // Lies before every real scale of this picture. The walk ends at the first other picture, so it
  // relies on keys being ordered by picture first.
  const Placement first{placement.picture, std::numeric_limits<double>::lowest(), 0, 0, {}};
  cache_.visit_from(first, [&](const Placement& key, const std::shared_ptr<const Raster>& raster) {
    if (key.picture != placement.picture) return false;
    if (!found || distance(key) < distance(found->first)) found.emplace(key, raster);
    return true;
  });
  return found;
}

bool RasterPool::queue(const std::vector<Placement>& placements, std::size_t tell_after) {
  const std::scoped_lock lock(lock_);
  queued_.clear();
  next_queued_ = 0;
  told_of_.clear();
  if (worker_count_ == 0) return false;
  std::size_t room = static_cast<std::size_t>(static_cast<double>(cache_.budget()) * queue_share);
  std::vector<const Placement*> held;
  std::size_t fitted = 0;
  for (const Placement& placement : placements) {
    const auto* known = cache_.peek(placement);
    const std::size_t size = known ? (*known)->bytes() : estimate(placement);
    // Stops here even if a later one would fit, so that what is drawn stays the likeliest part of
    // the list.
    if (size > room) break;
    room -= size;
    known ? held.push_back(&placement) : queued_.push_back(placement);
    // Only what is missing among the first `tell_after` has to be waited for.
    if (!known && fitted < tell_after) told_of_.push_back(placement);
    ++fitted;
  }
  // The likeliest is used last, so that it is forgotten last.
  for (const Placement* placement : std::views::reverse(held)) cache_.find(*placement);
  work_to_do_.notify_all();
  return fitted >= tell_after;
}

void RasterPool::wake_soon() {
  // Still held while the callback runs, so the callback must not call on_ready() or wake_soon()
  // itself.
  const std::scoped_lock waking(wake_lock_);
  if (wake_) wake_();
}

void RasterPool::later(std::function<void()> task) {
  if (worker_count_ == 0) return task();
  const std::scoped_lock lock(lock_);
  tasks_.push_back(std::move(task));
  work_to_do_.notify_all();
}

std::shared_ptr<const Raster> RasterPool::draw_apart(const Placement& placement) {
  return rasterise(rasteriser_, placement);
}

void RasterPool::wait_until_idle() {
  std::unique_lock lock(lock_);
  finished_.wait(lock, [&] {
    return busy_ == 0 && asked_.empty() && next_queued_ >= queued_.size() && tasks_.empty();
  });
}

void RasterPool::work() {
  std::unique_lock lock(lock_);
  for (;;) {
    Job job{};
    // The condition also takes the job out of its list, under the lock, so no two workers get the
    // same one.
    work_to_do_.wait(lock, [&] { return stopping_ || next_job(job); });
    if (stopping_) return;
    ++busy_;
    const std::size_t bytes = job.task ? 0 : drawing_bytes(job.placement);
    drawing_ += bytes;
    lock.unlock();
    std::shared_ptr<const Raster> raster;
    std::exception_ptr failure;
    try {
      if (job.task) {
        job.task();
      } else {
        raster = rasterise(rasteriser_, job.placement);
      }
    } catch (...) {
      // An exception leaving the thread would end the program; for a raster it is passed on
      // through the future.
      failure = std::current_exception();
    }
    lock.lock();
    --busy_;
    drawing_ -= bytes;
    finished_.notify_all();
    // The memory given back may let a picture start that was held up by its size.
    if (bytes > 0) work_to_do_.notify_all();
    if (job.queued) --queue_busy_;
    const bool asked_for = !job.task && finish(job, std::move(raster), failure);
    const bool told = job.queued && !job.task && !told_of_.empty() &&
                      std::ranges::all_of(told_of_, [&](const Placement& placement) {
                        return cache_.peek(placement) != nullptr;
                      });
    if (told) told_of_.clear();
    if (asked_for || told || job.task) call_wake(lock);
  }
}

// What a shown frame lacks, then the queue.
bool RasterPool::next_job(Job& job) {
  // Large pictures drawn all at once would hold much memory for a moment: past half the budget of
  // the cache, the next waits for one to finish.
  const auto fits = [&](const Placement& placement) {
    // With nothing being drawn, even a picture beyond the limit may start, or it would wait for
    // ever.
    return drawing_ == 0 || drawing_ + drawing_bytes(placement) <= cache_.budget() / 2;
  };
  if (!asked_.empty() && fits(asked_.front().placement)) {
    job = std::move(asked_.front());
    asked_.pop_front();
    return true;
  }
  // Six workers leave four for the queue; with one or two, one may still serve it.
  const int for_queue = std::max(1, worker_count_ - workers_kept_for_taps);
  if (!tasks_.empty() && queue_busy_ < for_queue) {
    job = {{}, true, std::move(tasks_.front())};
    tasks_.pop_front();
    ++queue_busy_;
    return true;
  }
  // While something asked for waits for memory, the queue may not overtake it and take that
  // memory.
  while (next_queued_ < queued_.size() && queue_busy_ < for_queue && asked_.empty()) {
    const Placement& placement = queued_[next_queued_];
    if (cache_.peek(placement) || flights_.contains(placement)) {
      ++next_queued_;
      continue;
    }
    // Left at its place in the queue, to be tried again when a drawing ends.
    if (!fits(placement)) break;
    ++next_queued_;
    flights_.try_emplace(placement);
    job = {placement, true};
    ++queue_busy_;
    return true;
  }
  // Skipping entries may have emptied the queue without giving a job, and wait_until_idle() must
  // hear of it.
  if (busy_ == 0) finished_.notify_all();
  return false;
}

bool RasterPool::finish(const Job& job, std::shared_ptr<const Raster> raster,
                        std::exception_ptr failure) {
  // The flight goes and the raster enters the cache under one lock, so ask() doesn't start a
  // second drawing in between. After a failure nothing is cached, and asking again tries anew.
  auto flight = flights_.extract(job.placement);
  if (raster) cache_.insert(job.placement, raster, raster->bytes());
  failure ? flight.mapped().promise.set_exception(failure)
          : flight.mapped().promise.set_value(std::move(raster));
  finished_.notify_all();
  // A flight nobody asked for, or one since forgotten, leaves the count alone.
  return flight.mapped().asked && --awaited_ == 0;
}

void RasterPool::call_wake(std::unique_lock<std::mutex>& lock) {
  // The callback may call back into the pool, which would deadlock if this thread still held the
  // lock.
  lock.unlock();
  wake_soon();
  lock.lock();
}

}  // namespace quillora
