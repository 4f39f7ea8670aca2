// StoreSolidNet for any of the net arrays.
#pragma once

#include "model/grid_rows.h"
#include "model/state.h"

namespace selkirn {

template <class Net>
void StoreSolidNet(float s, const Net& x, const Net& y, const Net& z, float divisionsU, float divisionsV) {
  const int32_t first = TakeGridRows(ToIndex(NewSolidRows), s);
  if (first == 0) return;  // the maker's GridHasRoomFor refused it before
  SolidRecord& solid = SolidTable(ToIndex(s));
  solid.Columns = NewSolidColumns;
  solid.Rows = NewSolidRows;
  solid.FirstGridRow = static_cast<float>(first);
  solid.LastGridRow = NewLastGridRow;
  for (int f = 4; f <= 13; ++f) solid.Field(f) = 0;
  solid.DivisionsU = divisionsU;
  solid.DivisionsV = divisionsV;
  solid.ShadeFactor = 1;
  CurrentSolidColumns = solid.Columns;
  CurrentSolidRows = solid.Rows;
  const int32_t rows = ToIndex(solid.Rows), columns = ToIndex(solid.Columns);
  for (int32_t k = 1; k <= rows; ++k)
    for (int32_t c = 1; c <= columns; ++c)
      ControlGrid(first + k - 1, c) = {static_cast<float>(x(k, c)), static_cast<float>(y(k, c)),
                                       static_cast<float>(z(k, c))};
}

}  // namespace selkirn
