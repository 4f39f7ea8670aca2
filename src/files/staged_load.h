// A model or part file as read, aside from the tables: nothing of the model
// changes until the whole file has read without a refusal.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "files/camera_block.h"
#include "model/grid_rows.h"
#include "model/tables.h"
#include "model/tree_levels.h"
#include "platform/variant.h"

namespace selkirn {

// A row block as read: the record (started from what the target row held,
// so that an old file without animation lines keeps those fields) and its
// point slots 0..count.
struct StagedRow {
  ElementRecord record;
  std::vector<Point3> slots;
};

struct StagedSolid {
  int32_t number;
  SolidRecord record;
  Colour3 second;       // the block's last triple, for SecondSolidTable
  int32_t firstGridRow;
  int32_t columns;
  std::vector<Point3> net;  // grid rows outer, columns 1..columns inner
};

// Everything a load will change, gathered before any of it is changed.
struct StagedLoad {
  float rowBlocks = 0;
  double cloneCount = 0;
  float spare = 0;
  float version = 0;
  std::vector<StagedRow> rows;
  std::vector<StagedSolid> solids;
  std::vector<std::pair<int32_t, int32_t>> cloneLinks;  // clone number, row
  float solidCounter = 0, solidCounterCopy = 0;
  float lastUsedGridRow = 0, newLastGridRow = 0;
  GridRowPlanner grid = GridRowPlanner::Empty();  // where the file's nets go
  TreeLevelWalk levels;  // the tree the file's rows hang in, as far as they are read
  bool noGridRoom = false;  // a net found no room there: the load is refused
  float solidColumns = 0, solidRows = 0;
  std::optional<CameraBlockValues> camera;
  std::optional<std::array<platform::Variant, 3>> light;
};

}  // namespace selkirn
