// The picture drawing surface: the pixel rule, the XOR algebra the previews
// rely on, clipping of wild coordinates, text, and picture files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "expect_error.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/runtime.h"

namespace selkirn::platform {
namespace {

constexpr int kW = 64, kH = 48;
constexpr Color kBack = RGB(40, 50, 60);
constexpr Color kPen = RGB(255, 0, 128);

// A picture with something on every pixel, so that XOR shows its work.
Image Pattern(int w, int h) {
  Image img{w, h, std::vector<uint32_t>(size_t(w) * size_t(h))};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.Pixels[size_t(y * w + x)] = uint32_t((x * 37 + y * 91) * 2654435761u) & 0xFFFFFF;
  return img;
}

Image Solid(int w, int h, uint32_t pixel) { return Image{w, h, std::vector<uint32_t>(size_t(w) * size_t(h), pixel)}; }

// A canvas of kW x kH over the given picture.
Canvas Over(const Image& picture) {
  Canvas c;
  c.BackColor = kBack;
  c.Resize(kW, kH);
  c.SetPicture(picture);
  return c;
}

// Pixels of a canvas that is black all over, each set to the pen colour when drawn.
std::vector<uint32_t> Lit(const std::function<void(Canvas&)>& draw) {
  Canvas c = Over(Solid(kW, kH, 0));
  draw(c);
  return c.Pixels();
}

int CountLit(const std::vector<uint32_t>& pixels) {
  int n = 0;
  for (uint32_t p : pixels) n += p != 0;
  return n;
}

bool IsLit(const std::vector<uint32_t>& pixels, int x, int y) { return pixels[size_t(y * kW + x)] != 0; }

using testing_support::ExpectError;

// ---- the XOR algebra ----------------------------------------------------------

struct Figure {
  const char* Name;
  std::function<void(Canvas&)> Draw;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();

const Figure kFigures[] = {
    {"lines in every octant", [](Canvas& c) {
       const float ends[][4] = {{2, 2, 20, 6.4f},   {40, 6, 22, 2},    {2, 10, 6, 30},  {14, 30, 10.5f, 10},
                                {20, 40, 40, 34},    {60, 34, 42, 40},  {45, 30, 50, 10}, {60, 10, 55, 30},
                                {25, 12, 35.5f, 22}, {20, 45, 40, 45}, {62, 2, 62, 20}};
       for (const auto& e : ends) c.Line(e[0], e[1], e[2], e[3], kPen);
     }},
    {"closed polyline", [](Canvas& c) {
       c.Line(5, 5, 40, 8, kPen);
       c.LineTo(30.4f, 40.6f, kPen);
       c.LineTo(12, 30, kPen);
       c.LineTo(5, 5, kPen);
     }},
    {"line leaving the picture", [](Canvas& c) { c.Line(-500.7f, -20, 900, 130.2f, kPen); }},
    {"far and NaN lines", [](Canvas& c) {
       c.Line(-1e30f, 0, 1e30f, 5, kPen);
       c.Line(kNaN, 3, 10, 10, kPen);
     }},
    {"infinite line", [](Canvas& c) { c.Line(10, -INFINITY, 12, INFINITY, kPen); }},
    {"thick lines and dots", [](Canvas& c) {
       c.DrawWidth = 3;
       c.Line(3, 3, 50, 20, kPen);
       c.Line(60, 2, 58, 45, kPen);
       c.PSet(10, 40, kPen);
     }},
    {"points", [](Canvas& c) {
       c.PSet(0, 0, kPen);
       c.PSet(63.4f, 47.4f, kPen);
       c.PSet(20.5f, 20.5f, kPen);
       c.PSet(-3, 7, kPen);
     }},
    {"boxes", [](Canvas& c) {
       c.Box(2.5f, 3.4f, 20.49f, 17.6f, kPen, false);
       c.Box(30, 30, 30, 40, kPen, false);  // one pixel wide
       c.Box(50, 5, 50, 5, kPen, false);    // one pixel
       c.Box(-10, 44, 80, 46, kPen, false);  // through the picture
     }},
    {"filled boxes", [](Canvas& c) {
       c.Box(40, 20, 25, 10, kPen, true);
       c.Box(-1e30f, 45, 1e30f, 1e30f, kPen, true);
     }},
    {"box with a solid fill", [](Canvas& c) {
       c.FillStyle = 0;
       c.FillColor = RGB(1, 2, 3);
       c.Box(5, 5, 30, 20, kPen, false);
     }},
    {"circle", [](Canvas& c) {
       c.Circle(30, 24, 15, kPen);
       c.Circle(30, 24, 0, kPen);
     }},
    {"wide ellipse", [](Canvas& c) { c.Circle(10.5f, 10.5f, 12, kPen, kNaN, kNaN, 0.5); }},
    {"tall ellipse", [](Canvas& c) { c.Circle(50, 30, 12, kPen, kNaN, kNaN, 2.0); }},
    {"circles off the picture", [](Canvas& c) {
       c.Circle(0, 0, 30, kPen);
       c.Circle(30, 24, 1e30f, kPen);
     }},
    {"arcs and pies", [](Canvas& c) {
       c.Circle(30, 24, 18, kPen, 0.0, 1.5707963, 1.0);
       c.Circle(30, 24, 12, kPen, 5.5, 0.5, 1.0);  // across angle 0
       c.FillStyle = 0;
       c.FillColor = RGB(9, 8, 7);
       c.Circle(30, 24, 8, kPen, -0.5, -2.5, 1.0);
     }},
    {"filled circle", [](Canvas& c) {
       c.FillStyle = 0;
       c.FillColor = RGB(0, 128, 0);
       c.Circle(25, 20, 10, kPen, kNaN, kNaN, 0.7);
     }},
    {"text", [](Canvas& c) {
       c.ForeColor = kPen;
       c.CurrentX = 3;
       c.CurrentY = 2;
       c.Print("ノード内容");
       c.Print("Wide Text, wider than the picture");
     }},
    {"opaque text", [](Canvas& c) {
       c.ForeColor = kPen;
       c.FontTransparent = false;
       c.CurrentX = 5.4f;
       c.CurrentY = 30;
       c.PrintNoNewline("ノード");
       c.PrintNoNewline("ab");
     }},
};

// Drawn once with the XOR pen, a figure toggles exactly the pixels that the
// copy pen paints (each pixel once, with its colour); drawn again, it
// restores every pixel.
TEST(CanvasXor, FigureTogglesEachPixelOnceAndTwiceRestores) {
  const Image picture = Pattern(kW, kH);
  for (const Figure& figure : kFigures) {
    SCOPED_TRACE(figure.Name);
    const std::vector<uint32_t> lit = Lit(figure.Draw);
    EXPECT_GT(CountLit(lit), 0);
    Canvas c = Over(picture);
    c.DrawMode = DrawXorPen;
    const std::vector<uint32_t> before = c.Pixels();
    figure.Draw(c);
    int wrong = 0;
    for (size_t i = 0; i < before.size(); ++i) wrong += c.Pixels()[i] != (before[i] ^ lit[i]);
    EXPECT_EQ(wrong, 0);
    figure.Draw(c);
    EXPECT_TRUE(c.Pixels() == before);
  }
}

// Lines drawn as one figure mark each of their pixels once under the XOR
// pen, also where they run over each other (a curve turning back on
// itself, thin or thick): exactly the pixels the copy pen paints; the same
// figure again restores every pixel.
TEST(CanvasXor, AFigureMarksEachOfItsPixelsOnce) {
  const auto back = [](Canvas& c) {
    c.Line(4, 20, 50, 20.4f, kPen);
    c.LineTo(10, 20, kPen);  // back over the same pixels
    c.LineTo(10, 20, kPen);  // a zero-length line on one of them
    c.Line(30, 2, 30, 40, kPen);  // across them
    c.DrawWidth = 3;
    c.Line(5, 35, 55, 44, kPen);
    c.LineTo(5, 35, kPen);
  };
  const std::vector<uint32_t> lit = Lit(back);
  Canvas c = Over(Pattern(kW, kH));
  c.DrawMode = DrawXorPen;
  const std::vector<uint32_t> before = c.Pixels();
  const auto figure = [&] {
    c.DrawWidth = 1;
    c.BeginFigure();
    back(c);
    c.EndFigure();
  };
  figure();
  int wrong = 0;
  for (size_t i = 0; i < before.size(); ++i) wrong += c.Pixels()[i] != (before[i] ^ lit[i]);
  EXPECT_EQ(wrong, 0);
  figure();
  EXPECT_TRUE(c.Pixels() == before);
}

TEST(CanvasXor, FilledBoxIsOutlinePlusInterior) {
  const auto outline = [](Canvas& c) { c.Box(12.5f, 3.4f, 2.5f, 10.6f, kPen, false); };
  const auto filled = [](Canvas& c) { c.Box(2.5f, 10.6f, 12.5f, 3.4f, kPen, true); };
  const std::vector<uint32_t> o = Lit(outline), f = Lit(filled);
  // Corners (3, 3) and (13, 11): the closed rectangle, x.5 rounding up.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool inRect = x >= 3 && x <= 13 && y >= 3 && y <= 11;
      const bool onBorder = inRect && (x == 3 || x == 13 || y == 3 || y == 11);
      EXPECT_EQ(IsLit(f, x, y), inRect) << x << "," << y;
      EXPECT_EQ(IsLit(o, x, y), onBorder) << x << "," << y;
    }
  // Filled then outline with the XOR pen leaves exactly the interior.
  const std::vector<uint32_t> inside = Lit([&](Canvas& c) {
    c.DrawMode = DrawXorPen;
    filled(c);
    outline(c);
  });
  EXPECT_EQ(CountLit(inside), 9 * 7);
  EXPECT_TRUE(IsLit(inside, 4, 4) && IsLit(inside, 12, 10) && !IsLit(inside, 3, 3));
}

// ---- the pixel rule -------------------------------------------------------------

TEST(CanvasPixels, LinesPointsAndThePen) {
  // Start included, end excluded; a polyline's joints are set once.
  std::vector<uint32_t> lit = Lit([](Canvas& c) {
    c.DrawMode = DrawXorPen;
    c.Line(2, 2, 6, 2, kPen);
    c.LineTo(6, 6, kPen);
    c.LineTo(2, 2, kPen);
  });
  EXPECT_TRUE(IsLit(lit, 2, 2) && IsLit(lit, 6, 2) && IsLit(lit, 6, 6) && IsLit(lit, 5, 2));
  EXPECT_EQ(CountLit(lit), 4 + 4 + 4);

  // A zero-length line sets its one pixel; x.5 goes up, just below goes down.
  lit = Lit([](Canvas& c) { c.Line(1.5f, 2.5f, 1.5f, 2.5f, kPen); });
  EXPECT_EQ(CountLit(lit), 1);
  EXPECT_TRUE(IsLit(lit, 2, 3));
  lit = Lit([](Canvas& c) {
    c.PSet(-0.5f, 4.49999f, kPen);
    c.PSet(std::nextafter(7.5f, 0.0f), 9.5f, kPen);
  });
  EXPECT_EQ(CountLit(lit), 2);
  EXPECT_TRUE(IsLit(lit, 0, 4) && IsLit(lit, 7, 10));
  lit = Lit([](Canvas& c) { c.Line(3, 1, -0.5f, 1, kPen); });  // ends at pixel 0, excluded
  EXPECT_EQ(CountLit(lit), 3);
  EXPECT_FALSE(IsLit(lit, 0, 1));

  Canvas c = Over(Solid(kW, kH, 0));
  c.Line(1, 1, 10.25f, 7.75f, kPen);
  EXPECT_EQ(c.CurrentX, 10.25f);
  EXPECT_EQ(c.CurrentY, 7.75f);
  EXPECT_EQ(c.Point(10, 8), kBlack);  // the end pixel
  EXPECT_EQ(c.Point(1, 1), kPen);
  c.PSet(3.7f, 4.2f, kPen);
  EXPECT_EQ(c.CurrentX, 3.7f);
  EXPECT_EQ(c.Point(4, 4), kPen);
  c.Circle(20, 20, 5, kPen);
  EXPECT_EQ(c.CurrentX, 20.0f);
  c.Box(1, 2, 3, 4, kPen, false);
  EXPECT_EQ(c.CurrentY, 4.0f);
  EXPECT_EQ(c.Point(-1, 0), -1);
  EXPECT_EQ(c.Point(kW - 0.5f, 0), -1);
  EXPECT_EQ(c.Point(kNaN, 0), -1);
}

// A line reaching far outside the picture draws on it exactly the pixels of
// the whole line stepped out pixel by pixel.
TEST(CanvasPixels, ClippedLinesMatchTheWholeLine) {
  struct Case {
    int x0, y0, x1, y1;
  };
  const Case cases[] = {{-5000, -300, 7000, 900}, {900, 130, -500, -20},   {30, -4000, 33, 5000},
                        {70, 50, -20, -1},        {-40, 47, 100, 47},      {10, 60, 60, -900},
                        {-3, -3, 66, 50},         {63, -1000000, 0, 1000000}, {-10, 60, 100, 60},
                        {100, -2, -10, -2},       {70, -5, 70, 60},        {-1, 60, -1, -9}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.x0 << "," << k.y0 << " - " << k.x1 << "," << k.y1);
    const std::vector<uint32_t> clipped =
        Lit([&](Canvas& c) { c.Line(float(k.x0), float(k.y0), float(k.x1), float(k.y1), kPen); });
    // Step i moves the minor axis by i * dMinor / dMajor rounded half up.
    const std::vector<uint32_t> whole = Lit([&](Canvas& c) {
      const int64_t dx = std::llabs(k.x1 - k.x0), dy = std::llabs(k.y1 - k.y0);
      const int64_t n = std::max(dx, dy);
      for (int64_t i = 0; i < n; ++i) {
        const int64_t minor = (2 * i * std::min(dx, dy) + n) / (2 * n);
        const int64_t along = i;
        const int64_t x = k.x0 + (k.x1 >= k.x0 ? 1 : -1) * (dx >= dy ? along : minor);
        const int64_t y = k.y0 + (k.y1 >= k.y0 ? 1 : -1) * (dx >= dy ? minor : along);
        if (x >= 0 && y >= 0 && x < kW && y < kH) c.Plot(int(x), int(y), ToPixel(kPen));
      }
    });
    EXPECT_TRUE(clipped == whole);
  }
  // The same for a line from -1e30 to 1e30: y = 2.5 at x = 0 rounds up.
  const std::vector<uint32_t> far = Lit([](Canvas& c) { c.Line(-1e30f, 0, 1e30f, 5, kPen); });
  EXPECT_EQ(CountLit(far), kW);
  for (int x = 0; x < kW; ++x) EXPECT_TRUE(IsLit(far, x, 3));
}

TEST(CanvasPixels, FarAndNonFiniteFiguresAreClipped) {
  const auto wild = [](Canvas& c) {
    c.Line(5, 5, kNaN, kNaN, kPen);
    c.LineTo(20, 20, kPen);  // from a NaN pen: nothing
    c.Box(-1e30f, -1e30f, 1e30f, 1e30f, kPen, false);  // its border lies off the picture
    c.Circle(1e30f, 0, 5, kPen);
    c.Circle(kNaN, 0, 5, kPen);
    c.Circle(5, 5, kNaN, kPen);
    c.PSet(INFINITY, 3, kPen);
    c.CurrentX = -INFINITY;
    c.Print("x");
  };
  EXPECT_EQ(CountLit(Lit(wild)), 0);
  const auto covering = [](Canvas& c) { c.Box(-1e30f, -1e30f, INFINITY, 1e30f, kPen, true); };
  EXPECT_EQ(CountLit(Lit(covering)), kW * kH);
}

// Every draw mode is its desktop raster operation on (old, pen), 24 bits.
TEST(CanvasPixels, DrawModes) {
  const uint32_t d = 0x00F0CC33, p = 0x0033AAF0, m = 0xFFFFFF;
  const uint32_t expected[17] = {0,           0,         ~(d | p) & m, d & ~p & m, ~p & m,     p & ~d & m,
                                 ~d & m,      d ^ p,     ~(d & p) & m, d & p,      ~(d ^ p) & m, d,
                                 (d | ~p) & m, p,        (p | ~d) & m, d | p,      m};
  for (int mode = DrawBlackness; mode <= DrawWhiteness; ++mode) {
    Canvas c = Over(Solid(kW, kH, d));
    c.DrawMode = int16_t(mode);
    c.Plot(3, 4, p);
    c.Plot(-1, 4, p);  // off the picture: ignored
    EXPECT_EQ(c.Pixels()[size_t(4 * kW + 3)], expected[mode]) << "mode " << mode;
  }
}

// ---- clearing and the background ------------------------------------------------

TEST(CanvasClear, ClsKeepsTheBackgroundPicture) {
  Canvas c = Over(Pattern(20, 10));  // smaller than the canvas
  const std::vector<uint32_t> clean = c.Pixels();
  EXPECT_EQ(c.Point(5, 5), FromPixel(Pattern(20, 10).At(5, 5)));
  EXPECT_EQ(c.Point(30, 5), kBack);
  EXPECT_EQ(c.Point(5, 20), kBack);
  c.Line(0, 0, 60, 40, kPen);
  c.CurrentX = 7;
  const uint64_t version = c.Version();
  c.Cls();
  EXPECT_GT(c.Version(), version);
  EXPECT_TRUE(c.Pixels() == clean);
  EXPECT_EQ(c.CurrentX, 0.0f);
  EXPECT_EQ(c.CurrentY, 0.0f);
  c.Resize(30, 12);
  EXPECT_EQ(c.PixelWidth(), 30);
  EXPECT_EQ(c.Point(5, 5), FromPixel(Pattern(20, 10).At(5, 5)));
  EXPECT_EQ(c.Point(25, 11), kBack);
  c.ClearPicture();
  EXPECT_EQ(c.Point(5, 5), kBack);
  c.Resize(-5, 100000);
  EXPECT_EQ(c.PixelWidth(), 0);
  EXPECT_EQ(c.PixelHeight(), Canvas::kMaxSide);
}

// ---- text -------------------------------------------------------------------------

TEST(CanvasText, PrintWritesALineAndMovesDown) {
  Canvas c = Over(Solid(kW, kH, 0));
  c.ForeColor = kPen;
  EXPECT_EQ(c.TextHeight("ノード内容"), 12.0f);  // ＭＳ Ｐゴシック 9 points: 12-pixel lines
  EXPECT_EQ(c.TextHeight("a\r\nb"), 24.0f);
  const float width = c.TextWidth("ノード内容");
  EXPECT_GT(width, 30.0f);
  EXPECT_LT(width, 70.0f);
  c.CurrentX = 2;
  c.Print("ノード内容");
  EXPECT_EQ(c.CurrentX, 0.0f);
  EXPECT_EQ(c.CurrentY, 12.0f);
  int ink = 0, outside = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (c.Point(float(x), float(y)) == kPen) (y < 12 && x >= 2 && x < 2 + width + 1 ? ink : outside)++;
  EXPECT_GT(ink, 30);
  EXPECT_EQ(outside, 0);
  c.PrintNoNewline("ab");
  EXPECT_EQ(c.CurrentX, c.TextWidth("ab"));
  EXPECT_EQ(c.CurrentY, 12.0f);
  c.Print("");
  EXPECT_EQ(c.CurrentY, 24.0f);
}

// ---- picture files ------------------------------------------------------------------

class CanvasFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "selkirn-canvas-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    std::filesystem::create_directories(base_ / "Pics");
    setenv("SELKIRN_DRIVE_C", base_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(base_); }
  std::filesystem::path base_;
};

TEST_F(CanvasFiles, SaveAndLoadRoundTrip) {
  const Image image = Pattern(13, 7);  // odd width: BMP rows are padded
  SavePicture(image, "C:\\Pics\\Round.bmp");
  std::ifstream in(base_ / "Pics" / "Round.bmp", std::ios::binary);
  std::vector<char> head(30);
  in.read(head.data(), 30);
  EXPECT_EQ(head[0], 'B');
  EXPECT_EQ(head[1], 'M');
  EXPECT_EQ(head[28], 24);  // bits per pixel
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(base_ / "Pics")) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);  // no temporary left behind

  const Image back = LoadPicture("c:\\PICS\\round.BMP");
  EXPECT_EQ(back.Width, 13);
  EXPECT_EQ(back.Height, 7);
  EXPECT_TRUE(back.Pixels == image.Pixels);

  ASSERT_TRUE(SavePng(image, (base_ / "Pics" / "a.png").string()));
  EXPECT_TRUE(LoadPicture("C:\\Pics\\a.png").Pixels == image.Pixels);
  EXPECT_TRUE(LoadPicture("").Empty());
}

TEST_F(CanvasFiles, FailuresRaise) {
  ExpectError(ErrFileNotFound, [] { LoadPicture("C:\\Pics\\none.bmp"); });
  std::ofstream(base_ / "Pics" / "text.bmp") << "not a picture";
  ExpectError(ErrInvalidPicture, [] { LoadPicture("C:\\Pics\\text.bmp"); });
  ExpectError(ErrPathNotFound, [] { SavePicture(Pattern(4, 4), "C:\\Nowhere\\a.bmp"); });
  ExpectError(ErrInvalidPicture, [] { SavePicture(Image{}, "C:\\Pics\\empty.bmp"); });
  EXPECT_FALSE(std::filesystem::exists(base_ / "Pics" / "empty.bmp"));
}

}  // namespace
}  // namespace selkirn::platform
