// Numbers as the user types them into the windows that put them into the
// model: a value too large for the model is refused with a message and
// changes nothing, and full-width digits, signs, point and blanks (as a
// Japanese input method types them) are the number they show.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "bezier_edit/form14.h"
#include "editing/form12.h"
#include "editing/form13.h"
#include "editing/node_numeric_dialogs.h"
#include "editing/numeric_dialogs.h"
#include "editing/typed_numbers.h"
#include "files/model_reader.h"
#include "files/model_writer.h"
#include "interaction/palettes.h"
#include "model/state.h"
#include "model/tables.h"
#include "model_start.h"
#include "platform/files.h"
#include "platform/testing.h"
#include "render/map_picture.h"
#include "tree/form35.h"
#include "tree/record_editor.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/persp_rotation.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;

// The mixed model: row 2 a line, 3 a polygon, 4 a grid solid over rows 5 to
// 7, then a Bezier solid.
constexpr int32_t kLine = 2, kSolid = 4;

class TypedNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("typed_numbers");
    testing_support::BuildMixedModel();
    Form37.Show();  // the object palette opens the line fix windows
  }

  // 縦線数値修正 (立体縦数値) on column 2 of the grid solid, X only.
  static void OpenColumnFix() {
    CurrentRow = kSolid;
    SelectedPoint = 2;
    drv::Click(Form37.Command25);
    drv::Click(Form26.Option(1));
  }
  // 現在選定中の点修正 (１点全座数値) on point 2 of the line.
  static void OpenPointFix() {
    SelectedRow = kLine;
    SelectedPoint = 2;
    drv::Click(Form37.Command19);
  }
  // The record editor (内容修正) on the line.
  static void OpenRecordEditor() {
    drv::ClickNode(TreeViewForm.TreeView1, int16_t(kLine));
    drv::Click(TreeViewForm.Command11);
  }
  // マップ図 over the grid solid's node, its box typed and taken (再指定).
  static void TypeMapBox(const char* x1) {
    CurrentNode = kSolid;
    Form7.Show();
    drv::Type(Form7.Text1, x1), drv::Type(Form7.Text2, "6"), drv::Type(Form7.Text3, "50"), drv::Type(Form7.Text4, "40");
    drv::Click(Form7.Command7);
  }
  // 光源 with the question answered and the three values given.
  static void AnswerLight(const char* yes, const char* x, const char* y, const char* z) {
    for (const char* answer : {yes, x, y, z}) drv::AnswerInputBox(answer);
    drv::Click(Form1.Command4);
  }
};

TEST_F(TypedNumbers, AValueTooLargeForTheModelIsRefusedAndChangesNothing) {
  const std::string fortyDigits = "1" + std::string(39, '0');
  const struct {
    const char* what;
    std::function<void()> act;
    const char* message;
    platform::Form* staysOpen;
  } cases[] = {
      {"縦線数値修正 1e40", [] { OpenColumnFix(), drv::Type(Form26.Text(4), "1e40"), drv::Click(Form26.Command(1)); },
       msg::kNumberOutOfRange, &Form26},
      {"縦線数値修正 forty digits",
       [&] { OpenColumnFix(), drv::Type(Form26.Text(4), fortyDigits), drv::Click(Form26.Command(1)); },
       msg::kNumberOutOfRange, &Form26},
      {"現在選定中の点修正 X 1e40", [] { OpenPointFix(), drv::Type(Form22.Text(3), "1e40"), drv::Click(Form22.Command(1)); },
       msg::kNumberOutOfRange, &Form22},
      {"マップ図 原点X 1e40", [] { TypeMapBox("1e40"); }, msg::kNumberOutOfRange, &Form7},
      {"配置位置 1e40",
       [] {
         CurrentNode = kLine;
         Form35.Show();
         drv::Type(Form35.Text1, "1e40");
         drv::Click(Form35.Command1);
       },
       msg::kNumberOutOfRange, &Form35},
      {"物体数値変更 1e40",
       [] {
         CurrentNode = kSolid;
         Form13.Show();
         drv::Type(Form13.Text7, "1e40");
         drv::Click(Form13.Command1);
       },
       msg::kNumberOutOfRange, &Form13},
      // The windows that want one whole number in every box tell a number
      // too big as such: the bound itself, a negative one, one past the
      // Double range and a full-width one.
      {"数値入力 1e30",
       [] {
         SelectedRow = kLine;
         drv::Click(Form1.Command57);  // 数変
         drv::Type(Form12.Text5, "1e30");
         drv::Click(Form12.Command1);
       },
       msg::kNumberOutOfRange, &Form12},
      {"数値移動量 -1e31",
       [] {
         SelectedRow = kLine;
         drv::Type(Form1.Text18, "-1e31");
         drv::Click(Form1.Command63);  // 数値移動
         drv::Type(Form1.Text18, "0");
       },
       msg::kNumberOutOfRange, nullptr},
      {"指定ノード移動 four hundred digits",
       [] {
         CurrentNode = kLine;
         Form28.Show();
         drv::Type(Form28.Text2, "1" + std::string(400, '0'));
         drv::Click(Form28.Command1);
       },
       msg::kNumberOutOfRange, &Form28},
      {"数値入力 full-width",
       [] {
         SelectedRow = kLine;
         drv::Click(Form1.Command57);
         drv::Type(Form12.Text1, "－１ｅ３１");
         drv::Click(Form12.Command1);
       },
       msg::kNumberOutOfRange, &Form12},
      {"光源 1e40", [] { AnswerLight("1", "1e40", "0", "0"); }, msg::kNumberOutOfRange, nullptr},
      {"内容修正 1e40",
       [] {
         OpenRecordEditor();
         drv::Type(Form41.Box(10), "1e40");
         drv::Click(Form41.Command3);
       },
       msg::kNumberOutOfRange, &Form41},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = ModelFileDigest();
    const double light = LightSettings(1).ToDouble();
    drv::ClearBoxes();
    c.act();
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(ModelFileDigest(), before);
    EXPECT_EQ(LightSettings(1).ToDouble(), light);
    if (c.staysOpen) {
      EXPECT_TRUE(c.staysOpen->Visible()) << "the window stays for the correction";
      c.staysOpen->Hide();
    }
  }
}

// 物体回転角指定 tells an angle too big as such; only what is no number
// keeps its own text. The boxes are read in order, and the first one
// refused says why.
TEST_F(TypedNumbers, ObjectRotationTellsAnAngleTooBigFromNoNumber) {
  const struct {
    const char* x;
    const char* y;
    const char* message;
  } cases[] = {{"1e40", "0", "数値が範囲を外れるので中止"},
               {"0", "-1e30", "数値が範囲を外れるので中止"},
               {"0", "abc", "回転角度が数値でないので中止"},
               {"", "0", "回転角度が数値でないので中止"},
               {"abc", "1e40", "回転角度が数値でないので中止"},
               {"1e40", "abc", "数値が範囲を外れるので中止"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + ", " + c.y);
    drv::Type(Form1.Text11, c.x);
    drv::Type(Form1.Text19, c.y);
    drv::ClearBoxes();
    drv::Click(Form1.Command87);  // 物体回転角指定
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(ObjectRotationX, 0);
    EXPECT_EQ(ObjectRotationY, 0);
  }
  drv::Type(Form1.Text19, "0");
  drv::Type(Form1.Text11, "－３０．５");
  drv::Click(Form1.Command87);
  EXPECT_EQ(ObjectRotationX, -30.5f);
}

// A command whose result would not be a finite Single refuses before it
// changes a point: a factor of 1e29 is taken once, the second time refused.
TEST_F(TypedNumbers, AScaleThatWouldOverflowIsRefusedBeforeAnyPointChanges) {
  for (const auto& [open, factor, ok] :
       {std::tuple{std::function<void()>([] { SelectedRow = kLine, drv::Click(Form1.Command57); }), &Form12.Text7,
                   &Form12.Command1},
        std::tuple{std::function<void()>([] { CurrentNode = kSolid, Form13.Show(); }), &Form13.Text4, &Form13.Command1},
        // 拡大縮小 of the edit menu
        std::tuple{std::function<void()>([] { CurrentNode = kLine, drv::Click(Form1.mnuEditItem(11)); }), &Form31.Text2,
                   &Form31.Command1}}) {
    open();
    drv::Type(*factor, "1e29");
    drv::ClearBoxes();
    drv::Click(*ok);
    EXPECT_TRUE(drv::Messages().empty());
    open();
    const auto once = ModelFileDigest();
    drv::Click(*ok);
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{msg::kNumberOutOfRange});
    EXPECT_EQ(ModelFileDigest(), once);
  }
  EXPECT_FLOAT_EQ(PointTable(kLine, 2).X, 40e29f);
  EXPECT_GT(std::fabs(PointTable(kLine, 3).Y), 1e29f);
  EXPECT_FLOAT_EQ(std::fabs(PointTable(kSolid + 1, 1).X), 5e29f);
}

TEST_F(TypedNumbers, FullWidthDigitsSignsPointAndBlanksAreTheNumberTheyShow) {
  OpenColumnFix();
  drv::Type(Form26.Text(4), "　１２．５");
  drv::Click(Form26.Command(1));
  for (int32_t m = kSolid + 1; m <= kSolid + 3; ++m) EXPECT_EQ(PointTable(m, 2).X, 12.5f) << m;

  OpenPointFix();
  drv::Type(Form22.Text(3), "－３");
  drv::Type(Form22.Text(4), "\u22124");  // the minus sign
  drv::Type(Form22.Text(5), "＋５");
  drv::Click(Form22.Command(1));
  EXPECT_EQ(PointTable(kLine, 2).X, -3);
  EXPECT_EQ(PointTable(kLine, 2).Y, -4);
  EXPECT_EQ(PointTable(kLine, 2).Z, 5);

  OpenRecordEditor();
  drv::Type(Form41.Box(10), "１．５");
  drv::Click(Form41.Command3);
  EXPECT_EQ(ElementTable(kLine).Position.X, 1.5f);

  TypeMapBox("５");
  EXPECT_EQ(PointTable(kSolid, 10).X, 5);

  CurrentNode = kLine;
  Form35.Show();
  drv::Type(Form35.Text1, "１２．５");
  drv::Type(Form35.Text2, "－３");
  drv::Click(Form35.Command1);
  EXPECT_EQ(ElementTable(kLine).Position.X, 12.5f);
  EXPECT_EQ(ElementTable(kLine).Position.Y, -3);

  Form14.Show();
  drv::Type(Form14.Text1, "１６");
  drv::Click(Form14.Command1);
  EXPECT_EQ(PrimitiveDivisions, 16);

  AnswerLight("１", "１０", "－２", "３");
  EXPECT_EQ(LightSettings(1).ToDouble(), 10);
  EXPECT_EQ(LightSettings(2).ToDouble(), -2);
  EXPECT_EQ(LightSettings(3).ToDouble(), 3);

  // The windows that want one whole number take the full-width one too,
  // and still refuse what is no number.
  SelectedRow = kLine;
  drv::Click(Form1.Command57);  // 数変
  drv::Type(Form12.Text8, "２");
  drv::Click(Form12.Command1);
  EXPECT_EQ(PointTable(kLine, 2).Y, -8);
  drv::Click(Form1.Command57);
  drv::Type(Form12.Text8, "１，５");
  drv::ClearBoxes();
  drv::Click(Form12.Command1);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{kNotANumber});
  EXPECT_EQ(PointTable(kLine, 2).Y, -8);
}

// Every model the program saves opens again: after each command of a long
// run, good values and refused ones mixed, the saved file opens into a new
// document and saves back byte for byte the same. The run goes on over the
// model as opened.
TEST_F(TypedNumbers, AfterEveryCommandTheSavedModelOpensAndSavesBackTheSame) {
  const auto typeAndOk = [](platform::Form& form, std::initializer_list<std::pair<platform::TextBox*, const char*>> typed,
                            platform::CommandButton& ok) {
    for (const auto& [box, text] : typed) drv::Type(*box, text);
    drv::Click(ok);
    if (form.Visible()) form.Hide();
  };
  const auto record = [&typeAndOk](int box, const char* text) {
    OpenRecordEditor();
    typeAndOk(Form41, {{&Form41.Box(box), text}}, Form41.Command3);
  };
  const auto scaleLine = [&typeAndOk](const char* factor) {
    SelectedRow = kLine;
    drv::Click(Form1.Command57);
    typeAndOk(Form12, {{&Form12.Text7, factor}}, Form12.Command1);
  };
  const auto moveLine = [&typeAndOk](const char* dx) {
    SelectedRow = kLine;
    typeAndOk(Form1, {{&Form1.Text17, dx}, {&Form1.Text18, "0"}, {&Form1.Text24, "0"}}, Form1.Command63);
  };
  const struct {
    const char* what;
    std::function<void()> command;
  } run[] = {
      {"縦線数値修正 1e40", [&] { OpenColumnFix(), typeAndOk(Form26, {{&Form26.Text(4), "1e40"}}, Form26.Command(1)); }},
      {"縦線数値修正 １２．５", [&] { OpenColumnFix(), typeAndOk(Form26, {{&Form26.Text(4), "１２．５"}}, Form26.Command(1)); }},
      {"現在選定中の点修正 1e40", [&] { OpenPointFix(), typeAndOk(Form22, {{&Form22.Text(3), "1e40"}}, Form22.Command(1)); }},
      {"現在選定中の点修正 －３", [&] { OpenPointFix(), typeAndOk(Form22, {{&Form22.Text(3), "－３"}}, Form22.Command(1)); }},
      {"数変 1e29", [&] { scaleLine("1e29"); }},
      {"数変 1e29 again", [&] { scaleLine("1e29"); }},
      {"物体数値変更 1e29",
       [&] { CurrentNode = kSolid, Form13.Show(), typeAndOk(Form13, {{&Form13.Text4, "1e29"}}, Form13.Command1); }},
      {"配置位置 3e38",
       [&] { CurrentNode = kLine, Form35.Show(), typeAndOk(Form35, {{&Form35.Text1, "3e38"}}, Form35.Command1); }},
      {"内容修正 X位置 3.4e38", [&] { record(10, "3.4e38"); }},
      {"内容修正 Z位置 -3.4e38", [&] { record(12, "-3.4e38"); }},
      {"内容修正 1e39", [&] { record(11, "1e39"); }},
      {"マップ図 1e40", [] { TypeMapBox("1e40"), Form7.Hide(); }},
      {"マップ図 ５", [] { TypeMapBox("５"), Form7.Hide(); }},
      {"光源 1e40", [] { AnswerLight("1", "1e40", "0", "0"); }},
      {"数値移動 9e29", [&] { moveLine("9e29"); }},
      {"数値移動 9e29 again", [&] { moveLine("9e29"); }},
      {"物体回転角指定 1e40", [] { drv::Type(Form1.Text11, "1e40"), drv::Click(Form1.Command87); }},
      {"数値移動 9e29 and 戻る", [&] { moveLine("9e29"), drv::Click(Form1.Command42); }},
  };
  const auto bytesOf = [](const char* path) {
    std::ifstream in(platform::MapPath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // A completed open leaves the version 2.5 and numbers the solids anew:
  // the run starts from the model as once saved and opened.
  testing_support::SavedModelBytes("C:\\run.txt");
  ASSERT_TRUE(LoadModelFile("C:\\run.txt", LoadInto::NewDocument));
  for (const auto& step : run) {
    SCOPED_TRACE(step.what);
    step.command();
    const std::string saved = testing_support::SavedModelBytes("C:\\run.txt");
    ASSERT_EQ(saved.find("#"), std::string::npos) << "no 1.#INF";
    drv::ClearBoxes();
    ASSERT_TRUE(LoadModelFile("C:\\run.txt", LoadInto::NewDocument)) << ::testing::PrintToString(drv::Messages());
    EXPECT_EQ(testing_support::SavedModelBytes("C:\\again.txt"), saved);
    EXPECT_EQ(bytesOf("C:\\again.txt"), saved);
  }
  const std::string last = bytesOf("C:\\again.txt");
  for (const char* kept : {"\r\n3.4E+38,", ",-3.4E+38\r\n", "\r\n1.25E+30,", "\r\n7.8E+30,"})
    EXPECT_NE(last.find(kept), std::string::npos) << kept;
}

}  // namespace
}  // namespace selkirn
