#include "engine/physics/PairTracker.h"

#include "engine/physics/Collider.h"

namespace cradle {

PairTracker::Key PairTracker::keyOf(const ColliderPair& pair) {
  return {pair.first->order(), pair.second->order()};
}

PairTracker::Changes PairTracker::update(const std::vector<ColliderPair>& now) {
  std::map<Key, Entry> next;
  for (const ColliderPair& p : now)
    next.emplace(keyOf(p), Entry{p});
  Changes changes;
  for (const auto& [key, entry] : pairs_) {
    if (next.contains(key)) continue;
    if (entry.missed < grace_)
      next.emplace(key, Entry{entry.pair, entry.missed + 1});
    else
      changes.ended.push_back(entry.pair);
  }
  for (const auto& [key, entry] : next)
    if (!pairs_.contains(key)) changes.began.push_back(entry.pair);
  pairs_ = std::move(next);
  return changes;
}

std::vector<ColliderPair> PairTracker::drop(const Collider& collider) {
  std::vector<ColliderPair> dropped;
  std::erase_if(pairs_, [&](const auto& entry) {
    const ColliderPair& p = entry.second.pair;
    if (p.first != &collider && p.second != &collider) return false;
    dropped.push_back(p);
    return true;
  });
  return dropped;
}

bool PairTracker::contains(const ColliderPair& pair) const {
  return pairs_.contains(keyOf(pair));
}

}  // namespace cradle
