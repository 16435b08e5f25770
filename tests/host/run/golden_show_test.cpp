// What the headless program shows, pinned: each run of tests/golden/runs is played again
// and every trace it writes is compared line by line, every page dump and screenshot
// pixel by pixel, with the golden ones; a mismatch is shown by the diff helpers, which
// are tried first on small cases of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/picture_diff.hpp"
#include "support/png_reading.hpp"
#include "support/program_run.hpp"
#include "support/test_files.hpp"
#include "support/trace_diff.hpp"

namespace sundotte {
namespace {

namespace fs = std::filesystem;
using test::compare_pictures;
using test::compare_trace_texts;
using test::compare_traces;
using test::contents;
using test::IndexedPicture;
using test::PixelPlace;

// A picture whose pixel at (x, y) is x mod 16, whatever the row.
IndexedPicture columns_picture(int width, int height) {
  IndexedPicture picture{width, height, {}, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.pixels.push_back(static_cast<std::uint8_t>(x % 16));
  }
  for (std::size_t e = 0; e < 16; ++e) {
    const auto level = static_cast<std::uint8_t>(17 * e);
    picture.palette[e] = {level, level, level};
  }
  return picture;
}

void set_pixel(IndexedPicture& picture, int x, int y, std::uint8_t value) {
  picture.pixels[static_cast<std::size_t>(y) * picture.width + x] = value;
}

TEST(PictureDiff, OneChangedPixelIsNamedWithTheNeighbourhoodOfBothPictures) {
  const IndexedPicture expected = columns_picture(20, 10);
  IndexedPicture actual = expected;
  set_pixel(actual, 10, 4, 0);
  EXPECT_FALSE(compare_pictures(expected, expected));
  const auto difference = compare_pictures(expected, actual);
  ASSERT_TRUE(difference);
  EXPECT_EQ(difference->first, (PixelPlace{10, 4}));
  EXPECT_EQ(difference->pixel_count, 1u);
  EXPECT_EQ(difference->report,
            "1 pixel differs, within x 10 to 10, y 4 to 4\n"
            "the first, row by row, at (10, 4): expected 10, actual 0\n"
            "around it, x 7 to 13, as hex digits:\n"
            "         expected  actual    differs\n"
            "  y   2  789abcd   789abcd   .......\n"
            "  y   3  789abcd   789abcd   .......\n"
            "  y   4  789abcd   7890bcd   ...*...\n"
            "  y   5  789abcd   789abcd   .......\n"
            "  y   6  789abcd   789abcd   .......\n");
}

TEST(PictureDiff, TheCountAndBoxCoverEveryDifferenceAndTheNeighbourhoodStaysInside) {
  const IndexedPicture expected = columns_picture(20, 10);
  IndexedPicture actual = expected;
  set_pixel(actual, 19, 9, 0);
  set_pixel(actual, 1, 0, 15);
  set_pixel(actual, 5, 6, 2);
  const auto difference = compare_pictures(expected, actual);
  ASSERT_TRUE(difference);
  EXPECT_EQ(difference->first, (PixelPlace{1, 0}));
  EXPECT_EQ(difference->pixel_count, 3u);
  EXPECT_EQ(difference->box_min, (PixelPlace{1, 0}));
  EXPECT_EQ(difference->box_max, (PixelPlace{19, 9}));
  EXPECT_NE(difference->report.find("3 pixels differ, within x 1 to 19, y 0 to 9\n"
                                    "the first, row by row, at (1, 0): expected 1, actual 15\n"
                                    "around it, x 0 to 6, as hex digits:\n"),
            std::string::npos)
      << difference->report;
  EXPECT_NE(difference->report.find("  y   0  0123456   0f23456   .*.....\n"), std::string::npos)
      << difference->report;
  EXPECT_NE(difference->report.find("  y   4  0123456   0123456   .......\n"), std::string::npos)
      << difference->report;
}

TEST(PictureDiff, PaletteEntriesAndSizesAreNamed) {
  const IndexedPicture expected = columns_picture(20, 10);
  IndexedPicture recoloured = expected;
  recoloured.palette[6] = {102, 103, 102};
  recoloured.palette[15] = {0, 0, 0};
  const auto colours = compare_pictures(expected, recoloured);
  ASSERT_TRUE(colours);
  EXPECT_EQ(colours->palette_entries, (std::vector<int>{6, 15}));
  EXPECT_EQ(colours->report,
            "palette entry 6: expected (102, 102, 102), actual (102, 103, 102)\n"
            "palette entry 15: expected (255, 255, 255), actual (0, 0, 0)\n");

  const auto sizes = compare_pictures(expected, columns_picture(20, 11));
  ASSERT_TRUE(sizes);
  EXPECT_TRUE(sizes->sizes_differ);
  EXPECT_EQ(sizes->report, "the sizes differ: expected 20 x 10, actual 20 x 11\n");
}

std::vector<std::string> numbered_trace(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i)
    lines.push_back(std::to_string(i) + " dac 1 0 0 " + std::to_string(i));
  return lines;
}

TEST(TraceDiff, OneChangedLineIsNamedWithThreeLinesAroundItInBothTraces) {
  const std::vector<std::string> expected = numbered_trace(12);
  std::vector<std::string> actual = expected;
  actual[6] = "7 poll -";
  EXPECT_FALSE(compare_traces(expected, expected));
  const auto difference = compare_traces(expected, actual);
  ASSERT_TRUE(difference);
  EXPECT_EQ(difference->line, 7u);
  EXPECT_EQ(difference->report,
            "the traces differ first at line 7 (expected 12 lines, actual 12)\n"
            "  expected: 7 dac 1 0 0 7\n"
            "  actual:   7 poll -\n"
            "expected, lines 4 to 10:\n"
            "         4  4 dac 1 0 0 4\n"
            "         5  5 dac 1 0 0 5\n"
            "         6  6 dac 1 0 0 6\n"
            "  >      7  7 dac 1 0 0 7\n"
            "         8  8 dac 1 0 0 8\n"
            "         9  9 dac 1 0 0 9\n"
            "        10  10 dac 1 0 0 10\n"
            "actual, lines 4 to 10:\n"
            "         4  4 dac 1 0 0 4\n"
            "         5  5 dac 1 0 0 5\n"
            "         6  6 dac 1 0 0 6\n"
            "  >      7  7 poll -\n"
            "         8  8 dac 1 0 0 8\n"
            "         9  9 dac 1 0 0 9\n"
            "        10  10 dac 1 0 0 10\n");
}

TEST(TraceDiff, AShortTraceAndAMissingLastLineBreakDiffer) {
  const std::vector<std::string> expected = numbered_trace(5);
  const auto shorter = compare_traces(expected, numbered_trace(2));
  ASSERT_TRUE(shorter);
  EXPECT_EQ(shorter->line, 3u);
  EXPECT_EQ(shorter->report,
            "the traces differ first at line 3 (expected 5 lines, actual 2)\n"
            "  expected: 3 dac 1 0 0 3\n"
            "  actual:   (the trace has ended)\n"
            "expected, lines 1 to 5:\n"
            "         1  1 dac 1 0 0 1\n"
            "         2  2 dac 1 0 0 2\n"
            "  >      3  3 dac 1 0 0 3\n"
            "         4  4 dac 1 0 0 4\n"
            "         5  5 dac 1 0 0 5\n"
            "actual, lines 1 to 2:\n"
            "         1  1 dac 1 0 0 1\n"
            "         2  2 dac 1 0 0 2\n");

  EXPECT_FALSE(compare_trace_texts("1 pause 2\n3 exit 0\n", "1 pause 2\n3 exit 0\n"));
  const auto unended = compare_trace_texts("1 pause 2\n3 exit 0\n", "1 pause 2\n3 exit 0");
  ASSERT_TRUE(unended);
  EXPECT_EQ(unended->report,
            "the traces hold the same 2 lines, but the actual one ends without a line break\n");
}

// ---- The golden runs

const fs::path golden_dir = fs::path(SUNDOTTE_SOURCE_DIR) / "tests" / "golden";

struct GoldenRun {
  std::string name;  // the folder of its outputs in tests/golden
  std::vector<std::string> args;
};

void PrintTo(const GoldenRun& run, std::ostream* out) {
  *out << run.name;
}

// tests/golden/runs: a name and the program's arguments a line; # begins a comment.
std::vector<GoldenRun> golden_runs() {
  std::vector<GoldenRun> runs;
  std::ifstream in(golden_dir / "runs");
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    GoldenRun run;
    if (!(words >> run.name) || run.name.starts_with('#')) continue;
    for (std::string word; words >> word;) run.args.push_back(word);
    runs.push_back(std::move(run));
  }
  return runs;
}

// The files under a folder, as paths relative to it.
std::set<fs::path> files_under(const fs::path& dir) {
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), dir));
  }
  return files;
}

// What differs between a golden output file and the one made now; empty when alike.
std::string difference_of(const fs::path& golden, const fs::path& made) {
  if (golden.extension() == ".png") {
    const auto difference =
        compare_pictures(test::read_indexed_png(golden), test::read_indexed_png(made));
    return difference ? difference->report : "";
  }
  const auto difference = compare_trace_texts(contents(golden), contents(made));
  return difference ? difference->report : "";
}

TEST(PngReading, APageDumpReadsBackAndABrokenFileIsNamed) {
  const fs::path dump = golden_dir / "day" / "pages" / "page0.png";
  const IndexedPicture page = test::read_indexed_png(dump);
  EXPECT_EQ(page.width, 320);
  EXPECT_EQ(page.height, 200);
  EXPECT_EQ(page.pixels.size(), 320u * 200u);
  EXPECT_EQ(page.at(0, 0), 11);  // the day sky, light cyan
  EXPECT_EQ(page.palette[11], (test::PaletteColour{85, 255, 255}));

  const test::TestFolder folder("golden");
  const fs::path cut = folder.path() / "cut.png";
  std::ofstream(cut, std::ios::binary) << contents(dump).substr(0, 300);
  for (const fs::path& broken : {cut, cut.parent_path() / "sundotte-no-such-file.png"}) {
    try {
      test::read_indexed_png(broken);
      ADD_FAILURE() << broken << " was read";
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(broken.string() + ": ")) << error.what();
    }
  }
}

class GoldenShow : public ::testing::TestWithParam<GoldenRun> {
 protected:
  void SetUp() override { fs::create_directories(base_ / "out"); }

  const test::TestFolder folder_{"golden"};
  const fs::path base_ = folder_.path();
};

TEST_P(GoldenShow, EveryOutputIsTheGoldenOne) {
  const GoldenRun& run = GetParam();
  const fs::path made_dir = base_ / "out", golden = golden_dir / run.name;
  const int status = test::run_program(run.args, made_dir, "/dev/null", base_ / "stderr");
  ASSERT_EQ(status, 0) << contents(base_ / "stderr");
  ASSERT_TRUE(fs::is_directory(golden)) << golden << " is missing: run tools/update-goldens";
  const std::string intended =
      "\n(if this change of the output is intended, run tools/update-goldens and look at the "
      "new pictures before committing them)";
  const std::set<fs::path> expected = files_under(golden), made = files_under(made_dir);
  for (const fs::path& file : expected) {
    if (!made.contains(file)) {
      ADD_FAILURE() << run.name << "/" << file.string() << ": not written by the run" << intended;
      continue;
    }
    const std::string difference = difference_of(golden / file, made_dir / file);
    if (!difference.empty()) {
      ADD_FAILURE() << run.name << "/" << file.string() << ":\n" << difference << intended;
    }
  }
  for (const fs::path& file : made) {
    if (!expected.contains(file)) {
      ADD_FAILURE() << run.name << "/" << file.string() << ": written by the run but not golden"
                    << intended;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenShow, ::testing::ValuesIn(golden_runs()),
                         [](const ::testing::TestParamInfo<GoldenRun>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace sundotte
