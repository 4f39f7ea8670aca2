// The frame joiner window Form40, opened by the tree window's XfileFrame:
// it joins numbered ".x" files into one file with frames. Its load takes
// the tree window's XfileName as its base name.
//
// A stand-in until the mesh export is built (form40_stub.cpp): the base
// name box and an OK that joins nothing yet.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form40Window : public platform::Form {
 public:
  Form40Window();
  platform::TextBox Text1{*this, "Text1"};              // base name of the files to join
  platform::CommandButton Command1{*this, "Command1"};  // OK: JoinXFileFrames

 protected:
  void OnLoad() override;
};

extern Form40Window Form40;

// Joins the numbered files of Form40's base name into one file.
void JoinXFileFrames();

}  // namespace selkirn
