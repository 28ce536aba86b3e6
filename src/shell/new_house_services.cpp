// The ceilings and walls of the new house handed to the element builders. Each request is kept in
// NewHouseCeilings / NewHouseWalls (with the head row of the element when one was built).
#include "shell/new_house_internal.h"
#include "state/new_house_state.h"

namespace vovida {

void MakeNewHouseCeiling(NewHouseCeiling& ceiling) { NewHouseCeilings.push_back(ceiling); }

void MakeNewHouseWall(NewHouseWall& wall) { NewHouseWalls.push_back(wall); }

}  // namespace vovida
