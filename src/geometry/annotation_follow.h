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

// A command that edits a series of records in one step (moving or deleting the marked set) opens
// a batch for its run. Inside it the update finds the annotations near the element through a lookup
// of the drawing chain's annotations by position, built at the first update and followed from then
// on (rows appended to the chain, rows announced by their undo save), instead of walking the whole
// chain for every record; the rows it updates and their order are those of the walk. A row saved
// for undo or appended is tested at every update until the command reports, between its records,
// that the rows it saved hold their values (RowsWritten, which tells the member index as well).
class AnnotationBatch {
 public:
  AnnotationBatch();
  ~AnnotationBatch();
  AnnotationBatch(const AnnotationBatch&) = delete;
  AnnotationBatch& operator=(const AnnotationBatch&) = delete;
  void RowsWritten();
};

// For tests: batches change nothing (every update walks the drawing chain, the member index watches
// the step's saved rows until the step ends).
inline bool AnnotationBatchOff = false;

void ResetAnnotationFollowState();

}  // namespace vovida
