/*
 * Binds each editor box to the address of one stored value, with the range its number must lie in.
 * RecordPage1 and RecordPage2 build these bindings for a row, RecordBoxText turns a bound value
 * into text, and WriteRecordPage checks a page and then stores it. The pointer type held in a
 * box's target decides how it is read, checked and written. The bindings point straight into the
 * tables, so a write through them changes the model at once.
 */
#include "tree/record_fields.h"

#include <cfloat>
#include <cmath>

#include "editing/typed_numbers.h"
#include "files/file_messages.h"
#include "model/messages.h"
#include "model/tables.h"
#include "model/tree_levels.h"
#include "tree/tree_messages.h"

namespace selkirn {

namespace {

// Keeps typed doubles within what a float can hold, so the later narrowing cannot overflow.
constexpr double kSingleMax = FLT_MAX;

// Text boxes carry no usable range or refusal, because the checking pass skips them.
RecordBox Text(platform::FixedString<12>& s) { return {&s, 0, 0, nullptr}; }
RecordBox Text(platform::FixedString<2>& s) { return {&s, 0, 0, nullptr}; }
RecordBox Text(platform::FixedString<60>& s) { return {&s, 0, 0, nullptr}; }
RecordBox Integer(int16_t& v, double min = INT16_MIN, double max = INT16_MAX,
                  const char* refusal = msg::kRecordIntegerRange) {
  return {&v, min, max, refusal};
}
// A row's level: 1..100, and one the tree can hang the row at, so that the
// model still saves to a file that opens.
RecordBox Level(int16_t& v, int32_t row) {
  RecordBox box = Integer(v, 1, kMaxTreeLevel, msg::kRecordLevel);
  // The row is captured by value since the function outlives this call. The cast to int32_t loses
  // nothing: fits is called after rounding and after the 1 to kMaxTreeLevel check.
  box.fits = [row](double level) { return TreeLevelWalk::ModelTakesLevel(row, static_cast<int32_t>(level)); };
  box.misfit = msg::kReasonTreeLevel;
  return box;
}
RecordBox Single(float& v, double min = -kSingleMax, double max = kSingleMax,
                 const char* refusal = msg::kRecordNumberRange) {
  return {&v, min, max, refusal};
}

// Merges several lambdas into one visitor for std::visit. A lambda taking int16_t* or float* wins
// over the generic auto* one, which is left with the three text lengths.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};

// The number a box's text gives for its value: 16-bit fields rounded to
// the nearest integer, halves to even.
double NumberOf(const RecordBox& box, const std::string& text) {
  // Rounding comes before the range check: for a 16-bit field 32767.4 becomes 32767 and passes,
  // while 32767.5 becomes 32768 and is refused. Likewise 2.5 gives 2 and 3.5 gives 4. Singles keep
  // their fraction.
  const double v = TypedVal(text);
  return std::holds_alternative<int16_t*>(box.target) ? std::nearbyint(v) : v;
}

bool IsText(const RecordBox& box) {
  return !std::holds_alternative<int16_t*>(box.target) && !std::holds_alternative<float*>(box.target);
}

}  // namespace

// Entry i labels box i + 1, so this order must match the list in RecordPage1; a change to one
// needs the same change in the other.
const std::array<const char*, kRecordBoxes> kRecordPage1Labels = {
    "名　　前",   "ベジェ有",   "立体0曲線1", "表示0非表示1", "列位置",     "構成要素",   "行位置",
    "種　　類",   "ﾏｯﾌﾟﾌｧｲﾙ名", "X位置",      "Y位置",        "Z位置",      "X最大値",    "Y最大値",
    "Z最大値",    "X最小値",    "Y最小値",    "Z最小値",      "カラーR",    "カラーG",    "カラーB",
    "N物体中心X", "N物体中心Y", "N物体中心Z", "結合数",       "結合始番号", "結合終番号", "クローンM",
    "クローンN",  "レンダ方式", "X回転中心",  "Y回転中心",    "Z回転中心",  "X回転",      "Y回転",
    "Z回転",      "X位置",      "Y位置",      "Z位置",        "ｘ回転変動", "Y回転変動",  "Z回転変動",
    "X位置変動",  "Y位置変動",  "Z位置変動"};

const std::array<const char*, kRecordBoxes> kRecordPage2Labels = {
    "ｱﾆﾒﾌﾗｸﾞ",      "ダミー",      "ダミー",      "構成種別",     "立体化番号",   "連続点数",
    "B横分割数",    "B縦分割数",   "倍　　率",    "親継承",       "マップ種類",   "閉（開）線",
    "ダミー",       "ダミー",      "ダミー",      "配列始行数",   "所属子の数",   "列内点数",
    "ダミー",       "ダミー",      "ダミー",      "ダミー",       "ダミー",       "ダミー",
    "ダミー",       "ダミー",      "ダミー",      "ダミー",       "ダミー",       "ダミー",
    "元図決定ﾌﾗｸﾞ", "物体貼位置決定", "貼付P画面", "元図始点X座",  "元図始点Y座",  "透明ﾏｯﾌﾟ",
    "元図終点X座",  "元図終点Y座", "ダミー",      "M用立体最小X", "M用立体最小Y", "M用立体最小Z",
    "M用立体最大X", "M用立体最大Y", "M用立体最大Z"};

RecordPage RecordPage1(int32_t row) {
  ElementRecord& e = ElementTable(row);
  return {Text(e.Name),
          Integer(e.BezierFlag),
          Integer(e.CurveFlag),
          Integer(e.DisplayState),
          Level(e.TreeLevel, row),
          Integer(e.ElementType),
          Integer(e.RowPosition),
          Text(e.KindCode),
          Text(e.MapFileName),
          Single(e.Position.X), Single(e.Position.Y), Single(e.Position.Z),
          Single(e.BoundsMax.X), Single(e.BoundsMax.Y), Single(e.BoundsMax.Z),
          Single(e.BoundsMin.X), Single(e.BoundsMin.Y), Single(e.BoundsMin.Z),
          Single(e.Colour.R), Single(e.Colour.G), Single(e.Colour.B),
          Single(e.ObjectCentre.X), Single(e.ObjectCentre.Y), Single(e.ObjectCentre.Z),
          Single(e.JoinGroup), Single(e.JoinFirstPoint), Single(e.JoinLastPoint),
          Single(e.CloneMark), Single(e.CloneNumber), Single(e.RenderMethod),
          Single(e.RotationCentre.X), Single(e.RotationCentre.Y), Single(e.RotationCentre.Z),
          Single(e.Rotation.X), Single(e.Rotation.Y), Single(e.Rotation.Z),
          Single(e.Placement.X), Single(e.Placement.Y), Single(e.Placement.Z),
          Single(e.RotationStep.X), Single(e.RotationStep.Y), Single(e.RotationStep.Z),
          Single(e.PlacementStep.X), Single(e.PlacementStep.Y), Single(e.PlacementStep.Z)};
}

RecordPage RecordPage2(int32_t row) {
  ElementRecord& e = ElementTable(row);
  // Three record values plus 14 slots of three coordinates fill exactly 45 boxes, so another slot
  // in the loop would run past the array.
  RecordPage page{Single(e.AnimationFlag), Single(e.Dummy1), Single(e.Dummy2)};
  int box = 3;
  // Slots 0 to 4 fill their boxes X, Y, Z; slots 5 to 13 Z, X, Y.
  for (int slot = 0; slot <= 13; ++slot) {
    // Slot 0 takes page[3] to page[5], and slot 5 starts at page[18] with its Z.
    Point3& p = PointTable(row, slot);
    if (slot <= 4) {
      page[box++] = Single(p.X), page[box++] = Single(p.Y), page[box++] = Single(p.Z);
    } else {
      page[box++] = Single(p.Z), page[box++] = Single(p.X), page[box++] = Single(p.Y);
    }
  }
  // Boxes 5 and 6 get narrower ranges and their own messages here. This must follow the loop,
  // which has already filled both entries with the full single range.
  page[4] = Single(PointTable(row, kHeaderSlot).Y, 0, kLastSolid, msg::kRecordSolidNumber);
  page[5] = Single(PointTable(row, kHeaderSlot).Z, 0, kLastPointSlot, msg::kRecordPointCount);
  return page;
}

std::string RecordBoxText(const RecordBox& box) {
  return std::visit(Overload{[](int16_t* v) { return platform::IntegerToText(*v); },
                             [](float* v) { return platform::SingleToText(*v); },
                             [](auto* s) { return s->str(); }},
                    box.target);
}

bool WriteRecordPage(const RecordPage& page, const std::array<std::string, kRecordBoxes>& texts) {
  // The first pass writes nothing, so a refusal at any box leaves the row untouched. It also means
  // fits judges a level against the tree as stored before this page.
  for (int i = 0; i < kRecordBoxes; ++i) {
    if (IsText(page[i])) continue;
    const double v = NumberOf(page[i], texts[i]);
    // The finite test is needed because NaN compares false with both bounds and would slip through
    // them.
    if (!std::isfinite(v) || v < page[i].min || v > page[i].max) return Refuse(page[i].refusal);
    if (page[i].fits && !page[i].fits(v)) return Refuse(page[i].misfit);
  }
  for (int i = 0; i < kRecordBoxes; ++i) {
    // Numbers are worked out again from the same texts, so they equal those just checked and the
    // casts below stay in range.
    const double v = IsText(page[i]) ? 0 : NumberOf(page[i], texts[i]);
    std::visit(Overload{[v](int16_t* p) { *p = static_cast<int16_t>(v); },
                        [v](float* p) { *p = static_cast<float>(v); },
                        [&](auto* s) { *s = texts[i]; }},
               page[i].target);
  }
  return true;
}

}  // namespace selkirn
