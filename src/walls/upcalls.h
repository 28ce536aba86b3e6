// Calls of the wall and ceiling tools up into the shell and into other tool areas, as function
// pointers with empty defaults; InstallUpcalls() in program_state.cpp points them at the real ones.
#pragma once
#include <cstdint>

namespace vovida::up {

// The element utility operations of the main window (BuildUpLayerOps; OpCode 4 takes OpText as
// the current text line, 5 writes it as a layer label at x -1.3, y OpArg1 in colour OpArg2).
inline void (*BuildUpLayerOps)() = [] {};
// The lay-up rows of an element (GlulamLayupOps, by OpCode).
inline void (*GlulamLayupOps)() = [] {};
// The tool panel: the "all walls" button enabled or not, and the running element number shown.
inline void (*EnableAllWallsButton)(bool) = [](bool) {};
inline void (*ShowNextElementNumber)(int32_t) = [](int32_t) {};
// The lay-up list of a glued-laminated element rebuilt (BuildGlulamLayupList, by operation).
inline void (*BuildGlulamLayupList)(int32_t op) = [](int32_t) {};
// The active wall build-up drawn into the current element's overlay (ApplyBuildUp; OpCode 1,
// OpArg1 the profile link row).
inline void (*ApplyBuildUp)() = [] {};

// The main window's folder pop-up menu ("Neu", "Umbenennen", "Löschen") shown for the catalogue
// frame of a definition dialog; CatalogMenuContext tells the dialog and list.
inline void (*ShowCatalogueFolderMenu)() = [] {};

}  // namespace vovida::up
