// The tree window's clone, map, export and primitive buttons: each file that
// holds the commands of a group gives its wiring here, and the window's
// constructor calls them with itself.
#pragma once

namespace selkirn {

class TreeViewFormWindow;

// 親ｸﾛｰﾝ, 子ｸﾛｰﾝ.
void WireCloneButtons(TreeViewFormWindow& form);
// マップ面化, ReMap, UnMap, MapBMP, 貼付位置, 個別指定.
void WireMapButtons(TreeViewFormWindow& form);
// XfileMake, To All Xfile, XfileMake2, XfileFrame, 継承.
void WireExportButtons(TreeViewFormWindow& form);
// 回転体, ベジェ面化.
void WirePrimitiveButtons(TreeViewFormWindow& form);

}  // namespace selkirn
