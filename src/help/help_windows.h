// The help windows: the item explanations Form32 "項目説明" (eleven pages),
// the node-list explanations Form8 "説明" (two pages), the mapping help
// Form11, and the version window Form16. The pages are fixed texts printed
// line by line into the window's picture; the next and previous buttons
// clear the picture and print the page after or before, held to the first
// and last page. "閉じる" only hides a window: its page number stays.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form32Window : public platform::Form {
 public:
  Form32Window();
  platform::CommandButton Command1{*this, "Command1"};  // 閉じる
  platform::CommandButton Command2{*this, "Command2"};  // 次頁
  platform::CommandButton Command3{*this, "Command3"};  // 前頁
  platform::PictureBox Picture1{*this, "Picture1"};     // the page
};

class Form8Window : public platform::Form {
 public:
  Form8Window();
  platform::CommandButton Command1{*this, "Command1"};  // 閉じる
  platform::CommandButton Command2{*this, "Command2"};  // 次表示
  platform::CommandButton Command3{*this, "Command3"};  // 前表示
  platform::PictureBox Picture1{*this, "Picture1"};
};

class Form11Window : public platform::Form {
 public:
  Form11Window();
  platform::PictureBox Picture1{*this, "Picture1"};  // the mapping help
};

class Form16Window : public platform::Form {
 public:
  Form16Window();
};

extern Form32Window Form32;
extern Form8Window Form8;
extern Form11Window Form11;
extern Form16Window Form16;

// The page each paged window shows; 0 at start, kept while it is hidden.
extern int16_t HelpPage;          // Form32, 1..11
extern int16_t NodeListHelpPage;  // Form8, 1..2

inline constexpr int16_t kHelpPages = 11;
inline constexpr int kHelpPageLines = 45;

// Prints page 1..11 of the item explanations (45 lines, the page number
// last) into Form32.Picture1 from its print position; other pages print
// nothing.
void PrintHelpPage(int16_t page);
std::vector<std::string> HelpPageLines(int16_t page);

// Prints the 26 lines of the mapping help into Form11.Picture1 from its
// print position, without clearing it.
void PrintMappingHelp();
std::vector<std::string> MappingHelpLines();
// Shows Form11 and prints the mapping help (the map window's "Help").
void ShowMappingHelp();

// Prints page 1 or 2 of the node-list explanations into Form8.Picture1
// from its print position; page 3, the terms of the node list, is printed
// as well but the paging does not reach it. Other pages print nothing.
void PrintNodeListHelp(int16_t page);
std::vector<std::string> NodeListHelpLines(int16_t page);

// One press of a next (+1) or previous (-1) button: clears the picture,
// moves the page within 1..last and prints it.
void TurnHelpPage(platform::PictureBox& picture, int16_t& page, int16_t last, int delta, void (*print)(int16_t));

}  // namespace selkirn
