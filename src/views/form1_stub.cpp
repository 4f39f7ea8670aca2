/*
 * Builds a main window with four view pictures, a set of text boxes and a file menu of one item.
 * Loading the window resets the document; the menu item does the same, then redraws the views and
 * rebuilds the tree with its root alone.
 */
#include "views/form1.h"

#include "files/current_file.h"
#include "model/startup.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/files.h"
#include "tree/tree_view_form.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

Form1Window Form1;

// The outer size is the client area plus 120 by 750 twips, which gives 13065 by 9795.
Form1Window::Form1Window() : Form("Form1") {
  // Client area 12945 by 9045 twips under the title and menu bars.
  Design("Grahpic", 480, 1635, 12945 + 8 * 15, 9045 + 50 * 15);
  platform::FontSpec font;
  font.Size = 8.25f;
  // The pictures meet at left 6240 (1080 + 5160). The lower pair starts at 4440, 15 twips before
  // the upper pair ends at 4455, so their edges overlap.
  Picture1.Place(1080, 600, 5160, 3855);
  Picture4.Place(6240, 600, 5415, 3855);
  Picture2.Place(1080, 4440, 5160, 3735);
  Picture3.Place(6240, 4440, 5415, 3735);
  struct BoxPlace { platform::TextBox* box; float left, top, width, height; };
  const BoxPlace boxes[] = {
      {&Text14, 1200, 8160, 735, 270}, {&Text15, 1200, 8400, 735, 270}, {&Text16, 1200, 8640, 735, 270},
      {&Text1, 2880, 8160, 975, 285},  {&Text2, 3840, 8160, 975, 285},  {&Text3, 4800, 8160, 975, 285},
      {&Text13, 2880, 8400, 7215, 270}, {&Text12, 6840, 8160, 615, 270},
      {&Text4, 8280, 8160, 855, 270},  {&Text5, 9120, 8160, 855, 270},  {&Text6, 9960, 8160, 855, 270},
      {&Text8, 12120, 8160, 855, 270}, {&Text9, 7320, 8760, 855, 270},  {&Text10, 9480, 8760, 855, 270},
      {&Text17, 0, 6840, 855, 270},    {&Text18, 0, 7080, 855, 270},    {&Text24, 0, 7320, 855, 270},
  };
  for (const BoxPlace& b : boxes) {
    b.box->Place(b.left, b.top, b.width, b.height);
    b.box->SetFont(font);
  }
  mnuFile.SetCaption("ファイル");
  platform::Menu& newItem = mnuFileItem.Add(1);
  newItem.SetParent(&mnuFile);
  newItem.SetCaption("新規作成");
  mnuFileItem.Click = [this](int16_t index) { FileItemClicked(index); };
  EndDesign();
}

// The reset runs at load and not in the constructor because it uses other global windows, and C++
// fixes no construction order for globals across source files.
void Form1Window::OnLoad() { InitDocumentDefaults(); }

// "新規作成": a new, empty document with the tree at its root alone.
void Form1Window::FileItemClicked(int16_t index) {
  if (index != 1) return;
  platform::CloseAll();
  InitDocumentDefaults();
  RedrawTopView();
  RedrawFrontView();
  RedrawSideView();
  RedrawPerspView();
  CurrentFileName.clear();
  SetRootTreeRecord();
  // The old nodes must go before the root is added, and the counter and level map are set to match
  // that single node.
  TreeViewForm.TreeView1.Clear();
  TreeIndexCounter = 1;
  TreeLevelMap(1) = 1;
  TreeViewForm.TreeView1.AddRoot("NODE", "NodeB");
}

}  // namespace selkirn
