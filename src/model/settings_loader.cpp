#include "model/settings_loader.h"

#include <cstdint>
#include <string_view>

#include "state/machine_transfer_options.h"
#include "base/number_text.h"
#include "model/settings_matrix.h"
#include "model/system_helpers.h"
#include "base/vb_math.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/keys.h"
#include "state/master_data.h"
#include "model/upcalls.h"

namespace vovida {
namespace settings_loader_detail {

struct SettingKey {
  int index;  // entry of SettingStrings; 0 for the key without an entry of its own
  const char* section;
  const char* key;
};

// The keys of "Stamm.ini" in reading order.
constexpr SettingKey SettingKeys[] = {
    {1, "Dateipfade", "Trevanto"},
    {22, "Dateipfade", "K2"},
    {63, "Dateipfade", "PovRay"},
    {2, "Grundrisselelmente", "Flächenplatte"},
    {3, "Listen", "Wandskizzen"},
    {4, "Tiroler Schloss", "Benutzerdefiniert(ja:1)"},
    {5, "Tiroler Schloss", "MaxWandBreite[mm]"},
    {6, "Tiroler Schloss", "Verkaemmungstiefe[mm]"},
    {7, "Tiroler Schloss", "VerkaemmungstiefeLuft[mm]"},
    {8, "Tiroler Schloss", "Rundungsrestholztiefe[mm]"},
    {9, "Tiroler Schloss", "RundungsrestholztiefeLuft[mm]"},
    {10, "Tiroler Schloss", "Dove-Tail-F_Durchmesser_hinten[mm]"},
    {11, "Maschinenansteuerung", "Blockhausaggregat(ja:1)"},
    {12, "Blockhaus", "Wände aus Säulen ausnehmen+[mm]"},
    {13, "Blockhaus", "Fenster(Türen) aus Bohle ausnehmen bis[mm]"},
    {14, "Blockhaus", "Zapfenloch für U Profil neben Fenster(Tür) aus Bohle ausnehmen bis[mm]"},
    {15, "Blockhaus", "K2 Tiefe oben +[mm]"},
    {16, "Blockhaus", "K2 Tiefe unten +[mm]"},
    {17, "Blockhaus", "K2 Tiefe seitlich +[mm]"},
    {18, "Blockhaus", "Zapfenloch für U Profil neben Fenster(Tür) aus Bohle ausnehmen breiter[mm]"},
    {19, "Blockhaus", "Schwalbenschwanzzapfen ausrissfrei(ja:1)"},
    {20, "Blockhaus", "Balkenloch in Blockwand tiefer[mm]"},
    {21, "Blockhaus", "Breite Ausblattung bei Fenster(Tür) mit Sägeschnitt[mm]"},
    {37, "Blockhaus", "BlockhausVerbindung bei Ecken nicht 90°(ja:1)"},
    {38, "Blockhaus", "BlockhausVerbindung bei Ecken nicht 90°Luft Aussen[mm]"},
    {39, "Blockhaus", "BlockhausVerbindung bei Ecken nicht 90°Luft BlattTiefe[mm]"},
    {36, "Maschinenansteuerung", "K1 ohne Auer(ja:1)"},
    {23, "Maschinenansteuerung", "Auer Bohlenhöhe[mm]"},
    {24, "Maschinenansteuerung", "Auer BohlenFederhöhe[mm]"},
    {25, "Tiroler Schloss", "Absatz1(ist außen am holz) Länge[mm]"},
    {26, "Tiroler Schloss", "Absatz1 Länge Luft[mm]"},
    {27, "Tiroler Schloss", "Absatz1 Tiefe[mm]"},
    {28, "Tiroler Schloss", "Absatz1 Tiefe Luft[mm]"},
    {29, "Tiroler Schloss", "Absatz2 Länge[mm]"},
    {30, "Tiroler Schloss", "Absatz2 Länge Luft[mm]"},
    {31, "Tiroler Schloss", "Absatz2 Tiefe[mm]"},
    {32, "Tiroler Schloss", "Absatz2 Tiefe Luft[mm]"},
    {33, "Tiroler Schloss", "Absatz3 Länge Luft[mm]"},
    {34, "Tiroler Schloss", "Absatz3 Tiefe Luft[mm]"},
    {35, "Maschinenansteuerung", "P8 Blattfrasebreite[mm]"},
    {40, "Tiroler Blatt", "VerrundungsRadius(nein:0)[mm]"},
    {41, "Arcon", "Uebergabe(ja:1)"},
    {42, "Maschinenansteuerung", "BurmekNurText(ja:1)"},
    {43, "Maschinenansteuerung", "SchwalbenschwanzHoehenZumass(mm)"},
    {44, "Maschinenansteuerung", "SparrenBohrDurchmesser(mm)"},
    {45, "Maschinenansteuerung", "Burmek_Zapfen(ja:1)"},
    {46, "Maschinenansteuerung", "Burmek_Zapfen_Quer(ja:1)"},
    {47, "Maschinenansteuerung", "Burmek_Stemm_Links(ja:1)"},
    {48, "Maschinenansteuerung", "Burmek_Stemm_Unten(ja:1)"},
    {49, "Maschinenansteuerung", "Burmek_Stemm_Rechts(ja:1)"},
    {50, "Maschinenansteuerung", "Burmek_Blatt_Oben(ja:1)"},
    {51, "Maschinenansteuerung", "Burmek_Blatt_Unten(ja:1)"},
    {52, "Maschinenansteuerung", "Burmek_Firstblatt(ja:1)"},
    {53, "Maschinenansteuerung", "Burmek_Bohrer(ja:1)"},
    {54, "Maschinenansteuerung", "Burmek_Bohrer_Quer(ja:1)"},
    {55, "Maschinenansteuerung", "Burmek_ZapfenNurUnten(ja:1)"},
    {56, "Maschinenansteuerung", "SchwalbenschwanzTiefe(mm)"},
    {57, "Maschinenansteuerung", "SchwalbenschwanzAbstandUnten(mm)"},
    {58, "Maschinenansteuerung", "StellnutAlsBlattAb(mm)"},
    {59, "Maschinenansteuerung", "Auer als Cutmaster(ja:1)"},
    {60, "Holzliste", "Spalte_Hobelflaeche"},
    {61, "Maschinenansteuerung", "Burmek_Kundenname"},
    {62, "Wandliste", "UebergabeBTL(ja:1)"},
    {64, "Tiroler Schloss", "Als_T_Stoss(ja:1)"},
    {65, "Maschinenansteuerung", "Bundseite(1 bis 4)"},
    {66, "Tiroler Schloss", "T_Stoss_Absatz[mm]"},
    {67, "Tiroler Schloss", "Eck_Absatz[mm]"},
    {68, "Maschinenansteuerung", "Zugabe Stellnut Wand ausnehmen Breite[mm]"},
    {69, "Maschinenansteuerung", "Zugabe Stellnut Wand ausnehmen Tiefe[mm]"},
    {70, "Maschinenansteuerung", "Zugabe Nut Breite[mm]"},
    {71, "Tiroler Schloss", "T_Stoss_Absatz Beidseitig[mm]"},
    {72, "Tiroler Schloss", "Eck_Absatz Beidseiti[mm]"},
    {73, "Maschinenansteuerung", "Nicht ganz durchbohren[mm]"},
    {74, "Maschinenansteuerung", "Auer als Text(ja:1)"},
    {75, "Maschinenansteuerung", "Auer Zugabe Schraeger Schnitt[mm]"},
    {76, "Tiroler Schloss", "AbsatzTyp(0:Diagonal, 1:Konvex, 2:Konkav)"},
    {77, "Waende", "Aussparung aus Belag ausnehmen(ja:1)"},
    {78, "Holzliste", "Zugabe[mm](0,50,100,150,10,20,30,40,60,70,80,90,120)"},
    {79, "Holzliste", "AufrundenAuf[mm](0,50,100)"},
    {80, "Waende", "TuerenImmerAlsLochInBelag(Aussen_5:A5,Innen_5:I5)"},
    {81, "Waende", "FlaechenAbzugImmer(ja:1)"},
    {82, "Waende", "EinzelvermassungMasseUnsichtbar(ja:1)"},
    {83, "Dateipfade", "Cambium"},
    {84, "Maschinenansteuerung", "SchwalbenschwanzDurchgehendTrennenEck(mm)"},
    {85, "Maschinenansteuerung", "SchwalbenschwanzDurchgehendTrennenTStoss(mm)"},
    {86, "Maschinenansteuerung", "Uebergabe als Bohle(ja:1)"},
    {87, "Maschinenansteuerung", "SchwalbenschwanzDurchgehendZapfenKuerzer(mm)"},
    {88, "Maschinenansteuerung", "Kervenbohrung als extra Bearbeitung Abstand(mm)"},
    {89, "Blockhaus", "Hoehe mit Feder einteilen(ja:1)"},
    {90, "Blockhaus", "Tiefe oben +[mm]"},
    {91, "Blockhaus", "Tiefe unten +[mm]"},
    {92, "Blockhaus", "Tiefe seitlich +[mm]"},
    {93, "Blockhaus", "Offset For Thin Wall[mm]"},
    {94, "Blockhaus", "Thin Wall MAx Thickness[mm]"},
    {95, "Blockhaus", "Min Wall Beam Colision Rest Height[mm]"},
    {96, "Blockhaus", "Min Wall Beam Colision Rest Height Tilted[mm]"},
    {0, "Maschinenansteuerung", "Btl without Auer Parts(ja:1)"},
    {97, "Blockhaus", "Wall Beam Colision Rest Width[mm]"},
    {98, "Dateipfade", "BTL"},
    {99, "Maschinenansteuerung", "Add StartEndCut90(ja:1)"},
    {100, "Maschinenansteuerung", "Wall Drilling from Bottom(ja:1)"},
    {101, "ZareDav", "Dxf Schnittstelle(ja:1)"},
    {102, "Programm", "Form nicht deaktivieren(ja:1)"},
    {103, "Blockhaus", "Dovetail Min Height[mm]"},
    {104, "Leica", "Dxf Schnittstelle(ja:1)"},
    {105, "Leica", "EinleseFaktor"},
    {106, "Maschinenansteuerung", "Achter(ja:1)"},
    {107, "Maschinenansteuerung", "AchterDurchmesser(mm)"},
    {108, "Maschinenansteuerung", "AchterLaenge(mm)"},
    {109, "Maschinenansteuerung", "AchterSeitenabstand(mm)"},
    {110, "Maschinenansteuerung", "AchterStegbreite(mm)"},
    {111, "Trimmen", "An Element(ja:1)"},
    {112, "Trimmen", "Kammhoehe Unten[mm]"},
    {113, "Trimmen", "Kammhoehe Unten Spitze[mm]"},
    {114, "Trimmen", "Kammhoehe Seite[mm]"},
    {115, "Trimmen", "Kammhoehe Seite Spitze[mm]"},
    {116, "Maschinenansteuerung", "AchterWerkzeugName"},
    {117, "Grundrisselelmente", "Plattenbearbeitunp(ja:1)"},
    {118, "Dateipfade", "PBA"},
    {119, "MaterialTexte An Datenbank", "DatenbankName"},
    {120, "MaterialTexte An Datenbank", "Artikel Tabellenname"},
    {121, "MaterialTexte An Datenbank", "Kalkulation Tabellenname"},
    {122, "MaterialTexte An Datenbank", "ServerName"},
    {123, "MaterialTexte An Datenbank", "Datenbank User"},
    {124, "MaterialTexte An Datenbank", "Datenbank Passwort"},
    {125, "Tiroler Schloss_Cam", "Benutzerdefiniert(ja:1)"},
    {126, "Tiroler Schloss_Cam", "MaxWandBreite[mm]"},
    {127, "Tiroler Schloss_Cam", "FraesserNeigung"},
    {128, "Tiroler Schloss_Cam", "VerkaemmungsTiefe[mm]"},
    {129, "Tiroler Schloss_Cam", "VerkaemmungsTiefeLuft[mm]"},
    {130, "Tiroler Schloss_Cam", "VerkaemmungsBreite[mm]"},
    {131, "Tiroler Schloss_Cam", "VerkaemmungsBreiteLuft[mm]"},
    {132, "Tiroler Schloss_Cam", "DuebelBohrungDN[mm]"},
    {133, "Tiroler Schloss_Cam", "DuebelBohrungAbtand[mm]"},
    {134, "Tiroler Schloss_Cam", "DuebelBohrungAusMitte[mm]"},
    {135, "Tiroler Schloss_Cam", "TascheBreite[mm]"},
    {136, "Tiroler Schloss_Cam", "TascheLänge[mm]"},
    {137, "Tiroler Schloss_Cam", "TascheGeneigtBreite[mm]"},
    {138, "Tiroler Schloss_Cam", "TascheGeneigtTiefeFreistechen(ja:1)"},
    {139, "Tiroler Schloss_Cam", "FreistechBohrungDn[mm]"},
    {140, "Tiroler Schloss_Cam", "DuebelBohrungLänge[mm]"},
    {141, "Tiroler Schloss_Cam", "TascheTiefeFreistechen(ja:1)"},
    {142, "Holzliste", "Bauteil in Spalte"},
    {143, "Holzliste", "Breite in Spalte"},
    {144, "Holzliste", "Hoehe in Spalte"},
    {145, "Holzliste", "Anzahl in Spalte"},
    {146, "Waende", "Durchdringungen as anderen Wänden darstellen(ja:1)"},
    {147, "Wand Stockwerksnamen", "KG"},
    {148, "Wand Stockwerksnamen", "EG"},
    {149, "Wand Stockwerksnamen", "1.OG"},
    {150, "Wand Stockwerksnamen", "2.OG"},
    {151, "Wand Stockwerksnamen", "3.OG"},
    {152, "Wand Stockwerksnamen", "4.OG"},
    {153, "Wand Stockwerksnamen", "DG"},
    {154, "Wand Stockwerksnamen", "EG/DG"},
    {155, "Holzliste", "Bei Staerke sortieren B/H vertauschbar(ja:1)"},
    {156, "Holzliste", "Kopfzeilen speichern(ja:1)"},
    {157, "Holzliste", "Projekt einfügen"},
    {158, "Holzliste", "ZeileNr einfügen"},
    {159, "Holzliste", "Paket langtext(ja:1)"},
    {160, "Holzliste", "Paket einfuegen"},
    {161, "MaterialTexte An Datenbank", "Lattung in m3(ja:1)"},
    {162, "Datei speichern", "Oeffnen neu(ja:1)"},
    {163, "Datei speichern", "Speichern neu(ja:1)"},
    {164, "BIM", "Uebergabe(ja:1)"},
    {165, "Ladeplan", "Erstellen(ja:1)"},
    {167, "Dateipfade", "Pdf Druckordner"},
    {168, "Blockhaus", "Allways cut at Top of Opening(Yes:1)"},
    {169, "Blockhaus", "Enable Slots at Different Wall Heights(Yes:1)"},
    {170, "BIM", "Import(ja:1)"},
    {171, "Maschinenansteuerung", "Mit Decken(Yes:1)"},
    {172, "Grundrisselelmente", "BSH(ja:1)"},
    {173, "SortierKlassenFarben", "In Wand(ja:1)"},
    {174, "SortierKlassenFarben", "In Grund(ja:1)"},
    {175, "SortierKlassenFarben", "In 3D(ja:1)"},
    {176, "Grundrisselelmente", "Flaechenplatte Farbe 3D is Holz(ja:1)"},
    {177, "Grundrisselelmente", "Mit Nut und Feder(ja:1)"},
    {178, "Dateipfade", "BSH Uebergabepfad"},
    {180, "BIM", "For CasCADos(ja:1)"},
    {181, "SortierKlassenFarben", "Beim Drucken(ja:1)"},
    {182, "Umgebung", "FarbSchema"},
    {183, "FensterDef", "Mit Falzen(ja:1)"},
    {184, "FensterDef", "Block_Senk_Riegel1_Zapfen_TiefeOben[mm]"},
    {185, "FensterDef", "Block_Senk_Riegel1_Zapfen_TiefeUnten[mm]"},
    {186, "FensterDef", "Block_Senk_Riegel1_Zapfen_Staerke[mm]"},
    {187, "FensterDef", "Block_Senk_Riegel1_Zapfen_AbsatzAussen[mm]"},
    {188, "Maschinenansteuerung", "Fingerfraeser Max Tiefe[mm]"},
    {189, "FensterDef", "Block_Senk_Riegel1_Zapfen_AbsatzInnen[mm]"},
    {190, "Waende", "WandBelag als Platte(ja:1)"},
    {191, "Waende", "FensterRiegelbreite[mm]"},
    {192, "MiniZapfen", "Enabled(ja:1)"},
    {193, "MiniZapfen", "MaxTiefe[mm]"},
    {194, "MiniZapfen", "MaxBreite[mm]"},
    {195, "MiniZapfen", "LuftTiefe[mm]"},
    {196, "MiniZapfen", "LuftBreite[mm]"},
    {197, "Waende", "3D Durchdringungen begrenzen OkWand +[m](>0)"},
    {198, "Waende", "Belaege Intern-Extern(ja:1)"},
    {199, "BIM", "Import Waende(ja:1)"},
};

constexpr int AuerAsTextEntry = 74;
constexpr int AbsatzTypEntry = 76;        // the Auer text switch is applied right after it
constexpr int K1WithoutAuerEntry = 36;
constexpr int LoadPlanEntry = 165;
constexpr int AlwaysOnEntry = 179;
constexpr int AlwaysOnAfterEntry = 178;
constexpr int FirstColumnEntry = 142;     // "Bauteil in Spalte" .. "Anzahl in Spalte": 142 to 145
constexpr int AllowanceEntry = 78;
constexpr int RoundUpEntry = 79;

// A column number of the timber list: the text read as a number and cut to a whole number;
// 0 for a text that is no number or lies outside the 32-bit range.
std::int64_t ColumnNumber(const std::string& text) {
  const double v = VbFix(ReadLeadingNumber(NormalizeNumberText(std::string_view(text))));
  if (!(v >= INT32_MIN && v <= INT32_MAX)) return 0;
  return static_cast<std::int64_t>(v);
}

// Entry 142 stays only when entries 142 to 145 name the columns 2 to 5, each once, in an order
// other than the standard one; an empty entry 142 tells the timber list to use its standard order.
void CheckTimberListColumns() {
  std::int64_t v[4];
  bool used[6] = {};
  for (int k = 0; k < 4; ++k) {
    v[k] = ColumnNumber(SettingStrings[FirstColumnEntry + k]);
    if (v[k] < 2 || v[k] > 5) {
      SettingStrings[FirstColumnEntry].clear();
      break;
    }
    used[v[k]] = true;
  }
  if (SettingStrings[FirstColumnEntry].empty()) return;
  if (!(used[2] && used[3] && used[4] && used[5])) SettingStrings[FirstColumnEntry].clear();
  if (v[0] == 2 && v[1] == 3 && v[2] == 4 && v[3] == 5) SettingStrings[FirstColumnEntry].clear();
}

struct StepValue {
  const char* text;
  float value;
};
constexpr StepValue AllowanceSteps[] = {{"0", 0.0f},    {"10", 0.01f}, {"20", 0.02f}, {"30", 0.03f},
                                        {"40", 0.04f},  {"50", 0.05f}, {"60", 0.06f}, {"70", 0.07f},
                                        {"80", 0.08f},  {"90", 0.09f}, {"100", 0.1f}, {"120", 0.12f},
                                        {"150", 0.15f}};
constexpr StepValue RoundUpSteps[] = {{"0", 0.0f}, {"50", 0.05f}, {"100", 0.1f}};

// The value of the step whose text the entry holds exactly; any other text leaves target alone.
template <std::size_t N>
void TakeStep(const std::string& text, const StepValue (&steps)[N], float& target) {
  for (const StepValue& s : steps) {
    if (text == s.text) {
      target = s.value;
      return;
    }
  }
}

}  // namespace settings_loader_detail

using namespace settings_loader_detail;

void LoadSettings() {
  platform::SetScreenMousePointer(platform::PointerHourglass);
  // The file is read once for all its keys.
  const platform::IniFileText ini(platform::JoinPath(MasterDataFolder, "Stamm.ini"));
  for (const SettingKey& k : SettingKeys) {
    std::string text = IniValueOrDefault(ini.Value(k.section, k.key), "");
    if (k.index == 0) {
      // "Btl without Auer Parts(ja:1)" only switches "K1 ohne Auer(ja:1)" on.
      if (text == "1") SettingStrings[K1WithoutAuerEntry] = "1";
      continue;
    }
    SettingStrings[k.index] = std::move(text);
    if (k.index == AbsatzTypEntry && SettingStrings[AuerAsTextEntry] == "1") MachineTransferOptions[24] = 1;
    if (k.index == LoadPlanEntry)
      up::ShowLoadPlanMenu(SettingStrings[LoadPlanEntry] == "1");
    if (k.index == AlwaysOnAfterEntry) SettingStrings[AlwaysOnEntry] = "1";
  }
  CheckTimberListColumns();
  ReadSettingsMatrix();
  TakeStep(SettingStrings[AllowanceEntry], AllowanceSteps, TimberListAllowance);
  TakeStep(SettingStrings[RoundUpEntry], RoundUpSteps, TimberListRoundUp);
  platform::SetScreenMousePointer(platform::PointerDefault);
}

void ResetSettingStrings() {
  for (std::string& s : SettingStrings) s.clear();
}

}  // namespace vovida
