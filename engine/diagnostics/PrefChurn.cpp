/*
 * Writes a changing batch of preferences each frame. The counter is kept in the store itself, so
 * counting resumes from the stored value.
 */
#include "engine/diagnostics/PrefChurn.h"

#include <climits>
#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"

namespace cradle {

const ComponentType& PrefChurn::staticType() {
  static const ComponentType type =
      describe<PrefChurn>("PrefChurn").field("keys", &PrefChurn::keys_).build();
  return type;
}

void PrefChurn::update() {
  PrefStore& prefs = context().prefs();
  const int before = prefs.getInt("churn");
  // Wraps to 0, since adding 1 to INT_MAX would overflow.
  const int count = before == INT_MAX ? 0 : before + 1;
  prefs.setInt("churn", count);
  for (int k = 0; k < keys_; ++k) {
    const std::string key = "churn." + std::to_string(k);
    // With count 7, churn.0 becomes 14 and churn.1 becomes "frame 7 key 1".
    if (k % 2 == 0)
      prefs.setInt(key, count % 100000000 * (k + 2));  // stays within int
    else
      prefs.setString(key, "frame " + std::to_string(count) + " key " + std::to_string(k));
  }
}

}  // namespace cradle
