#include "geometry/member_profile.h"

#include <algorithm>
#include <cmath>

#include "state/picture_registers.h"
#include "state/beam_input_registers.h"
#include "model/current_element.h"
#include "geometry/base_lines.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/library_files.h"
#include "base/param_block.h"
#include "geometry/profile_outline.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "base/trig.h"
#include "model/ui_text.h"
#include "base/vb_math.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/main_window_state.h"
#include "state/selection.h"
#include "state/wall_tool_state.h"
#include "geometry/upcalls.h"
#include "state/polyline_buffer.h"
#include "state/work_overlay.h"

namespace vovida {
namespace member_profile_detail {

// ---- code 1: the preview ------------------------------------------------------------------------

// The colour number of a settings cell: the cell times 100, rounded; a value above 15 or a
// negative cell (or one that is no number) gives the default.
int16_t CellColour(int row, int column, int16_t fallback) {
  const float cell = SettingsMatrix(row, column);
  const double c = VbRound(static_cast<double>(cell) * 100);
  if (!(c <= 15) || !(cell >= 0)) return fallback;
  return static_cast<int16_t>(c);
}

// A column of MemberProfileTable, or -1 for a number outside the table.
int ProfileColumn(int32_t column) {
  return column >= 0 && column <= MemberProfileTableCells::MaxKind ? column : -1;
}

// Thickness of the element whose block starts at row n when that row is a wall element part (kind
// 145 followed by 146), at least 0.01; otherwise 0.16.
double ElementThicknessAt(int32_t n) {
  const auto& t = ElementTable;
  if (!t.IsRef(n) || !t.IsRow(static_cast<int64_t>(n) + 3)) return 0.16;
  if (t.Kind[n] != ElementKind::MemberHead || t.Kind[n + 1] != ElementKind::MemberHead2) return 0.16;
  float ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, dx = 0, dy = 0;
  int32_t kind = 0, code = 0;
  double thickness = 0;
  ReadElementBaseLines(n, ax, ay, bx, by, cx, cy, dx, dy, kind, thickness, code);
  return MaxOf(thickness, 0.01);
}

struct PreviewCase {
  int16_t picture = 0;
  float left = 0, top = 0;
  double w = 0, h = 0;
  int16_t colour = 0;
  bool show = true;
};

// The section of column `column` of MemberProfileTable, at least 0.01 each way.
void TableSection(int32_t column, PreviewCase& p) {
  const int col = ProfileColumn(column);
  const double w = col < 0 ? 0 : MemberProfileTable(1, col);
  const double h = col < 0 ? 0 : MemberProfileTable(2, col);
  p.w = MaxOf(w, 0.01);
  p.h = MaxOf(h, 0.01);
}

// Choice and colour of a member kind of the element input panel. In the member view of a section
// (work overlay 170 with insert mode 10) the kinds have their own choices.
void ElementPanelChoice(PreviewCase& p) {
  const bool sectionView = CurrentOverlay == 170 && InsertMode == 10;
  auto choose = [&](int16_t id, int16_t colour) {
    ProfileChoiceId = id;
    p.colour = colour;
  };
  switch (MemberProfileTool) {
    case 1: choose(sectionView ? 16 : 2, CellColour(5, 8, 2)); break;
    case 2: choose(sectionView ? 17 : 3, CellColour(8, 3, 3)); break;
    case 3: choose(sectionView ? 18 : 4, CellColour(8, 3, 3)); break;
    case 4: choose(sectionView ? 19 : 5, CellColour(6, 4, 2)); break;
    case 5: choose(sectionView ? 20 : 6, CellColour(7, 5, 2)); break;
    case 6: choose(sectionView ? 21 : 7, CellColour(5, 6, 2)); break;
    case 7: choose(sectionView ? 22 : 8, 2); break;
    case 8:
      if (sectionView) choose(23, CellColour(10, 7, 2));
      else choose(9, 1);
      break;
    case 9: choose(sectionView ? 24 : 10, sectionView ? 2 : 8); break;
    case 10:
      if (sectionView) choose(25, 1);
      break;
    case 11:
      if (sectionView) choose(26, 8);
      break;
    case 12:
      if (sectionView) p.show = false;
      else choose(12, 6);
      break;
    case 13:
      if (!sectionView) {
        choose(0, 0);
        p.show = false;
      }
      break;
    default: break;
  }
}

// The first case that applies of the running member input; false when nothing is to be drawn.
bool FindPreviewCase(PreviewCase& p) {
  if (WindowMode != 2) return true;
  switch (CurrentTool) {
    case 22: case 23: case 24: case 124: case 126: return false;
    default: break;
  }
  if (CurrentTool == 121 && ToolStep == 1) {
    p.picture = 3;
    p.left = 100;
    p.top = 1600;
    TableSection(MemberViewSide, p);
    switch (MemberViewSide) {
      case 10: ProfileChoiceId = 11; p.colour = 5; break;
      case 11: ProfileChoiceId = 12; p.colour = CellColour(7, 5, 2); break;
      case 12: ProfileChoiceId = 13; p.colour = CellColour(5, 6, 2); break;
      case 13: ProfileChoiceId = 14; p.colour = CellColour(10, 7, 2); break;
      case 14: ProfileChoiceId = 15; p.colour = 2; break;
      case 19: ProfileChoiceId = 27; p.colour = 1; break;
      default: break;
    }
  } else if (CurrentTool == 123 && ToolStep == 1) {
    p.picture = 3;
    p.left = 100;
    p.top = 1600;
    TableSection(MemberProfileTool, p);
    ElementPanelChoice(p);
  } else if (CurrentTool == 117 && ToolStep == 4) {
    p.picture = 3;
    p.left = 100;
    p.top = 1600;
    p.w = MaxOf(static_cast<double>(BeamUnderWidth), 0.01);
    const int32_t first = RecordList.C.size() > 1 ? RecordList.C[1] : 0;
    p.h = ElementThicknessAt(first);
  } else if (RoofPlanTool == 10) {
    ProfileChoiceId = 1;
    p.picture = 3;
    p.left = 100;
    p.top = 1800;
    p.w = MaxOf(static_cast<double>(PickedHeight), 0.01);
    const int32_t ref = CurrentRefRecord;
    p.h = ElementThicknessAt(ElementTable.IsRef(ref) ? ElementTable.Owner[ref] : 0);
    p.colour = 3;
  }
  return true;
}

void AddLine(ProfilePreviewRequest& r, double x1, double y1, double x2, double y2, int16_t colour) {
  r.Lines.push_back({static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                     static_cast<float>(y2), colour});
}

// The box of w by h at the scale s about the picture's centre (225, 225).
void AddBox(ProfilePreviewRequest& r, double s, double w, double h, int16_t colour) {
  const double x1 = 225 - s * w / 2, y1 = 225 - s * h / 2, x2 = 225 + s * w / 2, y2 = 225 + s * h / 2;
  AddLine(r, x1, y1, x2, y1, colour);
  AddLine(r, x2, y1, x2, y2, colour);
  AddLine(r, x2, y2, x1, y2, colour);
  AddLine(r, x1, y2, x1, y1, colour);
}

void DrawPreview() {
  PreviewCase p;
  if (!FindPreviewCase(p)) return;
  ProfilePreviewRequest r;
  r.Picture = p.picture;
  ProfilePreviewPending = true;
  if (!p.show) {
    r.Visible = false;
    r.SizeBoxes = 1;
    ProfilePreview = std::move(r);
    return;
  }
  r.Visible = true;
  r.Left = p.left;
  r.Top = p.top;
  PolylineProfileActive = ProfileOutline.X[0] == ProfileChoiceId ? 1 : 0;
  auto done = [&] { ProfilePreview = std::move(r); };
  if (p.w < 0.0001 || p.h < 0.0001) return done();
  const auto& o = ProfileOutline;
  if (PolylineProfileActive == 1 && ProfileOutlineCount > 0) {
    const double W = o.X[1], H = o.Y[1];
    if (W < 0.001 || H < 0.001) return done();
    const double s = MinOf(350 / W, 350 / H);
    r.Scale = static_cast<float>(s);
    r.BackColour = 15;
    AddBox(r, s, W, H, 10);
    const int32_t last = std::min<int32_t>(ProfileOutlineCount, ProfileOutlineSlots - 2);
    for (int32_t j = 2; j <= last; ++j) {
      AddLine(r, 225 + s * o.X[j] - s * W / 2, 225 + s * o.Y[j] - s * H / 2, 225 + s * o.X[j + 1] - s * W / 2,
              225 + s * o.Y[j + 1] - s * H / 2, p.colour);
    }
  } else {
    const double s = MinOf(350 / p.w, 350 / p.h);
    r.Scale = static_cast<float>(s);
    r.BackColour = 7;
    AddBox(r, s, p.w, p.h, p.colour);
  }
  r.SizeBoxes = PolylineProfileActive == 1 && (CurrentTool == 123 || CurrentTool == 121) ? 2 : 1;
  ProfileBlockHead = 0;
  done();
}

// ---- code 2: reading the profile ----------------------------------------------------------------

// The rows of the library entry that hold the profile lines: the first row and their number; the
// rows before them are the entry's head and frame. False when the entry has too few rows.
bool EntryRows(int32_t& first, int32_t& count) {
  const auto& ext = LibraryExtents;
  const int32_t entry = CurrentLibraryEntry;
  if (entry < 1 || entry >= static_cast<int32_t>(ext.FirstRecord.size()) ||
      entry >= static_cast<int32_t>(ext.LastRecord.size())) {
    return false;
  }
  int64_t rows = 0;
  if (LibraryEntryLoaded == 1) {
    // The library reader fills rows 2 to FirstRecord of a single-entry file (record r into row r):
    // the profile rows are 7 to FirstRecord, no row beyond, where an earlier entry may have left
    // its lines.
    rows = static_cast<int64_t>(ext.FirstRecord[entry]) - 6;
    first = 7;
  } else {
    rows = static_cast<int64_t>(ext.LastRecord[entry]) - ext.FirstRecord[entry] - 4;
    first = 6;
  }
  if (rows < 4) return false;
  count = static_cast<int32_t>(std::min<int64_t>(rows, 1000));
  return true;
}

// The number of rows that LibraryBuffer holds in every column used here.
int32_t LibraryBufferEnd() {
  const auto& b = LibraryBuffer;
  size_t n = std::min({b.X1.size(), b.Y1.size(), b.X2.size(), b.Y2.size(), b.Z1.size(), b.Kind.size()});
  return static_cast<int32_t>(n) - 1;
}

// Stores the polygon of RoofFaceValues (FaceCount points from entry 2) as the profile outline.
void StoreOutline(bool turn) {
  auto& o = ProfileOutline;
  const auto& b = LibraryBuffer;
  const auto& pa = RoofFaceValues.A;
  const auto& pb = RoofFaceValues.B;
  ProfileOutlineCount = 1;
  o.X[0] = ProfileChoiceId;
  PolylineProfileActive = 1;

  const int32_t u = LibraryEntryLoaded != 1 ? 2 : 3;
  const int32_t bufferEnd = LibraryBufferEnd();
  float w = 0, h = 0, extra = 0;
  if (u + 1 <= bufferEnd) {
    w = std::fabs(b.X1[u] - b.X2[u]);
    h = std::fabs(b.Y1[u + 1] - b.Y2[u + 1]);
  }
  if (3 <= bufferEnd) extra = b.Z1[3];
  if (LibraryEntryLoaded == 1 && turn) {
    o.X[1] = h;
    o.Y[1] = w;
  } else {
    o.X[1] = w;
    o.Y[1] = h;
  }

  auto put = [&](int32_t slot, float x, float y) {
    o.X[slot] = turn ? y : x;
    o.Y[slot] = turn ? x : y;
  };
  const int32_t polygonEnd = static_cast<int32_t>(std::min(pa.size(), pb.size())) - 1;
  const int32_t last = std::min(FaceCount + 1, polygonEnd);
  for (int32_t j = 2; j <= last; ++j) {
    const bool apart = std::fabs(pa[j] - pa[j - 1]) > 0.0001 || std::fabs(pb[j] - pb[j - 1]) > 0.0001;
    if (!apart || ProfileOutlineCount >= 1000) continue;
    ++ProfileOutlineCount;
    put(ProfileOutlineCount, pa[j], pb[j]);
  }
  if (polygonEnd >= 2) put(ProfileOutlineCount + 1, pa[2], pb[2]);
  o.X[ProfileOutlineCount + 2] = extra;

  // The section of the running member input follows the profile's box.
  const float width = o.X[1], height = o.Y[1];
  if ((PlanMode == 20 || PlanMode == 40 || PlanMode == 50) && CurrentTool == 121) {
    const int col = ProfileColumn(MemberViewSide);
    if (col >= 0) {
      MemberProfileTable(1, col) = width;
      MemberProfileTable(2, col) = height;
    }
    CommandStateRequests.push_back("stab_pic 10");
  } else if ((PlanMode == 1 || PlanMode == 3) && CurrentTool == 123) {
    const int col = ProfileColumn(MemberProfileTool);
    if (col >= 0) {
      MemberProfileTable(1, col) = PlanMode == 3 ? height : width;
      MemberProfileTable(2, col) = PlanMode == 3 ? width : height;
    }
    CommandStateRequests.push_back("stab_pic 10");
  }
}

void ReadProfile() {
  auto& t = ElementTable;
  auto& ov = OverlayTable;
  ProfileOutlineCount = 0;
  PolylineProfileActive = 0;
  const bool turn = OpFlag1 != 0;
  int32_t first = 0, count = 0;
  if (!EntryRows(first, count)) return;

  // The profile lines are joined in the work overlay: in the member view with rows they are added
  // for the moment, otherwise an empty work overlay is entered silently.
  const int32_t savedOverlay = CurrentOverlay;
  const bool inMemberView = savedOverlay == 170 && ov.MemberChainTail[170] > 3;
  int32_t savedHead = 0, savedAnchor = 0;
  if (inMemberView) {
    savedHead = ov.MemberChainHead[170];
    savedAnchor = ov.MemberChainAnchor[170];
  } else {
    const int32_t savedLength = PolylineBufferLength;
    ProcessingQuery = 301;
    up::EnterWorkOverlay(0);
    ProcessingQuery = 0;
    PolylineBufferLength = savedLength;
  }
  const int32_t savedCount = t.Count;

  // The lines of the entry (arcs left out) as temporary member rows.
  int32_t firstNew = 0;
  const int32_t lastRow = std::min({first + count - 1, 997, LibraryBufferEnd()});
  const auto& b = LibraryBuffer;
  for (int32_t i = first; i <= lastRow; ++i) {
    if (!(b.Kind[i] < 200 && b.Kind[i] != ElementKind::Arc)) continue;
    const int32_t before = t.Count;
    EditStepOps(b.X1[i], b.Y1[i], b.X2[i], b.Y2[i], 11, 1, 0, 0);
    if (t.Count != before + 1) break;
    t.State[t.Count] = 1;
    if (firstNew == 0) firstNew = t.Count;
  }

  // An entry without lines (arcs only) has no polyline either and gets the same message.
  FaceCount = 0;
  if (firstNew != 0) CollectPolygonFromRows(firstNew, 1, 1, 1, 1, 0, 11, CurrentOverlay);
  if (FaceCount <= 2) {
    platform::MsgBox(UiText[4666], platform::MbOk | platform::MbWarning, UiText[4667]);
  } else {
    StoreOutline(turn);
    DrawPreview();
  }

  // Leave the work overlay on every way out, so that the temporary rows never stay.
  if (inMemberView) {
    ov.MemberChainHead[170] = savedHead;
    ov.MemberChainAnchor[170] = savedAnchor;
    if (t.Count > savedCount) t.Count = savedCount;
  } else {
    const float savedCode = OpCode;
    OpCode = 34;
    CurrentElementOps();
    OpCode = savedCode;
  }
  CurrentOverlay = savedOverlay;
}

// ---- codes 3 and 4: faces of horizontal members -------------------------------------------------

void FaceInRange(bool upper) {
  const auto& t = ElementTable;
  OpCode = 0;
  const int32_t ovl = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ovl)) return;
  const double x = OpArg3;
  WalkChain(OverlayTable.MemberChainHead[ovl], OverlayTable.MemberChainTail[ovl], [&](int32_t r) {
    if (!t.IsRow(static_cast<int64_t>(r) + 2)) return true;
    if (t.Kind[r] != ElementKind::MemberHead || !IsLiveState(t.State[r])) return true;
    if (!(std::fabs(t.Angle[r]) < 0.0001) || t.Kind[r + 1] != ElementKind::MemberHead2) return true;
    if (!(t.Param[r] > 0) || !(t.Owner[r + 1] > 3)) return true;
    const int32_t m = t.Owner[r + 1];
    if (!t.IsRef(m) || !(t.Z1[m - 2] > 0.0301 && t.Z2[m - 2] > 0.0301)) return true;
    const int32_t side = (t.Y1[r] < t.Y1[r + 2]) == upper ? r : r + 2;
    const double v = -static_cast<double>(t.Y1[side]);
    if (!(t.X1[side] < x && x < t.X2[side])) return true;
    const bool inside = upper ? (OpArg1 < v && v < OpArg2) : (OpArg2 < v && v < OpArg1);
    if (inside) {
      OpCode = 1;
      OpArg1 = static_cast<float>(v);
    }
    return true;
  });
}

}  // namespace member_profile_detail

void ShowProfilePreview(const ProfilePreviewRequest& preview, platform::PictureBox& picture,
                        platform::Control& widthBox, platform::Control& heightBox) {
  if (!preview.Visible) {
    picture.SetVisible(false);
  } else {
    picture.SetVisible(true);
    picture.SetAutoRedraw(true);
    picture.Cls();
    picture.Move(preview.Left, preview.Top, picture.Width(), picture.Height());
    if (preview.BackColour >= 0) picture.SetBackColor(platform::QBColor(preview.BackColour));
    for (const ProfilePreviewLine& l : preview.Lines) {
      picture.Line(l.X1, l.Y1, l.X2, l.Y2, platform::QBColor(l.Colour));
    }
  }
  if (preview.SizeBoxes != 0) {
    widthBox.SetEnabled(preview.SizeBoxes == 1);
    heightBox.SetEnabled(preview.SizeBoxes == 1);
  }
}

void MemberProfileOps() {
  using namespace member_profile_detail;
  const float code = OpCode;
  if (code == 1) {
    DrawPreview();
  } else if (code == 2) {
    ReadProfile();
  } else if (code == 3) {
    FaceInRange(true);
  } else if (code == 4) {
    FaceInRange(false);
  }
}

void ResetMemberProfileState() {
  ProfileChoiceId = 0;
  ProfilePreview = {};
  ProfilePreviewPending = false;
}

}  // namespace vovida
