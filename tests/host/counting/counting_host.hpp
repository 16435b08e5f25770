// A host of the tests' own, to show what a new host is: its three port methods and a
// row in a program's table. Its clock moves one tick at every wait from noon, no key ever
// comes, and it counts what the machine asked of it.
#pragma once

#include <cstdint>
#include <memory>

#include "display/clock.hpp"
#include "host/capture/captures.hpp"
#include "host/play/host_table.hpp"

namespace sundotte::test {

struct PortCalls {
  int clock_reads = 0;
  int waits = 0;
  int pumps = 0;
};

class CountingHost : public RunHost {
 public:
  CountingHost(PortCalls& calls, Captures& captures) : calls_(calls), captures_(captures) {}

  std::uint32_t clock_tick() override {
    ++calls_.clock_reads;
    return start_tick(noon_hundredths) + ticks_;
  }
  void wait(const DisplayState& display, Keyboard&, Wake) override {
    ++calls_.waits;
    captures_.tick_ends(ticks_++, display);
  }
  void pump(const DisplayState&, Keyboard&) override { ++calls_.pumps; }

  static constexpr std::uint32_t noon_hundredths = 12 * 3600 * 100;

 private:
  PortCalls& calls_;
  Captures& captures_;
  std::uint32_t ticks_ = 0;
};

}  // namespace sundotte::test
