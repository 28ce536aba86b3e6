// The shapes the region fills paint, read from the rows of the element table: member faces, wall
// and roof-face outlines, closed regions, roof-layer outlines, processing contours, and the tests
// that tell rows apart (processing lines, board rows, edge rows). Points are view coordinates.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "drawing/plan_fill.h"

namespace vovida {

struct FillPoint {
  double x = 0, y = 0;
};
using FillPolygon = std::vector<FillPoint>;

// The first and second point of a row.
FillPoint P1(int32_t row);
FillPoint P2(int32_t row);

// Member face: g.A, g.B, (g+2).B, (g+2).A, A the first point when the first point of g + 2 meets a
// point of g + 3, else the second.
FillPolygon MemberFace(int32_t g);
// The side faces of a member (rows h and h + 4, rows h + 2 and h + 6), each row from its start end
// (the second point when its Param is not 0, for rows h + 2 and h + 6 not 1).
FillPolygon SideFace(int32_t a, int32_t b, int32_t startParamA, int32_t startParamB);
// Wall outline (kind 145 followed by 146) through ReadElementBaseLines and the segment list.
FillPolygon WallOutline(int32_t g);
// Roof face (kind 115 after 272): its own point, then the rows along Param that belong to it.
FillPolygon RoofFaceOutline(int32_t g);
// Closed region (kind 112 after two rows of 272) along Param, at most 2,000 rows after the first.
FillPolygon ClosedRegion(int32_t g);
// Region colour code of a closed region: 0 to 15, or -1 for the fill colour.
int32_t RegionColourCode(int32_t g);

bool IsRegionRow(int32_t g);
bool IsRoofFace(int32_t g);
bool IsWallHead(int32_t g);
// A row hung on a processing row of kind 275 with SubCode 11 or 8.
bool IsProcessingLine(int32_t row);
// A row whose owner is of kind 280 and whose nearest kind-121 row (itself and the four before it)
// has Z1 2062.
bool IsBoardRow(int32_t row);
// A member with processing contours: row h - 6 of kind 271 and Owner(h + 7) beyond h + 7.
bool HasProcessingContour(int32_t h);
// Calls fn(points, closed) for each closed, used contour of member h (more than 2 points); with
// filledOnly the contour must also carry Ref / 10,000 above 0.001.
void ForEachProcessingContour(int32_t h, bool addFirstAgain, const std::function<void(const FillPolygon&, bool)>& fn);

// Sorting class 0 to 15 of a member face (0: no class).
int32_t SortingClassOf(int32_t g);
// The brush of a member: post colours, then the sorting class when colouring by class is on.
platform::Color MemberBrush(const PlanFillBrushes& b, int32_t h, bool withSortingClass);

// The roof-layer block of a kind-113 outline row, when it qualifies and its layer is shown; the
// outline (shifted to the row's placement point) into ElementPolygon and the result.
bool RoofLayerOutline(int32_t row, FillPolygon& out);
// Visibility of a roof covering layer block c by the colour dialog and the layer switches.
bool RoofLayerShown(int32_t c);
// Membership of row r in the chosen layer (FillIndex) for the layer view.
bool InChosenLayer(int32_t r);

// The line code (Ref) a row is drawn with: the second short edge of hips, valleys and members with
// processings counts as code 1 (solid, one pixel), as the height-ordered fill shows them.
int32_t EdgeLineCode(int32_t row);

// Kinds of members drawn by the fills.
bool IsMemberKind(int32_t kind);

}  // namespace vovida
