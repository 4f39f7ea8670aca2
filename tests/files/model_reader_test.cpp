// The model file reader: the hand-written fixture, the round trip through
// the writer, appending, and every refusal with the model left as it was.
#include "files/model_reader.h"

#include <cmath>
#include <string>
#include <vector>

#include "bezier_primitive_solids.h"
#include "files/file_messages.h"
#include "files/model_file_data.h"
#include "files/model_writer.h"
#include "files_fixture.h"
#include "views/document_defaults.h"
#include "platform/text.h"
#include "tree/form35.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn::testfiles {
namespace {

using ModelReader = FilesTest;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(ModelReader, OpensTheHandWrittenFixture) {
  PlaceFixture("small_model_v25.txt");
  const int32_t grid = ToIndex(LastUsedGridRow);
  const int32_t s = ToIndex(SolidCounterCopy) + 1;
  ASSERT_TRUE(LoadModelFile("C:\\small_model_v25.txt"));
  EXPECT_TRUE(pt::Messages().empty());
  EXPECT_EQ(RowCount, 4);
  EXPECT_EQ(RowCountVar, 4);
  EXPECT_EQ(ElementTable(2).Name.str(), "ab          ");
  EXPECT_EQ(ElementTable(3).Name.str(), "空の行         ");
  EXPECT_EQ(ElementTable(2).MapFileName.str().substr(0, 8), "map.bmp ");
  EXPECT_EQ(ElementTable(2).Position.Z, 12345680.0f);  // 7 digits of the text form
  EXPECT_EQ(ElementTable(2).Dummy2, 0.00001f);
  EXPECT_EQ(PointTable(2, 3).X, -1.5f);
  EXPECT_EQ(CloneLinkTable(3).ToDouble(), 2);
  // The Bezier row takes the next solid number, its net goes after the grid rows in use.
  EXPECT_EQ(SolidNumberOf(4), s);
  EXPECT_EQ(SolidCounter, s);
  EXPECT_EQ(SolidTable(s).FirstGridRow, grid + 1);
  EXPECT_EQ(SolidTable(s).LastGridRow, grid + 2);
  EXPECT_EQ(ControlGrid(grid + 2, 2).Z, -3);
  EXPECT_EQ(SecondSolidTable(s).SurfaceColour.B, 30);
  EXPECT_EQ(CurrentSolidColumns, 2);
  EXPECT_EQ(CameraAngle1, -40);
  EXPECT_EQ(ViewAngleX, 40);
  EXPECT_EQ(ViewCone(1).X, 1.5f);
  EXPECT_EQ(DataVersion, 2.5f);
  EXPECT_EQ(Form1.Text13.Text(), "描画終わり");  // no view is still being drawn
  EXPECT_TRUE(TreeViewForm.Visible());
  EXPECT_EQ(TreeViewForm.TreeView1.Count(), 4);
}

TEST_F(ModelReader, RoundTripChangesOnlySolidNumbersAndGridRows) {
  PlaceFixture("small_model_v25.txt");
  const int32_t grid = ToIndex(LastUsedGridRow);
  const std::string s = std::to_string(ToIndex(SolidCounterCopy) + 1);
  ASSERT_TRUE(LoadModelFile("C:\\small_model_v25.txt"));
  ASSERT_TRUE(SaveModelFile("C:\\again.txt"));
  std::string expected = ReadBytes(Fixture("small_model_v25.txt"));
  // The header's clone count 0 under-counts the master 3: the open counts
  // it given out, so that no new master takes it.
  expected = Replaced(expected, "3,7,0,0,2.5", "3," + s + ",3,0,2.5");
  expected = Replaced(expected, "\r\n5,7,1\r\n", "\r\n5," + s + ",1\r\n");
  expected = Replaced(expected, "\r\n10,11,0\r\n",
                      "\r\n" + std::to_string(grid + 1) + "," + std::to_string(grid + 2) + ",0\r\n");
  EXPECT_EQ(ReadBytes(OnC("again.txt")), expected);
}

// A net block whose row is neither a Bezier outline nor a solid node, in a
// file that has numbered no solid before it, takes a new solid number: the
// solid the model picked last keeps its record and its net.
TEST_F(ModelReader, AnUnnumberedNetBlockNeverLandsOnASolidOfTheModel) {
  BuildSmallModel();
  SolidCounter = SolidCounterCopy = 7;  // solid 7 picked last, its net in grid rows 10 and 11
  LastUsedGridRow = NewLastGridRow = 11;
  WriteBytes("net.txt",
             "1,0,0,0,1\r\n\"n\",555,0,0,2,0,0,\"PB\",\"\"\r\n"
             "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
             "4,7,0\r\n"                                         // not a Bezier outline (5)
             "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n9,9,9\r\n0,0,0\r\n");  // a 1 x 1 net
  ASSERT_TRUE(LoadModelFile("C:\\net.txt"));
  EXPECT_EQ(SolidTable(7).Columns, 2);
  EXPECT_EQ(SolidTable(7).FirstGridRow, 10);
  EXPECT_EQ(SolidTable(7).LastGridRow, 11);
  EXPECT_EQ(ControlGrid(10, 1).X, 1);
  ASSERT_EQ(RowCount, 5);
  EXPECT_EQ(SolidNumberOf(5), 8);
  EXPECT_EQ(SolidCounter, 8);
  EXPECT_EQ(SolidTable(8).FirstGridRow, 12);
  EXPECT_EQ(ControlGrid(12, 1).Y, 9);
  EXPECT_TRUE(pt::Messages().empty());
}

// A Bezier sphere whose node was made a clone of a line (親ｸﾛｰﾝ on the
// line, 子ｸﾛｰﾝ on the node) keeps its rings after a node that is no solid:
// opened, every ring names the solid its net is read into, and the model
// saves back to the bytes it was opened from.
TEST_F(ModelReader, TheRingsOfASolidMadeACloneKeepTheirSolidNumber) {
  TreeViewForm.Show();
  const int32_t line =
      testing_support::AppendTestRow("line", 2, TypeElement, KindOpenLine, {{0, 0, 0}, {5, 5, 5}});
  RebuildNodeTree();
  const int32_t sphere = testing_support::AppendBezierSphere();
  ASSERT_TRUE(SaveModelFile("C:\\sphere.txt"));
  ASSERT_TRUE(LoadModelFile("C:\\sphere.txt", LoadInto::NewDocument));
  pt::ClickNode(TreeViewForm.TreeView1, int16_t(line));
  pt::Click(TreeViewForm.Command10);  // 親ｸﾛｰﾝ
  pt::ClickNode(TreeViewForm.TreeView1, int16_t(sphere));
  pt::Click(TreeViewForm.Command27);  // 子ｸﾛｰﾝ
  pt::Type(Form35.Text1, "20");
  pt::Click(Form35.Command1);
  ASSERT_EQ(ElementTable(sphere).CloneMark, kCloneInstance);
  const int32_t last = sphere + 7;
  ASSERT_EQ(ElementTable(last).BezierFlag, kBezierNetMark);
  ASSERT_TRUE(SaveModelFile("C:\\clone.txt"));

  ASSERT_TRUE(LoadModelFile("C:\\clone.txt", LoadInto::NewDocument));
  const float s = SolidNumberOf(last);
  EXPECT_NE(s, 0);
  EXPECT_EQ(SolidTable(ToIndex(s)).Rows, 19);  // the sphere's net
  for (int32_t r = sphere + 1; r <= last; ++r) EXPECT_EQ(SolidNumberOf(r), s) << r;
  ASSERT_TRUE(SaveModelFile("C:\\again.txt"));
  EXPECT_TRUE(ReadBytes(OnC("again.txt")) == ReadBytes(OnC("clone.txt")));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{});
}

TEST_F(ModelReader, AppendsAfterTheRowsInUse) {
  BuildSmallModel();
  SolidCounterCopy = 7;
  CloneCount = 5;
  PlaceFixture("small_model_v25.txt");
  ASSERT_TRUE(LoadModelFile("C:\\small_model_v25.txt"));
  EXPECT_EQ(RowCount, 7);
  EXPECT_EQ(ElementTable(5).Name.str(), "ab          ");
  // The file's clone numbers go on from the model's 5: the model's own
  // master 3 keeps its clones.
  EXPECT_EQ(ElementTable(5).CloneNumber, 8);
  EXPECT_EQ(CloneLinkTable(8).ToDouble(), 5);
  EXPECT_TRUE(CloneLinkTable(3).IsEmpty());
  EXPECT_EQ(SolidNumberOf(7), 8);
  EXPECT_EQ(SolidCounterCopy, 8);
  EXPECT_EQ(CloneCount, 8);  // the file's 0 gone on from the model's, raised to its master
  EXPECT_EQ(TreeViewForm.TreeView1.Count(), 7);
}

TEST_F(ModelReader, LightLineOfVersion26AndTheEndVersion) {
  BuildSmallModel();
  DataVersion = 2.6f;
  LightSettings(2) = 4321.5;
  ASSERT_TRUE(SaveModelFile("C:\\v26.txt"));
  LightSettings(2) = 0.0;
  RowCount = 1;
  RowCountVar = 1;
  ASSERT_TRUE(LoadModelFile("C:\\v26.txt"));
  EXPECT_EQ(LightSettings(2).ToDouble(), 4321.5);
  EXPECT_EQ(DataVersion, 2.5f);
}

TEST_F(ModelReader, HeaderOnlyVersion28AddsNoRows) {
  BuildSmallModel();
  WriteBytes("v28.txt", "5,0,9,3,2.8\r\nanything at all\r\n");
  ASSERT_TRUE(LoadModelFile("C:\\v28.txt"));
  EXPECT_EQ(RowCount, 4);
  EXPECT_EQ(RowCountVar, 4);
  EXPECT_EQ(DataVersion, 2.8f);
  EXPECT_EQ(CloneCount, 9);
  EXPECT_EQ(HeaderSpareValue, 3);
  EXPECT_EQ(TreeViewForm.TreeView1.Count(), 4);
}

// A clone count past the link table means every number is given out; a
// negative one gives out none (and never lowers the count in use).
TEST_F(ModelReader, CloneCountIsHeldToTheLinkTable) {
  struct Case {
    const char* count;
    double before, after;
  };
  for (const Case& c : {Case{"1E+12", 3, 100}, Case{"-4", 3, 3}, Case{"250", 0, 100}}) {
    BuildSmallModel();
    CloneCount = c.before;
    WriteBytes("v28.txt", std::string("5,0,") + c.count + ",3,2.8\r\n");
    ASSERT_TRUE(LoadModelFile("C:\\v28.txt"));
    EXPECT_EQ(CloneCount, c.after) << c.count;
  }
}

// An appended model's clone numbers go on from the model's count: its
// master 3 and its clone (a row of no master of the file, 7) take the
// numbers after it, or the append is refused when one of them would pass
// the link table, and nothing changes.
TEST_F(ModelReader, AnAppendedModelsCloneNumbersGoOnFromTheModelsOrAreRefused) {
  // The empty row (its level line 3,0,3) made a clone of 7: its clone line
  // is the eighth after the level line.
  std::string text = ReadBytes(Fixture("small_model_v25.txt"));
  size_t at = text.find("\r\n3,0,3\r\n") + 2;
  for (int line = 1; line <= 8; ++line) at = text.find("\r\n", at) + 2;
  text.replace(at, text.find("\r\n", at) - at, "999,7,0");
  WriteBytes("clones.txt", text);
  const struct {
    double count;
    bool refused;
  } cases[] = {{90, false}, {93, false}, {94, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    BuildSmallModel();
    CloneCount = c.count;
    pt::ClearBoxes();
    const ModelSnapshot before = ModelSnapshot::Take();
    EXPECT_EQ(LoadModelFile("C:\\clones.txt"), !c.refused);
    if (c.refused) {
      EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::ModelNotLoaded(msg::kReasonClone)});
      EXPECT_TRUE(ModelSnapshot::Take() == before);
      continue;
    }
    ASSERT_EQ(RowCount, 7);
    EXPECT_EQ(ElementTable(5).CloneNumber, c.count + 3);
    EXPECT_EQ(CloneLinkTable(ToIndex(c.count + 3)).ToDouble(), 5);
    EXPECT_EQ(ElementTable(6).CloneMark, kCloneInstance);
    EXPECT_EQ(ElementTable(6).CloneNumber, c.count + 7);
    EXPECT_EQ(CloneMasterOf(6, RowOneLink::Refuse), 0);  // as in its file
    EXPECT_EQ(CloneCount, c.count + 7);  // covers every number the file brought
  }
}

// under_counted_clones.txt counts 1 clone number in its header while its
// rows use two: masters 1 ("one") and 2 ("two"), and a clone of 2. It
// opens with its numbers and a count that covers them. Appended, its
// numbers go on from the highest number in use in the model, its count or
// a number its rows carry above it (the model's master at `used`), so the
// model's own master keeps its link; the count then covers the appended
// numbers, or the append is refused when one would pass 100.
TEST_F(ModelReader, AnAppendedModelsCloneNumbersGoOnFromEveryNumberInUse) {
  PlaceFixture("under_counted_clones.txt");
  ASSERT_TRUE(LoadModelFile("C:\\under_counted_clones.txt", LoadInto::NewDocument));
  ASSERT_EQ(RowCount, 4);
  EXPECT_EQ(ElementTable(3).CloneNumber, 2);
  EXPECT_EQ(CloneMasterOf(4, RowOneLink::Refuse), 3);
  EXPECT_EQ(CloneCount, 2);

  const struct {
    int used;  // the number of the model's master, row 2
    double count;
    int shift;  // 0: refused
  } cases[] = {{2, 0, 2}, {2, 1, 2}, {2, 5, 5}, {98, 1, 98}, {99, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "master " << c.used << ", count " << c.count);
    BuildSmallModel();
    ElementTable(2).CloneNumber = static_cast<float>(c.used);
    RebuildCloneLinkIndex();
    CloneCount = c.count;
    pt::ClearBoxes();
    const ModelSnapshot before = ModelSnapshot::Take();
    EXPECT_EQ(LoadModelFile("C:\\under_counted_clones.txt"), c.shift != 0);
    if (c.shift == 0) {
      EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::ModelNotLoaded(msg::kReasonClone)});
      EXPECT_TRUE(ModelSnapshot::Take() == before);
      continue;
    }
    ASSERT_EQ(RowCount, 7);
    EXPECT_EQ(CloneLinkTable(c.used).ToDouble(), 2);  // the model's master keeps its number
    EXPECT_EQ(ElementTable(5).CloneNumber, c.shift + 1);
    EXPECT_EQ(ElementTable(6).CloneNumber, c.shift + 2);
    EXPECT_EQ(CloneMasterOf(7, RowOneLink::Refuse), 6);
    EXPECT_EQ(CloneCount, c.shift + 2);
  }
}

TEST_F(ModelReader, ConeHeightZeroKeepsTheScales) {
  PlaceFixture("small_model_v25.txt");
  WriteBytes("cone0.txt", Replaced(ReadBytes(OnC("small_model_v25.txt")), "300,140,100,300", "300,140,0,300"));
  ProjectionZoom = 7;
  RenderScale = 8;
  ASSERT_TRUE(LoadModelFile("C:\\cone0.txt"));
  EXPECT_EQ(ProjectionZoom, 7);
  EXPECT_EQ(RenderScale, 8);
}

struct Refusal {
  const char* name;
  std::string from, to;  // the change to the fixture; from "" appends `to`
  std::vector<std::string> messages;
};

TEST_F(ModelReader, EveryRefusalLeavesTheModelAsItWas) {
  const std::vector<Refusal> cases = {
      {"version", "3,7,0,0,2.5", "3,7,0,0,3", {msg::kUnsupportedData, msg::kReadVersion28}},
      {"not a number", "255,0,128", "255,x,128", {msg::ModelNotLoaded(msg::kReasonNotNumber)}},
      {"early end", "1.5,0,-2\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", "1.5,0,-2\r\n",
       {msg::ModelNotLoaded(msg::kReasonEarlyEnd)}},
      {"16-bit overflow", "555,1,0", "55555,1,0", {msg::ModelNotLoaded(msg::kReasonOutOfRange)}},
      {"81 points", "\r\n2,0,3\r\n", "\r\n2,0,81\r\n", {msg::ModelNotLoaded(msg::kReasonPoints)}},
      {"negative count", "\r\n2,0,3\r\n", "\r\n2,0,-2\r\n", {msg::ModelNotLoaded(msg::kReasonBadCount)}},
      {"clone 101", "99,3,1", "99,101,1", {msg::ModelNotLoaded(msg::kReasonClone)}},
      {"301 columns", "\r\n2,2\r\n", "\r\n301,2\r\n", {msg::ModelNotLoaded(msg::kReasonGridColumns)}},
      {"row count", "3,7,0,0,2.5", "-1,7,0,0,2.5", {msg::ModelNotLoaded(msg::kReasonBadCount)}},
      {"extra data", "", "1,2,3\r\n", {msg::ModelNotLoaded(msg::kReasonExtraData)}},
      {"one row more than the header counts", "3,7,0,0,2.5", "2,7,0,0,2.5",
       {msg::ModelNotLoaded(msg::kReasonExtraData)}},
      {"one row more than the header counts, at 2.0", "3,7,0,0,2.5", "2,7,0,0,2",
       {msg::ModelNotLoaded(msg::kReasonExtraData)}},
      {"level 0", "\r\n3,0,3\r\n", "\r\n0,0,3\r\n", {msg::ModelNotLoaded(msg::kReasonTreeLevel)}},
      {"level past the tree", "\r\n3,0,3\r\n", "\r\n500,0,3\r\n", {msg::ModelNotLoaded(msg::kReasonTreeLevel)}},
  };
  const std::string good = ReadBytes(Fixture("small_model_v25.txt"));
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("bad.txt", c.from.empty() ? good + c.to : Replaced(good, c.from, c.to));
    BuildSmallModel();
    Form1.Text13.SetText("before");
    const ModelSnapshot before = ModelSnapshot::Take();
    pt::ClearBoxes();
    EXPECT_FALSE(LoadModelFile("C:\\bad.txt"));
    EXPECT_EQ(pt::Messages(), c.messages);
    EXPECT_TRUE(ModelSnapshot::Take() == before);
    EXPECT_EQ(Form1.Text13.Text(), "before");
  }
}

class BigModelReader : public FilesTest {
 protected:
  // The fixture's three row blocks `times` over, the one at `changedAt` (0
  // for none) changed from `from` to `to`: a file big enough to be read on
  // several threads.
  static std::string BigModelText(int times, int changedAt = 0, const std::string& from = "",
                                  const std::string& to = "");
  // What a load into a new document left: the model, and the file it saves to.
  std::pair<ModelSnapshot, std::string> LoadedFrom(const std::string& text);
};

std::string BigModelReader::BigModelText(int times, int changedAt, const std::string& from, const std::string& to) {
  const std::string small = ReadBytes(Fixture("small_model_v25.txt"));
  const size_t blocksAt = small.find("\r\n") + 2;
  const size_t cameraAt = small.find("\r\n-40,1,0,0,120,160\r\n") + 2;
  const std::string blocks = small.substr(blocksAt, cameraAt - blocksAt);
  std::string text = std::to_string(3 * times) + ",1,0,0,2.5\r\n";
  for (int k = 1; k <= times; ++k) text += k == changedAt ? Replaced(blocks, from, to) : blocks;
  return text + small.substr(cameraAt);
}

std::pair<ModelSnapshot, std::string> BigModelReader::LoadedFrom(const std::string& text) {
  InitDocumentDefaults();
  LastUsedGridRow = NewLastGridRow = 0;  // the grid rows in use outlive a document
  WriteBytes("big.txt", text);
  EXPECT_TRUE(LoadModelFile("C:\\big.txt"));
  EXPECT_TRUE(SaveModelFile("C:\\again.txt"));
  return {ModelSnapshot::Take(), ReadBytes(OnC("again.txt"))};
}

TEST_F(BigModelReader, ABigFileReadsAsItsBlocksOneByOne) {
  const std::string big = BigModelText(200);
  // The same items with two of the last net's points on one line: the last
  // block does not end where its lines say, and the blocks are read one by one.
  const std::string oneByOne = BigModelText(200, 200, "\r\n1,2,3\r\n4,5,6\r\n", "\r\n1,2,3,4,5,6\r\n");
  const auto [model, saved] = LoadedFrom(big);
  EXPECT_EQ(RowCount, 601);
  EXPECT_EQ(SolidNumberOf(601), SolidCounterCopy);  // the 200th net's solid
  EXPECT_EQ(SolidTable(ToIndex(SolidCounterCopy)).LastGridRow, LastUsedGridRow);
  EXPECT_EQ(ControlGrid(ToIndex(LastUsedGridRow), 2).Z, -3);
  EXPECT_EQ(CloneLinkTable(3).ToDouble(), 599);  // the last master of clone 3
  // Saving leaves the last net's solid current, as writing row by row does.
  SolidCounter = CurrentSolidColumns = 0;
  ASSERT_TRUE(SaveModelFile("C:\\again.txt"));
  EXPECT_EQ(SolidCounter, SolidNumberOf(601));
  EXPECT_EQ(CurrentSolidColumns, 2);
  const auto [modelOneByOne, savedOneByOne] = LoadedFrom(oneByOne);
  EXPECT_TRUE(model == modelOneByOne);
  EXPECT_TRUE(saved == savedOneByOne);  // too long to print
  EXPECT_TRUE(pt::Messages().empty());
}

// A fault late in a big file: found while reading, by a block's own reading,
// or by the steps that follow the blocks in order.
TEST_F(BigModelReader, EveryRefusalInABigFileIsTheOneOneByOneMeets) {
  struct BigRefusal {
    const char* name;
    std::string text;
    const char* reason;
    float solidsInUse = 7;
  };
  const BigRefusal cases[] = {
      {"not a number", BigModelText(200, 150, "255,0,128", "255,x,128"), msg::kReasonNotNumber},
      {"81 points", BigModelText(200, 150, "\r\n2,0,3\r\n", "\r\n2,0,81\r\n"), msg::kReasonPoints},
      {"clone 101", BigModelText(200, 180, "99,3,1", "99,101,1"), msg::kReasonClone},
      {"level 0", BigModelText(200, 160, "\r\n3,0,3\r\n", "\r\n0,0,3\r\n"), msg::kReasonTreeLevel},
      {"early end", BigModelText(200).substr(0, 40000), msg::kReasonEarlyEnd},
      {"solids run out", BigModelText(200), msg::kReasonSolid, float(kLastSolid - 100)},
  };
  for (const BigRefusal& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("bad.txt", c.text);
    BuildSmallModel();
    SolidCounterCopy = c.solidsInUse;
    const ModelSnapshot before = ModelSnapshot::Take();
    pt::ClearBoxes();
    EXPECT_FALSE(LoadModelFile("C:\\bad.txt"));
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::ModelNotLoaded(c.reason)});
    EXPECT_TRUE(ModelSnapshot::Take() == before);
  }
}

TEST_F(ModelReader, TooManyRowsKeepsTheCounters) {
  BuildSmallModel();
  RowCountVar = 23990;  // the limit is tested on this counter
  PlaceFixture("small_model_v25.txt");
  WriteBytes("big.txt", Replaced(ReadBytes(OnC("small_model_v25.txt")), "3,7,0,0,2.5", "20,7,0,0,2.5"));
  const ModelSnapshot before = ModelSnapshot::Take();
  EXPECT_FALSE(LoadModelFile("C:\\big.txt"));
  EXPECT_EQ(pt::Messages(), (std::vector<std::string>{msg::kTooManyRows, msg::kUnstable}));
  EXPECT_TRUE(ModelSnapshot::Take() == before);
  EXPECT_EQ(RowCountVar, 23990);
}

TEST_F(ModelReader, MissingFileIsRefused) {
  EXPECT_FALSE(LoadModelFile("C:\\nothing.txt"));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::ModelNotLoaded(msg::kReasonCannotOpen)});
  EXPECT_EQ(RowCount, 1);
}

// The four drawing texts come in order, each before its view is drawn, and
// "描画終わり" once all are: for a model the three orthographic views draw
// one by one (a Bezier row) and for one of plain rows, which they draw at
// once.
TEST_F(ModelReader, EachDrawingTextComesBeforeItsView) {
  for (const bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "plain rows" : "with a Bezier row");
    InitDocumentDefaults();
    if (plain) {
      for (int32_t r = 2; r <= 3; ++r) {
        ElementRecord& e = ElementTable(r);
        e = ElementRecord{};
        e.Name = "row" + std::to_string(r);
        e.TreeLevel = 2;
        e.RowPosition = int16_t(r);
        e.KindCode = "PL";
        e.Position = {float(r) * 3, 1, -2};
        e.Colour = {180, 40, 40};
        MemberKindOf(r) = KindClosedPolygon;
        PointCountOf(r) = 6;
        for (int k = 1; k <= 6; ++k)
          PointTable(r, k) = {float(20 * std::cos(k)), float(k) * 4, float(20 * std::sin(k))};
      }
      RowCount = RowCountVar = 3;
    } else {
      BuildSmallModel();
    }
    ASSERT_TRUE(SaveModelFile("C:\\order.txt"));
    InitDocumentDefaults();
    platform::PictureBox* const pictures[4] = {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4};
    std::vector<std::vector<uint32_t>> cleared;
    for (platform::PictureBox* p : pictures) p->Cls(), cleared.push_back(p->Pixels());
    std::vector<std::string> texts;
    std::vector<std::vector<uint32_t>> pictureAtText;  // each view's picture when its text came
    Form1.Text13.SetText("");
    Form1.Text13.Change = [&] {
      texts.push_back(Form1.Text13.Text());
      if (texts.size() <= 4) pictureAtText.push_back(pictures[texts.size() - 1]->Pixels());
    };
    const bool loaded = LoadModelFile("C:\\order.txt");
    Form1.Text13.Change = nullptr;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(texts, (std::vector<std::string>{"画面１描画中", "画面２描画中", "画面３描画中", "画面４描画中", "描画終わり"}));
    ASSERT_EQ(pictureAtText.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
      if (k < 3) { EXPECT_NE(cleared[k], pictures[k]->Pixels()) << "view " << k + 1 << " shows nothing"; }
      EXPECT_EQ(pictureAtText[k], cleared[k]) << "view " << k + 1 << " was drawn on before its text";
    }
  }
}

}  // namespace
}  // namespace selkirn::testfiles
