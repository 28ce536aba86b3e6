// A floor plan for the roof tests: outer-wall lines (kind 2) of the floor plan, one roof profile
// (a rafter line in overlay 3) and profile marks on chosen wall lines.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida::test {

struct RoofSegment {
  double x1, y1, x2, y2;
  int32_t kind, owner, param;
};

class RoofPlan {
 public:
  // The outline as closed wall lines through the points (x, y) in plan order.
  explicit RoofPlan(const std::vector<std::pair<double, double>>& outline);
  // The profile's rafter from the eaves (eavesDistance across the wall, eavesHeight) up to the
  // ridge at ridgeDistance, rising at pitch degrees; returns its row.
  int32_t Profile(double eavesDistance, double eavesHeight, double ridgeDistance, double pitch);
  // A mark on wall line k (1-based, in outline order) pointing into the roof at the direction
  // angle; the profile row and the gable overhangs of the unmarked lines are set.
  int32_t Mark(int k, double angle, int32_t profile, double base = 0);
  // A further rafter line of the same profile from (x1, height h1) to (x2, h2); returns its row.
  int32_t Rafter(double x1, double h1, double x2, double h2);
  void Overhang(int k, double overhang);
  // A cross-section element of the profile (overlay 3) for mark m: base line A-B, second line B-C,
  // opposite line D-C, closing line A-D, in profile x and profile y (minus the height); code the
  // element code (20 ridge purlin, 30 sill, 50 middle purlin, 270-273 beams and posts); nominal
  // the nominal width kept in the row before the head. Returns the head row.
  struct Corner {
    double x, y;
  };
  static int32_t Element(int32_t m, int32_t code, Corner a, Corner b, Corner c, Corner d, float nominal = 0);
  int32_t Wall(int k) const { return walls_[k - 1]; }
  // The live roof-face rows (kinds 5 to 8) of the floor plan's member chain, or of the upper zone.
  static std::vector<RoofSegment> ModelFaces();
  static std::vector<RoofSegment> PreviewFaces();

 private:
  std::vector<int32_t> walls_;
  int32_t nextNumber_ = 1;
};

// True when the list holds the segment (either direction) of the kind within 1e-3.
bool HasSegment(const std::vector<RoofSegment>& rows, double x1, double y1, double x2, double y2, int32_t kind);

}  // namespace vovida::test
