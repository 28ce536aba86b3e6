// Builders and handlers of the list window that are not built yet: each leaves the grid as it is.
#include "lists/list_window.h"

namespace vovida::forms {

void Form13::Holzauf2() {}
void Form13::Holzauf3() {}
void Form13::Holzauf4() {}
void Form13::Holzauf6() {}
void Form13::Holzauf8() {}
void Form13::Holzauf9() {}
void Form13::Holzauf13() {}
void Form13::Holzauf14() {}
void Form13::BuildTileList() {}
void Form13::WallList() {}
void Form13::RoofWindowList() {}
void Form13::wnd_kalk() {}
void Form13::Header_laden() {}
void Form13::Header_change() {}
void Form13::Z_Einf(int32_t) {}
void Form13::Z_Lösch() {}
void Form13::tabsort(int32_t, int32_t) {}
void Form13::Zugabe() {}
void Form13::RecomputeListLengths() {}
void Form13::sta_draw(int32_t, int32_t, int32_t, int32_t) {}
void Form13::DrawSchnittklasse() {}
void Form13::Schittklassen_Klick() {}
void Form13::Form_MouseUp(int16_t, int16_t, float, float) {}
void Form13::chkHobeln_Click() {}
void Form13::Check1_Click() {}
void Form13::Check8_Click() {}
void Form13::Combo1_Click() {}
void Form13::Command1_Click() {}
void Form13::Grid1_Click(int32_t, int32_t) {}
void Form13::Grid1_LeaveCell(int32_t, int32_t, int32_t, int32_t, bool&) {}
void Form13::Grid1_BlockSelected(int32_t, int32_t, int32_t, int32_t) {}
void Form13::Grid1_KeyDown(int16_t&, int16_t) {}
void Form13::Grid1_MouseDown(int16_t, int16_t, float, float) {}
void Form13::Grid1_MouseUp(int16_t, int16_t, float, float) {}
void Form13::Grid1_ValueChanged(int32_t, int32_t) {}
void Form13::cmdZeinfügen_Click() {}
void Form13::cmdZlöschen_Click() {}
void Form13::cmdSort_Click() {}
void Form13::munZurück_Click() {}
void Form13::mnuZwischenSumme_Click() {}
void Form13::mnuKopieren_Click() {}
void Form13::mnuAusschneiden_Click() {}
void Form13::mnuEinfügen_Click() {}
void Form13::mnuAuf_Click() {}
void Form13::mnuAb_Click() {}
void Form13::mnuZugb_h_Click() {}
void Form13::mnuZug_b_Click() {}
void Form13::mnuZug_h_Click() {}
void Form13::Text3_GotFocus(int16_t) {}
void Form13::Text3_KeyPress(int16_t, int16_t&) {}
void Form13::Text3_Change(int16_t) {}
void Form13::Command14_Click() {}
void Form13::Command15_Click() {}
void Form13::optSchnittklasse_Click(int16_t) {}
void Form13::cmbPaket_Click() {}
void Form13::Combo3_Click() {}
void Form13::Command10_Click() {}
void Form13::Command11_Click() {}
void Form13::Combo4_Click() {}
void Form13::Combo5_Click() {}
void Form13::Check6_Click() {}
void Form13::ckkLaengeHoehe_Click() {}
void Form13::Text2_Change() {}

}  // namespace vovida::forms
