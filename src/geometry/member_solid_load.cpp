// Operations 1, 2 and 45 of BuildMemberSolid: one timber member as a closed polyhedron in the face
// list, from its stored body faces or from the box of its four long edges.
#include <cmath>

#include "base/param_block.h"
#include "geometry/face_list.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_block.h"
#include "geometry/member_solid.h"
#include "geometry/plane_primitives.h"
#include "geometry/upcalls.h"
#include "geometry/vector3.h"
#include "model/element_table.h"

namespace vovida {

namespace member_solid_load_detail {

struct Loader {
  int group = 1;        // 1: group A, 2: group B
  bool handOver = false;  // operation 45: faces go to the component's exchange arrays
  bool full = false;      // the face list has no room left
  int32_t firstVertex = 0;

  // Starts a face with its normal; false when the list is full.
  bool Start(const Vector3& n) {
    if (full || FaceList.Count + 2 > FaceListLast) {
      full = true;
      return false;
    }
    const int32_t r = ++FaceList.Count;
    FaceList.X[r] = static_cast<float>(n.x);
    FaceList.Y[r] = static_cast<float>(n.y);
    FaceList.Z[r] = static_cast<float>(n.z);
    if (n.x == 0 && n.y == 0 && n.z == 0) {
      FaceList.Code[r] = FaceRowCode::ZeroNormal;
    } else if (group == 1) {
      FaceList.Code[r] = FaceGroupACount == 0 ? FaceRowCode::FirstOfGroupA : FaceRowCode::Later;
      FaceGroupA[++FaceGroupACount] = static_cast<int16_t>(r);
    } else {
      FaceList.Code[r] = FaceGroupBCount == 0 ? FaceRowCode::FirstOfGroupB : FaceRowCode::Later;
      FaceGroupB[++FaceGroupBCount] = static_cast<int16_t>(r);
    }
    firstVertex = r + 1;
    return true;
  }
  void Vertex(const Vector3& p) {
    if (full) return;
    if (FaceList.Count + 1 > FaceListLast) {
      full = true;
      return;
    }
    const int32_t r = ++FaceList.Count;
    FaceList.X[r] = static_cast<float>(p.x);
    FaceList.Y[r] = static_cast<float>(p.y);
    FaceList.Z[r] = static_cast<float>(p.z);
    FaceList.Code[r] = FaceRowCode::Vertex;
  }
  void Close() {
    if (firstVertex <= 0) return;
    OpCode = handOver ? 46.0f : 4.0f;
    OpArg1 = static_cast<float>(firstVertex);
    BuildMemberSolid();
    firstVertex = 0;
  }
  void Face(const Vector3& n, std::initializer_list<Vector3> pts) {
    if (!Start(n)) return;
    for (const Vector3& p : pts) Vertex(p);
    Close();
  }
};

Vector3 First(int32_t r) { return {ElementTable.X1[r], ElementTable.Y1[r], ElementTable.Z1[r]}; }
Vector3 Second(int32_t r) { return {ElementTable.X2[r], ElementTable.Y2[r], ElementTable.Z2[r]}; }
bool Coincide(const Vector3& p, const Vector3& q) {
  return std::fabs(p.x - q.x) <= 0.001 && std::fabs(p.y - q.y) <= 0.001 && std::fabs(p.z - q.z) <= 0.001;
}

void LoadStoredFaces(int32_t h, int32_t first, Loader& ld) {
  const auto& t = ElementTable;
  int32_t r = first;
  bool open = false;
  for (int32_t steps = 0; steps < 2000 && !ld.full; ++steps) {
    if (r < 4 || !t.IsRow(r) || r + t.Kind[r] != h) break;
    if (t.State[r] == StateDeleted && t.SubCode[r] < 25) break;
    switch (t.SubCode[r]) {
      case 20: {
        const Vector3 n{t.Angle[r], t.Param[r] / 10000.0, t.Ref[r] / 10000.0};
        open = ld.Start(n);
        if (open) {
          ld.Vertex(First(r));
          ld.Vertex(Second(r));
        }
        break;
      }
      case 0:
        if (open) {
          ld.Vertex(First(r));
          ld.Vertex(Second(r));
        }
        break;
      case 21:
      case 22:
        if (open) {
          ld.Vertex(First(r));
          if (t.SubCode[r] == 22) ld.Vertex(Second(r));
          ld.Close();
        }
        open = false;
        break;
      default:
        break;
    }
    r = t.Owner[r];
  }
}

void LoadBox(int32_t h, Loader& ld) {
  const auto& t = ElementTable;
  auto ends = [&](int32_t r, bool firstIsStart, Vector3& s, Vector3& e) {
    s = firstIsStart ? First(r) : Second(r);
    e = firstIsStart ? Second(r) : First(r);
  };
  Vector3 a0, a1, b0, b1, c0, c1, d0, d1, s, tt, p, q;
  ends(h, t.Param[h] == 0, a0, a1);
  ends(h + 2, t.Param[h + 2] != 0, b0, b1);
  ends(h + 4, t.Param[h + 4] == 0, c0, c1);
  ends(h + 6, t.Param[h + 6] != 0, d0, d1);
  ends(h + 7, t.Param[h + 7] == 1, s, tt);
  ends(h + 5, t.Param[h + 5] == 1, p, q);
  const bool startFolded = !(Coincide(s, d0) || Coincide(tt, d0));
  const bool endFolded = !(Coincide(p, c1) || Coincide(q, c1));

  Vector3 axis = a1 - a0;
  axis = Length(axis) < 0.00001 ? Vector3{1, 0, 0} : Unit(axis);
  OpCode = 2;
  OpArg1 = static_cast<float>(h);
  up::ProcessingOutlineOps();
  const double startShift = OpArg1, endShift = OpArg2;
  if (std::fabs(startShift) > 0.0001) {
    const Vector3 m = startShift * axis;
    a0 = a0 + m, b0 = b0 + m, c0 = c0 + m, d0 = d0 + m, s = s + m, tt = tt + m;
  }
  if (std::fabs(endShift) > 0.0001) {
    const Vector3 m = -endShift * axis;
    a1 = a1 + m, b1 = b1 + m, c1 = c1 + m, d1 = d1 + m, p = p + m, q = q + m;
  }

  // The normal of three points; a degenerate plane keeps the normal computed before.
  Vector3 n{};
  auto normal = [&](const Vector3& x, const Vector3& y, const Vector3& z) {
    PlaneFromPoints(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z, n.x, n.y, n.z, MemberCutState);
    return n;
  };
  if (!startFolded) {
    ld.Face(-normal(a0, b0, d0), {a0, b0, d0, c0});
  } else {
    ld.Face(-normal(a0, b0, tt), {a0, b0, tt, s});
    ld.Face(normal(tt, s, c0), {tt, s, c0, d0});
  }
  if (!endFolded) {
    ld.Face(normal(a1, b1, d1), {a1, b1, d1, c1});
  } else {
    ld.Face(normal(a1, b1, q), {a1, b1, q, p});
    ld.Face(-normal(p, c1, d1), {q, p, c1, d1});
  }
  const Vector3 n1 = normal(a0, b1, a1);
  ld.Face(n1, {a0, a1, b1, b0});
  ld.Face(-n1, {d0, d1, c1, c0});
  const Vector3 n2 = normal(a0, a1, c1);
  if (ld.Start(n2)) {
    ld.Vertex(c0);
    ld.Vertex(c1);
    if (endFolded) ld.Vertex(p);
    ld.Vertex(a1);
    ld.Vertex(a0);
    if (startFolded) ld.Vertex(s);
    ld.Close();
  }
  if (ld.Start(-n2)) {
    ld.Vertex(b0);
    ld.Vertex(b1);
    if (endFolded) ld.Vertex(q);
    ld.Vertex(d1);
    ld.Vertex(d0);
    if (startFolded) ld.Vertex(tt);
    ld.Close();
  }
}

}  // namespace member_solid_load_detail

void LoadMemberSolid(int32_t h, int operation) {
  using namespace member_solid_load_detail;
  Loader ld;
  ld.group = operation == 2 ? 2 : 1;
  ld.handOver = operation == 45;
  if (operation == 2) {
    FaceGroupBCount = 0;
  } else {
    FaceList.Count = 0;
    FaceGroupACount = 0;
  }
  const auto& t = ElementTable;
  if (h < 1 || !t.IsRow(static_cast<int64_t>(h) + 7)) return;
  if (t.Kind[h] == 121 && t.Kind[h + 1] == -1) {
    LoadStoredFaces(h, t.Owner[h], ld);
  } else if (h > 6 && t.Kind[h - 6] == MemberAxisKind && t.Owner[h + 7] > h + 7) {
    LoadStoredFaces(h, t.Owner[h + 7], ld);
  } else {
    LoadBox(h, ld);
  }
  if (h > 11) {
    const double y2 = t.Y2[h - 8];
    if (y2 > 3 && y2 < h) {
      const auto row = static_cast<int32_t>(y2);
      if (t.Kind[row] == 274 && t.SubCode[row] == 1) {
        OpCode = 1;
        OpArg1 = static_cast<float>(h);
        OpArg2 = operation == 2 ? 2.0f : 1.0f;
        OpArg3 = ld.handOver ? 46.0f : 4.0f;
        up::MemberBoxOps();
      }
    }
  }
}

}  // namespace vovida
