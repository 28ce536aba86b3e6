// The roof face of a profile mark in the floor plan as one closed polygon: the face's first row,
// its outline points and the row of every edge, for the profile operations that compare the
// face's edges with the profile's members.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The first live face row (kinds 5 to 8, Owner m, Ref not 31: no opening) of the floor plan's
// member chain; 0 when the mark has no face.
int32_t FindMarkFaceRow(int32_t m);

// Edge c (2 .. Count + 1) runs from point c - 1 to point c; Row(c - 2) is its row, Row(0) the
// closing edge's. K and L are the sine and cosine of the mark's angle: an edge runs across the
// profile when its component Along is below 0.0001, and Distance is its signed distance from the
// mark across the eaves.
struct MarkFacePolygon {
  int32_t Count = 0;
  std::vector<int32_t> Rows;
  std::vector<double> X, Y;
  double K = 0, L = 1;
  int32_t Row(int32_t k) const {
    return k >= 0 && k < static_cast<int32_t>(Rows.size()) ? Rows[static_cast<std::size_t>(k)] : 0;
  }
  struct Edge {
    double N, O, U, V, Along, Across;
  };
  Edge EdgeAt(int32_t c) const;
  // d = L·(N - X1(m)) - K·(Y1(m) + O) of edge c.
  double Distance(int32_t m, int32_t c) const;
};

// Collects the polygon of face row `face` of mark m (kinds 5 to 8, owner m, floor plan); the
// shared polygon lists are copied, so that later calls may reuse them.
MarkFacePolygon CollectMarkFacePolygon(int32_t face, int32_t m);

}  // namespace vovida
