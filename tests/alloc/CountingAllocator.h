#pragma once
// Counts the operator new calls made while a CountingScope is open, and keeps the call
// stack of the first one so a failure can say where it came from.

#include <cstddef>
#include <string>

namespace cradle::test {

class CountingScope {
 public:
  CountingScope();
  ~CountingScope();
  CountingScope(const CountingScope&) = delete;
  CountingScope& operator=(const CountingScope&) = delete;

  std::size_t allocations() const;
  // The first allocation's call stack, one demangled frame a line; empty when none.
  std::string firstCallSite() const;
};

}  // namespace cradle::test
