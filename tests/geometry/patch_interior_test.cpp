// Interior control points of the patches of a net.
#include <gtest/gtest.h>

#include "geometry/patch_interior.h"
#include "net_fixture.h"
#include "platform/runtime.h"

namespace selkirn {
namespace {

using namespace testing_nets;

TEST(PatchInterior, CompletesTheParallelogramsOfTheCornerKnots) {
  LoadAnchorRow(1, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  LoadAnchorRow(4, {{0, 0, 3}, {1, 0.5f, 3}, {2, 0.5f, 3}, {3, 0, 3}});
  SetAnchor(2, 1, {0, 0, 1}), SetAnchor(3, 1, {0, 0, 2});
  SetAnchor(2, 4, {3, 0, 1}), SetAnchor(3, 4, {3, 0, 2});
  BuildPatchInteriorPoints(4, 4, 2);
  ExpectPoint(AnchorAt(2, 2), {1, 0, 1});
  ExpectPoint(AnchorAt(2, 3), {2, 0, 1});
  ExpectPoint(AnchorAt(3, 2), {1, 0.5f, 2});
  ExpectPoint(AnchorAt(3, 3), {2, 0.5f, 2});
}

TEST(PatchInterior, WritesOnlyTheInteriorsOfWholeBlocks) {
  // 8 rows by 14 columns hold 2 by 4 whole blocks; row 8 and columns 13, 14
  // lie beyond them. On the net X = r * c every interior the rule writes
  // moves by one, so a changed entry is a written one.
  for (int r = 0; r <= 9; ++r)
    for (int c = 0; c <= 15; ++c) SetAnchor(r, c, {static_cast<float>(r * c), 0, 0});
  BuildPatchInteriorPoints(14, 8, 0);
  int written = 0;
  for (int r = 0; r <= 9; ++r) {
    for (int c = 0; c <= 15; ++c) {
      const bool interior = r >= 2 && r <= 6 && c >= 2 && c <= 12 && (r - 1) % 3 != 0 &&
                            (c - 1) % 3 != 0;
      const bool changed = AnchorAt(r, c).X != static_cast<float>(r * c);
      EXPECT_EQ(changed, interior) << r << "," << c;
      written += changed;
    }
  }
  EXPECT_EQ(written, 32);
}

TEST(PatchInterior, SmallNetsAreLeftAloneAndLargeOnesRefused) {
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) SetAnchor(r, c, {-1, -1, -1});
  SetAnchor(1, 2, {5, 5, 5});
  BuildPatchInteriorPoints(4, 3, 0);  // fewer than 4 rows
  BuildPatchInteriorPoints(3, 4, 0);  // fewer than 4 columns
  ExpectPoint(AnchorAt(2, 2), {-1, -1, -1});
  EXPECT_THROW(BuildPatchInteriorPoints(201, 4, 0), platform::RuntimeError);
  ExpectPoint(AnchorAt(2, 2), {-1, -1, -1});
  BuildPatchInteriorPoints(4, 4, 0);
  ExpectPoint(AnchorAt(2, 2), {5, 5, 5});
}

}  // namespace
}  // namespace selkirn
