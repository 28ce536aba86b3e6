// The choices of the member edit window "Bearbeiten" (Form7) that the element mode reads: the
// command applied to the marked set, what a click marks, marking or unmarking, the dimension
// command, and the member family the last click picked. The window writes them; the element mode
// (editing/element_tool.h) reads them.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// optLöschen, optVerschiebe, optStoss, optTrimmen, optVerschm, optTrennen, optUnsichtbar.
enum class ElementCommand : int32_t { Delete, Move, Cut, Trim, Merge, Split, Hide };
inline ElementCommand ElementCommandChoice = ElementCommand::Delete;
// What a click marks: 0 "Element", 1 "Elementgruppe", 2 "Alle Elemente", 3 "Wandmarke",
// 4 "Bemaßung", 5 "Strich".
inline int32_t MarkScope = 0;
// 0 "Markieren", -1 "Demarkieren".
inline int32_t UnmarkMode = 0;
// The dimension command of "Bem. Bearbeiten": 0 "Löschen", 1 "Verschieben", 2 "Bezugsp. vers.",
// 3 "Unsichtbar".
inline int32_t DimensionCommandChoice = 0;
// The member family of the last click (Form7.lblEigen1).
inline std::string ElementPickLabel;
// Form7 is shown.
inline bool ElementEditWindowShown = false;
// The number of entries the last command worked on (the copy's base).
inline int32_t CopyBaseCount = 0;
// The largest y of a marking window dragged from right to left (the stretch window's bottom; its
// other sides are MachValueA, MachValueB and ScaledInput).
inline float SharedValueD = 0;

inline void ResetElementModeState() {
  ElementCommandChoice = ElementCommand::Delete;
  MarkScope = 0;
  UnmarkMode = 0;
  DimensionCommandChoice = 0;
  ElementPickLabel.clear();
  ElementEditWindowShown = false;
  CopyBaseCount = 0;
  SharedValueD = 0;
}

}  // namespace vovida
