// The three windows that nothing loads or shows: Form10, a picture window
// with nothing drawn or placed in it; Form17, five number boxes that nothing reads; and
// Form5, whose picture box of 10335 by 8055 twips never gets a picture and
// is kept for its scale.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form10Window : public platform::Form {
 public:
  Form10Window();
};

class Form17Window : public platform::Form {
 public:
  Form17Window();
  platform::TextBox Text1{*this, "Text1"};
  platform::TextBox Text2{*this, "Text2"};
  platform::TextBox Text3{*this, "Text3"};
  platform::TextBox Text4{*this, "Text4"};
  platform::TextBox Text5{*this, "Text5"};
};

class Form5Window : public platform::Form {
 public:
  Form5Window();
  platform::PictureBox Picture1{*this, "Picture1"};  // 10335 x 8055 twips
};

extern Form10Window Form10;
extern Form17Window Form17;
extern Form5Window Form5;

// Keeps the three windows among the program's windows although no command
// refers to them; it loads none of them.
void KeepUnshownWindows();

}  // namespace selkirn
