// The eleven pages of item explanations shown in Form32: how elements are
// made and changed, the rows and points of the node tree, where the
// commands sit, the points of a fly-through line, and short entries on the
// commands of the main window and its palettes. Every page has 45 lines,
// the page number last; a line not listed is blank.
#include <map>
#include <tuple>

#include "help/help_windows.h"
#include "platform/text.h"

namespace selkirn {

namespace {

// ---- indentation ----
const std::string kTitle = "　　　      　";  // page titles
// These prefixes are joined to the texts while a page is built, so changing one moves every line
// that uses it. Full-width and half-width spaces look alike in an editor but differ in width and
// in bytes.
const std::string kSection = " ";            // chapter and section heads
const std::string kItem = "　　";            // item heads of the first pages
// One full-width and one half-width space: slightly narrower than kItem, and used mostly for heads
// whose number has two digits.
const std::string kItemMixed = "　 ";        // the other item heads
const std::string kText = "　　　";          // explanation lines under a head
// Holds the same two full-width spaces as kItem but serves another kind of line, so either
// indentation can be changed without the other.
const std::string kNote = "　　";            // notes and running text

using Page = std::map<int, std::string>;

// Starts a page from its explanation lines, keyed by line number from 1, with kText put before
// each. A text that begins with a space of its own is therefore indented further, as the lines
// under (1) and (2) on page 3 are. If a number is given twice, the later text wins.
Page Explained(std::initializer_list<std::pair<int, const char*>> lines) {
  Page page;
  for (const auto& [number, text] : lines) page[number] = kText + text;
  return page;
}

// Adds lines that already carry their indentation and replaces any line with the same number. The
// result refers to the page passed in; the page functions return it by value, which copies the
// page before their local one is destroyed.
Page& With(Page& page, std::initializer_list<std::pair<int, std::string>> lines) {
  for (const auto& [number, text] : lines) page[number] = text;
  return page;
}

Page Page1() {
  Page p = Explained({
      {13, "画面上で始点を左クリックし、右クリックで確定します。"},
      {14, "次の点も同じように、左クリックで指定して"},
      {15, "右クリックで確定します。以下同様に点を加えます。"},
      {16, "最後は終了コマンドを左クリックするか、"},
      {17, "画面上でダブルクリックして終わります。"},
      {21, "作成の手順は開線と全く同じです。"},
      {25, "画面上で中心を指定すると、ポリゴンで描いた円が表示されます。"},
      {26, "四角の制御点を左ドラッグして大きさを決めます。"},
      {27, "終了コマンドか左ダブルクリックで円が確定します。"},
      {31, "作成の手順は円形と同じです。"},
      {35, "円形と同じように直径を決めたあと、高さを修正します。"},
      {36, "要素変更の「調査」コマンドをクリックし、"},
      {37, "画面上で円柱の上面または下面の線を選びます。"},
      {38, "選んだ線を「移動」コマンドで動かすと"},
      {39, "高さが変わります。"},
      {43, "円形と柱体の分割数と高さを設定します。"},
      {44, "分割数はベジェ制御点の数としても使われます。"},
  });
  // A number used here that also appears in the list above would silently replace that
  // explanation, so check both lists when moving a line.
  return With(p, {{2, kTitle + "項目内容の説明"},
                  {4, kNote + "この表示は要素作成の説明を一部だけ示したものです。"},
                  {5, kNote + "全体の説明は別のテキストにありますので、テキストエディタでお読みください。"},
                  {7, kSection + "第１章"},
                  {9, kSection + "１－１　要素作成"},
                  {11, kItem + "1.［開線］・・折れ線を作成"},
                  {19, kItem + "2.［閉線］・・閉じた線（ポリゴン面）を作成"},
                  {23, kItem + "3.［円形］・・円の線を作成"},
                  {29, kItem + "4.［球体］・・球体の作成"},
                  {33, kItem + "5.［柱体］・・円柱体の作成"},
                  {41, kItem + "6.［分割設定］"}});
}

const char* const kChangeNote = "この表示は要素変更の説明を一部だけ示したものです。";

// Items 1 to 5 of the element-change commands; page 3 goes on with 6, so inserting an item here
// means renumbering there as well. The item numbers are plain text and have nothing to do with the
// line numbers.
Page Page2() {
  Page p = Explained({
      {9, "画面上で目的の線を横切るようにマウスをドラッグします。"},
      {10, "四角い枠が描かれ、枠の辺と交わる線が候補として表示されます。"},
      {11, "その線でよければＯＫ、違えばＮＯで次の候補へ進みます。"},
      {12, "以下同様に、目的の線が選ばれるまで続けます。"},
      {17, "「調査」で選んだ線の各点が小さな四角で表示されます。"},
      {18, "点を左ボタンでドラッグすると位置が変わります。"},
      {19, "ダブルクリックで終了します。"},
      {23, "要素の周りに枠が描かれます。移動の中心を左クリックし、"},
      {24, "右クリックで確定します。次に目的点を左クリックし、"},
      {25, "右クリックで実行すると、要素がその位置へ移動します。"},
      {29, "要素の周りに枠が描かれます。基準点を左クリックし、"},
      {30, "右クリックで確定します。次に移動点を左クリックし、"},
      {31, "右クリックで実行します。"},
      {32, "基準点と移動点の比で要素が拡大または縮小されます。"},
      {36, "回転の中心を左クリックし、右クリックで確定します。"},
      {37, "次の点を右クリックで確定すると、中心からの"},
      {38, "基準線が描かれます。"},
      {39, "三番目の点で中心からの第二の線が描かれ、"},
      {40, "二本の線のなす角度だけ"},
      {41, "要素が回転します。"},
  });
  return With(p, {{2, kSection + "１－２　　　要素変更のコマンド"},
                  {4, kNote + kChangeNote},
                  {7, kItem + "1.［調査］・・要素各線の一つを選定する"},
                  {15, kItem + "2.［修正］・・選定された線の修正（各構成点）を行う"},
                  {21, kItem + "3.［移動］・・選定された要素の移動"},
                  {27, kItem + "4.［拡大］・・選定された要素の拡大または縮小"},
                  {34, kItem + "5.［回転］・・選定された要素の回転"}});
}

Page Page3() {
  Page p = Explained({
      {8, "「調査」で選んだ要素の周りに枠が描かれます。"},
      {9, "右クリックで中心を確定し、複写先を左クリックして"},
      {10, "右クリックで実行します。"},
      {11, "その点を中心として複写が置かれます。"},
      {16, "要素を三次元の中心へ戻します。"},
      {17, "要素の中心が X＝0、Y＝0、Z＝0 になります。"},
      {21, "画面上ではなく、入力した数値で要素を変更します。"},
      {25, "選択中のコマンドを取り消します。"},
      {32, ",Zの値とします。"},
      {33, "(1)［数値複写］コマンドでは、「調査」で選んだ要素を"},
      {34, "　X,Y,Zの値だけずらした位置へ複写します。"},
      {36, "(2)［数値移動］コマンドでは、その要素を"},
      {37, "　X,Y,Zの値だけずらした位置へ移動します。"},
  });
  return With(p, {{2, kTitle + "要素変更のコマンド"},
                  {4, kNote + kChangeNote},
                  {6, kItem + "6.［複写］・・要素の複写"},
                  {14, kItem + "7.［原点］・・元の原点へ復帰"},
                  {19, kItem + "8.［数変］・・数値していによる要素の変更"},
                  {23, kItem + "9.［中止］・・各コマンドの取り消し"},
                  {27, kItemMixed + "10.［Redo］・・線の修正中に限っての復帰のコマンドです"},
                  {29, kItemMixed + "11.［Undo］・・線の修正中に限っての再実行のコマンドです"},
                  {31, kItemMixed + "12.数値移動量・・この表示の下にある次の三つのテキスト枠を上よりX,Y"},
                  {38, kItem + "13.現在選行・・調査で指定決定した要素の行番号を表す"},
                  {40, kItem + "14.現在選点・・調査で指定決定した要素の行の列番号を表す"},
                  {43, kNote + "行と列の番号については次頁で説明します。"}});
}

// Title text shared by pages 4 and 5, so that the second page reads as a continuation of the
// first.
const char* const kTreeTitle = "ツリービューほか項目内容の説明";

Page Page4() {
  Page p = Explained({
      {9, "物体は、それ以上分けられない要素からできています。"},
      {10, "例えば自動車にはエンジンが載っていて、エンジンは"},
      {11, "シリンダー、ピストン、ねじなどからなる一つの機能の物体です。"},
      {12, "要素はそれぞれツリービューのリストに一行を持つので、"},
      {13, "行番号はそのまま要素番号となり、"},
      {14, "画面に描かれたものとリストを結びつけます。"},
      {15, "要素が集まって物体（部品）となり、"},
      {16, "部品が集まって構成体となります。"},
      {17, "部品や構成体の名前もそれぞれ一行を持ちます。"},
      {22, "四角い面は四隅を通る線として描かれます。"},
      {23, "その四隅の点が、要素の線の点として"},
      {24, "順に番号付けされます。"},
  });
  return With(p, {{2, kTitle + kTreeTitle},
                  {5, "　１－３　ツリービュー"},
                  {7, kItem + "1.行・・ツリービュー内のリスト位置"},
                  {20, kItem + "2.点・・要素を表す線内の構成点"},
                  {26, kSection + "１－４　　コマンド配置について"},
                  {28, kNote + "メイン画面の上部のコマンドは全体に関するものです。"},
                  {30, kNote + "左側のコマンドは物体に、右側のコマンドは要素に働きます。"},
                  {32, kNote + "コマンドは、まず左クリックで選んでから実行します。"},
                  {34, kNote + "メニューには同じコマンドとその他のコマンドがあります。"},
                  {36, kNote + "ただし、ほとんどの作業はボタンで"},
                  {38, kNote + "行うことができます。"},
                  {41, kSection + "１－５　　フライスルー点数について"},
                  {43, kNote + "フライスルーに選ぶ線の点数は、必ずではありませんが"}});
}

// The first part ends the fly-through note begun on page 4. Its rule of N * 3 + 1 points comes
// from pieces of four points that share their end points: N = 2 gives 7 points, used as 1 to 4 and
// 4 to 7 with none left over.
Page Page5() {
  Page p = Explained({
      {19, "出発位置からのずらし量を入力して表示を置きます。"},
      {20, "座標をすべて0にすると出発位置に戻ります。"},
      {24, "表示の倍率を入力します。中心点を原点として拡大縮小されます。"},
      {28, "画面上でマウスで四角を描きます。"},
      {30, "その四角と画面の枠の比で表示が拡大されます。"},
      {34, "画面上でマウスで四角を描きます。"},
      {36, "その四角と画面の枠の比で表示が縮小されます。"},
      {40, "三次元の物体をワイヤーフレームで表示するとき、"},
      {41, "リストに展開された各線が行（「行」）で、次の線の"},
      {42, "同じ番号の点との結びが列（「列」）です。横線はその行で、"},
      {43, "このコマンドは多くの行から一つを選びます。"},
  });
  return With(p, {{2, kTitle + kTreeTitle},
                  {5, kNote + "下記の点数にするのが望ましいです。"},
                  {7, kNote + "点の並びをベジェ曲線にするには四点が最小の単位で、"},
                  {9, kNote + "それより少ない点は計算できないため無視されます。"},
                  {10, kNote + "Ｎ区間の四点ずつでこの点数にすると余りが出ず、"},
                  {11, kNote + "すべての区間がベジェ曲線になります。"},
                  {13, "　　　　　　　点数　＝　Ｎ＊３＋１"},
                  {15, kSection + "１－６　　物体に対する修正について"},
                  {17, kItem + "1.［表示位置］"},
                  {22, kItem + "2.［拡大縮小］"},
                  {26, kItem + "3.［部分拡大］"},
                  {32, kItem + "4.［部分縮小］"},
                  {38, kItem + "5.［横線調査］"}});
}

// A page of item heads (line, head, indentation) and explanation lines.
Page Items(std::initializer_list<std::tuple<int, const char*, const std::string*>> heads,
           std::initializer_list<std::pair<int, const char*>> lines) {
  // Explanations go in first and heads second, so a head wins if both name the same line. Each
  // head carries a pointer to its indentation, which must be a string that still exists during the
  // call; the pages pass the constants of this file.
  Page p = Explained(lines);
  for (const auto& [number, head, indent] : heads) p[number] = *indent + head;
  return p;
}

// Continues the object commands of page 5 with items 6 to 14. The indentation changes from kItem
// to kItemMixed at item 10, where the numbers gain a second digit. There is no title or section
// head, so With is not needed.
Page Page6() {
  return Items({{2, "6.［横線修正］", &kItem}, {7, "7.［縦線調査］", &kItem}, {11, "8.［縦線修正］", &kItem},
                {15, "9.［数値変更］", &kItem}, {21, "10.［物体回転］", &kItemMixed},
                {25, "11.［物体拡大］", &kItemMixed}, {29, "12.［変形移動］", &kItemMixed},
                {33, "13.［物体複写］", &kItemMixed}, {38, "14.［物体配置］", &kItemMixed}},
               {{4, "上のコマンドで見つけた線の各点の三次元座標を修正します。"},
                {9, "横線と直角に交わる線が縦線です。何番目の列かを探します。"},
                {13, "見つけた縦線の各点を修正します。"},
                {17, "選んだ物体を拡大・回転し、三次元データを変更します。"},
                {19, "ここで与える位置は表示を動かすだけで、データは変わりません。"},
                {23, "選んだ物体を回転します（三次元データ変更）。"},
                {27, "選んだ物体を拡大します（データ変更）。"},
                {31, "選んだ物体の座標を変更します（データ変更）。"},
                {35, "選んだ物体を複写します（データ変更）。"},
                {40, "選んだ物体の位置を変更します（データ変更）。"}});
}

// Explanations sit on every second line here, and a sentence may run over two of them, as on 4 and
// 6 or 11 and 13; keep such pairs together when lines are moved.
Page Page7() {
  return Items({{2, "15.［点記憶］", &kItemMixed}, {9, "16.［点転写］", &kItemMixed},
                {15, "17.［点転写２］", &kItemMixed}, {21, "18.［横線記憶］", &kItemMixed},
                {25, "19.［横線転写］", &kItemMixed}, {31, "20.［部分複写］", &kItemMixed},
                {37, "21.［数値調整］", &kItemMixed}},
               {{4, "選んだ横線の一点を取り出して記憶します"}, {6, "（三次元データ）。"},
                {11, "選んだ横線の一点を、"}, {13, "記憶した点と同じにします。"},
                {17, "記憶した線の一点を、新たに選んだ線の"}, {19, "連続する複数の点へ写します。"},
                {23, "選んだ横線を記憶します（三次元データ）。"},
                {27, "記憶した線全体を新たに選んだ線へ写します。"}, {29, "二つの線は同じになります。"},
                {33, "記憶した線の一群の点を、新たに選んだ線の"}, {35, "同じ列位置へ写します。"},
                {39, "選んだ線の全部または一群の点の三次元座標を、"}, {41, "入力した量だけ上げ下げします。"}});
}

// Items 22 to 28 close the list of object commands that began on page 5; page 9 starts counting at
// 1 again.
Page Page8() {
  return Items({{2, "22.［座標複写］", &kItemMixed}, {10, "23.［点数値入］", &kItemMixed},
                {14, "24.［点数値２］", &kItemMixed}, {20, "25.［点数値３］", &kItemMixed},
                {27, "26.［横縁調査］", &kItemMixed}, {31, "27.［２分割］", &kItemMixed},
                {37, "28.［２結合］", &kItemMixed}},
               {{4, "記憶した線の一群の点を、新たに選んだ線の"}, {6, "同じ列位置へ写します。"},
                {8, "ただし、選んだ座標だけを写します。"},
                {12, "選んだ線の一点を、入力した座標にします。"},
                {16, "一点の選んだ座標だけを"}, {18, "入力した値にします。"},
                {22, "一群の点について"}, {24, "同じことを行います。"},
                {29, "横線の二点の間の一区間を選びます。"},
                {33, "選んだ線の区間を二つに分けます。"}, {35, "点が一つ（三点に）、区間が一つ増えます。"},
                {39, "選んだ線の区間を次の区間と結合します。"}, {41, "点と区間が一つずつ減ります。"}});
}

Page Page9() {
  Page p = Items({{4, "1.［全画面］", &kItemMixed}, {8, "2.［上面］", &kItemMixed}, {12, "3.［正面］", &kItemMixed},
                  {16, "4.［側面］", &kItemMixed}, {20, "5.［ﾊﾟｰｽ］", &kItemMixed},
                  {24, "6.［回転（P)］", &kItemMixed}, {28, "7.［回転止］", &kItemMixed},
                  {32, "8.［Grid］", &kItemMixed}, {36, "9.［CenteLine］", &kItemMixed},
                  {42, "1.［配置復帰］", &kItemMixed}},
                 {{6, "上面、正面、側面、パースの四画面を表示します。"}, {10, "上面だけを表示します。"},
                  {14, "正面だけを表示します。"}, {18, "側面だけを表示します。"},
                  {22, "パース画面だけを表示します。"},
                  {26, "マウスの動きに合わせて、パース画面の物体を回転します。"},
                  {30, "その回転を止めます。"}, {34, "各画面に等間隔の補助線を表示します。"},
                  {38, "各画面に中心線を表示します。"}, {44, "表示位置を原点へ戻します。"}});
  // Section heads are added afterwards because Items treats its own lines as item heads or
  // explanations, while these two take the kSection indentation.
  return With(p, {{2, kSection + "１－７　表示画面"}, {40, kSection + "１－８　物体加工"}});
}

// Items takes the address of an indentation, so even a prefix used once needs a named string that
// outlives the call.
const std::string kItemSweep = "　";  // the one head with a single full-width space

Page Page10() {
  Page p = Items({{2, "2.［回転複］", &kItemMixed}, {6, "3.［ﾐﾗｰ複写］", &kItemMixed},
                  {12, "4.［立体縦数値］", &kItemMixed}, {16, "5.［N複写］", &kItemMixed},
                  {20, "6.［N移動］", &kItemMixed}, {24, "7.［N拡大］", &kItemMixed},
                  {28, "9.［N回転］", &kItemMixed}, {32, "10.［掃引］", &kItemSweep},
                  {38, "1.［Camera］", &kItemMixed}, {42, "2.［Node］", &kItemMixed}},
                 {{4, "パース画面での物体の回転を元に戻します。"},
                  {8, "ノードリストで選んだ物体を、画面上で「［調査］」で"},
                  {10, "選んだ線を軸として鏡像複写します。"},
                  {14, "選んだ縦線の一つの座標を入力値で変更します。"},
                  {18, "ノードリストで選んだノードを子ごと複写します。"},
                  {22, "そのノードを子ごと移動します。"}, {26, "そのノードを子ごと拡大します。"},
                  {30, "そのノードを子ごと回転します。"},
                  {34, "ノードリストで選んだ要素を、選んだ線に沿って動かして立体を作ります。"},
                  {40, "パース画面での見え方を決める視錐体を表示し、変更します。"},
                  {44, "ノードリストの画面（複写、移動ほかの設定）を表示します。"}});
  // Only this one line needs With. Its number 36 is free in both lists above, between the sweep
  // text on 34 and the first item of the new section on 38.
  return With(p, {{36, kSection + "１－９　カメラ他"}});
}

Page Page11() {
  return Items({{2, "3.［MapArea］", &kItemMixed}, {6, "4.［MapBMP］", &kItemMixed},
                {10, "5.［EyeLight］", &kItemMixed}},
               {{4, "物体のどこにマップ画像を貼るかを四角で決めます。"},
                {8, "マッピングに使う画像を選びます。"},
                {12, "現在選んでいる線に沿ってフライスルーします。"},
                {14, "各画面で視錐体を動かして、試しのフライスルーもできます。"}});
}

// "１頁" .. "１１頁" near the middle of the picture.
std::string PageNumberLine(int16_t page) {
  // Converts each decimal digit to its full-width form. In UTF-8 such a digit takes 3 bytes, so
  // '1' is cut from offset 3 with length 3, and page 11 gives two of them. Both the offset and the
  // length depend on that encoding, and page must not be negative, since a minus sign has no
  // entry.
  std::string digits;
  for (char c : std::to_string(page)) digits += std::string("０１２３４５６７８９").substr(size_t(c - '0') * 3, 3);
  std::string lead;
  // The two leads differ in characters, 21 full-width spaces against 20 and two half-width ones,
  // but take the same room in a font where a half-width space is half as wide as a full-width one.
  if (page <= 5) {
    for (int i = 0; i < 21; ++i) lead += "　";
  } else {
    for (int i = 0; i < 20; ++i) lead += "　";
    lead += "  ";
  }
  // The trailing spaces show nothing themselves; they only lengthen the printed line after the
  // page label.
  std::string tail;
  for (int i = 0; i < 12; ++i) tail += "　";
  return lead + digits + "頁" + tail + " ";
}

}  // namespace

std::vector<std::string> HelpPageLines(int16_t page) {
  // This check must come before the table is indexed with page - 1. It also covers the start value
  // 0 of HelpPage, for which the result is an empty list rather than 45 blank lines.
  if (page < 1 || page > kHelpPages) return {};
  // The table holds functions, so only the requested page is built. Its order is the page order,
  // and it needs as many entries as kHelpPages says: raising that constant alone would let the
  // index run past the end.
  static Page (*const kPages[])() = {Page1, Page2, Page3, Page4, Page5, Page6,
                                          Page7, Page8, Page9, Page10, Page11};
  std::vector<std::string> lines(kHelpPageLines);
  // The page returned by the call lives until the loop ends, so its entries can be read by
  // reference. A line number outside 1 to 45 would write outside the vector, since nothing checks
  // it.
  for (const auto& [number, text] : kPages[page - 1]()) lines[size_t(number - 1)] = text;
  lines[kHelpPageLines - 1] = PageNumberLine(page);
  return lines;
}

}  // namespace selkirn
