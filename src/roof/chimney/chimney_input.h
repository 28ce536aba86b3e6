// The chimney tool of the floor plan: the chimney itself and the rafter, tie and beam trimmers
// around it. One dispatcher by operation number finds the chimney and the roof face, tie or beam it
// passes through, fits the trimmer values of the panel to the neighbouring members, previews the
// chimney or the trimmers in the highlight buffer and hands the drawing to TrimmerByProfile.
#pragma once
#include <cstdint>

namespace vovida {

// a carries the member kind for operations 23 to 25 (40 tie, 70 beam); operation 301 uses a to d
// as scratch. Operations:
//   1  the panel opened for the chimney (PostChimneyPanelKind 2, reset, first walk)
//   2  nothing            3  the panel shown again
//   4  TrimmerByProfile with the same arguments
//   5  the newest chimney of the floor plan into WorkLong4 (left as it was when there is none)
//   6  the roof face (profile mark) that holds chimney WorkLong4 into CurrentRefRecord and WorkLong1
//   7  the picked row WorkLong18 taken as the chimney when it is one
//   8  the rafter trimmer built in the floor plan (RafterTrimmerInPlan with a to d)
//   17 the picked profile mark taken and the rafter trimmer fitted
//   23 the tie (a = 40) or beam (a = 70) over the chimney into WorkLong7 (0 = none)
//   24, 25 the tie or beam trimmer fitted to the neighbouring ties or beams
//   301 the preview into the highlight buffer
// Operations 6, 7 and 17 do nothing while the chimney item is chosen. No operation shows a message
// or changes the element table (ElementTable.Mark is used as scratch).
void ChimneyInput(float& a, float& b, float& c, float& d, int32_t& op);

// The rafter trimmer fitted to the rafters of roof face WorkLong1 around chimney WorkLong4: the side
// pieces take the rafters' section (fields 2, 3, 4) and are narrowed to the gap to the nearest
// rafter beside the chimney, or switched off where there is no room (once both side distances,
// fields 5 and 6, are given).
void FitRafterTrimmerToFace();

// The along and across coordinates of a plan point in the frame of a direction angle (degrees):
// along = x cos a - y sin a, across = x sin a + y cos a; and back.
struct AxisFrame {
  double c = 1, s = 0;
  explicit AxisFrame(double angle);
  double Along(double x, double y) const { return x * c - y * s; }
  double Across(double x, double y) const { return x * s + y * c; }
  double X(double along, double across) const { return along * c + across * s; }
  double Y(double along, double across) const { return across * c - along * s; }
};

// The extent of chimney `head` in a frame: w..v along, h..o across, from its four corners.
struct ChimneyExtent {
  double w = 0, v = 0, h = 0, o = 0;
};
ChimneyExtent ChimneyExtentIn(int32_t head, const AxisFrame& f);

// True when row `head` is a live chimney head (kind 120 followed by a row of kind -1).
bool IsChimneyHead(int32_t head);

// The item texts of the panel combo, by item 1 to 4.
int ChimneyItemText(int item);

}  // namespace vovida
