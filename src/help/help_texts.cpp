// The texts of the mapping help (Form11) and of the node-list explanations
// (Form8). A line not listed is blank.
#include <map>

#include "help/help_windows.h"

namespace selkirn {

namespace {

using PageText = std::map<int, std::string>;

// Turns a sparse page into a full list of count lines. Line numbers start at 1, so number 3 goes
// to index 2, and numbers without an entry stay empty strings that still take up a row when
// printed.
std::vector<std::string> Lines(int count, const PageText& text) {
  std::vector<std::string> lines(static_cast<size_t>(count));
  // There is no range check: each number must lie in 1..count, or the write falls outside the
  // vector. Raise the count passed in together with the highest number of a text.
  for (const auto& [number, line] : text) lines[size_t(number - 1)] = line;
  return lines;
}

// The keys are rows of the picture, so moving a line means changing its number. A number may
// appear once only, since a map keeps a single entry per key.
const PageText kMappingHelp = {
    {3, "　　　　　    マッピング用原図指定の方法"},
    {5, "　まず「BMPLoad」コマンドでビットマップファイルを"},
    {6, "　読み込みます。"},
    {8, "　次に「Boxcheck」コマンドでマッピング範囲を選びます。"},
    {10, "　左上の小さな四角を左ボタンでドラッグすると"},
    {11, "　枠全体が移動します。"},
    {13, "　右下の小さな四角を左ボタンでドラッグすると"},
    {14, "　範囲が拡大または縮小します。"},
    {16, "　右クリックすると、現在選んでいる範囲が"},
    {17, "　確定します。"},
    {19, "　「LocSave」コマンドでも確定しますが、一度"},
    {20, "　「Boxcheck」を実行したあとに限ります。"},
    {22, "　画像を読み込んだ直後は画像全体が範囲です。"},
    {23, "　「Boxchec」で全範囲を選び直せないときは、"},
    {24, "　画像を読み込み直すか「AllChoice」を実行します。"},
    {25, "　範囲枠の線を表示するには「現在指定」の下の"},
    {26, "　テキスト枠に値を入れて「Boxchec」を実行します。"},
};

// Each item: a full-width space, the command, a run of half-width dots and
// its description; longer descriptions go on indented.
const char* const kMore = "　　　　　　　　";

// The first operand of each joined line is wrapped in std::string because two plain character
// pointers cannot be added. The last entry is 25 but the page is made with 26 lines, so it ends
// with one blank row.
const PageText kNodeListPage1 = {
    {2, "　　　      　ノードリストに付属する各コマンドの説明"},
    {4, "　最後追加･････ノード列の最後にノードを追加します。"},
    {6, "　次位置追加･･･カーソル位置のリスト行の次にノードを追加します。"},
    {8, "　形状･････････カーソル位置のノードに続く子ノードから立体を作り、"},
    {9, std::string(kMore) + "そのノードを親とします。先に「構成（子）」で"},
    {10, std::string(kMore) + "子ノードの列を作っておく必要があります。"},
    {12, "　Ｂｅ立体･････同じようにしてベジェ立体を作ります。"},
    {13, std::string(kMore) + "子ノードの列は「構成（子）」で"},
    {14, std::string(kMore) + "先に作っておきます。"},
    {16, "　複写･････････カーソル位置のノードを複写し、カーソルを離した"},
    {17, std::string(kMore) + "位置の後に挿入します（ドラッグ＆ドロップ）。"},
    {19, "　移動･････････カーソル位置のノードを切り取り、カーソルを離した"},
    {20, std::string(kMore) + "位置の後に挿入します。"},
    {22, "　複写移動完了･複写または移動のコマンドを終了します。"},
    {24, "　構成（子）･･･選んだノードを親ノードへドラッグすると、"},
    {25, std::string(kMore) + "その親の子（構成員）になります。"},
};

// The last entry is 24, equal to the count this page is made with, so no blank row follows it.
const PageText kNodeListPage2 = {
    {2, "　　　　      ノードリストに付属する各コマンドの説明"},
    {4, "　選択位置表示･選んだノードを図の画面に赤線で示します。"},
    {6, "　再全表示･････ノードリストの全ノードを再表示します。"},
    {8, "　名前変更･････ノードの名前を変更します。"},
    {10, "　構成外･･･････親に属するノードをその親から外します。"},
    {12, "　構成内･･･････自由なノードを親に属させ、その構成員にします。"},
    {14, "　飛複写･･･････カーソル位置のノードを複写し、リストをスクロール"},
    {15, std::string(kMore) + "したあと、カーソルを離した位置の後に挿入します（遠くへの複写）。"},
    {17, "　飛移動･･･････移動と同じく切り取り、スクロールして挿入します"},
    {18, std::string(kMore) + "（遠くへの移動）。"},
    {20, "　飛複写移動完了･「飛複写」または「飛移動」を終了します。"},
    {22, "　ノード展開／閉･選んだノードの子ノードを展開または閉じます。"},
    {24, "　削除･････････選んだノードを削除します。"},
};

// The terms of the node list; the paging stops before this page.
const PageText kNodeListPage3 = {
    {2, "　　　      　ノードリスト内容の説明"},
    {4, "　要素･････････物体を作る最小のもの。線、点群、ポリゴン（面または閉じた線）。"},
    {6, "　物体･････････要素の集まり。立体、ベジェ立体。物体は要素だけを持ち、"},
    {7, std::string(kMore) + "ほかのノードや部品を付けることはできません。"},
    {9, "　部品･････････物体の集まり。一つのノードとして扱います。"},
    {11, "　構成体（装置）･部品の集まり。"},
};

}  // namespace

// The maps are filled during static initialization, so these functions must not be called from a
// static initializer in another source file, where the map might not exist yet.
std::vector<std::string> MappingHelpLines() { return Lines(26, kMappingHelp); }

std::vector<std::string> NodeListHelpLines(int16_t page) {
  if (page == 1) return Lines(26, kNodeListPage1);
  if (page == 2) return Lines(24, kNodeListPage2);
  if (page == 3) return Lines(11, kNodeListPage3);
  // An unknown page, including the start value 0, gives an empty list, and the printing loop then
  // does nothing.
  return {};
}

}  // namespace selkirn
