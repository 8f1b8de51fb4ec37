/*
 * The advert service that the launcher initialises once, then asks for interstitials at intervals.
 */
#pragma once

#include <string>

namespace quillora {

class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual void initialise(const std::string& identifier) = 0;
  virtual void load_interstitial(const std::string& ad_unit, bool show_when_loaded) = 0;
};

}  // namespace quillora
