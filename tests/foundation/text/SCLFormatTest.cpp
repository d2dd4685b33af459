/*
 * Compares SCLFormat with snprintf where the C rules apply, and with written-out results where it
 * goes beyond them: wide and narrow text mixed, positions, and formats that do not match their
 * arguments.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

namespace {

template <class Value>
void ExpectSameAsPrintf(std::initializer_list<const char*> formats,
                        std::initializer_list<Value> values) {
  for (const char* format : formats) {
    for (const Value value : values) {
      // The longest result, DBL_MAX under %f, has 309 digits, a point and 6 decimals, so 512 bytes
      // are enough.
      char expected[512];
      std::snprintf(expected, sizeof expected, format, value);
      EXPECT_EQ(SCLFormat(format, value), expected) << format;
    }
  }
}

TEST(SCLFormatTest, AgreesWithTheCLibrary) {
  ExpectSameAsPrintf({"%d", "%04d", "%-6d|", "%+i", "% d", "%08.3d", "%u", "%x", "%#06X", "%#o"},
                     {0, 7, -7, INT32_MAX, INT32_MIN});
  ExpectSameAsPrintf<int64_t>({"%ld", "%lu", "%lx"}, {-1, INT64_MIN, INT64_MAX});
  ExpectSameAsPrintf({"%f", "%.0f", "%08.2f", "%+e", "%g", "%.3G"},
                     {0.0, -0.0, 2.5, -1234.5678, 1e-7, DBL_MAX, -HUGE_VAL});
  ExpectSameAsPrintf({"%s", "%5s", "%-5s|", "%.2s"}, {"", "abc", "caf\xC3\xA9"});
  ExpectSameAsPrintf({"%c", "%3c"}, {'a', '\x8E'});
}

TEST(SCLFormatTest, TakesEitherKindOfText) {
  EXPECT_EQ(SCLFormat(u"%s %s %@ %C", u"日本", "caf\x8E", SCLWString(u"x"), u'€'),
            u"日本 café x €");
  EXPECT_EQ(SCLFormat("%s %s", SCLWString(u"é"), SCLString("x")), "\x8E x");
}

TEST(SCLFormatTest, TakesPositionsAndSizesFromItsArguments) {
  EXPECT_EQ(SCLFormat(u"%2$s: %1$03d", 7, u"x"), u"x: 007");
  // A negative width from an argument means left alignment in 3 places.
  EXPECT_EQ(SCLFormat(u"%*d|%.*f", -3, 1, 1, 0.75), u"1  |0.8");
}

TEST(SCLFormatTest, TwoPercentSignsAreOneWhateverFollows) {
  EXPECT_EQ(SCLFormat(u"%%s %d%%", 5), u"%s 5%");
}

TEST(SCLFormatTest, AFormatThatDoesNotFitIsHarmless) {
  // The argument's type decides, not the letter: text given to %d is printed as text, and 3 given
  // to %f as 3.000000.
  EXPECT_EQ(SCLFormat(u"%s %d %f %d", 12, u"text", 3, 2.5), u"12 text 3.000000 2.5");
  // %n takes no argument, so the 1 is left for %d.
  EXPECT_EQ(SCLFormat(u"%n %d %s %9$d %", 1), u"%n 1 %s %9$d %");
  EXPECT_EQ(SCLFormat(u"[%s]", static_cast<const char16_t*>(nullptr)), u"[]");
  EXPECT_LT(SCLFormat(u"%99999999999.99999999999f", 1.0).GetLength(), 10'000);
  EXPECT_EQ(SCLFormat("%s", std::string(5000, 'x')).GetLength(), 5000);
}

}  // namespace
