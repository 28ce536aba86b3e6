// The button row along the top of the drawing windows and the saved-views panel: in windows 1 to 5
// the buttons recall and store named views (ViewTable entries 1 to 7, 8 the last view) and step
// through walls and elements; in the work window (slot 6) they are storey buttons. The four small
// pictures at the right end turn the 3D view and the single-member views, choose the side of the
// projection view, or change the section depth.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {
namespace forms {
class Zeichnung1;
}

// A click on cmdM(i) of the window.
void ViewButtonClick(forms::Zeichnung1& w, int16_t i);
// The saved-views panel: store the current view into row r (0 to 6, entry r + 1), delete the
// entry, rename it from the row's name box, close the panel.
void SavedViewStoreClick(forms::Zeichnung1& w, int16_t r);
void SavedViewDeleteClick(forms::Zeichnung1& w, int16_t r);
void SavedViewNameChange(forms::Zeichnung1& w, int16_t r);

// The rotation pictures: +1 a small step to the right (pic_3d_r), +2 a large one (pic_3d_rr), -1
// and -2 to the left (pic_3d_l, pic_3d_ll).
void RotationPictureClick(int32_t step);
// Zeichnung1.dreh_draw: paints the four pictures of the active window for the current InsertMode.
void DrawRotationPictures(forms::Zeichnung1& w);

// The view commands of DrawingWindowCommandOps: 6 a storey button of the work window, 12 the view
// buttons of all windows laid out from ViewTable, 13 the panel's name boxes refilled, 14 the
// active view stored into entry n, 15 the view of entry n recalled (its scale and origin only
// while OpArg2 is 0) and switched to.
void WorkWindowStoreyButton(int32_t i);
void LayOutViewButtons();
void FillSavedViewNames();
void StoreViewInto(int32_t n);
void RecallView(int32_t n);

}  // namespace vovida
