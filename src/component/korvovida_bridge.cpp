#include "component/korvovida_bridge.h"

#include "platform/files.h"

#include <algorithm>
#include <cmath>

#include "component/korvovida_object.h"
#include "component/view_restore.h"
#include "korvovida/korvovida2008.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

namespace korvovida_bridge_detail {
korvovida::NullKorVovida NullComponent;
}  // namespace korvovida_bridge_detail

korvovida::IKorVovida& KorVovida() {
  if (KorVovidaObject) return *KorVovidaObject;
  return korvovida_bridge_detail::NullComponent;
}

bool EnsureKorVovida() {
  if (!KorVovidaObject && !KorVovidaCreationFails) {
    try {
      KorVovidaObject = korvovida::CreateKorVovida2008();
    } catch (...) {
      KorVovidaObject.reset();
    }
  }
  return KorVovidaObject != nullptr;
}

int32_t KorVovidaGetRecordCount() {
  int32_t count = 0;
  if (!korvovida::IsYes(KorVovida().GetRecordCount(count))) return 0;
  return count;
}

void EnsureExchangeListSize() {
  // A count that is no finite number sizes nothing (infinity would ask for 2^31 entries).
  if (!std::isfinite(OpArg4) || !(OpArg4 > static_cast<float>(ExchangeListSize))) return;
  const double wanted = VbRound(static_cast<double>(OpArg4) + 2);
  const int32_t size = static_cast<int32_t>(std::min(wanted, 2147483647.0));
  // The list is the program's; when no component sizes it, it is sized here, so that the points
  // the caller writes next always fit.
  if (!korvovida::IsYes(KorVovida().SizeExchangeList(ExchangeList, size)))
    ExchangeList.resize(static_cast<size_t>(size));
  ExchangeListSize = size;
}

bool ExchangeListOps() {
  const int code = VbRoundInt32(OpCode);
  const int32_t request = VbRoundInt32(OpArg1);
  int16_t mode = OpFlag1;
  const bool flag = OpFlag2 != 0;
  auto& component = KorVovida();
  auto process = [&](float& value) {
    int16_t applies = 0;
    const auto result = component.ProcessExchangeList(request, ExchangeList, ExchangeListCount, flag, mode, value,
                                                      applies);
    return korvovida::IsYes(result) && applies != 0;
  };
  auto fetch = [&]() { component.FetchExchangeList(ExchangeList, mode, ExchangeListCount); };
  float value = 0;
  switch (code) {
    case 1:
      if (!process(value)) return false;
      fetch();
      OpArg2 = value;
      return true;
    case 2:
      if (!process(value)) return false;
      OpArg2 = value;
      return true;
    case 3:
      fetch();
      return false;
    case 4:
      if (!process(value)) return false;
      fetch();
      return true;
    default:
      return false;
  }
}

void TransformPointsInComponent() {
  float x1 = OpPoint1X, y1 = -OpPoint1Y, z1 = OpPoint1Z;
  float x2 = OpPoint2X, y2 = -OpPoint2Y, z2 = OpPoint2Z;
  KorVovida().TransformPoints(x1, y1, z1, x2, y2, z2);
  OpPoint1X = x1;
  OpPoint1Y = -y1;
  OpPoint2X = x2;
  OpPoint2Y = -y2;
}

void SendElementTable() { KorVovida().SendElementTable(ElementTable, ElementTable.Count); }

void BeginComponentPrint() { KorVovida().BeginPrint(); }

void SendPolylineBuffer(const std::vector<float>& x, const std::vector<float>& y, int32_t length) {
  KorVovida().SendPolylineBuffer(x, y, length);
}

void SendTextBuffers(const std::vector<std::string>& textLines, const std::vector<std::string>& names,
                     const std::vector<std::string>& texts2, const std::vector<std::string>& texts3,
                     const std::vector<std::string>& texts4) {
  KorVovida().SendTextBuffers(textLines, names, texts2, texts3, texts4);
}

void ResetKorVovidaBridgeState() {
  KorVovidaObject.reset();
  KorVovidaCreationFails = false;
  ExchangeList.clear();
  ExchangeListSize = 0;
  ExchangeListCount = 0;
  ResetViewRestoreState();
}

int KorVovidaWriteProjectFile(const std::string& path, int32_t rowCount, int32_t headerRecords,
                              int32_t overlayCount, int32_t presetRecords) {
  if (!EnsureKorVovida()) return platform::ErrPathFileAccess;
  const korvovida::Result r =
      KorVovida().WriteProjectFile(path, ElementTable, rowCount, headerRecords, overlayCount, presetRecords);
  return korvovida::IsYes(r) ? platform::FileOk : platform::ErrPathFileAccess;
}

bool KorVovidaReadProjectFile(const std::string& path, int32_t& rowCount) {
  if (!EnsureKorVovida()) return false;
  return korvovida::IsYes(KorVovida().ReadProjectFile(path, ElementTable, rowCount));
}

}  // namespace vovida
