// Form12 "数値入力": the numeric transform of the selected element.
//
// A stand-in until the object operations are built (form12_stub.cpp): an
// empty window that the main window's "数変" shows.
#pragma once

#include "platform/form.h"

namespace selkirn {

class Form12Window : public platform::Form {
 public:
  Form12Window();
};

extern Form12Window Form12;

}  // namespace selkirn
