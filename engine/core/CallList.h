#pragma once
// The components that get per-frame calls, in creation order. Safe to change while being
// walked: removals leave holes, additions wait until the walk ends.

#include <cstddef>
#include <vector>

namespace cradle {

class Component;

class CallList {
 public:
  void add(Component* c);
  void remove(Component* c);
  template <class F>
  void forEach(F&& f) {
    ++walking_;
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i)
      if (Component* c = items_[i]) f(*c);
    if (--walking_ == 0) settle();
  }
  size_t size() const { return items_.size() + pending_.size(); }

 private:
  void insertSorted(Component* c);
  void settle();

  std::vector<Component*> items_;
  std::vector<Component*> pending_;
  int walking_ = 0;
  bool holes_ = false;
};

}  // namespace cradle
