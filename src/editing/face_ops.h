// The face operations: a face is a closed outline formed by rows of the current overlay's member
// chain (one kind group, one owner, one sub-code, ends joined). FaceOps serves them by number, with
// every other input and result in the register block (OpCode, OpArg1..):
//    1  start the face-cut tool "Fläche schneiden" (window mode 47: the next click picks a face)
//    2  take the picked row OpCode (OpArg3 the pick option 1 or 2, WorkLong18 a picked element,
//       only while WorkLong11 is 0): the face, its outline, and the line tool started at the nearer
//       end of the row to draw the cut polyline (CurrentTool 716)
//    3  one drawn segment (OpCode, OpArg1) to (OpArg2, OpArg3) of the cut polyline, handed back
//       possibly reversed; the polyline's end on the outline cuts the face ("Umriss"), its end on
//       its own first point closes a hole ("Loch")
//    4  OpArg7 = 1 when the point (OpArg5, OpArg6) lies on the face outline, else 0
//    5  OpArg7 = 1 when it lies on outline edge OpArg8 (from outline point OpArg8 - 1 to OpArg8)
//    6  apply the cut to the model (also after "Andere Fläche" swapped the part that stays)
//    7  delete the face rows equal to the segment (OpCode, OpArg1)-(OpArg2, OpArg3), either way round
//    8  the board edges of head row OpCode (kind 118 after a kind-272 row) into PointBuffer 1..Count
//       (current ends X, Y - Code, Attr1; unsplit ends Attr3, Attr4 - Attr2, Attr5; PointCursor3
//       of them), each marked in EdgeList.State
//    9  the board edges and the cutting polygon's edges (PointBuffer 2001..2000 + PointCursor1, the
//       first PointCursor2 with unsplit ends) split at their crossings; EdgeList.State 1 for every
//       piece inside the other outline, else 0
//   10  clean up the outline rows of the face of row OpCode; OpArg1 = a live row of the face
//   11  rebuild the roof-face outlines of the floor plan
//   13  bounding box of the face of head row OpCode into its head rows
//   14  moment sum: OpCode = sum of PointBuffer.Y(b) * (OpCode - PointBuffer.X(b)) over the entries
//       1..PointBuffer.Count whose X lies strictly between OpArg1 and OpArg2
//   15  the next joint of a board row around the openings (PointBuffer 17001..OpArg4: along X to
//       Code, across Y to Attr1, class EdgeList.Index 0/1 openings by the rules OpArg5/OpArg6, 2
//       full-height gaps): OpArg1 the proposed end A, OpArg2 the start P, OpArg3 the board length,
//       OpArg8 the row's height offset, OpArg9/OpArg11 the half-board offsets, OpArg10 the least
//       distance before an opening, OpArg12 the furthest joint, OpArg13 the shortest piece, OpArg14
//       1 cut heights from the lower edge; returns OpArg1 the joint, OpArg2 the start, OpArg7 the
//       count of cut heights (PointBuffer.X 17100.., flags PointBuffer.Y 17100/17101) and WorkLong9
//       1 when the next board starts as a half board (state/board_layout_settings.h)
//   16  the full-height gaps of members appended after entry OpArg1 (Attr3 to Attr2, class 2);
//       OpArg1 = the new count (covering 10: OpArg2/OpArg3 the band, OpArg4/OpArg5 cos/sin of the
//       layout direction, PointBuffer 1 the origin)
//   17  narrow plate strips across the layout merged and laid again; 23 plate pieces smaller than
//       a plate merged while they fit one plate (OpArg1 layout direction, OpArg2 drawing layer,
//       OpArg4 the face element row, OpArg11 edge offset, WorkLong10 the first row of the layout)
//   18  free stretches of the range OpCode..OpArg1 between upright wall elements: PointBuffer
//       3001..OpCode (Y to Z)
//   22  the designation of the cross-section OpArg1 x OpArg2 (metres) for kind code OpArg4:
//       OpArg3 0 refused, 30 a flat bar ("Bl 200x8.0"), 1 a customer profile row (OpArg4 value,
//       OpArg5 number, OpArg6 row, OpText/OpText2/OpText3)
//   24  order the member list ElementTable.Mark 1..OpArg1 (geometry/member_list_order.h)
// Other numbers do nothing. The registers used are not restored.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

void FaceOps(int32_t op);

// The face-cut tool's state. Points and lists are indexed from 1 (entry 0 unused).
struct FaceCutStore {
  // The row by which the face was picked; 0 = none. New rows copy its kind, sub-code, Code and Ref.
  int32_t ActiveFaceRecord = 0;
  // The rows of the picked face in outline order.
  std::vector<int32_t> Rows;
  // The outline points 1..OutlineCount + 1 (the last equal to the first); edge k runs from point
  // k - 1 to point k (k = 2..OutlineCount + 1).
  std::vector<double> OutlineX, OutlineY;
  int32_t OutlineCount = 0;
  // The cut polyline drawn so far, points 1..PolylineCount (PointCursor1 mirrors the count).
  std::vector<double> PolylineX, PolylineY;
  int32_t PolylineCount = 0;
  // The two faces of a cut, both starting with the polyline: A continues forward along the outline
  // from the polyline's end, B backward; closed by their first point at Count + 1.
  std::vector<double> AX, AY, BX, BY;
  int32_t ACount = 0, BCount = 0;  // WorkLong7, WorkLong6
  int32_t StartVertex = 0, EndVertex = 0;  // WorkLong8, WorkLong9: outline points of the ends
  int32_t StartSplit = 0;  // 1 when the start was inserted into an outline edge (FaceCutStartSplit)
  int32_t EndSplit = 0;    // the same for the end (FaceOpFlag)
  int32_t Side = 0;        // 0 polygon A stays, 1 polygon B stays (FaceCutSide)
};
inline FaceCutStore FaceCut;

// The tool panel of the face-cut tool follows these (the shell shows them, up::RefreshFaceCutPanel).
struct FaceCutPanelState {
  bool OutlineMode = true;       // "Umriss" selected (white on colour 3); false: "Loch"
  bool ModeLabelsShown = false;  // lblMenu1 "Umriss" and lblMenu2 "Loch"
  bool CaptionShown = false;     // Bezeichnung29 "Fläche schneiden"
  bool OtherPartShown = false;   // Befehl37 " Andere Fläche"
  bool PanelShown = false;       // the tool panel with caption "Fläche schneiden"
};
inline FaceCutPanelState FaceCutPanel;

// "Umriss" / "Loch" clicked on the tool panel: the mode and the hint follow.
void ChooseFaceCutMode(bool outline);
// "Andere Fläche": the open edit step of the last cut is taken back and the other part stays.
void SwapFaceCutSide();

void ResetFaceOpsState();

}  // namespace vovida
