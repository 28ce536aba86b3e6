#include "geometry/point_buffer.h"

namespace vovida {

namespace point_buffer_detail {
template <class T>
void Clear(std::vector<T>& column, int32_t last) {
  column.assign(static_cast<std::size_t>(last) + 1, T{});
}
template <class T>
void Clear(platform::ZeroColumn<T>& column, int32_t last) {
  platform::ResetZeroColumn(column, static_cast<std::size_t>(last));
}
}  // namespace point_buffer_detail

void ResetPointBuffer() {
  using point_buffer_detail::Clear;
  PointBufferCapacity = PointBufferStartCapacity;
  const int32_t n = PointBufferCapacity;
  for (auto* c : {&PointBuffer.X, &PointBuffer.Y, &PointBuffer.Z, &PointBuffer.Code, &PointBuffer.Attr1,
                  &PointBuffer.Attr2, &PointBuffer.Attr3, &PointBuffer.Attr4, &PointBuffer.Attr5})
    Clear(*c, n);
  PointBuffer.Count = 0;
  Clear(EdgeList.Index, n);
  Clear(EdgeList.State, n);
  Clear(EdgeList.Flags, n);

  Clear(OutlineBuffer.X, OutlineBufferLast);
  Clear(OutlineBuffer.Y, OutlineBufferLast);
  Clear(OutlineBuffer.Z, OutlineBufferLast);

  for (auto* c : {&PolygonWork.AX, &PolygonWork.AY, &PolygonWork.AZ, &PolygonWork.AMark, &PolygonWork.BX,
                  &PolygonWork.BY, &PolygonWork.BZ, &PolygonWork.BMark})
    Clear(*c, PolygonWorkLast);
  Clear(PolygonWork.AState, PolygonWorkLast);
  Clear(PolygonWork.BState, PolygonWorkLast);
}

}  // namespace vovida
