#pragma once
// Which pairs of colliders overlap (or touch) from one physics step to the next. Each
// update says which pairs began and which ended, both in a stable order: by the first
// collider's creation order, then the second's. A tracker with grace keeps a pair through
// that many updates without it (Bullet drops the contacts of a compound body's child for a
// step when it rests exactly on a surface).

#include <cstddef>
#include <utility>
#include <vector>

namespace cradle {

class Collider;

// Two colliders in their roles: for a trigger pair the trigger volume comes first.
struct ColliderPair {
  Collider* first = nullptr;
  Collider* second = nullptr;
  bool operator==(const ColliderPair&) const = default;
};

class PairTracker {
 public:
  struct Changes {
    std::vector<ColliderPair> began;
    std::vector<ColliderPair> ended;
  };

  explicit PairTracker(int grace = 0) : grace_(grace) {}

  // `now` holds every pair overlapping after this step, duplicates allowed.
  Changes update(const std::vector<ColliderPair>& now);
  // Forgets the pairs the collider is part of and returns them, in order.
  std::vector<ColliderPair> drop(const Collider& collider);
  bool contains(const ColliderPair& pair) const;
  std::size_t size() const { return pairs_.size(); }

 private:
  using Key = std::pair<long long, long long>;
  struct Entry {
    Key key;
    ColliderPair pair;
    int missed = 0;  // updates in a row without this pair
  };
  static Key keyOf(const ColliderPair& pair);
  // Whether the first `count` entries (in key order) hold the key.
  static bool holds(const std::vector<Entry>& entries, std::size_t count, const Key& key);

  int grace_;
  std::vector<Entry> pairs_;  // by key; `next_` keeps its room from one update to the next
  std::vector<Entry> next_;
};

}  // namespace cradle
