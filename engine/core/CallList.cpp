#include "engine/core/CallList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace cradle {

void CallList::add(Component* c) {
  // A component re-enabled inside its own start call is added by that enable and again
  // once the start returns; it keeps one entry.
  if (std::find(items_.begin(), items_.end(), c) != items_.end() ||
      std::find(pending_.begin(), pending_.end(), c) != pending_.end())
    return;
  if (walking_)
    pending_.push_back(c);
  else
    insertSorted(c);
}

void CallList::remove(Component* c) {
  std::erase(pending_, c);
  auto it = std::find(items_.begin(), items_.end(), c);
  if (it == items_.end()) return;
  if (walking_) {
    *it = nullptr;
    holes_ = true;
  } else {
    items_.erase(it);
  }
}

void CallList::insertSorted(Component* c) {
  auto it = std::upper_bound(items_.begin(), items_.end(), c,
                             [](Component* a, Component* b) { return a->serial_ < b->serial_; });
  items_.insert(it, c);
}

void CallList::settle() {
  if (holes_) std::erase(items_, nullptr);
  holes_ = false;
  auto pending = std::move(pending_);
  pending_.clear();
  for (Component* c : pending)
    insertSorted(c);
}

}  // namespace cradle
