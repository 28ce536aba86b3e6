// What member geometry asks of the tool areas and the shell above it: the dimension tool's zero
// point, the command utilities and the work overlay. Filled at start-up like model/upcalls.h.
#pragma once
#include <cstdint>


namespace vovida::up {

// The solar panel count of a roof face (the roof layer area): operation 2 recounts the panels of
// the face of row OpArg1 and rewrites its count label.
inline void (*CountSolarPanels)(int32_t op) = [](int32_t) {};
// The text fields of an element: operation 2 places the text fields of the wall with head row `row`.
inline void (*TextFieldOps)(int32_t op, int32_t row) = [](int32_t, int32_t) {};

// The board objects of the outside component: a board from the working store's polygon (thickness
// OpArg6, turned by OpArg5 degrees). No owner yet: nothing happens.
inline void (*AddBoardFromPoints)() = [] {};

// editing/dimension_tool.h
inline void (*DimensionZeroPoint)(int32_t element, bool ownFirst, double& x, double& y) =
    [](int32_t, bool, double&, double&) {};
// editing/command_utility.h
inline void (*CommandUtilityOps)() = [] {};
// shell/work_overlay.h
inline void (*EnterWorkOverlay)(int32_t mode) = [](int32_t) {};

// The modelling component, driven by OpCode and the argument registers:
// component/solid_registration.h (member solids and element registration),
// component/hidden_line_view.h (the exchange arrays), component/member_line_record.h (the line
// record of kind 274 along a wall member).
inline void (*RegisterElementsWithComponent)() = [] {};
// roof/roof_face_ops.h: RoofFaceOps by OpCode (4: the outline of the face OpArg1 into PointBuffer
// 1..OpArg2; 16/17: the cut-segment list of a bent member's rebuild).
inline void (*RoofFaceOps)() = [] {};
inline void (*SizeFaceExchange)() = [] {};
inline void (*WallPlateHelper274)() = [] {};
// The 3D model views, driven by OpCode: drawing/processing_outline_ops.h (shifts, outline points
// and bodies of a member's processings), drawing/model_view_faces.h (the box faces of a wall
// member's line record, wall and board faces for the collection).
inline void (*ProcessingOutlineOps)() = [] {};
inline void (*MemberBoxOps)() = [] {};
inline void (*Draw3DShapeOps)() = [] {};
// drawing/model_view_faces.h: the hidden-line face model of the shown building (OpCode 1,
// OpFlag1 to OpFlag5); its answer in OpArg2.
inline void (*BuildHiddenLineFaces)() = [] {};
// shell/name_list_ops.h: the register-driven name-list operations (2: the members in the band of a
// key member, OpArg1 their number and their head rows in ElementTable.Mark from 1; 12: scale
// adaptation for the drawing windows).
inline void (*NameListOps)() = [] {};
// roof/rafter_division.h: the rafter fields of a roof face recorded (mode 14) and re-divided (13).
inline void (*DivideRafters)(int32_t mode, int32_t face, int32_t edge) = [](int32_t, int32_t, int32_t) {};

}  // namespace vovida::up
