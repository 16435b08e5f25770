// Memory that runs out, on purpose: the test program's operator new fails one chosen
// allocation as an exhausted heap would (std::bad_alloc, or nullptr for the nothrow
// forms), and serves all the others as ever. Only allocations of at least a given size
// are counted, so that a failure can be aimed at the large buffers of an encoding.
#pragma once

#include <cstddef>

namespace sundotte::test {

class FailingAllocation {
 public:
  // The allocation `nth` (counted from 0) of at least `least` bytes made from now on fails.
  FailingAllocation(std::size_t nth, std::size_t least);
  ~FailingAllocation();  // no further allocation fails
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  // Whether the allocation came and failed.
  bool failed() const;
  // Allocations of at least `least` bytes seen so far.
  std::size_t counted() const;
};

}  // namespace sundotte::test
