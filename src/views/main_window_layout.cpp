// The design layout of the main window: every control's place, caption and
// font, as tables. Places are twips of the client area, or of the picture
// that holds the control.
#include "views/main_window.h"

#include "views/dialog_layout.h"

namespace selkirn {
namespace {

// Places, captions and sizes the controls of the main window from constant tables. LayOutControls
// places the four pictures, then puts the bar buttons into them, then applies the tables for the
// top rows, the side columns and the bottom. Apart from the pictures, each entry goes through
// Apply, which finds the control by name, moves it into its container if one is given, and picks
// its font size. Names are plain strings, so the compiler does not catch a misspelt one. What a
// button does is wired by its member name elsewhere, so changing a caption here leaves its action
// alone.
struct Placement {
  // The key handed to FindControl, so it must match the control's name exactly.
  const char* name;
  const char* caption;  // the caption, or the text of a box
  // Entries are filled by position, so the order left, top, width, height must be kept in each row
  // of the tables.
  float left, top, width, height;
};

constexpr float kButton = 255;  // the usual button height
constexpr float kBox = 270;     // the usual text box height
constexpr float kLabel = 255;

// The pictures form a two by two block whose neighbours overlap by 15 twips, one pixel at 96 dpi:
// Picture1 ends at 1080 + 5160 = 6240, where Picture4 starts, but its foot at 4455 lies 15 below
// the top of Picture2 at 4440. Only the places are used from this table.
constexpr Placement kPictures[] = {
    {"Picture1", "", 1080, 600, 5160, 3855},  // top view
    {"Picture4", "", 6240, 600, 5415, 3855},  // perspective view
    {"Picture2", "", 1080, 4440, 5160, 3735}, // front view
    {"Picture3", "", 6240, 4440, 5415, 3735}, // side view
};

// The bar of each orthographic view: the same places in all three.
struct BarSlot {
  const char* caption;  // nullptr: the view's own name
  float left, width;
};
// Each slot starts 15 twips before the previous one ends, so adjoining buttons share a border: the
// first ends at 375 and the second starts at 360. Widening a slot means shifting those after it.
constexpr BarSlot kBarSlots[7] = {{"上", 0, 375},    {"下", 360, 375},  {nullptr, 720, 615}, {"全面", 1320, 615},
                                  {"表示", 1920, 615}, {"左", 2520, 375}, {"右", 2880, 375}};
struct Bar {
  const char* picture;
  const char* viewCaption;
  // Matched to kBarSlots by index, so the order here decides each button's caption and place. The
  // third entry is the one that shows viewCaption.
  const char* buttons[7];
};
constexpr Bar kBars[] = {
    {"Picture1", "上面", {"Command12", "Command13", "Command17", "Command84", "Command81", "Command18", "Command19"}},
    {"Picture2", "正面", {"Command28", "Command29", "Command27", "Command85", "Command82", "Command30", "Command31"}},
    {"Picture3", "側面", {"Command20", "Command21", "Command22", "Command86", "Command83", "Command23", "Command24"}},
};

// Inside Picture4.
constexpr Placement kPerspectiveBar[] = {
    {"Command7", "全画面", 0, 0, 855, kButton},      {"Command8", "回転始", 840, 0, 855, kButton},
    {"Command97", "ﾊﾟｰｽ", 1680, 0, 735, kButton},     {"Command11", "表示", 2400, 0, 615, kButton},
    {"Command9", "回転止", 3000, 0, 855, kButton},     {"Command10", "回転複帰", 3840, 0, 1095, kButton},
    {"Text11", "0", 0, 240, 735, kBox},               {"Text19", "0", 720, 240, 615, kBox},
    {"Text20", "0", 1320, 240, 615, kBox},            {"Command87", "物体回転角指定", 1920, 240, 1695, kButton},
    {"Command74", "フライ位置", 3600, 240, 1335, kButton},
};

// The first row is 375 high at top 0, the second 255 high at top 360, ending at 615 just inside
// the pictures' top of 600. The second row begins at 1080 because the left column fills the space
// before it.
constexpr Placement kTopRows[] = {
    {"Command70", "貼付位置", 0, 0, 1095, 375},     {"Command71", "貼付図", 1080, 0, 855, 375},
    {"Command59", "FlyTst", 1920, 0, 855, 375},     {"Command64", "図読込", 2760, 0, 975, 375},
    {"Command60", "ﾚﾝﾀﾞｰ", 3720, 0, 855, 375},      {"Command37", "Node", 4560, 0, 735, 375},
    {"Command61", "カメラ", 5280, 0, 855, 375},      {"Command78", "CentLine", 6120, 0, 1095, 375},
    {"Command32", "Grid", 7200, 0, 735, 375},       {"Command4", "Eye&Light", 7920, 0, 1095, 375},
    {"Command6", "全画面", 9000, 0, 1095, 375},      {"Command16", "ﾊﾟｰｽ", 10080, 0, 1095, 375},
    {"Command36", "開線", 1080, 360, 615, kButton},  {"Command40", "閉線", 1680, 360, 615, kButton},
    {"Command43", "Ｏｋ", 2280, 360, 495, kButton},   {"Command44", "円形", 2760, 360, 615, kButton},
    {"Command45", "正方", 3360, 360, 615, kButton},  {"Command47", "球体", 3960, 360, 615, kButton},
    {"Command48", "柱体", 4560, 360, 615, kButton},  {"Command49", "中止", 5160, 360, 615, kButton},
    {"Command52", "移動", 5760, 360, 855, kButton},  {"Command53", "拡大", 6600, 360, 855, kButton},
    {"Command54", "複写", 7440, 360, 855, kButton},  {"Command55", "回転", 8280, 360, 855, kButton},
    {"Command56", "原点", 9120, 360, 855, kButton},  {"Command57", "数変", 9960, 360, 855, kButton},
    {"Command33", "Pｸﾘｱ", 11640, 360, 735, kButton}, {"Text7", "0", 12360, 360, 495, kBox},
};

// Buttons 255 high mostly follow at steps of 240, again overlapping by 15; a wider step, such as
// 1560 to 1920, sets a new group apart. Command69 and Command73 share one line, at left 0 and 480.
// A control inserted here moves the ones below it, which must stay above the bottom rows starting
// at 8160.
constexpr Placement kLeftColumn[] = {
    {"Command26", "表示加工", 0, 360, 1095, kButton},   {"Command50", "部分拡大", 0, 600, 1095, kButton},
    {"Command51", "部分縮小", 0, 840, 1095, kButton},   {"Command101", "要素修正", 0, 1080, 1095, kButton},
    {"Command80", "調査", 0, 1320, 1095, kButton},      {"Command92", "修正", 0, 1560, 1095, 258},
    {"Command1", "物体修正", 0, 1920, 1095, kButton},   {"Command38", "横線調査", 0, 2160, 1095, kButton},
    {"Command39", "横線修正", 0, 2400, 1095, kButton},  {"Command2", "縦線調査", 0, 2760, 1095, kButton},
    {"Command25", "縦線修正", 0, 3000, 1095, kButton},  {"Command103", "N移動", 0, 3360, 1095, kButton},
    {"Command104", "N複写", 0, 3600, 1095, kButton},    {"Command46", "N拡大", 0, 3840, 1095, kButton},
    {"Command100", "N回転", 0, 4080, 1095, kButton},    {"Command69", "Sv", 0, 4320, 495, kButton},
    {"Command73", "Ld", 480, 4320, 615, kButton},       {"Command3", "ﾐﾗｰ複写", 0, 4560, 1095, kButton},
    {"Command76", "ｸﾛｰﾝ再配", 0, 4800, 1095, kButton},  {"Command99", "掃引", 0, 5040, 1095, kButton},
    {"Command72", "配置復帰", 0, 5280, 1095, kButton},  {"Command95", "回転復帰", 0, 5520, 1095, kButton},
    {"Label9", "修正時復帰", 0, 5880, 1095, kLabel},    {"Command42", "Redo", 0, 6120, 1095, kButton},
    {"Command41", "Undo", 0, 6360, 1095, kButton},      {"Label4", "数値移動量", 0, 6640, 1095, 195},
    {"Text17", "0", 0, 6840, 855, kBox},                {"Text18", "0", 0, 7080, 855, kBox},
    {"Text24", "0", 0, 7320, 855, kBox},                {"Command58", "数値複写", 0, 7560, 1095, kButton},
    {"Command63", "数値移動", 0, 7800, 1095, kButton},
};

// The column starts at 11760, clear of the right edge of the pictures at 6240 + 5415 = 11655. The
// step follows the height less 15: 360 for the 375 buttons, 480 for the 495 one, 240 for the 255
// ones.
constexpr Placement kRightColumn[] = {
    {"Command35", "視初期化", 11760, 600, 1095, 375},     {"Command75", "視野読込", 11760, 960, 1095, 375},
    {"Command79", "視野保存", 11760, 1320, 1095, 375},    {"Command77", "フライデータ保存", 11760, 1680, 1095, 495},
    {"Command15", "側面", 11760, 2160, 1095, 375},        {"Command5", "正面", 11760, 2520, 1095, 375},
    {"Command14", "上面", 11760, 2880, 1095, 375},        {"Command66", "縁調査", 11760, 3240, 1095, kButton},
    {"Command67", "２分割", 11760, 3480, 1095, kButton},  {"Command68", "２結合", 11760, 3720, 1095, kButton},
    {"Command62", "全点記憶", 11760, 3960, 1095, kButton}, {"Command65", "部分複写", 11760, 4200, 1095, kButton},
};

constexpr Placement kBottom[] = {
    {"Label6", "X　座標", 240, 8160, 855, kLabel},  {"Text14", "", 1200, 8160, 735, kBox},
    {"Label8", "Y　座標", 240, 8400, 855, kLabel},  {"Text15", "", 1200, 8400, 735, kBox},
    {"Label10", "Z　座標", 240, 8640, 855, kLabel}, {"Text16", "", 1200, 8640, 735, kBox},
    {"Label2", "現座標", 2040, 8160, 795, kLabel},  {"Text1", "", 2880, 8160, 975, 285},
    {"Text2", "", 3840, 8160, 975, 285},           {"Text3", "", 4800, 8160, 975, 285},
    {"Label3", "説明", 2040, 8400, 795, kLabel},    {"Text13", "", 2880, 8400, 7215, kBox},
    {"Label11", "倍率", 6120, 8160, 675, kLabel},   {"Text12", "", 6840, 8160, 615, kBox},
    {"Label1", "変位", 7680, 8160, 555, kLabel},    {"Text4", "", 8280, 8160, 855, kBox},
    {"Text5", "", 9120, 8160, 855, kBox},          {"Text6", "", 9960, 8160, 855, kBox},
    {"Command34", "MapPicNm", 10920, 8160, 1215, kButton}, {"Text8", "", 12120, 8160, 855, kBox},
    {"Label15", "現在選行", 6360, 8760, 915, kLabel}, {"Text9", "", 7320, 8760, 855, kBox},
    {"Label16", "現在選点", 8520, 8760, 915, kLabel}, {"Text10", "", 9480, 8760, 855, kBox},
    {"Label5", "Hqn517", 12000, 8760, 855, kLabel}, {"Label7", "X", 0, 0, 255, kLabel},
};

// The labels of the bottom row that are one size larger.
constexpr const char* kLargeLabels[] = {"Label2", "Label3", "Label1", "Label15", "Label16"};

// Taking a std::string makes == compare the characters; two const char pointers would be compared
// by address, and equal names could then fail to match.
bool IsLargeLabel(const std::string& name) {
  for (const char* n : kLargeLabels)
    if (name == n) return true;
  return false;
}

void Apply(platform::Form& form, const Placement& p, platform::Control* container) {
  platform::Control* c = form.FindControl(p.name);
  // A table name with no control behind it is skipped without any message, so an entry that seems
  // to have no effect should first be checked for its spelling.
  if (c == nullptr) return;
  // The container is set before the place, since left and top are measured inside it. A null
  // container leaves the control where it already belongs.
  if (container != nullptr) c->SetContainer(container);
  const float points = IsLargeLabel(p.name) ? 9.75f : 8.25f;
  // A text box takes the table's string as its text, not as a caption, so it is placed with an
  // empty caption and filled afterwards. The kind test is also what makes the cast to TextBox
  // valid.
  if (c->Kind() == platform::ControlKind::TextBox) {
    PlaceControl(*c, "", p.left, p.top, p.width, p.height, points);
    static_cast<platform::TextBox*>(c)->SetText(p.caption);
  } else {
    PlaceControl(*c, p.caption, p.left, p.top, p.width, p.height, points);
  }
}

// The array is taken by reference so that N is deduced from it; rows can be added to a table
// without keeping a count anywhere.
template <size_t N>
void ApplyAll(platform::Form& form, const Placement (&table)[N], platform::Control* container = nullptr) {
  for (const Placement& p : table) Apply(form, p, container);
}

}  // namespace

void MainWindow::LayOutControls() {
  // No null test is made here, unlike in Apply, so each name in kPictures must belong to an
  // existing control.
  for (const Placement& p : kPictures) FindControl(p.name)->Place(p.left, p.top, p.width, p.height);
  for (const Bar& bar : kBars) {
    platform::Control* picture = FindControl(bar.picture);
    // The bound must equal the length of both kBarSlots and Bar::buttons, since i indexes the two
    // together.
    for (int i = 0; i < 7; ++i) {
      const BarSlot& slot = kBarSlots[i];
      // A slot without a caption of its own takes the view's name. For Picture2 and i = 2 this
      // gives Command27, "正面", left 720, top 0, width 615, height 255.
      const Placement p{bar.buttons[i], slot.caption ? slot.caption : bar.viewCaption, slot.left, 0, slot.width,
                        kButton};
      Apply(*this, p, picture);
    }
  }
  // The only whole table given a container: its places count from Picture4's corner, while the
  // tables below count from the window's client area.
  ApplyAll(*this, kPerspectiveBar, &Picture4);
  ApplyAll(*this, kTopRows);
  ApplyAll(*this, kLeftColumn);
  ApplyAll(*this, kRightColumn);
  ApplyAll(*this, kBottom);
  // The two blue labels act as headings in the left column: Label9 stands over Redo and Undo,
  // Label4 over the three number boxes that begin at 6840.
  Label9.SetForeColor(platform::RGB(0, 0, 192));
  Label4.SetForeColor(platform::RGB(0, 0, 255));
}

}  // namespace selkirn
