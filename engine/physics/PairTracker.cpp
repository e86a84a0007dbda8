#include "engine/physics/PairTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace cradle {

PairTracker::Key PairTracker::keyOf(const ColliderPair& pair) {
  return {pair.first->order(), pair.second->order()};
}

namespace {
constexpr auto byKey = [](const auto& a, const auto& b) { return a.key < b.key; };
}  // namespace

bool PairTracker::holds(const std::vector<Entry>& entries, std::size_t count, const Key& key) {
  const auto end = entries.begin() + static_cast<std::ptrdiff_t>(count);
  auto it = std::lower_bound(entries.begin(), end, Entry{key, {}}, byKey);
  return it != end && it->key == key;
}

PairTracker::Changes PairTracker::update(const std::vector<ColliderPair>& now) {
  next_.clear();
  for (const ColliderPair& p : now)
    next_.push_back({keyOf(p), p});
  // Duplicates share their key, so they are the same two colliders: any one stands for all.
  // (No stable sort or merge here: those borrow a buffer from the heap.)
  std::sort(next_.begin(), next_.end(), byKey);
  next_.erase(std::unique(next_.begin(), next_.end(),
                          [](const Entry& a, const Entry& b) { return a.key == b.key; }),
              next_.end());
  Changes changes;
  const std::size_t seen = next_.size();  // the sorted part: kept pairs go after it
  for (const Entry& entry : pairs_) {
    if (holds(next_, seen, entry.key)) continue;
    if (entry.missed < grace_)
      next_.push_back({entry.key, entry.pair, entry.missed + 1});
    else
      changes.ended.push_back(entry.pair);
  }
  std::sort(next_.begin(), next_.end(), byKey);
  for (const Entry& entry : next_)
    if (!holds(pairs_, pairs_.size(), entry.key)) changes.began.push_back(entry.pair);
  pairs_.swap(next_);
  return changes;
}

std::vector<ColliderPair> PairTracker::drop(const Collider& collider) {
  std::vector<ColliderPair> dropped;
  std::erase_if(pairs_, [&](const Entry& entry) {
    const ColliderPair& p = entry.pair;
    if (p.first != &collider && p.second != &collider) return false;
    dropped.push_back(p);
    return true;
  });
  return dropped;
}

bool PairTracker::contains(const ColliderPair& pair) const {
  return holds(pairs_, pairs_.size(), keyOf(pair));
}

}  // namespace cradle
