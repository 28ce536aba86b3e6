// The wrappers through which the program reaches its modelling component: creation of the one
// component object, its row count, the point exchange list, the point transformation, and the
// hand-over of the element table and of print data. The undo history is reached through
// undo_push.h and undo_fetch.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "korvovida/exchange_records.h"

namespace vovida {

// Set while the component is to be treated as impossible to create (the program then runs without
// it, as when its library cannot be loaded).
inline bool KorVovidaCreationFails = false;

// Creates the component object when none exists yet; true when it exists afterwards. A failed
// creation leaves it empty and reports nothing.
bool EnsureKorVovida();
// IKorVovida.GetRecordCount: the component's count of model rows; 0 without the component.
int32_t KorVovidaGetRecordCount();

// The point list shared with the component: the number of entries it was last sized to and the
// number of points in it.
inline std::vector<korvovida::ExchangePointRecord> ExchangeList;
inline int32_t ExchangeListSize = 0;
inline int32_t ExchangeListCount = 0;

// Makes the exchange list hold OpArg4 + 2 entries when OpArg4 exceeds ExchangeListSize; the list
// never shrinks.
void EnsureExchangeListSize();
// Runs exchange request OpArg1 (rounded) on the exchange list with mode OpFlag1 and flag OpFlag2.
// OpCode 1: process, and when the request applies fetch the answer and set OpArg2 to its value;
// 2: process, and when it applies set OpArg2; 3: fetch only (result false); 4: process and fetch
// when it applies, OpArg2 unchanged. The result is true when the request applied.
bool ExchangeListOps();
// Transforms OpPoint1 and OpPoint2 through the component's 3D view (y negated on the way in and
// out); OpPoint1Z and OpPoint2Z keep their values.
void TransformPointsInComponent();
// Hands the fifteen saved element-table columns, whole, and the row count to the component.
void SendElementTable();

// IKorVovida.WriteProjectFile / ReadProjectFile: the project file written and read by the
// component from the fifteen saved columns. The write returns a file error number; the read is
// true when the file was read. Without a component both fail (error 75 / false).
int KorVovidaWriteProjectFile(const std::string& path, int32_t rowCount, int32_t headerRecords,
                              int32_t overlayCount, int32_t presetRecords);
bool KorVovidaReadProjectFile(const std::string& path, int32_t& rowCount);

// Print hand-overs: a print through the component begins; the polyline point buffer; the text
// lines and the four name columns of the machine part header.
void BeginComponentPrint();
void SendPolylineBuffer(const std::vector<float>& x, const std::vector<float>& y, int32_t length);
void SendTextBuffers(const std::vector<std::string>& textLines, const std::vector<std::string>& names,
                     const std::vector<std::string>& texts2, const std::vector<std::string>& texts3,
                     const std::vector<std::string>& texts4);

void ResetKorVovidaBridgeState();

}  // namespace vovida
