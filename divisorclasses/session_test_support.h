// Sessions with an interval classified, for the screen tests.
#pragma once

#include <map>
#include <utility>

#include "divisorclasses/session.h"

namespace divisorclasses::testing {

// A session with the interval classified; the same interval is classified only once.
inline const Session& Classified(int32_t lower, int32_t upper) {
  static std::map<std::pair<int32_t, int32_t>, Session> sessions;
  auto [it, added] = sessions.try_emplace({lower, upper});
  if (added) {
    it->second.interval = {lower, upper};
    it->second.Classify();
  }
  return it->second;
}

}  // namespace divisorclasses::testing
