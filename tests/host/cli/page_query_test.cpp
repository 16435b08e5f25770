#include "host/cli/page_query.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sundotte {
namespace {

TEST(PageQuery, ReadsTheTailTheClockAndTheTestParameters) {
  struct Case {
    const char* query;
    std::string tail;
    std::optional<std::uint32_t> clock;
    bool virtual_clock;
    std::vector<std::uint32_t> keys;
    std::size_t notes;
    bool trace = false;
  };
  for (const Case& c : {
           Case{"", "", std::nullopt, false, {}, 0},
           Case{"tail=/s2/t1/d60&clock=22:00:00", "/s2/t1/d60", 22 * 3600 * 100, false, {}, 0},
           // A query without "=" is the tail whole; %XX is decoded, "+" stays.
           Case{"/s2/t1/d60", "/s2/t1/d60", std::nullopt, false, {}, 0},
           Case{"%20/S2%20/T1+", "/S2 /T1+", std::nullopt, false, {}, 0},
           // In a field "+" is a blank, as a form sends it; leading blanks go.
           Case{"tail=+/S1+/X&clock=06:00:00.50", "/S1 /X", 6 * 3600 * 100 + 50, false, {}, 0},
           Case{"tail=%2FS3%2fD1", "/S3/D1", std::nullopt, false, {}, 0},
           Case{"virtual=1&keys=500,0&tail=/X", "/X", std::nullopt, true, {0, 500}, 0},
           Case{"virtual=0&tail=/X", "/X", std::nullopt, false, {}, 0},
           Case{"trace=1&tail=/X", "/X", std::nullopt, false, {}, 0, true},
           Case{"trace=yes&tail=/X", "/X", std::nullopt, false, {}, 0, false},
           // What the page cannot take is left out, with a note.
           Case{"tail=/X&clock=25:00:00", "/X", std::nullopt, false, {}, 1},
           Case{"virtual=1&keys=abc", "", std::nullopt, true, {}, 1},
           Case{"keys=10", "", std::nullopt, false, {}, 1},
           Case{"tail=/X&colour=red&&", "/X", std::nullopt, false, {}, 1},
           // A lone "%" or one without two hexadecimal digits stays as it is.
           Case{"tail=/D%&x", "/D%", std::nullopt, false, {}, 1},
           Case{"tail=%4", "%4", std::nullopt, false, {}, 0},
           Case{"tail=%zz", "%zz", std::nullopt, false, {}, 0},
       }) {
    const PageOptions options = read_page_query(c.query);
    EXPECT_EQ(options.tail, c.tail) << c.query;
    EXPECT_EQ(options.clock_hundredths, c.clock) << c.query;
    EXPECT_EQ(options.virtual_clock, c.virtual_clock) << c.query;
    EXPECT_EQ(options.keys, c.keys) << c.query;
    EXPECT_EQ(options.notes.size(), c.notes) << c.query;
    EXPECT_EQ(options.trace, c.trace) << c.query;
  }
}

TEST(PageQuery, ReadsThePaceAsPaceAndTheSubtitles) {
  struct Case {
    const char* query;
    std::optional<double> pace;
    bool subtitles;
    std::size_t notes;
  };
  for (const Case& c : {
           Case{"tail=/X", std::nullopt, false, 0},
           Case{"pace=period&sub=en", 1.0, true, 0},
           Case{"pace=instant", std::nullopt, false, 0},
           Case{"pace=4&tail=/X", 4.0, false, 0},
           Case{"pace=0.5", 0.5, false, 0},
           // What --pace refuses is left out, with a note: the drawing is instant.
           Case{"pace=fast", std::nullopt, false, 1},
           Case{"pace=4&pace=0", std::nullopt, false, 1},
           Case{"pace=", std::nullopt, false, 1},
           Case{"sub=", std::nullopt, false, 0},
           Case{"sub=fr", std::nullopt, false, 1},
           Case{"sub=en&sub=de", std::nullopt, false, 1},
       }) {
    const PageOptions options = read_page_query(c.query);
    EXPECT_EQ(options.pace, c.pace) << c.query;
    EXPECT_EQ(options.english_subtitles, c.subtitles) << c.query;
    EXPECT_EQ(options.notes.size(), c.notes) << c.query;
  }
}

}  // namespace
}  // namespace sundotte
