/*
 * Checks the conversions between numbers and text, the character-based string functions and the
 * Variant cell against exact expected results. Most number tests walk a table of inputs and print
 * the failing entry, so one wrong case does not hide the rest. Errors arrive as thrown
 * RuntimeErrors, which a small helper turns into plain numbers for comparison. The tests share no
 * state and can run in any order.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime.h"
#include "platform/variant.h"

namespace selkirn::platform {
namespace {

// Gives 0 when f returns normally. Only a RuntimeError is caught; an exception of another type
// goes on to the test framework.
template <class F>
int RaisedNumber(F&& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

TEST(NumberText, SingleForms) {
  struct Case { float v; const char* text; };
  // A Single shows at most seven significant digits: 12345678 rounds to 1.234568E+07. 9999999.5f
  // is already 10000000 before the call, because floats of that size hold whole numbers only, so
  // it prints like 1e7f. Negative zero loses its sign.
  const Case cases[] = {
      {0.5f, ".5"},           {-0.25f, "-.25"},       {0.1f, ".1"},
      {3.0f, "3"},            {-12.0f, "-12"},        {3100000.0f, "3100000"},
      {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"}, {1e7f, "1E+07"},
      {0.0001f, ".0001"},     {0.00001f, "1E-05"},    {1.5e-7f, "1.5E-07"},
      {-2.5e10f, "-2.5E+10"}, {1.1f, "1.1"},          {123.456f, "123.456"},
      {0.0f, "0"},            {-0.0f, "0"},           {9999999.5f, "1E+07"},
      {3.4e38f, "3.4E+38"},   {1.0f / 3.0f, ".3333333"},
  };
  for (const Case& c : cases) EXPECT_EQ(SingleToText(c.v), c.text) << c.text;
}

TEST(NumberText, DoubleForms) {
  struct Case { double v; const char* text; };
  // Doubles get fifteen digits, so 1e15, which needs sixteen, takes the exponent form. Widening
  // 0.1f keeps the float's rounding error, and fifteen digits are enough to show it.
  const Case cases[] = {
      {0.5, ".5"},          {-0.25, "-.25"},           {0.1, ".1"},
      {1.0 / 3.0, ".333333333333333"},                 {2.0 / 3.0, ".666666666666667"},
      {123456789012345.0, "123456789012345"},          {1e15, "1E+15"},
      {0.00001, "1E-05"},   {0.0001, ".0001"},         {-1.5e-300, "-1.5E-300"},
      {static_cast<double>(0.1f), ".100000001490116"},
  };
  for (const Case& c : cases) EXPECT_EQ(DoubleToText(c.v), c.text) << c.text;
}

TEST(NumberText, NonFiniteDoesNotFail) {
  // Only a non-empty result is required here; the wording for NaN and infinity is left open.
  EXPECT_FALSE(SingleToText(std::numeric_limits<float>::quiet_NaN()).empty());
  EXPECT_FALSE(DoubleToText(-std::numeric_limits<double>::infinity()).empty());
}

TEST(NumberText, StrPutsBlankBeforeNonNegative) {
  EXPECT_EQ(Str(5.0f), " 5");
  EXPECT_EQ(Str(-5.0f), "-5");
  EXPECT_EQ(Str(0.5), " .5");
  EXPECT_EQ(Str(static_cast<int16_t>(0)), " 0");
  EXPECT_EQ(Str(static_cast<int32_t>(-70000)), "-70000");
  EXPECT_EQ(IntegerToText(-12), "-12");
}

TEST(TextNumber, ValReadsLeadingNumber) {
  struct Case { const char* text; double v; };
  // Blanks, tabs and line feeds are skipped even between digits, so " 1 2abc" reads as 12. An
  // exponent without digits is dropped, D works like E, and &hFFFF is taken as a signed 16-bit
  // value, hence -1.
  const Case cases[] = {
      {" 1 2abc", 12},  {"-.5e1", -5},   {"abc", 0},      {"", 0},
      {"1.2.3", 1.2},   {"&H1F", 31},    {"&hFFFF", -1},  {"&O17", 15},
      {"1e", 1},        {"1e+", 1},      {"2D2", 200},    {"  -  3", -3},
      {"\t4\n5", 45},   {"+7x", 7},      {"-", 0},        {".", 0},
      {"1e-400", 0},    {"3,5", 3},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.v) << c.text;
  // Too large a number raises an error, while one too small, 1e-400 above, quietly becomes 0.
  EXPECT_EQ(RaisedNumber([] { Val("1e400"); }), ErrOverflow);
}

TEST(TextNumber, IsNumericWantsWholeText) {
  for (const char* yes : {"1.0", " 1 ", "-3", ".5", "1e5", "&H1F"}) EXPECT_TRUE(IsNumeric(yes)) << yes;
  // "1 2" and "1e" fail here although Val reads 12 and 1 from them.
  for (const char* no : {"1x", "", " ", "1e", ".", "1 2", "&H"}) EXPECT_FALSE(IsNumeric(no)) << no;
}

// Typed numbers fold the full-width forms first; Val itself, which reads
// the files, keeps its rule ("１" is no number to it).
TEST(TextNumber, FoldWidthMakesTypedDigitsPlain) {
  struct Case { const char* typed; const char* plain; };
  // Folding goes character by character, wherever the character stands: digits, point, signs,
  // blank and the exponent letter change, while ａ and the full-width comma stay.
  const Case cases[] = {
      {"１２．５", "12.5"},     {"－３", "-3"},        {"\u22123", "-3"},     {"＋７", "+7"},
      {"１　２", "1 2"},        {"１Ｅ５", "1E5"},     {"２ｅ－３", "2e-3"},   {"１２ａ", "12ａ"},
      {"，５", "，5"},          {"abc", "abc"},        {"位置１", "位置1"},    {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldWidth(c.typed), c.plain) << c.typed;
  EXPECT_DOUBLE_EQ(Val(FoldWidth("　－１２．５")), -12.5);
  EXPECT_TRUE(IsNumeric(FoldWidth("１６")));
  EXPECT_DOUBLE_EQ(Val("１６"), 0);
  EXPECT_FALSE(IsNumeric("１６"));
}

TEST(CheckedConversions, RoundHalfToEven) {
  struct Case { double v; int expected; };
  // Ties go to the even neighbour, and the range is checked after rounding: -32768.5 becomes
  // -32768 and still fits.
  const Case cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {3.5, 4}, {-0.5, 0}, {2.51, 3},
      {32767.49, 32767}, {-32768.5, -32768},
  };
  for (const Case& c : cases) EXPECT_EQ(CInt(c.v), c.expected) << c.v;
  EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
  EXPECT_EQ(CByte(254.5), 254);
  EXPECT_EQ(CByte(-0.5), 0);
}

TEST(CheckedConversions, OutOfRangeOverflows) {
  // The tie rounds to the even 32768, one past the largest 16-bit value.
  EXPECT_EQ(RaisedNumber([] { CInt(32767.5); }), ErrOverflow);
  EXPECT_EQ(RaisedNumber([] { CInt(-32769); }), ErrOverflow);
  EXPECT_EQ(RaisedNumber([] { CInt(std::nan("")); }), ErrOverflow);
  EXPECT_EQ(RaisedNumber([] { CLng(2147483647.5); }), ErrOverflow);
  EXPECT_EQ(RaisedNumber([] { CByte(-1); }), ErrOverflow);
  EXPECT_EQ(RaisedNumber([] { CByte(256); }), ErrOverflow);
  EXPECT_EQ(RaisedNumber([] { CSng(1e39); }), ErrOverflow);
  EXPECT_EQ(CSng(0.1), 0.1f);
}

TEST(CheckedConversions, OverflowMessageIsJapanese) {
  try {
    CInt(40000);
    // Reached only if CInt returns, so a missing exception cannot pass unnoticed.
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_STREQ(e.what(), "オーバーフローしました。");
  }
  EXPECT_EQ(ErrorText(ErrFileNotFound), "ファイルが見つかりません。");
}

TEST(CheckedConversions, IntFloorsFixTruncates) {
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Fix(-2.5), -2);
  EXPECT_EQ(Int(2.5), 2);
}

TEST(CharacterStrings, CountAndCutByCharacters) {
  // Five characters but fifteen bytes in UTF-8, so counting or cutting by bytes would fail here.
  const std::string name = "ベジェ立体";
  EXPECT_EQ(Len(name), 5u);
  EXPECT_EQ(Left(name, 2), "ベジ");
  EXPECT_EQ(Right(name, 2), "立体");
  EXPECT_EQ(Mid(name, 3, 2), "ェ立");
  EXPECT_EQ(Mid(name, 4), "立体");
  EXPECT_EQ(Left(name, 99), name);
  EXPECT_EQ(Right(name, 99), name);
  EXPECT_EQ(Mid(name, 9), "");
  EXPECT_EQ(Mid(name, 5, 99), "体");
}

TEST(CharacterStrings, InStrCountsCharacters) {
  EXPECT_EQ(InStr("ベジェ立体", "立"), 4u);
  EXPECT_EQ(InStr("abcabc", "c"), 3u);
  // The search starts at character 4, but the result still counts from the start of the text: 6,
  // not 3.
  EXPECT_EQ(InStr(4, "abcabc", "c"), 6u);
  EXPECT_EQ(InStr("abc", "x"), 0u);
  EXPECT_EQ(InStr(3, "abc", ""), 3u);
  EXPECT_EQ(InStr(9, "abc", "a"), 0u);
}

TEST(CharacterStrings, TrimAndCase) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  EXPECT_EQ(Trim("\xE3\x80\x80" "a"), "\xE3\x80\x80" "a");  // the full-width blank stays
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(UCase("abZ立ｂ"), "ABZ立Ｂ");
  EXPECT_EQ(LCase("ABz立Ｂ"), "abz立ｂ");
}

TEST(CharacterStrings, FixedStringPadsAndCuts) {
  FixedString<12> name;
  EXPECT_EQ(name.str(), Space(12));
  name = "*ベジェ曲面の立体一二三四";  // 1 + 12 characters
  EXPECT_EQ(name.str(), "*ベジェ曲面の立体一二三");
  EXPECT_EQ(Len(name.str()), 12u);
  // Padding counts characters too: two kanji and four blanks make six.
  FixedString<6> short_name("立体");
  EXPECT_EQ(short_name.str(), "立体    ");
  EXPECT_EQ(FitToLength("abc", 0), "");
}

TEST(VariantCell, EmptyReadsZeroAndNothing) {
  Variant cell;
  EXPECT_TRUE(cell.IsEmpty());
  EXPECT_EQ(cell.ToDouble(), 0);
  EXPECT_EQ(cell.ToText(), "");
  // An empty cell equals both the number 0 and the empty text.
  EXPECT_EQ(cell, Variant(static_cast<int16_t>(0)));
  EXPECT_EQ(cell, Variant(""));
}

TEST(VariantCell, KeepsTypeOfItsText) {
  EXPECT_EQ(Variant(0.1f).ToText(), ".1");
  EXPECT_EQ(Variant(0.1).ToText(), ".1");
  EXPECT_EQ(Variant(static_cast<double>(0.1f)).ToText(), ".100000001490116");
  EXPECT_EQ(Variant(static_cast<int16_t>(-7)).ToText(), "-7");
  EXPECT_EQ(Variant(70000).GetKind(), Variant::Kind::Long);
  EXPECT_EQ(Variant(" 2.5x").ToDouble(), 2.5);
  // Numbers of different kinds compare by value; as texts, "10" would sort before "2".
  EXPECT_LT(Compare(Variant(2.0), Variant(10)), 0);
  EXPECT_LT(Compare(Variant(99.0), Variant("1")), 0);  // a number sorts before a text
  EXPECT_GT(Compare(Variant("b"), Variant("a")), 0);
}

}  // namespace
}  // namespace selkirn::platform
