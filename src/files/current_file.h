// The name of the model file in use ("" for a new document).
//
// A stand-in for the file commands' module until it is built.
#pragma once
#include <string>

namespace selkirn {

extern std::string CurrentFileName;

}  // namespace selkirn
