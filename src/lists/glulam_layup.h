// What the lists read of the glulam lay-up of the current glued laminated beam: the plan values
// of the glulam dialog, the lay-up rows and the regeneration of the lamellas. The glulam lay-up
// itself (its dialog, the lamella feed through the modelling component) completes these; until
// then the two lamella commands only record that they were asked for.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// A calendar date of the glulam dialog; 31.12.1899 means "none".
struct GlulamDate {
  int16_t Year = 1899, Month = 12, Day = 31;
  bool IsNone() const { return Year == 1899 && Month == 12 && Day == 31; }
};

struct GlulamPlan {
  int32_t Number = 0;            // "Nr."
  GlulamDate IssueDate;          // "Ausgestellt am"
  GlulamDate GlueDay;            // "Leimtag"
  int32_t BeamCount = 0;         // "Anzahl"
  float BeamWidth = 0;           // m
  float LamellaThickness = 0;    // m
  float WidthAllowance = 0;      // m
  float ThicknessAllowance = 0;  // m
};

inline GlulamPlan CurrentGlulamPlan;
inline std::string GlulamStrengthClass;
inline std::string GlulamWoodMoisture;
// Rows of layer 1 and layer 2 of the lay-up plan that GlulamLayupOps operation 4 read; 0 = the
// plan has no explicit rows (the lamellas then take the plan's beam width).
inline std::array<int32_t, 2> GlulamLayupRowCount{};

// The lamella commands asked for: 1 regenerate (with the highest position), 2 re-insert.
struct GlulamLamellaRequest {
  int32_t Kind = 0;
  int32_t HighestPosition = 0;
};
inline std::vector<GlulamLamellaRequest> GlulamLamellaRequests;

// OpCode 4: reads the lay-up plan rows of the current overlay and sets GlulamLayupRowCount. The
// lay-up plan rows are not written by any command yet, so the counts stay as they are.
void GlulamLayupOps();
// Regenerates the lamella contours of the current beam for the positions up to OpArg1, applying
// for each position p with EdgeList.Index(p) = 1 the length PointBuffer.Attr3(p) and reference
// offset PointBuffer.Attr4(p); closes the edit step. Records the request.
void LamellenErzeugen();
// Re-inserts the lamellas of the current beam from the lamella records. Records the request.
void LamellenEinfuegen();

inline void ResetGlulamLayup() {
  CurrentGlulamPlan = {};
  GlulamStrengthClass.clear();
  GlulamWoodMoisture.clear();
  GlulamLayupRowCount = {};
  GlulamLamellaRequests.clear();
}

}  // namespace vovida
