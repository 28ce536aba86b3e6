// The member picture of the 3D view painted in depth order: the member picture blocks of the
// current overlay (a head row of kind 145 and its edge rows) are selected by the window, put in
// order from the farthest to the nearest by pairwise tests, and painted one after the other with a
// grey fill of parallel lines and their visible edges on top, so that nearer members hide farther
// ones. Writes the extreme rows of each selected block into Owner of its rows h + 1 to h + 6 and
// the visibility of its edges into their State (1 hidden, 3 visible).
#pragma once

namespace vovida {

// Cut to the window: the fill and the outline edges end at the window's edges.
void PaintMembersByDepth();
// Unclipped: every selected member painted whole; more than 150 members select again with the
// wall rails drawn at once as lines and kept out of the ordering.
void PaintMembersByDepthUnclipped();

}  // namespace vovida
