#pragma once

#include "platform/adverts.h"

namespace quillora {

// Stands in for an advertising SDK: it takes the calls, shows nothing and uses no network.
class NoAdverts : public Adverts {
 public:
  void initialise(const std::string&) override {}
  void load_interstitial(const std::string&, bool) override {}
};

}  // namespace quillora
