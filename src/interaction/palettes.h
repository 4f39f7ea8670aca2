// The editing palettes that the main window opens, modeless and without
// owner: Form36 "要素作成修正" (creating and editing single elements),
// Form37 "物体修正" (line fixes, object edits, point and line memory, edge
// split and join, numeric dialogs), Form38 "表示（加工）" (display layout,
// zoom, resets, picture load, render, mirror, fly test, sweep, node edits).
//
// The palettes hold command buttons only and keep no state of their own:
// every button works on the global state, as the main window's button of
// the same command does (interaction/palette_commands.h). Layouts are in
// palette_layouts.cpp; each window wires its handlers in its own file
// (palette_elements.cpp, palette_objects.cpp, palette_display.cpp).
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class ElementPaletteWindow : public platform::Form {
 public:
  ElementPaletteWindow();
  platform::CommandButton Command1{*this, "Command1"}, Command2{*this, "Command2"}, Command3{*this, "Command3"};
  platform::CommandButton Command4{*this, "Command4"}, Command5{*this, "Command5"}, Command6{*this, "Command6"};
  platform::CommandButton Command7{*this, "Command7"}, Command8{*this, "Command8"}, Command9{*this, "Command9"};
  platform::CommandButton Command10{*this, "Command10"}, Command11{*this, "Command11"}, Command12{*this, "Command12"};
  platform::CommandButton Command13{*this, "Command13"}, Command14{*this, "Command14"}, Command15{*this, "Command15"};
  platform::CommandButton Command16{*this, "Command16"}, Command17{*this, "Command17"};

 private:
  void PlaceButtons();
  void WireButtons();
};

class ObjectPaletteWindow : public platform::Form {
 public:
  ObjectPaletteWindow();
  platform::CommandButton Command1{*this, "Command1"}, Command2{*this, "Command2"}, Command3{*this, "Command3"};
  platform::CommandButton Command4{*this, "Command4"}, Command5{*this, "Command5"}, Command6{*this, "Command6"};
  platform::CommandButton Command7{*this, "Command7"}, Command8{*this, "Command8"}, Command9{*this, "Command9"};
  platform::CommandButton Command10{*this, "Command10"}, Command11{*this, "Command11"}, Command12{*this, "Command12"};
  platform::CommandButton Command13{*this, "Command13"}, Command14{*this, "Command14"}, Command15{*this, "Command15"};
  platform::CommandButton Command16{*this, "Command16"}, Command17{*this, "Command17"}, Command18{*this, "Command18"};
  platform::CommandButton Command19{*this, "Command19"}, Command20{*this, "Command20"}, Command21{*this, "Command21"};
  platform::CommandButton Command22{*this, "Command22"}, Command23{*this, "Command23"}, Command24{*this, "Command24"};
  platform::CommandButton Command25{*this, "Command25"};

 private:
  void PlaceButtons();
  void WireButtons();
};

class DisplayPaletteWindow : public platform::Form {
 public:
  DisplayPaletteWindow();
  platform::CommandButton Command1{*this, "Command1"}, Command2{*this, "Command2"}, Command3{*this, "Command3"};
  platform::CommandButton Command4{*this, "Command4"}, Command5{*this, "Command5"}, Command6{*this, "Command6"};
  platform::CommandButton Command7{*this, "Command7"}, Command8{*this, "Command8"}, Command9{*this, "Command9"};
  platform::CommandButton Command10{*this, "Command10"}, Command11{*this, "Command11"}, Command12{*this, "Command12"};
  platform::CommandButton Command13{*this, "Command13"}, Command14{*this, "Command14"}, Command15{*this, "Command15"};
  platform::CommandButton Command16{*this, "Command16"}, Command17{*this, "Command17"}, Command18{*this, "Command18"};
  platform::CommandButton Command19{*this, "Command19"}, Command20{*this, "Command20"};

 private:
  void PlaceButtons();
  void WireButtons();
};

extern ElementPaletteWindow Form36;
extern ObjectPaletteWindow Form37;
extern DisplayPaletteWindow Form38;

}  // namespace selkirn
