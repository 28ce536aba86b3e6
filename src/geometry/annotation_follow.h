// Annotations that follow element edits: level marks, running dimensions, angle dimensions and
// dimensions are drawing rows attached to an element only by position (a point on a corner or an
// edge). When an element is deleted, replaced or moved, UpdateAttachedAnnotations finds the
// annotations whose points lie on its outline and deletes or moves them, unless another element
// still holds the point; dimension chains are merged, shortened, split or extended instead.
#pragma once
#include <cstdint>

namespace vovida {

// The first and last rows of the block being edited; the caller sets them before the update.
inline int32_t EditRangeFirst = 0, EditRangeLast = 0;
// Set (-1) while openings merge members: the update then does nothing.
inline int32_t SuspendAnnotationUpdate = 0;

// row: the element row R (kind 200 or less; a row of kind above 200 has no outline). mode 0: the
// element is being deleted or replaced, annotations on its outline are deleted; 1: it moved by
// (dx, dy) in the drawing frame (a plan point moves by (dx, -dy)), annotations follow; 4711 and
// others: nothing. A caller that moves a single point or line passes the scratch row
// ElementTable.Capacity - 1 holding the old geometry; row may then receive EditRangeLast. Every
// changed row is saved for undo first. WorkLong6 names the matched end of a single dimension.
void UpdateAttachedAnnotations(int32_t& row, int32_t mode, double dx, double dy);

void ResetAnnotationFollowState();

}  // namespace vovida
