// Runs the lawn's arithmetic (src/scene/lawn_reals.hpp) in extended and in double for
// every value it can be given, and says whether double gives the same results: the same
// 16-bit values and singles, and for the blade tips and specks, whose singles only
// become pixels, the same pixels. Prints what it compared and ends with status 0 when
// all are the same, 1 when any differs.
//
// What the lawn can be given:
//  - the random draws: every value of the generator, k / 2^24 for k = 0 to 2^24 - 1;
//  - the rows' scales: the chains from 1 (the far rows, 24 of them) and from 3.39999 (the
//    near rows, 32), each row's scale from the one before; the rows' base lines with them;
//  - the shifts: what the draws give, 0 to 50; the pages 0 to 7;
//  - the base x of blades and specks: every x from the least first base of any row, page
//    and shift to 330 (more than the rows reach, since each row steps by its own spacing).
//
// The blade tips' singles, all draws for every x of every row and shift, would be 10^13
// sums. Their pixel is the nearest integer to the single, and x is an integer, so a tip
// can only land on another pixel in double where its lean lies near a half: for a lean L
// in extended and D in double, |L - D| < 2^-20 (checked for every draw), and each single
// within 2^-16 + 2^-44 of its sum (sums below 512), a lean farther than 2^-14 from every
// half gives one pixel for every x in both. The draws whose lean lies nearer are run for
// every x.
//
//   lawn_reals_check [THREADS]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "display/numbers.hpp"
#include "scene/lawn_reals.hpp"

namespace {

using namespace sundotte;
using Extended = long double;

constexpr std::uint32_t draws = 1u << 24;
constexpr i16 last_x = 330;
constexpr i16 highest_shift = 50;

float draw_value(std::uint32_t k) {
  return static_cast<float>(k) / 16777216.0f;
}

struct Row {
  float scale;
  i16 y;
  bool near;
};

// The rows as the lawn walks them, each scale from the one before in extended; a step
// that double takes elsewhere is a difference.
std::vector<Row> lawn_rows(std::uint64_t& differences) {
  std::vector<Row> rows;
  for (const auto& [scale, y, count, near] :
       {std::tuple{1.0f, i16{100}, 24, false}, std::tuple{3.39999f, i16{148}, 32, true}}) {
    float s = scale;
    i16 row_y = y;
    for (int row = 0; row < count; ++row) {
      if (lawn::next_row_scale<Extended>(s) != lawn::next_row_scale<double>(s)) ++differences;
      s = lawn::next_row_scale<Extended>(s);
      row_y = static_cast<i16>(row_y + 2);
      rows.push_back({s, row_y, near});
    }
  }
  return rows;
}

// Runs `job(i)` for i = 0 to count - 1 on `threads` threads.
void in_parallel(unsigned threads, std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  workers.reserve(threads);
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < count; i = next++) job(i);
    });
  }
  for (std::thread& worker : workers) worker.join();
}

// The distance from v to the nearest n + 1/2.
Extended distance_to_half(Extended v) {
  const Extended fraction = v - std::floor(v);
  return std::fabs(fraction - 0.5L);
}

struct Tally {
  std::uint64_t compared = 0;
  std::uint64_t differences = 0;
  void add(bool same) {
    ++compared;
    if (!same) ++differences;
  }
};

void report(const char* what, const Tally& tally) {
  std::printf("  %-44s %15llu compared, %llu different\n", what,
              static_cast<unsigned long long>(tally.compared),
              static_cast<unsigned long long>(tally.differences));
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  const unsigned threads = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1]))
                                    : std::max(1u, std::thread::hardware_concurrency());
  std::uint64_t scale_differences = 0;
  const std::vector<Row> rows = lawn_rows(scale_differences);

  Tally shifts;
  for (std::uint32_t k = 0; k < draws; ++k) {
    const float draw = draw_value(k);
    shifts.add(lawn::row_shift<Extended>(draw) == lawn::row_shift<double>(draw));
  }
  Tally firsts;
  Tally steps;
  Tally heights;
  Tally speck_colours;
  i16 first_x = last_x;
  for (const Row& row : rows) {
    steps.add(lawn::blade_step<Extended>(row.scale) == lawn::blade_step<double>(row.scale));
    speck_colours.add(lawn::speck_colour<Extended>(row.scale) ==
                      lawn::speck_colour<double>(row.scale));
    for (const bool tall : {true, false}) {
      heights.add(lawn::blade_tip_y<Extended>(row.y, row.scale, tall) ==
                  lawn::blade_tip_y<double>(row.y, row.scale, tall));
    }
    for (i16 page = 0; page <= 7; ++page) {
      for (i16 shift = 0; shift <= highest_shift; ++shift) {
        const i16 first = lawn::first_blade_x<Extended>(page, row.scale, shift);
        firsts.add(first == lawn::first_blade_x<double>(page, row.scale, shift));
        first_x = std::min(first_x, first);
      }
    }
  }
  Tally specks;
  for (i16 shift = 0; shift <= highest_shift; ++shift) {
    for (i16 x = first_x; x <= last_x; ++x) {
      specks.add(point_coordinate(lawn::speck_x<Extended>(x, shift)) ==
                 point_coordinate(lawn::speck_x<double>(x, shift)));
    }
  }

  // Per row: the colours of every draw; per row and shift: the tips of every draw and x.
  std::mutex merging;
  Tally colours;
  Tally tips;
  std::uint64_t near_half = 0;
  std::uint64_t tip_singles_differing = 0;
  Extended widest_lean_gap = 0;
  Extended largest_lean = 0;
  in_parallel(threads, rows.size() * (highest_shift + 1), [&](std::size_t job) {
    const Row& row = rows[job / (highest_shift + 1)];
    const auto shift = static_cast<i16>(job % (highest_shift + 1));
    Tally row_colours;
    Tally row_tips;
    std::uint64_t row_near_half = 0;
    std::uint64_t row_singles = 0;
    Extended gap = 0;
    Extended largest = 0;
    for (std::uint32_t k = 0; k < draws; ++k) {
      const float draw = draw_value(k);
      if (shift == 0) {
        row_colours.add(lawn::blade_colour<Extended>(draw, row.scale) ==
                        lawn::blade_colour<double>(draw, row.scale));
      }
      const Extended lean_extended = lawn::blade_lean<Extended>(shift, draw, row.scale);
      const double lean_double = lawn::blade_lean<double>(shift, draw, row.scale);
      gap = std::max(gap, std::fabs(lean_extended - static_cast<Extended>(lean_double)));
      largest = std::max(largest, std::fabs(lean_extended));
      if (distance_to_half(lean_extended) > 0x1p-14L) continue;
      ++row_near_half;
      for (i16 x = first_x; x <= last_x; ++x) {
        const float extended = lawn::blade_tip_x<Extended>(x, shift, draw, row.scale);
        const float narrow = lawn::blade_tip_x<double>(x, shift, draw, row.scale);
        if (extended != narrow) ++row_singles;
        row_tips.add(point_coordinate(extended) == point_coordinate(narrow));
      }
    }
    const std::lock_guard lock(merging);
    colours.compared += row_colours.compared;
    colours.differences += row_colours.differences;
    tips.compared += row_tips.compared;
    tips.differences += row_tips.differences;
    near_half += row_near_half;
    tip_singles_differing += row_singles;
    widest_lean_gap = std::max(widest_lean_gap, gap);
    largest_lean = std::max(largest_lean, largest);
  });

  std::printf("The lawn's arithmetic in extended and in double, %zu rows, %u draws:\n", rows.size(),
              draws);
  std::printf("  %-44s %15zu compared, %llu different\n", "row scales", rows.size(),
              static_cast<unsigned long long>(scale_differences));
  report("row shifts (every draw)", shifts);
  report("first bases (every row, page, shift)", firsts);
  report("blade spacings (every row)", steps);
  report("speck colours (every row)", speck_colours);
  report("blade colours (every row and draw)", colours);
  report("tip heights (every row, tall and short)", heights);
  report("speck pixels (every shift and x)", specks);
  std::printf("  bases from x = %d (sums below 512 with the leans)\n", first_x);
  std::printf("  leans: largest %.3Lf, widest gap between the types %.3Lg (bound 2^-20 = %.3Lg)\n",
              largest_lean, widest_lean_gap, 0x1p-20L);
  std::printf("  leans within 2^-14 of a half: %llu of %llu (every row, shift and draw)\n",
              static_cast<unsigned long long>(near_half),
              static_cast<unsigned long long>(rows.size()) * (highest_shift + 1) * draws);
  report("tip pixels there (every x from the least base)", tips);
  std::printf("  of which the singles differ: %llu\n",
              static_cast<unsigned long long>(tip_singles_differing));
  const bool same = scale_differences == 0 && shifts.differences == 0 && firsts.differences == 0 &&
                    steps.differences == 0 && speck_colours.differences == 0 &&
                    colours.differences == 0 && heights.differences == 0 &&
                    specks.differences == 0 && tips.differences == 0 &&
                    widest_lean_gap < 0x1p-20L && largest_lean < 16 && first_x > -100;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%s, in %.0f s on %u threads\n",
              same ? "double gives the same results and pixels" : "DIFFERENT", seconds, threads);
  return same ? 0 : 1;
}
