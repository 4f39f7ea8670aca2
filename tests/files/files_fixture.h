// The fixture of the file tests: a started program with an empty document
// and drive C: on a fresh temporary folder, the small model that the
// hand-written fixture tests/data/files/small_model_v25.txt holds, and
// helpers for the bytes on disk.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/tables.h"
#include "platform/testing.h"

namespace selkirn::testfiles {

namespace pt = platform::testing;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The Linux path of a name on drive C:.
  std::string OnC(const std::string& name) const { return (drive_ / name).string(); }
  static std::string Fixture(const std::string& name);
  static std::string ReadBytes(const std::string& linuxPath);
  void WriteBytes(const std::string& name, const std::string& bytes) const;
  // Copies a fixture to drive C: under the same name.
  void PlaceFixture(const std::string& name) const { WriteBytes(name, ReadBytes(Fixture(name))); }

  // The model of small_model_v25.txt: a polygon, an empty row, a Bezier row
  // with a 2 x 2 net of solid 7, and a camera, at version 2.5.
  static void BuildSmallModel();

 private:
  std::filesystem::path drive_;
};

// When the open/save window shows next: the name typed into its box, then OK.
void TypeNameAndOk(const std::string& name);

// Everything a load may change, to compare a model before and after.
struct ModelSnapshot {
  static ModelSnapshot Take();
  bool operator==(const ModelSnapshot& other) const;
  std::string text;  // the model's counters and rows 1..RowCount + 2 in text form
};

}  // namespace selkirn::testfiles
