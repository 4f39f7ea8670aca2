// Where the front-end tests put their screenshots: the build folder. Only
// shot_places.cpp is compiled with its name, so the other files' compiled
// code, and their cached objects, are the same in every clone.
#pragma once
#include <QString>

namespace selkirn::testing_support {

// The path of a screenshot named `file` in the build folder.
QString ShotPath(const QString& file);

}  // namespace selkirn::testing_support
