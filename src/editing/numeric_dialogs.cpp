// The windows Form20 to Form27: their layouts and buttons.
//
// Index:
//   [SECTION] Layout
//   [SECTION] The windows
#include "editing/numeric_dialogs.h"

#include <algorithm>
#include <string>

#include "editing/numeric_line_fixes.h"
#include "editing/typed_numbers.h"
#include "model/tables.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "views/dialog_layout.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Layout
//-----------------------------------------------------------------------------

namespace {

// All measures are twips. A plain row leaves 120 below its 270 high box; a button is 375 high and
// starts 60 below the row's top, so its row of 495 leaves 60 under it.
constexpr float kMargin = 120;
constexpr float kGap = 60;
constexpr float kRowHeight = 390;
constexpr float kButtonRowHeight = 495;
constexpr float kBoxWidth = 975;

// Twips a caption needs in the dialog font: full-width characters about
// twice as wide as ASCII and half-width kana.
float CaptionWidth(const char* text) {
  // The text is decoded as UTF-8 so that widths count characters, not bytes. "X移動" comes to 105 +
  // 195 + 195 = 495.
  float w = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
    uint32_t c = *p;
    // The lead byte tells how many continuation bytes follow. Shifting 0x3F by that count strips
    // the length bits: 0x1F, 0x0F or 0x07 for one, two or three of them.
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    if (extra > 0) c &= 0x3F >> extra;
    // The test of *p ends the character at the terminating zero, so a sequence cut short never
    // reads past the string.
    for (++p; extra > 0 && *p; --extra, ++p) c = c << 6 | (*p & 0x3F);
    w += c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 105 : 195;
  }
  return w;
}

}  // namespace

// Find ends here for a number outside 0..9 or one the window has no control for. It does not
// return, so Text, Option and Command never dereference a null pointer.
void NumericDialog::NoSuchControl() { platform::Raise(platform::ErrSubscript); }

NumericDialog::NumericDialog(const char* name, const char* caption, std::vector<Row> rows, Wiring wire,
                             Wiring load)
    : Form(name), load_(load) {
  Design(caption, 1200, 900);  // grown to the controls by EndDesign
  // Placing comes before wiring, because wire looks its controls up by number and Find raises an
  // error for one that does not exist yet.
  Place(rows);
  // At this point no button has a Click, so every one gets Hide; OkThen, called from wire, then
  // replaces it on the OK buttons. Wiring first would work too, but a button that wire skips must
  // still close the window.
  for (auto& b : commandButtons_)
    if (!b.Click) b.Click = [this] { Hide(); };  // the cancel buttons
  wire(*this);
  EndDesign();
}

// Lays the rows out half by half. Both halves start at the top margin and keep their own running
// bottom, while the right one needs the finished width of the left. Controls are created in
// reading order, whatever their numbers.
void NumericDialog::Place(const std::vector<Row>& rows) {
  float bottom[2] = {kMargin, kMargin}, right[2] = {0, 0};
  float left[2] = {kMargin, 0};
  // The right half starts past the widest row of the left one.
  for (int half : {0, 1}) {
    // Without rows on both sides left[1] stays 0, which later also tells that no divider is
    // wanted.
    if (half == 1) {
      if (right[0] == 0 || std::none_of(rows.begin(), rows.end(), [](const Row& r) { return r.half == 1; })) break;
      left[1] = right[0] + 3 * kMargin;
    }
    // A caption that leads a row to its box takes the width of the widest
    // such caption of the half, so that those boxes stand in one column.
    auto leadsToBox = [](const Row& r) {
      return r.items.size() > 1 && r.items[0].kind == Item::Caption && r.items[1].kind == Item::Box;
    };
    // In Form21's left half the widest leading caption is "選択線番号" with 5 x 195 = 975, so the boxes
    // of all its leading rows stand at 120 + 975 + 60 = 1155. The longer heading above has no box
    // after it and does not count.
    float lead = 0;
    for (const Row& row : rows)
      if (row.half == half && leadsToBox(row)) lead = std::max(lead, CaptionWidth(row.items[0].caption));
    for (const Row& row : rows) {
      if (row.half != half) continue;
      float x = left[half];
      const bool aligned = leadsToBox(row);
      const float y = bottom[half];
      bool buttons = false;
      for (const Item& it : row.items) {
        float w = 0;
        switch (it.kind) {
          case Item::Caption: {
            // Labels carry no number in the table and are counted across both halves. The controls
            // live in deques because emplace_back there leaves earlier elements where they are;
            // the pointers kept in boxes_, options_ and buttons_ rely on that.
            platform::Label& l = labels_.emplace_back(*this, "Label" + std::to_string(labels_.size() + 1));
            // The address comparison picks out the first caption of the row; later captions, such
            // as one after the box, keep their own width.
            w = aligned && &it == &row.items[0] ? lead : CaptionWidth(it.caption);
            PlaceControl(l, it.caption, x, y + 30, w, 255);
            break;
          }
          case Item::Box: {
            platform::TextBox& b = texts_.emplace_back(*this, "Text" + std::to_string(it.number));
            // at() throws for a number above 9 while the window is being built. A number used
            // twice would leave the pointer on the later control.
            boxes_.at(size_t(it.number)) = &b;
            w = kBoxWidth;
            PlaceControl(b, "", x, y, w, 270);
            break;
          }
          case Item::Option: {
            platform::OptionButton& o = optionButtons_.emplace_back(*this, "Option" + std::to_string(it.number));
            options_.at(size_t(it.number)) = &o;
            w = CaptionWidth(it.caption) + 360;
            PlaceControl(o, it.caption, x, y, w, 270);
            break;
          }
          case Item::Button: {
            platform::CommandButton& b =
                commandButtons_.emplace_back(*this, "Command" + std::to_string(it.number));
            buttons_.at(size_t(it.number)) = &b;
            // "OK" needs 210 + 300 = 510 and gets the minimum of 1095, while "キャンセル" needs 975 +
            // 300 = 1275.
            w = std::max(1095.0f, CaptionWidth(it.caption) + 300);
            PlaceControl(b, it.caption, x, y + 60, w, 375);
            buttons = true;
            break;
          }
        }
        x += w + kGap;
      }
      // The gap added after the last control is taken off again.
      right[half] = std::max(right[half], x - kGap);
      bottom[half] = y + (buttons ? kButtonRowHeight : kRowHeight);
    }
  }
  // The halves are 3 x kMargin apart, so 1.5 x kMargin past the left one is the middle of the
  // space. The two pieces together reach down to the bottom of the taller half.
  if (left[1] > 0) {
    // Line1 and Line2, one above the other, part the halves.
    const float mid = right[0] + 1.5f * kMargin, half = (std::max(bottom[0], bottom[1]) - kMargin) / 2;
    PlaceControl(lines_.emplace_back(*this, "Line1"), "", mid, kMargin, 30, half);
    PlaceControl(lines_.emplace_back(*this, "Line2"), "", mid, kMargin + half, 30, half);
  }
}

// Values that depend on the program's state are filled here, since wire already runs when the
// global windows are constructed.
void NumericDialog::OnLoad() {
  if (load_) load_(*this);
}

//-----------------------------------------------------------------------------
// [SECTION] The windows
//-----------------------------------------------------------------------------

namespace {

using Item = NumericDialog::Item;
using Row = NumericDialog::Row;

Item L(const char* caption) { return {Item::Caption, 0, caption}; }
Item B(int number) { return {Item::Box, number, ""}; }
Item O(int number, const char* caption) { return {Item::Option, number, caption}; }
Item C(int number, const char* caption) { return {Item::Button, number, caption}; }

using Values = std::vector<double>;

// Every OK: the named boxes are read first (a value too large refuses the
// OK and the window stays), then the window goes and the four views show
// the change.
void OkThen(NumericDialog& d, int button, std::vector<int> boxes, void (*fix)(const Values&)) {
  // The window is captured by reference, which holds because the windows are globals; the box list
  // is copied, as the argument is gone when the click comes. Its order is the order of the values:
  // {2, 3, 1} puts box 2 in v[0] and box 1 in v[2].
  d.Command(button).Click = [&d, boxes, fix] {
    std::vector<const platform::TextBox*> typed;
    for (int box : boxes) typed.push_back(&d.Text(box));
    const auto values = TypedValues(typed);
    if (!values) return;
    // The change is made before the redraws, so the views show the new points.
    fix(*values);
    d.Hide();
    RedrawTopView();
    RedrawFrontView();
    RedrawSideView();
    RedrawPerspView();
  };
}

// The three axis options of the one-coordinate windows, shared by all.
void WireAxisOptions(NumericDialog& d) {
  // The axis is captured by value, because the loop variable no longer exists at the click.
  for (int16_t axis = 1; axis <= 3; ++axis) d.Option(axis).Click = [axis] { FixAxis = axis; };
}

}  // namespace

NumericDialog Form20(
    "Form20", "線部分転写",
    {{0, {L("記憶された"), B(3), L("ライン座標値を")}},
     {0, {L("指定された"), B(4), L("ラインの")}},
     {0, {L("最初の点"), B(1), L("から")}},
     {0, {L("最後の点"), B(2), L("まで同位置へ複写")}},
     {0, {C(1, "実行"), C(2, "キャンセル")}}},
    [](NumericDialog& d) {
      d.Text(1).SetText("1");
      d.Text(2).SetText("1");
      OkThen(d, 1, {1, 2}, [](const Values& v) { CopyLinePartAndJoin(v[0], v[1]); });
    });

NumericDialog Form21(
    "Form21", "数値による微調整（立体）",
    {{0, {L("選定線全体増減分")}},
     {0, {L("選択線番号"), B(9)}},
     {0, {L("X増減"), B(1)}},
     {0, {L("Y増減"), B(2)}},
     {0, {L("Z増減"), B(3)}},
     {0, {C(1, "実行１"), C(2, "ｷｬﾝｾﾙ")}},
     {1, {L("点群増減分")}},
     {1, {B(7), L("から"), B(8), L("迄")}},
     {1, {L("X増減"), B(4)}},
     {1, {L("Y増減"), B(5)}},
     {1, {L("Z増減"), B(6)}},
     {1, {C(3, "実行２"), C(4, "ｷｬﾝｾﾙ")}}},
    [](NumericDialog& d) {
      // Line and point numbers start at 1 and the increments at 0, so an OK on untouched
      // increments passes zero shifts.
      for (int box : {7, 8, 9}) d.Text(box).SetText("1");
      for (int box : {1, 2, 3, 4, 5, 6}) d.Text(box).SetText("0");
      OkThen(d, 1, {1, 2, 3}, [](const Values& v) { ShiftSelectedLine(v[0], v[1], v[2]); });
      // The range comes first, then the X, Y and Z increments; this half has its own OK and shares
      // no box with the left one.
      OkThen(d, 3, {7, 8, 4, 5, 6},
             [](const Values& v) { ShiftSelectedLineRange(v[0], v[1], v[2], v[3], v[4]); });
    },
    [](NumericDialog& d) { d.Text(9).SetText(platform::DoubleToText(SelectedRow)); });

NumericDialog Form22(
    "Form22", "現在選定中の点修正",
    {{0, {L("横線"), B(1), L("行目の")}},
     {0, {L("点"), B(2), L("の座標値を")}},
     {0, {L("Ｘ値"), B(3)}},
     {0, {L("Ｙ値"), B(4)}},
     {0, {L("Ｚ値"), B(5), L("にします")}},
     {0, {C(1, "ＯＫ"), C(2, "キャンセル")}}},
    [](NumericDialog& d) {
      OkThen(d, 1, {1, 2, 3, 4, 5}, [](const Values& v) { SetSelectedPointTo(v[0], v[1], v[2], v[3], v[4]); });
    });

NumericDialog Form23(
    "Form23", "指定座標値のみ複写",
    {{0, {L("選定された"), B(3), L("ラインへ記憶された")}},
     {0, {B(4), L("ラインの座標値を同位置の")}},
     {0, {L("点"), B(1), L("から"), B(2), L("まで")}},
     {0, {O(1, "Ｘ座標値のみ複写")}},
     {0, {O(2, "Ｙ座標値のみ複写")}},
     {0, {O(3, "Ｚ座標値のみ複写")}},
     {0, {C(1, "OK"), C(2, "キャンセル")}}},
    [](NumericDialog& d) {
      WireAxisOptions(d);
      // The axis is not among the values; the option clicks leave it in FixAxis.
      OkThen(d, 1, {1, 2}, [](const Values& v) { CopyRememberedCoordinate(v[0], v[1]); });
    });

NumericDialog Form24(
    "Form24", "特定値複写",
    {{0, {L("記憶されたライン"), B(1), L("の"), B(2), L("番目の")}},
     {0, {L("点座標値")}},
     {0, {O(1, "Ｘ値のみを")}},
     {0, {O(2, "Ｙ値のみを")}},
     {0, {O(3, "Ｚ値のみを")}},
     {0, {L("現在選定中のライン"), B(3), L("の点群")}},
     {0, {B(4), L("から"), B(5), L("までへ複写")}},
     {0, {C(1, "OK"), C(2, "キャンセル")}}},
    [](NumericDialog& d) {
      d.Text(4).SetText("1");
      d.Text(5).SetText("1");
      WireAxisOptions(d);
      OkThen(d, 1, {3, 4, 5}, [](const Values& v) { SpreadSavedCoordinate(v[0], v[1], v[2]); });
    });

NumericDialog Form25(
    "Form25", "座標値変更",
    {{0, {L("現在指定の"), B(2), L("ラインの")}},
     {0, {B(3), L("点の")}},
     {0, {O(1, "Ｘ値のみを")}},
     {0, {O(2, "Ｙ値のみを")}},
     {0, {O(3, "Ｚ値のみを")}},
     {0, {B(1), L("にする")}},
     {0, {C(1, "ＯＫ"), C(2, "キャンセル")}}},
    [](NumericDialog& d) {
      d.Text(1).SetText("0");
      d.Option(1).SetValue(true);  // before its Click is wired: the design's choice
      WireAxisOptions(d);
      OkThen(d, 1, {2, 3, 1}, [](const Values& v) { SetPointCoordinate(v[0], v[1], v[2]); });
    },
    // The window opens with X shown chosen, and a click on a chosen option
    // does nothing: with no axis chosen yet, X is the one it shows.
    [](NumericDialog&) {
      // An axis already chosen, here or in another window, is kept.
      if (FixAxis == 0) FixAxis = 1;
    });

NumericDialog Form26(
    "Form26", "縦線数値修正",
    {{0, {L("現在選択中の"), B(1), L("立体")}},
     {0, {L("縦列"), B(2), L("点群の")}},
     {0, {O(1, "X値のみを")}},
     {0, {O(2, "Y値のみを")}},
     {0, {O(3, "Z値のみを")}},
     {0, {B(4), L("にする")}},
     {0, {C(1, "OK"), C(2, "ｷｬﾝｾﾙ")}}},
    [](NumericDialog& d) {
      WireAxisOptions(d);
      // FixAxis is read when OK is clicked, not when the window is wired, so the latest choice
      // counts.
      OkThen(d, 1, {1, 2, 4}, [](const Values& v) { SetColumnCoordinate(v[0], v[1], FixAxis, v[2]); });
    });

NumericDialog Form27(
    "Form27", "点群変更",
    {{0, {L("現在選定中の"), B(1), L("ライン点群")}},
     {0, {B(2), L("から"), B(3), L("まで")}},
     {0, {O(1, "X値のみ")}},
     {0, {O(2, "Y値のみ")}},
     {0, {O(3, "Z値のみ")}},
     {0, {B(4), L("にする")}},
     {0, {C(1, "OK"), C(2, "キャンセル")}}},
    [](NumericDialog& d) {
      WireAxisOptions(d);
      OkThen(d, 1, {1, 2, 3, 4}, [](const Values& v) { SetRangeCoordinate(v[0], v[1], v[2], v[3]); });
    });

}  // namespace selkirn
