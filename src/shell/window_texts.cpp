#include "shell/window_texts.h"
#include "shell/command_ui.h"

#include "drawing/drawing_window.h"
#include "model/ui_text.h"
#include "state/command_state.h"
#include "shell/drawing_info.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"
#include "shell/storey_strip.h"

namespace vovida {
namespace window_texts_detail {

void MainWindowTexts(forms::MDIForm1& f) {
  f.Command1.SetCaption(UiText[1789]);
  f.Combo1.SetText(UiText[1791]);
  f.Label1.SetCaption(UiText[1793]);
  f.bezeichnung17.SetCaption(UiText[1794]);
  f.lblfolie.SetCaption(UiText[1795]);
  f.mnuDatei.SetCaption(UiText[1796]);
  f.mnuNeu.SetCaption(UiText[1797]);
  f.mnuÖffnen.SetCaption(UiText[1798]);
  f.mnuSpeichern.SetCaption(UiText[1799]);
  f.mnuSpeichernunter.SetCaption(UiText[1800]);
  f.mnuSicherung.SetCaption(UiText[1801]);
  f.munMasch.SetCaption(UiText[1803]);
  f.mnuArcon.SetCaption(UiText[1804]);
  f.mnuDrucken.SetCaption(UiText[1805]);
  f.mnuAkt_dat.SetCaption(UiText[1806]);
  f.mnuBeenden.SetCaption(UiText[1807]);
  f.munBearbeiten.SetCaption(UiText[1814]);
  f.mnuSchraffur.SetCaption(UiText[1815]);
  f.mnuEinteilung.SetCaption(UiText[1816]);
  f.mnuBiliotek.SetCaption(UiText[1817]);
  f.mnuDetail.SetCaption(UiText[1818]);
  f.mnuNullpunkt.SetCaption(UiText[1819]);
  f.mnuBem_verz.SetCaption(UiText[1820]);
  f.mnuFolie.SetCaption(UiText[1821]);
  f.mnuElement.SetCaption(UiText[1822]);
  f.mnuWinkel.SetCaption(UiText[1824]);
  f.mnuZurück.SetCaption(UiText[1825]);
  f.mnuVor.SetCaption(UiText[1826]);
  f.muText.SetCaption(UiText[1827]);
  f.mnuRaumfl.SetCaption(UiText[1828]);
  f.mnuHilfslinie.SetCaption(UiText[1829]);
  f.mnuAnsicht.SetCaption(UiText[1831]);
  f.mnuSchnitt.SetCaption(UiText[1832]);
  f.mnuWaage.SetCaption(UiText[1833]);
  f.mnuUmklappung.SetCaption(UiText[1834]);
  f.mnuMauerer.SetCaption(UiText[1835]);
  f.mnuPLatte.SetCaption(UiText[1836]);
  f.mnuGrundriss.SetCaption(UiText[1837]);
  f.mnuBauvorhaben.SetCaption(UiText[1838]);
  f.mnuAufmasse.SetCaption(UiText[1839]);
  f.mnuHolzliste.SetCaption(UiText[1840]);
  f.mnuWandliste.SetCaption(UiText[1841]);
  f.mnuPlattenauf.SetCaption(UiText[1842]);
  f.munFensterliste.SetCaption(UiText[1843]);
  f.mnuFensteraufmass.SetCaption(UiText[1844]);
  f.mnuGleicheRiegel.SetCaption(UiText[1845]);
  f.mnuSchnitklasse.SetCaption(UiText[1846]);
  f.mnuPaket.SetCaption(UiText[1847]);
  f.mnuDachziegel.SetCaption(UiText[1848]);
  f.mnuVordachschalung.SetCaption(UiText[1849]);
  f.mnuDachfläche.SetCaption(UiText[1850]);
  f.mnuStammsätze.SetCaption(UiText[1851]);
  f.mnuFenster.SetCaption(UiText[1852]);
  f.mnuBildname.SetCaption(UiText[1853]);
  f.mnuMenü.SetCaption(UiText[1854]);
  f.mnuNeuesFenster.SetCaption(UiText[1855]);
  f.mnuHilfe.SetCaption(UiText[1856]);
  f.mnuNeues.SetCaption(UiText[1857]);
  f.mnuinhalt.SetCaption(UiText[1858]);
  f.mnuInfo.SetCaption(UiText[1859]);
  f.mnuDeutsch.SetCaption(UiText[2182]);
  f.mnuEnglisch.SetCaption(UiText[2183]);
  f.mnuPol.SetCaption(UiText[2184]);
  f.mnuSprache.SetCaption(UiText[2185]);
  f.mnuDXFladen.SetCaption(UiText[2840]);
  f.mnuDxfspeichern.SetCaption(UiText[2841]);
  f.mnuCdl_öff.SetCaption(UiText[2842]);
  f.mnuCdl_sp.SetCaption(UiText[2843]);
  f.mnuHli.SetCaption(UiText[2844]);
  f.mnuRep.SetCaption(UiText[3557]);
  f.mnuListe.SetCaption(UiText[3524]);
  f.mnuDff.SetCaption(UiText[614]);
  f.mnuKreis.SetCaption(UiText[3558]);
  f.mnuGrWände.SetCaption(UiText[3641]);
  f.mnuAussen.SetCaption(UiText[3642]);
  f.mnuBezier.SetCaption(UiText[3643]);
  f.mnuFensterPl.SetCaption(UiText[3644]);
  f.mnuSymKon.SetCaption(UiText[3645]);
  f.mnuKontext.SetCaption(UiText[4812]);
  f.mnuStammFolder.SetCaption(UiText[4932]);
  f.mnuStammdatenAuslagern.SetCaption(UiText[4917]);
  f.mnuMaterial.SetCaption(UiText[3646]);
  f.mnuDachschichten.SetCaption(UiText[3647]);
  f.mnuMattext.SetCaption(UiText[4942]);
  f.mnu3DFenster.SetCaption(UiText[5261]);
  // The picture buttons' tool tips.
  const int tips[] = {2839, 2838, 2837, 2836, 2835, 2834, 2833, 2832, 2831, 2830, 1792, 2829, 2828};
  for (int16_t i = 0; i <= 12; ++i) f.bild3[i].SetToolTipText(UiText[tips[i]]);
}

void DrawingWindowTexts(forms::Zeichnung1& w) {
  w.SetCaption(UiText[1925]);
  w.cmdM[8].SetCaption(UiText[1926]);
  for (int16_t i = 6; i >= 0; --i) w.Command2[i].SetCaption(UiText[1927]);
  for (int16_t i = 6; i >= 0; --i) w.Command1[i].SetCaption(UiText[1928]);
  w.cmdM[5].SetCaption(UiText[1930]);
  w.cmdM[7].SetCaption(UiText[1929]);
  w.cmdM[0].SetCaption(UiText[1831]);
  w.cmdM[1].SetCaption(UiText[684]);
}

void MenuWindowTexts(forms::frmMenü& m) {
  m.SetCaption(UiText[1584]);
  m.Command7[5].SetCaption(UiText[1585]);
  m.Command7[4].SetCaption(UiText[1586]);
  m.Command7[3].SetCaption(UiText[1587]);
  m.Command7[2].SetCaption(UiText[1588]);
  m.Command7[1].SetCaption(UiText[1589]);
  m.Command7[0].SetCaption(UiText[1590]);
  m.Command5.SetCaption(UiText[1591]);
  m.Command6.SetCaption(UiText[1593]);
  m.Command4.SetCaption(UiText[1594]);
  m.Combo2[3].SetText(UiText[1595]);
  m.Combo2[2].SetText(UiText[1596]);
  m.Combo2[1].SetText(UiText[1597]);
  m.Combo2[0].SetText(UiText[1598]);
  m.Command2.SetCaption(UiText[1599]);
  m.Label2.SetCaption(UiText[1600]);
  m.Command3[2].SetCaption(UiText[1601]);
  m.Command3[4].SetCaption(UiText[1602]);
  m.Combo1.SetText(UiText[1603]);
  m.cmdSparren.SetCaption(UiText[1605]);
  m.cmdP8.SetCaption(UiText[1606]);
  m.cmdListe.SetCaption(UiText[1611]);
  m.Label1.SetCaption(UiText[1612]);
  m.Label3.SetCaption(UiText[2664]);
  m.cmdA.SetCaption(UiText[3692]);
  m.Befehl32.SetCaption(UiText[4821]);
  m.Befehl31.SetCaption(UiText[4822]);
  m.Befehl4.SetCaption(UiText[1610]);
  m.Command1.SetCaption(UiText[1609]);
  m.Command8.SetCaption(UiText[3686]);
  m.Command9.SetCaption(UiText[3687]);
  m.Command10.SetCaption(UiText[3688]);
  m.Command11.SetCaption(UiText[3689]);
  m.Label4.SetCaption(UiText[3690]);
  m.Label5.SetCaption(UiText[3691]);
  m.cmdUm_sparren.SetCaption(UiText[3693]);
  m.Frame1.SetCaption(UiText[3694]);
  m.Frame2.SetCaption(UiText[3695]);
  for (int16_t i = 0; i <= 8; ++i) m.Check1[i].SetCaption(UiText[3696 + i]);
  for (int16_t i = 0; i <= 13; ++i) m.Label6[i].SetCaption(UiText[3705 + i]);
  m.Label8.SetCaption(UiText[3719]);
}

}  // namespace window_texts_detail

void ApplyTextsToWindows() {
  using namespace window_texts_detail;
  // The main window only while it is loaded: its own load builds the texts.
  if (forms::MDIForm1* main = MDIForm1.IfLoaded()) {
    MainWindowTexts(*main);
    DrawToolbarButtonDown(15);
    DrawToolbarButtonUp(14);
    DrawToolbarButtonUp(13);
    DrawStoreyButtons(CurrentStorey);
  }
  for (int32_t slot = 1; slot <= 6; ++slot) DrawingWindowTexts(DrawingWindow(slot));
  forms::bildname& info = bildname.Get();
  info.SetCaption(UiText[12]);
  info.txtBildname.SetText(UiText[13]);
  MenuWindowTexts(frmMenü.Get());
}

}  // namespace vovida
