// The row record editor, opened by the tree window's 内容修正: two modeless
// pages of 45 boxes each over the row CurrentNode. Form41 (page 1) holds
// the record fields, Form42 (page 2) the remaining record values and the
// point slots 0 to 13. Each page's OK writes only its own boxes into the
// row selected when OK is pressed; キャンセル hides the page.
#pragma once
#include <deque>

#include "platform/controls.h"
#include "platform/form.h"
#include "tree/record_fields.h"

namespace selkirn {

// One page: its boxes Text1..Text45 with labels, and three buttons.
class RecordPageWindow : public platform::Form {
 public:
  platform::CommandButton Command1{*this, "Command1"};  // 後画面 / 前画面
  platform::CommandButton Command2{*this, "Command2"};  // キャンセル
  platform::CommandButton Command3{*this, "Command3"};  // OK

  // Box Text<i>, i = 1..45.
  platform::TextBox& Box(int i) { return boxes_[static_cast<size_t>(i - 1)]; }
  // Fills the boxes from row CurrentNode.
  void Fill();

 protected:
  using PageOf = RecordPage (*)(int32_t row);
  // Lays out the boxes in columns of `perColumn`, labelled from `labels`.
  RecordPageWindow(const char* name, const char* caption, PageOf page,
                   const std::array<const char*, kRecordBoxes>& labels, int perColumn, const char* switchCaption);

 private:
  void Commit();
  PageOf page_;
  std::deque<platform::TextBox> boxes_;
  std::deque<platform::Label> labels_;
};

class Form41Window : public RecordPageWindow {
 public:
  Form41Window();
};

class Form42Window : public RecordPageWindow {
 public:
  Form42Window();
};

extern Form41Window Form41;
extern Form42Window Form42;

}  // namespace selkirn
