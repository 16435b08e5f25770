// The replacement of the global allocation functions for FailingAllocation: every form
// the standard library may call goes through allocate() below and back to free(), so
// that a sanitizer sees malloc and free paired.
#include "support/failing_allocation.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace sundotte::test {

namespace {

constexpr std::size_t disarmed = static_cast<std::size_t>(-1);

std::atomic<std::size_t> failing_nth{disarmed};
std::atomic<std::size_t> least_size{0};
std::atomic<std::size_t> seen{0};
std::atomic<bool> has_failed{false};

// Whether this allocation is the one to fail.
bool fails(std::size_t size) {
  if (failing_nth.load() == disarmed || size < least_size.load()) return false;
  if (seen.fetch_add(1) != failing_nth.load()) return false;
  has_failed.store(true);
  return true;
}

void* allocate(std::size_t size) {
  if (fails(size)) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

FailingAllocation::FailingAllocation(std::size_t nth, std::size_t least) {
  seen.store(0);
  has_failed.store(false);
  least_size.store(least);
  failing_nth.store(nth);
}

FailingAllocation::~FailingAllocation() {
  failing_nth.store(disarmed);
}

bool FailingAllocation::failed() const {
  return has_failed.load();
}

std::size_t FailingAllocation::counted() const {
  return seen.load();
}

}  // namespace sundotte::test

using sundotte::test::allocate;

void* operator new(std::size_t size) {
  if (void* memory = allocate(size)) return memory;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
  return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete[](void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
