// Form14 "球及び円柱": the settings of new Bezier spheres and cylinders
// (PrimitiveDivisions, CylinderHeight, CylinderHeightDivisions in Text1..3).
// Its load shows the values; OK stores them within their limits and hides
// the window, キャンセル only hides it.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form14Window : public platform::Form {
 public:
  Form14Window();

  platform::Label Label1{*this, "Label1"};
  platform::TextBox Text1{*this, "Text1"};  // PrimitiveDivisions
  platform::Label Label2{*this, "Label2"};
  platform::TextBox Text2{*this, "Text2"};  // CylinderHeight
  platform::Label Label3{*this, "Label3"};
  platform::TextBox Text3{*this, "Text3"};  // CylinderHeightDivisions
  platform::CommandButton Command1{*this, "Command1"};  // OK
  platform::CommandButton Command2{*this, "Command2"};  // キャンセル

 protected:
  void OnLoad() override;

 private:
  void StorePrimitiveSettings();
};

extern Form14Window Form14;

}  // namespace selkirn
