// What a refused load says and keeps, as 開く and 追加読込 meet it: a model
// or part file with a row the node tree cannot hang is refused before
// anything changes, and a damaged part file is told the reason a model file
// of the same damage is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_messages.h"
#include "files/model_file_data.h"
#include "files/saved_model.h"
#include "files_fixture.h"
#include "model/messages.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "platform/dialogs.h"
#include "tree/tree_view_form.h"
#include "user_clicks.h"
#include "views/form1.h"

namespace selkirn::testfiles {
namespace {

using Messages = std::vector<std::string>;

constexpr int16_t kOpen = 2, kAppend = 3;

class LoadRefusals : public FilesTest {
 protected:
  // The mixed model (2 a line, 3 a polygon, 4 a grid solid with rings 5..7,
  // 8 a Bezier solid with rings 9..11) saved as model.txt at `version` (at
  // most the last one a model is saved at), and the grid solid's node as
  // the part part.txt, at `version`.
  void SaveModelAndPart(float version) {
    for (const char* name : {"model.txt", "part.txt"}) std::filesystem::remove(OnC(name));
    testing_support::StartFreshProgram();
    testing_support::BuildMixedModel();
    DataVersion = std::min(version, kVersionLight);
    TreeViewForm.Show();
    TypeNameAndOk("model.txt");
    Menu(4);  // 名前付け保存
    DataVersion = version;
    pt::ClickNode(TreeViewForm.TreeView1, 4);
    TypeNameAndOk("part.txt");
    Menu(6);  // 部品保存
    DataVersion = std::min(version, kVersionLight);
    ASSERT_EQ(pt::Messages(), Messages{});
  }

  // A circle drawn with 円形 in the top view at the model point (70, z 69.5).
  static void DrawCircle() {
    platform::PictureBox& top = Form1.Picture1;
    const float x = top.ScaleWidth() / 2 + 70, y = top.ScaleHeight() / 2 + 69.5f;
    pt::Click(Form1.Command44);  // 円形
    testing_support::Press(top, platform::LeftButton, x, y);
    testing_support::Press(top, platform::RightButton, x, y);
  }

  // A lamp saved as model.txt and its node as the part part.txt, as a user
  // makes them: five like circles drawn with 円形 at one place, lifted 12
  // apart under a node and saved; the file opened in the next run over a
  // circle (so that the node's row keeps the points the circle left where
  // it stands) and the node made a Bezier solid with Be立体化. The like rings let a walk of
  // the part's row blocks that takes it for a model land on names block
  // after block.
  void SaveLampAndPart() {
    for (const char* name : {"lamp.txt", "model.txt", "part.txt"}) std::filesystem::remove(OnC(name));
    testing_support::StartFreshProgram();
    testing_support::CentreViewsAtOrigin();
    const int32_t node = testing_support::AppendTestRow("Node", 2, TypeGroup, KindPointSet, 0);
    for (int i = 0; i < 5; ++i) {
      DrawCircle();
      ElementTable(ToIndex(RowCount)).Position.Y = 12.0f * float(i);
      ElementTable(ToIndex(RowCount)).TreeLevel = 3;
    }
    ChildCountOf(node) = 5;
    RebuildNodeTree();
    TypeNameAndOk("lamp.txt");
    Menu(4);  // 名前付け保存
    testing_support::StartFreshProgram();
    testing_support::CentreViewsAtOrigin();
    DrawCircle();
    pt::AnswerMsgBox(platform::vbNo);  // the drawing is dropped
    TypeNameAndOk("lamp.txt");
    Menu(2);  // 開く
    pt::ClearBoxes();  // the question before the drawing went
    pt::ClickNode(TreeViewForm.TreeView1, node);
    pt::Click(TreeViewForm.Command14);  // Be立体化
    TypeNameAndOk("model.txt");
    Menu(4);
    pt::ClickNode(TreeViewForm.TreeView1, node);
    TypeNameAndOk("part.txt");
    Menu(6);  // 部品保存
    ASSERT_EQ(pt::Messages(), Messages{});
  }

  static void Menu(int16_t index) { pt::Click(Form1.mnuFileItem(index)); }
  // The model as a save writes it (to a file of its own, so that the files
  // read stay as saved).
  static std::string Saved() { return testing_support::SavedModelBytes("C:\\now.txt"); }

  // Loads bad.txt holding `bytes` by the menu command; what it said.
  Messages Load(int16_t menu, const std::string& bytes) {
    WriteBytes("bad.txt", bytes);
    pt::ClearBoxes();
    TypeNameAndOk("bad.txt");
    Menu(menu);
    return pt::Messages();
  }

  // The text with the level of its row block `block` (1 the first) set.
  static std::string WithLevel(std::string text, int block, int level) {
    size_t at = 0;
    for (int seen = 0; at < text.size(); at = text.find("\r\n", at) + 2) {
      // A name line holds one text; the kind line beneath it holds two.
      const size_t end = text.find("\r\n", at);
      const std::string line = text.substr(at, end - at);
      if (line.starts_with('"') && line.find("\",\"") == std::string::npos && ++seen == block) break;
    }
    for (int line = 1; line <= 2; ++line) at = text.find("\r\n", at) + 2;
    text.replace(at, text.find(',', at) - at, std::to_string(level));
    return text;
  }
};

// A row at level 0, at the root's level, past the deepest level the tree
// holds, or more than one level deeper than the row before it (the model's
// last row for an append's first), is refused by 開く and by 追加読込, in a
// model file and in a part file alike: the tree's message never shows, and
// the model stays byte for byte as it was. A ring right under its solid at
// level 4 is refused although an earlier row stands at level 3: it would
// hang under that other solid's ring. A level that hangs under the model's own rows is
// taken by 追加読込 and refused by 開く.
TEST_F(LoadRefusals, AFileWhoseRowsTheTreeCannotHangIsRefusedAndTheModelKept) {
  SaveModelAndPart(2);
  const std::string model = ReadBytes(OnC("model.txt")), part = ReadBytes(OnC("part.txt"));
  const Messages refused{msg::ModelNotLoaded(msg::kReasonTreeLevel)};
  const struct {
    const char* name;
    std::string bytes;
    int16_t menu;
  } cases[] = {
      {"level 0 opened", WithLevel(model, 2, 0), kOpen},
      {"level 0 appended", WithLevel(model, 2, 0), kAppend},
      {"level 1 appended", WithLevel(model, 2, 1), kAppend},
      {"level 101 opened", WithLevel(model, 2, kMaxTreeLevel + 1), kOpen},
      {"level 500 appended", WithLevel(model, 2, 500), kAppend},
      {"a level skipped opened", WithLevel(model, 2, 4), kOpen},
      {"a ring under its solid at level 4 opened, rings at level 3 before", WithLevel(model, 8, 4), kOpen},
      {"a ring under its solid at level 4 appended, rings at level 3 before", WithLevel(model, 8, 4), kAppend},
      {"a model's first row under no node opened", WithLevel(model, 1, 3), kOpen},
      {"a part's ring at level 0", WithLevel(part, 3, 0), kAppend},
      {"a part's ring at level 500", WithLevel(part, 3, 500), kAppend},
      {"a part's node at the root's level", WithLevel(part, 1, 1), kAppend},
      {"a part's ring with no node one level above", WithLevel(part, 2, 5), kAppend},
      {"a part's ring under its node at level 4, the model's rings at level 3", WithLevel(part, 2, 4), kAppend},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Saved();
    const int tree = TreeViewForm.TreeView1.Count();
    ASSERT_FALSE(ModelChangedSinceSaved());  // 開く asks nothing
    EXPECT_EQ(Load(c.menu, c.bytes), refused);
    EXPECT_EQ(RowCount, 11);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(TreeViewForm.TreeView1.Count(), tree);
  }

  // The model holds a node at level 2: a file whose first row is at level 3
  // hangs under the model's last node when appended.
  const std::string unappended = Saved();
  const std::string deeper = WithLevel(model, 1, 3);
  EXPECT_EQ(Load(kAppend, deeper), Messages{});
  ASSERT_EQ(RowCount, 21);
  EXPECT_EQ(ElementTable(12).TreeLevel, 3);
  ASSERT_NE(TreeViewForm.TreeView1.Item(12).Parent(), nullptr);
  EXPECT_EQ(TreeViewForm.TreeView1.Item(12).Parent()->Index(), 8);
  // The root holds no node at level 2 before a document's first row.
  const std::string appended = Saved();
  EXPECT_EQ(Load(kOpen, deeper), refused);
  EXPECT_EQ(Saved(), appended);
  // The refusals left no step: one step back takes the append back.
  pt::Click(Form1.Command42);
  EXPECT_EQ(Saved(), unappended);
}

// A part cut short after a whole line, with data after its rows, or whose
// header counts a row too many, is told what a model file of the same
// damage is told, with or without a camera block at the model's end, and
// kept at the header-only version too (whose model file would give its
// header alone); a lamp's part too, whose like rings read block after
// block also when taken for a model. A part counting no rows is told its
// count is wrong: it holds its node at least; a model may hold none, and
// then the rows behind its header are data after its end at every version,
// not a camera block that does not read. 開く tells a model file the same.
TEST_F(LoadRefusals, ADamagedPartIsToldTheReasonOfItsDamage) {
  const struct {
    const char* name;
    std::string (*damage)(const std::string&);
    const char* reason;
    const char* modelReason;  // what a model file of the same damage is told
  } cases[] = {
      {"cut short", +[](const std::string& t) { return t.substr(0, t.rfind("\r\n", t.size() - 3) + 2); },
       msg::kReasonEarlyEnd, msg::kReasonEarlyEnd},
      {"data after the rows", +[](const std::string& t) { return t + "1,2,3\r\n"; }, msg::kReasonExtraData,
       msg::kReasonExtraData},
      {"a row too many counted",
       +[](const std::string& t) { return std::to_string(std::stoi(t.substr(0, t.find(','))) + 1) + t.substr(t.find(',')); },
       msg::kReasonEarlyEnd, msg::kReasonEarlyEnd},
      {"no rows counted", +[](const std::string& t) { return "0" + t.substr(t.find(',')); }, msg::kReasonBadCount,
       msg::kReasonExtraData},
  };
  // The mixed model's grid solid at each version a part is kept at, and the
  // lamp at the version a save after drawing writes.
  const struct {
    bool lamp;
    float version;
  } sources[] = {{false, kVersionAnimation}, {false, kVersionLight}, {false, kVersionHeaderOnly}, {true, 0}};
  for (const auto& source : sources) {
    if (source.lamp) {
      SaveLampAndPart();
    } else {
      SaveModelAndPart(source.version);
    }
    const std::string model = ReadBytes(OnC("model.txt")), part = ReadBytes(OnC("part.txt"));
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (source.lamp ? " in the lamp" : " at version " + std::to_string(source.version)));
      const std::string before = Saved();
      EXPECT_EQ(Load(kAppend, c.damage(part)), Messages{msg::ModelNotLoaded(c.reason)});
      for (const int16_t menu : {kAppend, kOpen})
        EXPECT_EQ(Load(menu, c.damage(model)), Messages{msg::ModelNotLoaded(c.modelReason)}) << menu;
      EXPECT_EQ(Saved(), before);
    }
  }
}

}  // namespace
}  // namespace selkirn::testfiles
