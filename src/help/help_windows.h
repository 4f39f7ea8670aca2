// The help windows that the main window's menus open: Form32 "項目説明"
// (the item explanations, printed into its Picture1) and Form16 "Version".
//
// Stand-ins until the help pages are built (help_windows_stub.cpp): the
// windows with Form32's picture; PrintHelpPage prints nothing yet.
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form32Window : public platform::Form {
 public:
  Form32Window();
  platform::PictureBox Picture1{*this, "Picture1"};  // the page
};

class Form16Window : public platform::Form {
 public:
  Form16Window();
};

extern Form32Window Form32;
extern Form16Window Form16;

// The page of the item explanations Form32 shows.
extern int16_t HelpPage;
// Prints page 1..11 of the item explanations into Form32.Picture1.
void PrintHelpPage(int16_t page);

}  // namespace selkirn
