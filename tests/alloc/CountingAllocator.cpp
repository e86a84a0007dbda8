#include "tests/alloc/CountingAllocator.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace cradle::test {

namespace {

constexpr int kFrames = 32;

std::atomic<bool> counting{false};
std::atomic<std::size_t> count{0};
void* firstStack[kFrames];
int firstDepth = 0;

void noteAllocation() {
  if (!counting.load(std::memory_order_relaxed)) return;
  if (count.fetch_add(1) == 0) firstDepth = ::backtrace(firstStack, kFrames);
}

void* allocate(std::size_t size) {
  noteAllocation();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  noteAllocation();
  const auto a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

// Bullet allocates through its own hook, with malloc underneath; counted the same way.
void* bulletAllocate(std::size_t size) {
  noteAllocation();
  return std::malloc(size);
}
void bulletFree(void* p) {
  std::free(p);
}
[[maybe_unused]] const bool bulletCounted =
    (btAlignedAllocSetCustom(bulletAllocate, bulletFree), true);

// "binary(_ZN6cradle5Input4axisE+0x12) [0x...]" -> "cradle::Input::axis(...)+0x12". A frame
// without a name (a function local to its file) is looked up with addr2line.
std::string named(const char* line) {
  std::string text(line);
  const auto open = text.find('('), plus = text.find('+', open);
  if (open == std::string::npos || plus == std::string::npos) return text;
  if (plus == open + 1) {
    // With -i, each function the address was inlined into follows on its own pair of lines
    // (name, then file and line); the last is the function that really ran.
    const std::string command = "addr2line -f -i -C -e '" + text.substr(0, open) + "' " +
                                text.substr(plus + 1, text.find(')', plus) - plus - 1);
    std::string found, where;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[1024];
      for (int i = 0; std::fgets(buffer, sizeof buffer, pipe); ++i)
        if (i % 2 == 0)
          found = (found.empty() ? "" : found + " inlined in ") + buffer;
        else
          where = buffer;
      ::pclose(pipe);
    }
    std::erase(found, '\n');
    std::erase(where, '\n');
    return found.empty() || found.starts_with("??") ? text : found + " at " + where;
  }
  const std::string mangled = text.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
  return status == 0 ? name.get() + text.substr(plus, text.find(')', plus) - plus) : text;
}

}  // namespace

CountingScope::CountingScope() {
  // backtrace() loads its unwinder on first use, which allocates: not inside the scope.
  void* warm[1];
  ::backtrace(warm, 1);
  count = 0;
  firstDepth = 0;
  counting = true;
}

CountingScope::~CountingScope() {
  counting = false;
}

std::size_t CountingScope::allocations() const {
  return count.load();
}

std::string CountingScope::firstCallSite() const {
  const bool was = counting.exchange(false);
  std::string text;
  if (firstDepth > 0) {
    std::unique_ptr<char*, void (*)(void*)> lines(::backtrace_symbols(firstStack, firstDepth),
                                                  std::free);
    // The first frames are the hook's own.
    for (int i = 2; lines && i < firstDepth; ++i)
      text += "  " + named(lines.get()[i]) + "\n";
  }
  counting = was;
  return text;
}

}  // namespace cradle::test

void* operator new(std::size_t size) {
  return cradle::test::allocate(size);
}
void* operator new[](std::size_t size) {
  return cradle::test::allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return cradle::test::allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return cradle::test::allocateAligned(size, align);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
