// The node content window Form9 ("ノード内容表示"): the stored values of the
// node selected in the tree window, four pages, paged like the help
// windows. Each press prints a page of the node selected at that moment.
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form9Window : public platform::Form {
 public:
  Form9Window();

  platform::CommandButton Command1{*this, "Command1"};  // 閉じる
  platform::CommandButton Command2{*this, "Command2"};  // 次頁
  platform::CommandButton Command3{*this, "Command3"};  // 前頁
  platform::PictureBox Picture1{*this, "Picture1"};
};

extern Form9Window Form9;

// The page shown in Form9, 1 to 4.
extern int16_t NodeContentPage;

// Prints page 1..4 of the row's content (model/node_pages.h) into
// Form9.Picture1 from its print position on; the callers clear the picture
// first. Any other page, or a row outside the table, prints nothing.
void PrintNodeContent(double row, double page);

}  // namespace selkirn
