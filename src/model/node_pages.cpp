/*
 * Lists the stored values of one table row as labelled text, split over four fixed pages. Each
 * page is a constant array that pairs a label with a small function reading one value, so the
 * arrays alone decide what is shown and in which order. NodeContentLines checks the row, picks the
 * page, and LinesOf walks its array to build the strings. The values are read from ElementTable
 * and PointTable during the call and nothing is kept, so a list made earlier does not follow later
 * changes to the row.
 */
#include "model/node_pages.h"

#include <string>
#include <vector>

#include "model/tables.h"
#include "platform/text.h"

namespace selkirn {

namespace {

// One printed line: the label, then the value of the row (nullptr: none).
struct PageLine {
  // Printed as it stands, with the value joined straight on. The gap between the two is made of
  // the blanks at the label's end, partly full-width ones, so trimming or retyping a label shifts
  // its value.
  const char* label;
  // A plain function pointer, so the lambdas in the pages must capture nothing; whatever they need
  // has to come from the row number or the tables. They index the tables without a check of their
  // own, which is why the row must be tested before any of them is called.
  std::string (*value)(int32_t row);
};

// The field's own type picks the overload, so the page entries need no casts. Only float and
// int16_t are taken: an int or a double converts equally well to both and would not compile as
// ambiguous, so a field that changes to such a type needs an overload of its own here. Text fields
// go round this pair and use str().
std::string Printed(float v) { return PrintedNumber(v); }
std::string Printed(int16_t v) { return PrintedNumber(v); }

// Page 1 is drawn from the element record alone and uses no point slot. It opens with a title
// between two blank lines, which count as lines of the page like the others: 3 without a value and
// 39 with one make 42. The pages after it have no title, just a blank line at the top.
const PageLine kPage1[] = {
    {"   ", nullptr},
    {"　　　      　ノード内容の説明", nullptr},
    {"   ", nullptr},
    {"　名　　　前  ", [](int32_t r) { return ElementTable(r).Name.str(); }},
    {"　ベジェ　有    ", [](int32_t r) { return Printed(ElementTable(r).BezierFlag); }},
    {"　立体0曲線1    ", [](int32_t r) { return Printed(ElementTable(r).CurveFlag); }},
    {"　表示非表示    ", [](int32_t r) { return Printed(ElementTable(r).DisplayState); }},
    {"　列　位　置    ", [](int32_t r) { return Printed(ElementTable(r).TreeLevel); }},
    {"　構成　要素    ", [](int32_t r) { return Printed(ElementTable(r).ElementType); }},
    {"　行　位　置    ", [](int32_t r) { return Printed(ElementTable(r).RowPosition); }},
    {"　種　　　類    ", [](int32_t r) { return ElementTable(r).KindCode.str(); }},
    {"　マップF名     ", [](int32_t r) { return ElementTable(r).MapFileName.str(); }},
    {"　X　　位置     ", [](int32_t r) { return Printed(ElementTable(r).Position.X); }},
    {"　Y　　位置     ", [](int32_t r) { return Printed(ElementTable(r).Position.Y); }},
    {"　Z　　位置     ", [](int32_t r) { return Printed(ElementTable(r).Position.Z); }},
    {"　X　　最大     ", [](int32_t r) { return Printed(ElementTable(r).BoundsMax.X); }},
    {"　Y　　最大     ", [](int32_t r) { return Printed(ElementTable(r).BoundsMax.Y); }},
    {"　Z　　最大     ", [](int32_t r) { return Printed(ElementTable(r).BoundsMax.Z); }},
    {"　X　　最小     ", [](int32_t r) { return Printed(ElementTable(r).BoundsMin.X); }},
    {"　Y　　最小     ", [](int32_t r) { return Printed(ElementTable(r).BoundsMin.Y); }},
    {"　Z　　最小     ", [](int32_t r) { return Printed(ElementTable(r).BoundsMin.Z); }},
    {"　赤色データ    ", [](int32_t r) { return Printed(ElementTable(r).Colour.R); }},
    {"　緑色データ    ", [](int32_t r) { return Printed(ElementTable(r).Colour.G); }},
    {"　青色データ    ", [](int32_t r) { return Printed(ElementTable(r).Colour.B); }},
    {"　物体中心値X   ", [](int32_t r) { return Printed(ElementTable(r).ObjectCentre.X); }},
    {"　物体中心値Y   ", [](int32_t r) { return Printed(ElementTable(r).ObjectCentre.Y); }},
    {"　物体中心値Z   ", [](int32_t r) { return Printed(ElementTable(r).ObjectCentre.Z); }},
    {"　複写元行番号  ", [](int32_t r) { return Printed(ElementTable(r).JoinGroup); }},
    {"　複写列始番号  ", [](int32_t r) { return Printed(ElementTable(r).JoinFirstPoint); }},
    {"　複写列終番号  ", [](int32_t r) { return Printed(ElementTable(r).JoinLastPoint); }},
    {"　クローンマーク ", [](int32_t r) { return Printed(ElementTable(r).CloneMark); }},
    {"　クローン親番号 ", [](int32_t r) { return Printed(ElementTable(r).CloneNumber); }},
    {"　ﾚﾝﾀﾞﾘﾝｸﾞ方式 　", [](int32_t r) { return Printed(ElementTable(r).RenderMethod); }},
    {"　X回転中心　　　", [](int32_t r) { return Printed(ElementTable(r).RotationCentre.X); }},
    {"　Y回転中心　　　", [](int32_t r) { return Printed(ElementTable(r).RotationCentre.Y); }},
    {"　Z回転中心　　　", [](int32_t r) { return Printed(ElementTable(r).RotationCentre.Z); }},
    {"　X回転　　　　　", [](int32_t r) { return Printed(ElementTable(r).Rotation.X); }},
    {"　Y回転　　　　　", [](int32_t r) { return Printed(ElementTable(r).Rotation.Y); }},
    {"　Z回転　　　　　", [](int32_t r) { return Printed(ElementTable(r).Rotation.Z); }},
    {"　X位置　　　　　", [](int32_t r) { return Printed(ElementTable(r).Placement.X); }},
    {"　Y位置　　　　　", [](int32_t r) { return Printed(ElementTable(r).Placement.Y); }},
    {"　Z位置　　　　　", [](int32_t r) { return Printed(ElementTable(r).Placement.Z); }},
};
// Page 2 begins with the last nine values from the element record, then goes over to the point
// slots, where a node's parameters are kept three to a slot as X, Y and Z. The letter and digit in
// many labels give the place: (Y4) is the Y of slot 4. That value stands on this page twice, once
// ahead of slot 0 and again in its turn, so the two lines always agree. Slots 0 to 9 end here.
const PageLine kPage2[] = {
    {"   ", nullptr},
    {"　変動Ｘ回転　　 ", [](int32_t r) { return Printed(ElementTable(r).RotationStep.X); }},
    {"　変動Ｙ回転　　 ", [](int32_t r) { return Printed(ElementTable(r).RotationStep.Y); }},
    {"　変動Ｚ回転　　 ", [](int32_t r) { return Printed(ElementTable(r).RotationStep.Z); }},
    {"　変動Ｘ位置　　 ", [](int32_t r) { return Printed(ElementTable(r).PlacementStep.X); }},
    {"　変動Ｙ位置　　 ", [](int32_t r) { return Printed(ElementTable(r).PlacementStep.Y); }},
    {"　変動Ｚ位置　 　", [](int32_t r) { return Printed(ElementTable(r).PlacementStep.Z); }},
    {"　アニメﾌﾗｸﾞ　　 ", [](int32_t r) { return Printed(ElementTable(r).AnimationFlag); }},
    {"　dummy          ", [](int32_t r) { return Printed(ElementTable(r).Dummy1); }},
    {"　dummy　　　 　 ", [](int32_t r) { return Printed(ElementTable(r).Dummy2); }},
    {"　子ノード数　   ", [](int32_t r) { return Printed(PointTable(r, 4).Y); }},
    {"　メンバ種類　   ", [](int32_t r) { return Printed(PointTable(r, 0).X); }},
    {"　立体化番号　   ", [](int32_t r) { return Printed(PointTable(r, 0).Y); }},
    {"　データ数　     ", [](int32_t r) { return Printed(PointTable(r, 0).Z); }},
    {"　B横分割数(X1)　", [](int32_t r) { return Printed(PointTable(r, 1).X); }},
    {"　B縦分割数(Y1)　", [](int32_t r) { return Printed(PointTable(r, 1).Y); }},
    {"　B倍率　　(Z1)　", [](int32_t r) { return Printed(PointTable(r, 1).Z); }},
    {"   ", nullptr},
    {"　親継承(X2)　 　", [](int32_t r) { return Printed(PointTable(r, 2).X); }},
    {"　マップflg(Y2)  ", [](int32_t r) { return Printed(PointTable(r, 2).Y); }},
    {"　線種類(Z2)　   ", [](int32_t r) { return Printed(PointTable(r, 2).Z); }},
    {"　X回転中心(X3)    ", [](int32_t r) { return Printed(PointTable(r, 3).X); }},
    {"　Y回転中心(Y3)    ", [](int32_t r) { return Printed(PointTable(r, 3).Y); }},
    {"　Z回転中心(Z3)    ", [](int32_t r) { return Printed(PointTable(r, 3).Z); }},
    {"　配列始(X4)　 　", [](int32_t r) { return Printed(PointTable(r, 4).X); }},
    {"　子の行数(Y4)　 ", [](int32_t r) { return Printed(PointTable(r, 4).Y); }},
    {"　列内点数(Z4)　 ", [](int32_t r) { return Printed(PointTable(r, 4).Z); }},
    {"　X回転(X5)　 　 ", [](int32_t r) { return Printed(PointTable(r, 5).X); }},
    {"　Y回転(Y5)　    ", [](int32_t r) { return Printed(PointTable(r, 5).Y); }},
    {"　Z回転(Z5)　    ", [](int32_t r) { return Printed(PointTable(r, 5).Z); }},
    {"　X位置(X6)　 　     ", [](int32_t r) { return Printed(PointTable(r, 6).X); }},
    {"　Y位置(Y6)　        ", [](int32_t r) { return Printed(PointTable(r, 6).Y); }},
    {"　Z位置(Z6)　        ", [](int32_t r) { return Printed(PointTable(r, 6).Z); }},
    {"　X回転変動(X7)　    ", [](int32_t r) { return Printed(PointTable(r, 7).X); }},
    {"　Y回転変動(Y7)　    ", [](int32_t r) { return Printed(PointTable(r, 7).Y); }},
    {"　Z回転変動(Z7)　    ", [](int32_t r) { return Printed(PointTable(r, 7).Z); }},
    {"　dummy(X8)　        ", [](int32_t r) { return Printed(PointTable(r, 8).X); }},
    {"　dummy(Y8)　        ", [](int32_t r) { return Printed(PointTable(r, 8).Y); }},
    {"　dummy(Z8)　        ", [](int32_t r) { return Printed(PointTable(r, 8).Z); }},
    {"　元図位置決定(X9)   ", [](int32_t r) { return Printed(PointTable(r, 9).X); }},
    {"　貼付位置決定(Y9)   ", [](int32_t r) { return Printed(PointTable(r, 9).Y); }},
    {"　マップ指定画面(Z9) ", [](int32_t r) { return Printed(PointTable(r, 9).Z); }},
};
// Page 3 carries on from slot 10 and, like pages 1 and 2, is filled to 42 lines. The blank line
// and the 39 values of slots 10 to 22 leave room for two more, so slot 23 is split: its X and Y
// close this page and its Z opens the next. A line added here makes this page longer than the
// others; nothing moves over by itself.
const PageLine kPage3[] = {
    {"   ", nullptr},
    {"　元図左上始点(X10)  ", [](int32_t r) { return Printed(PointTable(r, 10).X); }},
    {"　元図右下始点(Y10)  ", [](int32_t r) { return Printed(PointTable(r, 10).Y); }},
    {"　データZ10          ", [](int32_t r) { return Printed(PointTable(r, 10).Z); }},
    {"　元図右下終点(X11)  ", [](int32_t r) { return Printed(PointTable(r, 11).X); }},
    {"　元図右下終点(Y11)  ", [](int32_t r) { return Printed(PointTable(r, 11).Y); }},
    {"　データZ11          ", [](int32_t r) { return Printed(PointTable(r, 11).Z); }},
    {"　マップ最小位置(X12)", [](int32_t r) { return Printed(PointTable(r, 12).X); }},
    {"　マップ最小位置(Y12)", [](int32_t r) { return Printed(PointTable(r, 12).Y); }},
    {"　マップ最小位置(Z12)", [](int32_t r) { return Printed(PointTable(r, 12).Z); }},
    {"　マップ最大位置(X13)", [](int32_t r) { return Printed(PointTable(r, 13).X); }},
    {"　マップ最大位置(Y13)", [](int32_t r) { return Printed(PointTable(r, 13).Y); }},
    {"　マップ最大位置(Z13)", [](int32_t r) { return Printed(PointTable(r, 13).Z); }},
    {"　データX14　  ", [](int32_t r) { return Printed(PointTable(r, 14).X); }},
    {"　データY14　  ", [](int32_t r) { return Printed(PointTable(r, 14).Y); }},
    {"　データZ14　  ", [](int32_t r) { return Printed(PointTable(r, 14).Z); }},
    {"　データX15　　", [](int32_t r) { return Printed(PointTable(r, 15).X); }},
    {"　データY15　  ", [](int32_t r) { return Printed(PointTable(r, 15).Y); }},
    {"　データZ15　  ", [](int32_t r) { return Printed(PointTable(r, 15).Z); }},
    {"　データX16　　", [](int32_t r) { return Printed(PointTable(r, 16).X); }},
    {"　データY16　  ", [](int32_t r) { return Printed(PointTable(r, 16).Y); }},
    {"　データZ16　  ", [](int32_t r) { return Printed(PointTable(r, 16).Z); }},
    {"　データX17　　", [](int32_t r) { return Printed(PointTable(r, 17).X); }},
    {"　データY17　  ", [](int32_t r) { return Printed(PointTable(r, 17).Y); }},
    {"　データZ17　  ", [](int32_t r) { return Printed(PointTable(r, 17).Z); }},
    {"　データX18 　 ", [](int32_t r) { return Printed(PointTable(r, 18).X); }},
    {"　データY18    ", [](int32_t r) { return Printed(PointTable(r, 18).Y); }},
    {"　データZ18    ", [](int32_t r) { return Printed(PointTable(r, 18).Z); }},
    {"　データX19 　 ", [](int32_t r) { return Printed(PointTable(r, 19).X); }},
    {"　データY19    ", [](int32_t r) { return Printed(PointTable(r, 19).Y); }},
    {"　データZ19    ", [](int32_t r) { return Printed(PointTable(r, 19).Z); }},
    {"　データX20 　 ", [](int32_t r) { return Printed(PointTable(r, 20).X); }},
    {"　データY20    ", [](int32_t r) { return Printed(PointTable(r, 20).Y); }},
    {"　データZ20    ", [](int32_t r) { return Printed(PointTable(r, 20).Z); }},
    {"　データX21 　 ", [](int32_t r) { return Printed(PointTable(r, 21).X); }},
    {"　データY21    ", [](int32_t r) { return Printed(PointTable(r, 21).Y); }},
    {"　データZ21    ", [](int32_t r) { return Printed(PointTable(r, 21).Z); }},
    {"　データX22 　 ", [](int32_t r) { return Printed(PointTable(r, 22).X); }},
    {"　データY22    ", [](int32_t r) { return Printed(PointTable(r, 22).Y); }},
    {"　データZ22    ", [](int32_t r) { return Printed(PointTable(r, 22).Z); }},
    {"　データX23 　 ", [](int32_t r) { return Printed(PointTable(r, 23).X); }},
    {"　データY23    ", [](int32_t r) { return Printed(PointTable(r, 23).Y); }},
};
// Page 4 takes what is left: the Z of slot 23, then slots 24 to 30, which is 1 + 7 * 3 = 22 values
// and 23 lines with the blank one. Together pages 2 to 4 show each coordinate of slots 0 to 30; a
// point kept in a higher slot does not appear.
const PageLine kPage4[] = {
    {"   ", nullptr},
    {"　データZ23    ", [](int32_t r) { return Printed(PointTable(r, 23).Z); }},
    {"　データX24 　 ", [](int32_t r) { return Printed(PointTable(r, 24).X); }},
    {"　データY24    ", [](int32_t r) { return Printed(PointTable(r, 24).Y); }},
    {"　データZ24    ", [](int32_t r) { return Printed(PointTable(r, 24).Z); }},
    {"　データX25 　 ", [](int32_t r) { return Printed(PointTable(r, 25).X); }},
    {"　データY25    ", [](int32_t r) { return Printed(PointTable(r, 25).Y); }},
    {"　データZ25    ", [](int32_t r) { return Printed(PointTable(r, 25).Z); }},
    {"　データX26 　 ", [](int32_t r) { return Printed(PointTable(r, 26).X); }},
    {"　データY26    ", [](int32_t r) { return Printed(PointTable(r, 26).Y); }},
    {"　データZ26    ", [](int32_t r) { return Printed(PointTable(r, 26).Z); }},
    {"　データX27 　 ", [](int32_t r) { return Printed(PointTable(r, 27).X); }},
    {"　データY27    ", [](int32_t r) { return Printed(PointTable(r, 27).Y); }},
    {"　データZ27    ", [](int32_t r) { return Printed(PointTable(r, 27).Z); }},
    {"　データX28 　 ", [](int32_t r) { return Printed(PointTable(r, 28).X); }},
    {"　データY28    ", [](int32_t r) { return Printed(PointTable(r, 28).Y); }},
    {"　データZ28    ", [](int32_t r) { return Printed(PointTable(r, 28).Z); }},
    {"　データX29 　 ", [](int32_t r) { return Printed(PointTable(r, 29).X); }},
    {"　データY29    ", [](int32_t r) { return Printed(PointTable(r, 29).Y); }},
    {"　データZ29    ", [](int32_t r) { return Printed(PointTable(r, 29).Z); }},
    {"　データX30 　 ", [](int32_t r) { return Printed(PointTable(r, 30).X); }},
    {"　データY30    ", [](int32_t r) { return Printed(PointTable(r, 30).Y); }},
    {"　データZ30    ", [](int32_t r) { return Printed(PointTable(r, 30).Z); }},
};

// Taking the page by reference to an array lets N follow from its initialiser, so entries can be
// added or removed without a count to keep in step. A pointer parameter would lose the length, and
// the range loop below would not compile.
template <size_t N>
std::vector<std::string> LinesOf(const PageLine (&page)[N], int32_t row) {
  std::vector<std::string> lines;
  // The array order is the printed order, and each entry gives exactly one string. A caller can
  // therefore rely on a line's index within a page whatever the row holds.
  for (const PageLine& line : page) {
    std::string text = line.label;
    // Blank lines and the title have no function, and calling a null pointer would be undefined.
    // They still go into the list as bare labels, which keeps the lines below them in place.
    if (line.value) text += line.value(row);
    // The string is built afresh for each entry and not used after this, so its buffer can be
    // handed over instead of copied.
    lines.push_back(std::move(text));
  }
  return lines;
}

}  // namespace


// Both arguments are doubles, but they are treated differently: the row is turned into an index
// first, while the page is compared as it is. A page of 2 gives the second list; 0, 5 or 1.5 match
// nothing and give an empty one. Since the shortest page has 23 lines, an empty result always
// means that the row or the page was refused, never a page without content.
std::vector<std::string> NodeContentLines(double row, double page) {
  const int32_t r = ToIndex(row);
  // This has to stay ahead of the page choice, as the entries' functions index both tables with r
  // directly. It tests the table's range and not what kind of row it is: a row that keeps points
  // in its slots is listed as well, with its coordinates beside the node labels.
  if (!IsTableRow(r)) return {};
  if (page == 1) return LinesOf(kPage1, r);
  if (page == 2) return LinesOf(kPage2, r);
  if (page == 3) return LinesOf(kPage3, r);
  if (page == 4) return LinesOf(kPage4, r);
  // A new page needs its own comparison above; until it has one, its number ends here with an
  // empty list and no message.
  return {};
}

}  // namespace selkirn
