// The storey filter of the floor plan (`MDIForm1.eg_klick`) and the plan list of the tool bar.
#pragma once
#include <cstdint>

namespace vovida {

// The storey of a row from the hundreds of its code: 1 to 6 and 9, or 0 for rows that belong to
// every storey (storey part below 100).
int32_t StoreyOfRow(int32_t row);

// MDIForm1.eg_klick: with 1, shows the rows of CurrentStorey and hides those of the other storeys
// (members of the storeys chosen in the layer panel go into the background with state 2), hides
// the roof covering layers switched off and the elements whose storey mask excludes the storey,
// refreshes the floor plan and redraws the active window over its present view.
void eg_klick(int16_t mode);

// MDIForm1.Combo1.Click: opens the stored plan sheet chosen in the plan list.
void OpenPlanFromList(int32_t listIndex);

}  // namespace vovida
