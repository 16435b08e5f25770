// What each display service cost on the PC the show was made for, in microseconds: a
// fixed cost per call, a cost per item it reads (a draw-string command, a character
// printed, a byte of a block in its four-plane layout) and a cost per pixel it writes
// or examines. With --pace the services charge these to the clock as they draw.
#pragma once

namespace sundotte {

struct ServiceCost {
  double call_us = 0.0;
  double item_us = 0.0;
  double pixel_us = 0.0;
};

struct PeriodCosts {
  // A point given as two reals: rounded by the floating-point emulation that a 1995
  // compiler's runtime falls back on, on a PC without a coprocessor. It also stands for
  // the real arithmetic the caller did to compute the point, which nothing else charges.
  double real_point_us;
  ServiceCost setting;    // a text cursor or colour, a DAC entry
  ServiceCost set_pages;  // only when a page changes: the first case costs nothing
  ServiceCost clear_page;
  ServiceCost print_text;  // item: a character
  ServiceCost plot_point;
  ServiceCost line;
  ServiceCost box;
  ServiceCost filled_box;
  ServiceCost circle;      // pixel: a point of the eight mirrored eighths
  ServiceCost flood_fill;  // pixel: one examined
  ServiceCost pattern_fill;
  ServiceCost save_block;  // item: a byte
  ServiceCost put_block;
  ServiceCost draw_string;  // item: a command read; pixel: one of its lines
};

// The order of a 486 without a coprocessor running the 1995 program, compiled, in the
// 16-colour planar mode. A pixel on its own needs the graphics controller's bit mask set before
// its write and four plane reads to be examined, so lines and points pay about 1 us a
// pixel and fills 4; a filled box or a cleared page writes eight pixels of all four
// planes with one byte. The per-call and per-real figures were then set so that the
// title, 14,898 speckles on integer points and fills that examine 256,299 pixels, takes
// 3.0 seconds, and the eight frames, whose 21,265 grass blades and 9,409 specks are
// computed in reals, about 40 (40.0 by day, 40.3 at night).
// clang-format off
inline constexpr PeriodCosts period_costs{
    .real_point_us = 1050.0,
    //                  call     item   pixel
    .setting      = {   10.0,    0.0,   0.0},
    .set_pages    = {   30.0,    0.0,   0.0},
    .clear_page   = { 8000.0,    0.0,   0.0},
    .print_text   = {  100.0,  150.0,   0.0},
    .plot_point   = {  130.0,    0.0,   0.0},
    .line         = {  150.0,    0.0,   1.0},
    .box          = {  150.0,    0.0,   1.0},
    .filled_box   = {  150.0,    0.0,   0.06},
    .circle       = {  300.0,    0.0,   1.5},
    .flood_fill   = {  300.0,    0.0,   4.0},
    .pattern_fill = {  400.0,    0.0,   5.0},
    .save_block   = {  100.0,    1.0,   0.0},
    .put_block    = {  100.0,    1.5,   0.0},
    .draw_string  = {  200.0,  100.0,   1.0},
};
// clang-format on

}  // namespace sundotte
