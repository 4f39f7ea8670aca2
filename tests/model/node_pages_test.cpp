// The node content pages: the printed number form, the lines of each page,
// and the paging of the content window.
#include "help/form9.h"
#include "model/node_pages.h"
#include "model_fixture.h"

namespace selkirn::testmodel {
namespace {

using NodePages = ModelTest;

TEST_F(NodePages, NumbersPrintWithALeadingSignPlaceAndATrailingBlank) {
  struct Case {
    float v;
    const char* text;
  };
  const Case cases[] = {{0, " 0 "},   {1.5f, " 1.5 "},    {-0.25f, "-.25 "},       {180, " 180 "},
                        {0.1f, " .1 "}, {12345678, " 1.234568E+07 "}, {-3.14159274f, "-3.141593 "}};
  for (const Case& c : cases) EXPECT_EQ(PrintedNumber(c.v), c.text) << c.v;
  EXPECT_EQ(PrintedNumber(int16_t(-3)), "-3 ");
  EXPECT_EQ(PrintedNumber(int16_t(555)), " 555 ");
}

TEST_F(NodePages, EachPageListsItsValuesBehindTheirLabels) {
  const int32_t r = AddElement("tri", 2, {{1.5f, 2, 3}, {4, 5, 6}});
  ElementTable(r).BezierFlag = 555;
  ElementTable(r).Rotation = {0, 0, -7};
  PointTable(r, 23) = {1, 2, 3};
  PointTable(r, 30) = {0, 0, 9};
  const auto p1 = NodeContentLines(r, 1), p2 = NodeContentLines(r, 2);
  const auto p3 = NodeContentLines(r, 3), p4 = NodeContentLines(r, 4);
  ASSERT_EQ(p1.size(), 42u);
  ASSERT_EQ(p2.size(), 42u);
  ASSERT_EQ(p3.size(), 42u);
  ASSERT_EQ(p4.size(), 23u);
  EXPECT_EQ(p1[0], "   ");
  EXPECT_EQ(p1[3], "　名　　　前  " + Padded("tri"));
  EXPECT_EQ(p1[4], "　ベジェ　有     555 ");
  EXPECT_EQ(p1[10], "　種　　　類    " + std::string(2, ' '));
  EXPECT_EQ(p1[38], "　Z回転　　　　　-7 ");
  // For an element the node labels stand before its points.
  EXPECT_EQ(p2[14], "　B横分割数(X1)　 1.5 ");
  EXPECT_EQ(p2[13], "　データ数　      2 ");
  // The child count shows twice: slot 4.Y.
  PointTable(r, 4).Y = 6;
  EXPECT_EQ(NodeContentLines(r, 2)[10], "　子ノード数　    6 ");
  EXPECT_EQ(NodeContentLines(r, 2)[25], "　子の行数(Y4)　  6 ");
  EXPECT_EQ(p3[40], "　データX23 　  1 ");
  EXPECT_EQ(p3[41], "　データY23     2 ");
  EXPECT_EQ(p4[1], "　データZ23     3 ");
  EXPECT_EQ(p4[22], "　データZ30     9 ");
  for (double page : {0.0, 5.0, 1.5}) EXPECT_TRUE(NodeContentLines(r, page).empty()) << page;
  EXPECT_TRUE(NodeContentLines(24001, 1).empty());
}

// "内容表示" prints page 1 from the top; the page buttons clear and step
// within 1 to 4; two pages printed without clearing follow each other.
TEST_F(NodePages, TheContentWindowPagesWithinOneToFour) {
  const int32_t r = AddElement("tri", 2, {{1, 2, 3}});
  RebuildNodeTree();
  ClickNode(r);
  Click(TreeViewForm.Command15);
  EXPECT_TRUE(Form9.Visible());
  EXPECT_EQ(NodeContentPage, 1);
  const float lineHeight = Form9.Picture1.TextHeight("あ");
  EXPECT_FLOAT_EQ(Form9.Picture1.CurrentY, 42 * lineHeight);
  for (int i = 0; i < 5; ++i) Click(Form9.Command2);  // 次頁
  EXPECT_EQ(NodeContentPage, 4);
  EXPECT_FLOAT_EQ(Form9.Picture1.CurrentY, 23 * lineHeight);
  PrintNodeContent(r, 3);
  EXPECT_FLOAT_EQ(Form9.Picture1.CurrentY, (23 + 42) * lineHeight);
  Click(Form9.Command3);  // 前頁
  EXPECT_EQ(NodeContentPage, 3);
  Click(Form9.Command1);  // 閉じる
  EXPECT_FALSE(Form9.Visible());
  EXPECT_EQ(NodeContentPage, 3);
}

}  // namespace
}  // namespace selkirn::testmodel
