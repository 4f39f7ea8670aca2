// Saving the same model again writes the same bytes, whatever the load or
// command before it left as the current solid: the header shows the solid
// the save itself makes current. The first save opens again to a model
// that saves those bytes once more.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/model_writer.h"
#include "files/part_writer.h"
#include "files_fixture.h"
#include "model/solids.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "views/form1.h"

namespace selkirn::testfiles {
namespace {

using Messages = std::vector<std::string>;

class SaveAgain : public FilesTest {
 protected:
  // The files the cases load: a model whose Bezier solid is followed by a
  // grid solid (the grid solid numbered last), and the root's part of it.
  void SetUp() override {
    FilesTest::SetUp();
    testing_support::BuildMixedModel();
    MakeSolidFromNode(testing_support::AppendRingNode(5, 10, 80));
    RebuildNodeTree();
    ASSERT_EQ(ElementTable(ToIndex(RowCount) - 3).ElementType, TypeSolid);
    ASSERT_TRUE(SaveModelFile("C:\\grid_last.txt"));
    ASSERT_TRUE(SavePartFile("C:\\grid_last_part.txt", 1));
    testing_support::StartFreshProgram();
  }

  static void Menu(int16_t index) { pt::Click(Form1.mnuFileItem(index)); }
  static void Open(const std::string& name) { TypeNameAndOk(name), Menu(2); }
  static void Append(const std::string& name) { TypeNameAndOk(name), Menu(3); }
  std::string SaveAs(const std::string& name) {
    TypeNameAndOk(name);
    Menu(4);  // 名前付け保存
    return ReadBytes(OnC(name));
  }
  std::string SavePart(const std::string& name) {
    EXPECT_TRUE(SavePartFile("C:\\" + name, 1));
    return ReadBytes(OnC(name));
  }
};

TEST_F(SaveAgain, EachLoadSavesTheSameBytesTwiceAndOpensAgainToThem) {
  const struct {
    const char* name;
    std::function<void()> load;
    bool atVersion2 = false;  // the model keeps the new document's version
  } cases[] = {
      {"開く", [] { Open("grid_last.txt"); }},
      {"開く, 追加読込 of the model file", [] { Open("grid_last.txt"), Append("grid_last.txt"); }},
      {"新規作成, 追加読込 of the part file", [] { Menu(1), Append("grid_last_part.txt"); }, true},
      {"開く, 追加読込, a step back",
       [] { Open("grid_last.txt"), Append("grid_last.txt"), pt::Click(Form1.Command42); }},
      {"開く, 追加読込, a step back and forward",
       [] {
         Open("grid_last.txt"), Append("grid_last.txt");
         pt::Click(Form1.Command42), pt::Click(Form1.Command41);
       }},
      {"開く, a grid solid made after the Bezier solid",
       [] {
         Open("grid_last.txt");
         MakeSolidFromNode(testing_support::AppendRingNode(5, 10, 120));
         RebuildNodeTree();
       }},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Names of this case's own, so no save meets a file of its name.
    const std::string name = std::to_string(++k);
    testing_support::StartFreshProgram();
    c.load();
    ASSERT_EQ(pt::Messages(), Messages{});
    const std::string part = SavePart(name + "part1.txt");
    EXPECT_EQ(SavePart(name + "part2.txt"), part) << "部品保存 twice";
    const std::string first = SaveAs(name + "first.txt");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(SaveAs(name + "second.txt"), first);
    Menu(5);  // 上書保存, of the second file, which it names
    EXPECT_EQ(ReadBytes(OnC(name + "second.txt")), first);
    EXPECT_EQ(pt::Messages(), Messages{"C:\\" + name + "second.txt"});
    pt::ClearBoxes();

    Open(name + "first.txt");
    if (c.atVersion2) {  // an open reads any version to 2.5: Ver2 writes 2 again
      pt::AnswerInputBox("1");
      pt::Click(Form1.mnuVerson);
    }
    EXPECT_EQ(SaveAs(name + "again.txt"), first) << "the first save opened again";
    EXPECT_EQ(pt::Messages(), Messages{});
  }
}

}  // namespace
}  // namespace selkirn::testfiles
