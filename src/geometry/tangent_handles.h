// The tangent-handle rule shared by all net builders (nets.h, handles.h).
//
// A knot P between neighbours A and B gets its handles on the line through
// P parallel to the chord D = B - A. The dominant axis k is the one with the
// largest square of D (ties keep x before y before z). Along k the handle
// before sits Fb * (P - A)k / 3 before P and the handle after Fa * (B - P)k / 3
// after it; the other coordinates follow the slope Dj / Dk. A chord whose
// dominant square is at most 0.2 (a float square against the double 0.2)
// makes a straight knot: both handles on P. All arithmetic is in floats.
#pragma once

#include "geometry/point3.h"

namespace selkirn {

struct HandleFactors {
  float Before = 1;  // scales the handle before a knot
  float After = 1;   // scales the handle after a knot
};

struct KnotHandles {
  Point3 Before, After;
  bool Straight = false;
};

enum class StraightTest { On, ZeroChordOnly };

// With ZeroChordOnly only a chord of no length counts as straight (the join
// pass, which has no threshold but must not divide by zero).
KnotHandles TangentHandles(const Point3& a, const Point3& p, const Point3& b, HandleFactors f,
                           StraightTest test = StraightTest::On);

Point3 Midpoint(const Point3& p, const Point3& q);

// Builds one line of n >= 3 knots into control slots 1..3n-2: knot(j) gives
// knot j (1..n), put(s, point) stores slot s. Knot j goes to 3j - 2, its
// handles to 3j - 3 and 3j - 1; the end handles at 2 and 3n - 3 lie halfway
// between the end point and the nearer handle of its neighbour (on the end
// point when that neighbour is straight).
template <class Knot, class Put>
void BuildTangentLine(int n, HandleFactors f, Knot&& knot, Put&& put) {
  for (int m = 2; m <= n - 1; ++m) {
    const Point3 prev = knot(m - 1), p = knot(m), next = knot(m + 1);
    const KnotHandles h = TangentHandles(prev, p, next, f);
    put(3 * m - 3, h.Before);
    put(3 * m - 2, p);
    put(3 * m - 1, h.After);
    if (m == 2) {
      put(1, prev);
      put(2, h.Straight ? prev : Midpoint(prev, h.Before));
    }
    if (m == n - 1) {
      put(3 * n - 3, h.Straight ? next : Midpoint(next, h.After));
      put(3 * n - 2, next);
    }
  }
}

}  // namespace selkirn
