// One show on the headless host, as the program runs it, with its trace kept in memory
// and a watch that tests act through: a way to run a routine of the show to its end or
// up to a given tick.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/machine.hpp"
#include "display/program_exit.hpp"
#include "frame/show.hpp"
#include "host/capture/captures.hpp"
#include "host/capture/trace_lines.hpp"
#include "host/headless/headless_host.hpp"
#include "support/printed_line.hpp"

namespace sundotte::test {

// What a test sees of the run beside the trace: the text printed, the pages as the
// animation began, and hooks that act as a trace event is written or as a tick ends.
class Watch : public CaptureSink {
 public:
  // As the tick ends, before the clock moves on (the shown picture is made for it).
  std::function<void(std::uint32_t tick)> on_tick;
  std::function<void(std::string_view kind, std::string_view args)> on_event;

  std::vector<PrintedLine> printed;
  // The texts printed in the graphics mode and the clearings of the shown page (as an
  // empty text), with their ticks.
  std::vector<std::pair<std::uint32_t, std::string>> shown_texts;
  std::vector<Page> pages_at_animation;
  bool animation_began = false;
  bool animation_ends_by_time = false;

  bool wants_pictures() const override { return static_cast<bool>(on_tick); }
  void tick_ended(std::uint32_t tick, const ShownPicture&) override {
    if (on_tick) on_tick(tick);
  }
  void event(std::uint32_t, std::string_view kind, std::string_view args) override {
    if (on_event) on_event(kind, args);
  }
  void terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) override {
    printed.push_back({std::string(cp437), attribute, line_break});
  }
  void graphics_print(std::uint32_t tick, std::string_view cp437) override {
    shown_texts.emplace_back(tick, cp437);
  }
  void shown_page_cleared(std::uint32_t tick) override { shown_texts.emplace_back(tick, ""); }
  void animation_begins(std::uint32_t, const DisplayState& display, bool ends_by_time) override {
    animation_began = true;
    animation_ends_by_time = ends_by_time;
    pages_at_animation = display.pages;
  }
};

template <typename Sink>
Sink& added(Captures& captures) {
  auto sink = std::make_unique<Sink>();
  Sink& kept = *sink;
  captures.add(std::move(sink));
  return kept;
}

class ShowRun {
 public:
  // keys: the ticks since start at which a Space press arrives; pace: as --pace gives it.
  explicit ShowRun(std::string tail = {}, std::uint32_t start_tick = 0,
                   std::vector<std::uint32_t> keys = {}, std::optional<double> pace = std::nullopt)
      : host(start_tick, std::move(keys), captures),
        machine(host, captures, pace),
        show(machine, std::move(tail)) {}

  // Runs the routine. Gives the exit status when it ended the program, nothing when it
  // returned or was stopped at `stop_at` ticks (then `stopped` is set).
  std::optional<int> run(const std::function<void(Show&)>& routine,
                         std::uint32_t stop_at = std::numeric_limits<std::uint32_t>::max()) {
    auto inner = watch.on_tick;
    if (stop_at != std::numeric_limits<std::uint32_t>::max()) {
      watch.on_tick = [inner, stop_at](std::uint32_t tick) {
        if (inner) inner(tick);
        if (tick >= stop_at) throw Stop{};
      };
    }
    std::optional<int> status;
    try {
      routine(show);
    } catch (const ProgramExit& exit) {
      status = exit.status;
    } catch (const Stop&) {
      stopped = true;
    }
    watch.on_tick = inner;
    return status;
  }

  // Ticks since the start.
  std::uint32_t elapsed() const { return host.ticks_since_start(); }

  Captures captures;
  TraceLines& trace = added<TraceLines>(captures);
  Watch& watch = added<Watch>(captures);
  HeadlessHost host;
  Machine machine;
  Show show;
  bool stopped = false;

 private:
  struct Stop {};
};

// The show as the opening sequence leaves the screen for the credits and the story: the
// graphics mode, page 0, entries 0 to 7 black; the text step given and the trace empty.
inline void set_up_after_opening(ShowRun& run, i16 text_step) {
  run.show.settings.text_step = text_step;
  run.machine.set_pages(0, 0);
  for (i16 entry = 0; entry <= 7; ++entry) run.machine.write_dac(entry, 0, 0, 0);
  run.trace.lines.clear();
}

}  // namespace sundotte::test
