// The main window Form1 "Grahpic": the four view pictures with their bars,
// the command buttons across the top and down both sides, the coordinate and
// status boxes along the bottom, and the menu bar.
//
// The controls are members named as the window's design names them and are
// placed from the layout tables in main_window_layout.cpp (twips of the
// client area; the bar buttons and the boxes of Picture4 relative to their
// picture). Their handlers are wired in main_window_commands.cpp. The
// window's own mouse events (the splitter) go to MainBackgroundMouse*.
#pragma once
#include <cstdint>

#include "platform/control.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class MainWindow : public platform::Form {
 public:
  MainWindow();

  // ---- the views (top, perspective, front, side) ----
  platform::PictureBox Picture1{*this, "Picture1"}, Picture4{*this, "Picture4"};
  platform::PictureBox Picture2{*this, "Picture2"}, Picture3{*this, "Picture3"};

  // ---- buttons, boxes and labels ----
  platform::CommandButton Command1{*this, "Command1"}, Command2{*this, "Command2"}, Command3{*this, "Command3"};
  platform::CommandButton Command4{*this, "Command4"}, Command5{*this, "Command5"}, Command6{*this, "Command6"};
  platform::CommandButton Command7{*this, "Command7"}, Command8{*this, "Command8"}, Command9{*this, "Command9"};
  platform::CommandButton Command10{*this, "Command10"}, Command11{*this, "Command11"}, Command12{*this, "Command12"};
  platform::CommandButton Command13{*this, "Command13"}, Command14{*this, "Command14"}, Command15{*this, "Command15"};
  platform::CommandButton Command16{*this, "Command16"}, Command17{*this, "Command17"}, Command18{*this, "Command18"};
  platform::CommandButton Command19{*this, "Command19"}, Command20{*this, "Command20"}, Command21{*this, "Command21"};
  platform::CommandButton Command22{*this, "Command22"}, Command23{*this, "Command23"}, Command24{*this, "Command24"};
  platform::CommandButton Command25{*this, "Command25"}, Command26{*this, "Command26"}, Command27{*this, "Command27"};
  platform::CommandButton Command28{*this, "Command28"}, Command29{*this, "Command29"}, Command30{*this, "Command30"};
  platform::CommandButton Command31{*this, "Command31"}, Command32{*this, "Command32"}, Command33{*this, "Command33"};
  platform::CommandButton Command34{*this, "Command34"}, Command35{*this, "Command35"}, Command36{*this, "Command36"};
  platform::CommandButton Command37{*this, "Command37"}, Command38{*this, "Command38"}, Command39{*this, "Command39"};
  platform::CommandButton Command40{*this, "Command40"}, Command41{*this, "Command41"}, Command42{*this, "Command42"};
  platform::CommandButton Command43{*this, "Command43"}, Command44{*this, "Command44"}, Command45{*this, "Command45"};
  platform::CommandButton Command46{*this, "Command46"}, Command47{*this, "Command47"}, Command48{*this, "Command48"};
  platform::CommandButton Command49{*this, "Command49"}, Command50{*this, "Command50"}, Command51{*this, "Command51"};
  platform::CommandButton Command52{*this, "Command52"}, Command53{*this, "Command53"}, Command54{*this, "Command54"};
  platform::CommandButton Command55{*this, "Command55"}, Command56{*this, "Command56"}, Command57{*this, "Command57"};
  platform::CommandButton Command58{*this, "Command58"}, Command59{*this, "Command59"}, Command60{*this, "Command60"};
  platform::CommandButton Command61{*this, "Command61"}, Command62{*this, "Command62"}, Command63{*this, "Command63"};
  platform::CommandButton Command64{*this, "Command64"}, Command65{*this, "Command65"}, Command66{*this, "Command66"};
  platform::CommandButton Command67{*this, "Command67"}, Command68{*this, "Command68"}, Command69{*this, "Command69"};
  platform::CommandButton Command70{*this, "Command70"}, Command71{*this, "Command71"}, Command72{*this, "Command72"};
  platform::CommandButton Command73{*this, "Command73"}, Command74{*this, "Command74"}, Command75{*this, "Command75"};
  platform::CommandButton Command76{*this, "Command76"}, Command77{*this, "Command77"}, Command78{*this, "Command78"};
  platform::CommandButton Command79{*this, "Command79"}, Command80{*this, "Command80"}, Command81{*this, "Command81"};
  platform::CommandButton Command82{*this, "Command82"}, Command83{*this, "Command83"}, Command84{*this, "Command84"};
  platform::CommandButton Command85{*this, "Command85"}, Command86{*this, "Command86"}, Command87{*this, "Command87"};
  platform::CommandButton Command92{*this, "Command92"}, Command95{*this, "Command95"}, Command97{*this, "Command97"};
  platform::CommandButton Command99{*this, "Command99"}, Command100{*this, "Command100"}, Command101{*this, "Command101"};
  platform::CommandButton Command103{*this, "Command103"}, Command104{*this, "Command104"};

  platform::TextBox Text1{*this, "Text1"}, Text2{*this, "Text2"}, Text3{*this, "Text3"}, Text4{*this, "Text4"};
  platform::TextBox Text5{*this, "Text5"}, Text6{*this, "Text6"}, Text7{*this, "Text7"}, Text8{*this, "Text8"};
  platform::TextBox Text9{*this, "Text9"}, Text10{*this, "Text10"}, Text11{*this, "Text11"}, Text12{*this, "Text12"};
  platform::TextBox Text13{*this, "Text13"}, Text14{*this, "Text14"}, Text15{*this, "Text15"}, Text16{*this, "Text16"};
  platform::TextBox Text17{*this, "Text17"}, Text18{*this, "Text18"}, Text19{*this, "Text19"}, Text20{*this, "Text20"};
  platform::TextBox Text24{*this, "Text24"};

  platform::Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"}, Label4{*this, "Label4"};
  platform::Label Label5{*this, "Label5"}, Label6{*this, "Label6"}, Label7{*this, "Label7"}, Label8{*this, "Label8"};
  platform::Label Label9{*this, "Label9"}, Label10{*this, "Label10"}, Label11{*this, "Label11"}, Label15{*this, "Label15"};
  platform::Label Label16{*this, "Label16"};

  // The colour chooser of the surface-colour commands.
  platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  // ---- menus: one handler per item array, with the item's index ----
  platform::Menu mnuFile{*this, "mnuFile"};
  platform::ControlArray<platform::Menu> mnuFileItem{*this, "mnuFileItem"};
  platform::Menu mnuEdit{*this, "mnuEdit"};
  platform::ControlArray<platform::Menu> mnuEditItem{*this, "mnuEditItem"};
  platform::Menu mnuDisp{*this, "mnuDisp"};
  platform::ControlArray<platform::Menu> mnuDispItem{*this, "mnuDispItem"};
  platform::Menu mnuSakusei{*this, "mnuSakusei"};
  platform::ControlArray<platform::Menu> mnuSakuseiIt{*this, "mnuSakuseiIt"};
  platform::Menu mnuFix{*this, "mnuFix"};
  platform::ControlArray<platform::Menu> mnuFixItem{*this, "mnuFixItem"};
  platform::Menu mnuTool{*this, "mnuTool"};
  platform::ControlArray<platform::Menu> mnuToolItem{*this, "mnuToolItem"};
  platform::Menu mnuSettei{*this, "mnuSettei"};
  platform::Menu mnuVerson{*this, "mnuVerson"};
  platform::Menu mnuHelp{*this, "mnuHelp"};
  platform::ControlArray<platform::Menu> mnuHelpItem{*this, "mnuHelpItem"};

 protected:
  void OnLoad() override;
  // The close box asks before it drops a changed model; Cancel keeps the
  // program open.
  void OnQueryUnload(bool& cancel, int16_t unloadMode) override;

 private:
  void LayOutControls();
  void BuildMenus();
  void WireCommands();
  void WireMenus();
};

}  // namespace selkirn
