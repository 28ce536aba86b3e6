// Operations 3 and 33 of BuildMemberSolid: the Boolean of solid A (face group A) with solid B
// (face group B), the result in face group A. Each face of one solid is cut in its own plane by
// the section of the other solid (loose segments chained into a cut polygon), combined with it by
// the plane polygon Boolean, and what is left becomes faces of the result.
#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "geometry/face_closing.h"
#include "geometry/face_list.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_solid.h"
#include "geometry/plane_primitives.h"
#include "geometry/point_buffer.h"
#include "geometry/polygon_boolean.h"
#include "geometry/prism_faces.h"
#include "geometry/vector3.h"

namespace vovida {

namespace solid_boolean_detail {

inline constexpr double G = 0.0005;       // coincidence and side tests
inline constexpr double BoxMargin = 0.0006;
// Work zones of the PointBuffer (and of the EdgeList at the same entries).
inline constexpr int32_t ChainZone = 18001, ChainLimit = 18999;
inline constexpr int32_t SegmentZone = 19001, SegmentLimit = 19799;
inline constexpr int32_t CapZone1 = 19801, CapZone2 = 19901, CapLimit = 99;
inline constexpr int32_t Segment2DZone = 20001;
inline constexpr int32_t SubjectZone = 21001, SubjectLimit = 23999;
inline constexpr int32_t ResultZone = 24001, ResultLimit = 29999;
inline constexpr int32_t ResultListZone = 30001;
inline constexpr int32_t CandidateZone = 45001;
inline constexpr int32_t CrossingLimit = 100, StretchZone = 101, StretchLimit = 1999;

struct Box {
  double lo[3], hi[3];
};

bool Overlap(const Box& a, const Box& b) {
  for (int i = 0; i < 3; ++i)
    if (!(a.lo[i] < b.hi[i] + BoxMargin && a.hi[i] > b.lo[i] - BoxMargin)) return false;
  return true;
}

// One face of the face list: its header row, first vertex row and last row.
struct Face {
  int32_t header = 0, first = 0, last = 0;
  Vector3 n;
};

Vector3 Row(int32_t r) { return {FaceList.X[r], FaceList.Y[r], FaceList.Z[r]}; }

Face FaceAt(int32_t header) {
  Face f;
  f.header = header;
  f.first = header + 1;
  f.n = Row(header);
  const int32_t code = FaceList.Code[f.first];
  if (code < 0 && f.first - code - 1 <= FaceList.Count) {
    f.last = f.first - code - 1;
  } else {
    f.last = f.first;
    while (f.last + 1 <= FaceList.Count) {
      const int32_t c = FaceList.Code[f.last + 1];
      if (c == 1 || c == 50 || c < 0) {
        ++f.last;
      } else {
        break;
      }
    }
  }
  return f;
}

struct Frame {
  Vector3 o, ax[3];
};

Box FaceBox(const Face& f, const Frame& fr) {
  Box b{};
  for (int32_t r = f.first; r <= f.last; ++r) {
    const Vector3 p = Row(r) - fr.o;
    for (int i = 0; i < 3; ++i) {
      const double s = static_cast<float>(Dot(p, fr.ax[i]));
      if (r == f.first || s < b.lo[i]) b.lo[i] = s;
      if (r == f.first || s > b.hi[i]) b.hi[i] = s;
    }
  }
  return b;
}

// The state of one Boolean.
struct Run {
  int op = 2;       // 1 union, 2 A minus B, 3 intersection
  bool withB = true;  // operation 3: the faces of B are cut as well
  Frame frame;
  Box boxB{};
  int32_t groupA[FaceListLast + 1];
  int32_t countA = 0;
  int32_t groupB[FaceListLast + 1];
  int32_t countB = 0;
  Box boxOfA[FaceListLast + 1];
  Box boxOfB[FaceListLast + 1];
  // The prism faces of the section shortcut (header rows), when it succeeded.
  int32_t prism[64];
  int32_t prismCount = 0;
  bool shortcut = false;
  int32_t resultNext = ResultListZone;  // next free row of the result list
  bool overflow = false;
};

// ---- Cut lines of one face (the section of the other solid in the subject plane) -------------

struct SegmentList {
  int32_t zone = SegmentZone, limit = SegmentLimit;
  int32_t count = 0;  // rows zone .. zone + count - 1
  bool overflow = false;
  bool covered = false;
  void Add(const Vector3& a, const Vector3& b, int flag) {
    if (zone + count > limit) {
      overflow = true;
      return;
    }
    const int32_t r = zone + count++;
    PointBuffer.X[r] = static_cast<float>(a.x);
    PointBuffer.Y[r] = static_cast<float>(a.y);
    PointBuffer.Z[r] = static_cast<float>(a.z);
    PointBuffer.Code[r] = static_cast<float>(b.x);
    PointBuffer.Attr1[r] = static_cast<float>(b.y);
    PointBuffer.Attr2[r] = static_cast<float>(b.z);
    EdgeList.Flags[r] = flag;
  }
};

// The in-plane axes of a face plane, as the face closing takes them.
void Axes(const Vector3& n, Vector3& a, Vector3& b) {
  double ax, ay, az, bx, by, bz;
  FacePlaneAxes(n.x, n.y, n.z, ax, ay, az, bx, by, bz);
  a = {ax, ay, az};
  b = {bx, by, bz};
}

// The segments where face `other` meets the plane through r with normal ns. sideMode as in the
// table of the Boolean; coverTest: pass 2 of a union, where a coplanar face of the same sense
// inside the box of B covers the subject.
void CutFaceByPlane(const Vector3& ns, const Vector3& r, const Face& other, const Box& otherBox, const Run& run,
                    int sideMode, bool coverTest, SegmentList& out) {
  Vector3 ao, bo;
  Axes(other.n, ao, bo);
  const Vector3 no = other.n;
  const Vector3 e0 = Row(other.first);
  double c = Dot(ao, ns);
  if (std::fabs(c) < G) c = Dot(bo, ns);
  if (std::fabs(c) < G) {
    c = Dot(r - e0, ns);
    if (std::fabs(c) >= G) return;  // parallel and apart
    if (coverTest && Dot(no, ns) > 0 && Overlap(otherBox, run.boxB)) out.covered = true;
    return;
  }
  Vector3 d, f;
  PlaneNormal(ns, Vector3{}, no, d);
  PlaneNormal(d, Vector3{}, no, f);
  const double hR = Dot(r - e0, ns), hF = Dot(r - (e0 + f), ns);
  // A cut line too flat to place: the two planes are as good as parallel.
  if (std::fabs(hR - hF) <= 0.0001) return;
  const Vector3 cpt = e0 + (hR / (hR - hF)) * f;

  // The other face in 2D, in the face list's rows above its count: x along the cut line, y
  // across; a contour is closed by a repeat of its first point (code -3).
  int32_t w = FaceList.Count;
  int32_t contourFirst = 0;
  auto put = [&](double x, double y, int32_t code) {
    if (w + 1 > FaceListLast) return false;
    ++w;
    FaceList.X[w] = static_cast<float>(x);
    FaceList.Y[w] = static_cast<float>(y);
    FaceList.Z[w] = 0;
    FaceList.Code[w] = code;
    return true;
  };
  auto closeContour = [&]() {
    if (contourFirst > 0) put(FaceList.X[contourFirst], FaceList.Y[contourFirst], -3);
  };
  for (int32_t rr = other.first; rr <= other.last; ++rr) {
    const Vector3 p = cpt - Row(rr);
    if (FaceList.Code[rr] == FaceRowCode::ContourStart) closeContour(), contourFirst = 0;
    if (!put(Dot(p, d), Dot(p, f), 1)) return;
    if (contourFirst == 0) contourFirst = w;
  }
  closeContour();
  const int32_t projFirst = FaceList.Count + 1, projLast = w;

  // Crossings with the x axis (OutlineBuffer 1..), stretches lying on it (from 101).
  int32_t nCross = 0, nOn = 0;
  auto addCrossing = [&](double x) {
    for (int32_t i = 1; i <= nCross; ++i)
      if (std::fabs(OutlineBuffer.X[i] - x) < G) return;
    if (nCross >= CrossingLimit) return;
    ++nCross;
    OutlineBuffer.X[nCross] = static_cast<float>(x);
    OutlineBuffer.Y[nCross] = 0;
    OutlineBuffer.Z[nCross] = static_cast<float>(x);
  };
  for (int32_t k = projFirst; k < projLast; ++k) {
    if (FaceList.Code[k] != 1) continue;
    const double x0 = FaceList.X[k], y0 = FaceList.Y[k], x1 = FaceList.X[k + 1], y1 = FaceList.Y[k + 1];
    if (std::fabs(y1 - y0) < G && std::fabs(y0) < G) {
      if (StretchZone + nOn <= StretchLimit) {
        OutlineBuffer.X[StretchZone + nOn] = static_cast<float>(std::min(x0, x1));
        OutlineBuffer.Y[StretchZone + nOn] = static_cast<float>(std::max(x0, x1));
        ++nOn;
      }
      FaceList.Z[k] = 1;
      addCrossing(x0);
      addCrossing(x1);
    } else if (std::fabs(y1 - y0) < G) {
      continue;
    } else if (std::min(y0, y1) < G && std::max(y0, y1) > -G) {
      addCrossing(x0 - (x1 - x0) * y0 / (y1 - y0));
    }
  }
  // Sorted crossings; the stretches between neighbours.
  auto& bx = PolygonWork.BX;
  auto& bm = PolygonWork.BMark;
  for (int32_t i = 1; i <= nCross; ++i) bx[i] = OutlineBuffer.X[i];
  std::sort(bx.begin() + 1, bx.begin() + 1 + nCross);
  for (int32_t i = 1; i < nCross; ++i) bm[i] = 1;
  for (int32_t i = 1; i < nCross; ++i) {
    const double xa = bx[i], xb = bx[i + 1], xm = (xa + xb) / 2;
    for (int32_t s = 0; s < nOn; ++s) {
      const double lo = OutlineBuffer.X[StretchZone + s], hi = OutlineBuffer.Y[StretchZone + s];
      if (xm > lo + G && xm < hi - G) bm[i] = -3;
    }
    if (bm[i] < 0) continue;
    // Ray towards growing x from the midpoint (on the line, y = 0).
    const double ym = 0;
    int crossings = 0;
    for (int32_t k = projFirst; k < projLast; ++k) {
      if (FaceList.Code[k] != 1) continue;
      const double x0 = FaceList.X[k], y0 = FaceList.Y[k], x1 = FaceList.X[k + 1], y1 = FaceList.Y[k + 1];
      if (ym < std::min(y0, y1) - G || ym > std::max(y0, y1) + G || std::fabs(y1 - y0) <= G) continue;
      const bool near0 = std::fabs(y0 - ym) < G, near1 = std::fabs(y1 - ym) < G;
      bool counts = false;
      if (!near0 && !near1) {
        counts = std::max(y0, y1) > ym + G && std::min(y0, y1) < ym - G;
      } else if (near0 != near1) {
        counts = (near0 ? y1 : y0) > ym + G;
      }
      if (!counts) continue;
      const double xa2 = x0 + (x1 - x0) * (ym - y0) / (y1 - y0);
      if (xa2 > xm + G) ++crossings;
    }
    if (crossings % 2 == 0) bm[i] = -3;
  }
  // Edges lying on the cut line.
  if (nOn > 0) {
    for (int32_t k = projFirst; k < projLast; ++k) {
      if (FaceList.Code[k] != 1 || FaceList.Z[k] != 1) continue;
      const Vector3 p0 = cpt - static_cast<double>(FaceList.X[k]) * d - static_cast<double>(FaceList.Y[k]) * f;
      const Vector3 p1 =
          cpt - static_cast<double>(FaceList.X[k + 1]) * d - static_cast<double>(FaceList.Y[k + 1]) * f;
      if (Length(p1 - p0) <= G) continue;
      const Vector3 e = Unit(p1 - p0);
      Vector3 m;
      PlaneNormal(no, Vector3{}, e, m);
      const double h = Dot(m, ns);
      if (sideMode == 2) {
        out.Add(p0, p1, h <= 0 ? 1 : 0);
      } else if ((h > 0) != (sideMode == 0)) {
        out.Add(p0, p1, 1);
      }
    }
  }
  for (int32_t i = 1; i < nCross; ++i)
    if (bm[i] > 0) out.Add(cpt - static_cast<double>(bx[i]) * d, cpt - static_cast<double>(bx[i + 1]) * d, 0);
}

// ---- Splitting one subject face (chain, 2D Boolean, result list) ------------------------------

void ResultRow(Run& run, const Vector3& p, int32_t index) {
  if (run.resultNext > PointBufferLast()) {
    run.overflow = true;
    return;
  }
  const int32_t r = run.resultNext++;
  PointBuffer.X[r] = static_cast<float>(p.x);
  PointBuffer.Y[r] = static_cast<float>(p.y);
  PointBuffer.Z[r] = static_cast<float>(p.z);
  EdgeList.Index[r] = index;
}

// Chains the segments (2D, rows from 20001) into the cut polygon at 18001; returns its last row
// (the closing bracket), 0 when nothing could be chained.
int32_t ChainSegments(int32_t nSeg) {
  auto& b = PointBuffer;
  int32_t s0 = 0;
  for (int32_t i = 0; i < nSeg; ++i)
    if (EdgeList.State[Segment2DZone + i] == 1) {
      s0 = Segment2DZone + i;
      break;
    }
  if (s0 == 0) return 0;
  int32_t last = ChainZone;
  b.X[last] = b.X[s0], b.Y[last] = b.Y[s0];
  ++last;
  b.X[last] = b.Code[s0], b.Y[last] = b.Attr1[s0];
  EdgeList.State[s0] = 0;
  for (int32_t round = 1; round < nSeg; ++round) {
    const double lx = b.X[last], ly = b.Y[last];
    for (int32_t i = 0; i < nSeg; ++i) {
      const int32_t s = Segment2DZone + i;
      if (EdgeList.State[s] != 1) continue;
      double nx, ny;
      if (std::fabs(b.X[s] - lx) < G && std::fabs(b.Y[s] - ly) < G) {
        nx = b.Code[s], ny = b.Attr1[s];
      } else if (std::fabs(b.Code[s] - lx) < G && std::fabs(b.Attr1[s] - ly) < G) {
        nx = b.X[s], ny = b.Y[s];
      } else {
        continue;
      }
      if (last >= ChainLimit) return 0;
      ++last;
      b.X[last] = static_cast<float>(nx), b.Y[last] = static_cast<float>(ny);
      EdgeList.State[s] = 0;
      break;
    }
  }
  // Clockwise in the face frame.
  double area = 0;
  for (int32_t k = ChainZone; k <= last; ++k) {
    const int32_t k1 = k == last ? ChainZone : k + 1;
    area += (b.X[k] - b.X[k1]) * (b.Y[k] + b.Y[k1]) / 2;
  }
  if (area > 0) {
    for (int32_t i = ChainZone, j = last; i < j; ++i, --j) {
      std::swap(b.X[i], b.X[j]);
      std::swap(b.Y[i], b.Y[j]);
    }
  }
  for (int32_t k = ChainZone; k <= last; ++k) EdgeList.State[k] = 1, EdgeList.Flags[k] = 0;
  b.X[ChainZone - 1] = b.X[last - 1], b.Y[ChainZone - 1] = b.Y[last - 1];
  EdgeList.State[ChainZone - 1] = -3, EdgeList.Flags[ChainZone - 1] = 0;
  b.X[last] = b.X[ChainZone], b.Y[last] = b.Y[ChainZone];
  EdgeList.State[last] = -3;
  return last;
}

// The subject face in its 2D frame at 21001 (brackets around every contour); its last row, or 0.
int32_t SubjectIn2D(const Face& f, const Vector3& r0, const Vector3& a, const Vector3& b2) {
  auto& b = PointBuffer;
  int32_t w = SubjectZone - 1;  // the opening bracket of the first contour
  int32_t open = w, first = 0;
  int flags = 0;
  auto closeContour = [&]() {
    if (first == 0) return true;
    if (w + 1 > SubjectLimit) return false;
    ++w;
    b.X[w] = b.X[first], b.Y[w] = b.Y[first];
    EdgeList.State[w] = -3, EdgeList.Flags[w] = flags;
    b.X[open] = b.X[w - 1], b.Y[open] = b.Y[w - 1];
    EdgeList.State[open] = -3, EdgeList.Flags[open] = flags;
    return true;
  };
  for (int32_t r = f.first; r <= f.last; ++r) {
    if (FaceList.Code[r] == FaceRowCode::ContourStart) {
      if (!closeContour() || w + 1 > SubjectLimit) return 0;
      open = ++w;
      first = 0;
      flags = 1;
    }
    if (w + 1 > SubjectLimit) return 0;
    ++w;
    const Vector3 p = Row(r) - r0;
    b.X[w] = static_cast<float>(Dot(p, b2));
    b.Y[w] = static_cast<float>(-Dot(p, a));
    EdgeList.State[w] = 1, EdgeList.Flags[w] = flags;
    if (first == 0) first = w;
  }
  if (!closeContour()) return 0;
  return w;
}

void SplitFace(Run& run, const Face& f, int pass, int sideMode, SegmentList& segs) {
  auto& b = PointBuffer;
  const Vector3 r0 = Row(f.first);
  Vector3 a, b2;
  Axes(f.n, a, b2);
  const int32_t nSeg = segs.covered ? 0 : segs.count;
  bool allFlagged = false;
  int32_t chainLast = 0;
  if (nSeg >= 3) {
    allFlagged = true;
    for (int32_t i = 0; i < nSeg; ++i) {
      const int32_t s = SegmentZone + i, t = Segment2DZone + i;
      const Vector3 p0{b.X[s], b.Y[s], b.Z[s]}, p1{b.Code[s], b.Attr1[s], b.Attr2[s]};
      b.X[t] = static_cast<float>(Dot(p0 - r0, b2));
      b.Y[t] = static_cast<float>(Dot(r0 - p0, a));
      b.Code[t] = static_cast<float>(Dot(p1 - r0, b2));
      b.Attr1[t] = static_cast<float>(Dot(r0 - p1, a));
      EdgeList.State[t] = 1;
      EdgeList.Flags[t] = EdgeList.Flags[s];
      if (EdgeList.Flags[s] != 1) allFlagged = false;
    }
    if (sideMode == 2 && !allFlagged)
      for (int32_t i = 0; i < nSeg; ++i)
        if (EdgeList.Flags[Segment2DZone + i] == 1) EdgeList.State[Segment2DZone + i] = 0;
    chainLast = ChainSegments(nSeg);
  }
  int code = 3;
  Vector3 n = f.n;
  if (pass == 1) {
    code = run.op == 1 ? (allFlagged ? 1 : 3) : run.op == 2 ? 3 : 2;
  } else if (run.op == 1) {
    code = segs.covered ? 2 : 3;
    if (segs.covered) n = -n;
  } else {
    code = 2;
    n = -n;
  }
  const int32_t subjectLast = SubjectIn2D(f, r0, a, b2);
  if (subjectLast == 0) {
    run.overflow = true;
    return;
  }
  int32_t resultLast = 0;
  if (nSeg >= 3 && chainLast > 0) {
    OpCode = static_cast<float>(code);
    OpArg1 = static_cast<float>(SubjectZone);
    OpArg2 = static_cast<float>(subjectLast - SubjectZone + 1);
    OpArg3 = static_cast<float>(ChainZone);
    OpArg4 = static_cast<float>(chainLast - ChainZone + 1);
    OpArg7 = static_cast<float>(ResultZone);
    OpArg8 = 0.0005f;
    OpArg11 = 0;
    ComputePolygonBoolean();
    if (OpArg6 == 3) {
      // The result is the cut polygon itself.
      for (int32_t k = ChainZone - 1; k <= chainLast; ++k) {
        const int32_t t = k + (ResultZone - ChainZone);
        b.X[t] = b.X[k], b.Y[t] = b.Y[k];
        EdgeList.State[t] = EdgeList.State[k], EdgeList.Flags[t] = EdgeList.Flags[k];
      }
      resultLast = chainLast + (ResultZone - ChainZone);
    } else if (OpArg6 == PolygonOperationFailed) {
      run.overflow = true;
      resultLast = 0;
    } else {
      resultLast = static_cast<int32_t>(OpArg9);
    }
  } else if (code == 3) {
    for (int32_t k = SubjectZone - 1; k <= subjectLast; ++k) {
      const int32_t t = k + (ResultZone - SubjectZone);
      b.X[t] = b.X[k], b.Y[t] = b.Y[k];
      EdgeList.State[t] = EdgeList.State[k], EdgeList.Flags[t] = EdgeList.Flags[k];
    }
    resultLast = subjectLast + (ResultZone - SubjectZone);
  }
  if (resultLast <= ResultZone + 1 || resultLast > ResultLimit) return;
  int32_t faceStart = 0;
  for (int32_t k = ResultZone; k <= resultLast; ++k) {
    if (EdgeList.State[k] < 1) continue;
    const Vector3 p = r0 + static_cast<double>(b.X[k]) * b2 - static_cast<double>(b.Y[k]) * a;
    if (k == ResultZone || faceStart == 0) {
      faceStart = run.resultNext;
      ResultRow(run, n, 100);
    } else if (k > ResultZone + 2 && EdgeList.State[k - 1] == -3) {
      if (EdgeList.Flags[k] != 0) {
        ResultRow(run, p, 50);
        if (faceStart > 0 && faceStart < run.resultNext) EdgeList.Index[faceStart] = 101;
        continue;
      }
      faceStart = run.resultNext;
      ResultRow(run, n, 100);
    }
    ResultRow(run, p, 1);
  }
}

// ---- The section prism of a large solid A ------------------------------------------------------

bool SectionShortcut(Run& run) {
  auto& b = PointBuffer;
  const Vector3 w = run.frame.ax[0];
  int32_t nCand = 0;
  for (int32_t i = 0; i < run.countA; ++i) {
    const Box& fb = run.boxOfA[i];
    if (fb.lo[0] < run.boxB.lo[0] - BoxMargin && fb.hi[0] > run.boxB.hi[0] + BoxMargin) {
      const Face f = FaceAt(run.groupA[i]);
      if (std::fabs(Dot(f.n, w)) < 0.0001) b.X[CandidateZone + nCand++] = static_cast<float>(run.groupA[i]);
    } else if (Overlap(fb, run.boxB)) {
      return false;
    }
  }
  if (nCand < 3) return false;
  const double w1 = run.boxB.lo[0] - BoxMargin, w2 = run.boxB.hi[0] + BoxMargin;
  const Vector3 cap1 = run.frame.o + w1 * w, cap2 = run.frame.o + w2 * w;
  Vector3 ca, cb;
  Axes(w, ca, cb);
  OpPoint5X = static_cast<float>(ca.x), OpPoint5Y = static_cast<float>(ca.y), OpPoint5Z = static_cast<float>(ca.z);
  OpPoint6X = static_cast<float>(cb.x), OpPoint6Y = static_cast<float>(cb.y), OpPoint6Z = static_cast<float>(cb.z);
  int32_t nMatched = 0;
  for (int32_t c = 0; c < nCand; ++c) {
    const Face f = FaceAt(static_cast<int32_t>(b.X[CandidateZone + c]));
    SegmentList s1, s2;
    s1.zone = CapZone1, s1.limit = CapZone1 + CapLimit - 1;
    s2.zone = CapZone2, s2.limit = CapZone2 + CapLimit - 1;
    const Box none{};
    CutFaceByPlane(w, cap1, f, none, run, 0, false, s1);
    CutFaceByPlane(-w, cap2, f, none, run, 0, false, s2);
    if (s1.overflow || s2.overflow) return false;
    // The segments in 2D (cap 1's axes, from the frame origin), the short ones left out.
    auto to2D = [&](SegmentList& s, int32_t& kept) {
      kept = 0;
      for (int32_t i = 0; i < s.count; ++i) {
        const int32_t r = s.zone + i;
        const Vector3 p0 = Vector3{b.X[r], b.Y[r], b.Z[r]} - run.frame.o;
        const Vector3 p1 = Vector3{b.Code[r], b.Attr1[r], b.Attr2[r]} - run.frame.o;
        if (Length(p1 - p0) <= G) continue;
        const int32_t k = s.zone + kept++;
        b.X[k] = static_cast<float>(Dot(p0, ca)), b.Y[k] = static_cast<float>(Dot(p0, cb));
        b.Code[k] = static_cast<float>(Dot(p1, ca)), b.Attr1[k] = static_cast<float>(Dot(p1, cb));
        EdgeList.State[k] = 1;
      }
    };
    int32_t k1 = 0, k2 = 0;
    to2D(s1, k1);
    to2D(s2, k2);
    if (k1 == 0 || k1 != k2) continue;
    for (int32_t i = 0; i < k1; ++i) {
      const int32_t r = CapZone1 + i;
      bool found = false;
      for (int32_t j = 0; j < k2 && !found; ++j) {
        const int32_t q = CapZone2 + j;
        if (EdgeList.State[q] != 1) continue;
        auto same = [&](double x1, double y1, double x2, double y2) {
          return std::fabs(x1 - x2) < G && std::fabs(y1 - y2) < G;
        };
        if ((same(b.X[r], b.Y[r], b.X[q], b.Y[q]) && same(b.Code[r], b.Attr1[r], b.Code[q], b.Attr1[q])) ||
            (same(b.X[r], b.Y[r], b.Code[q], b.Attr1[q]) && same(b.Code[r], b.Attr1[r], b.X[q], b.Y[q]))) {
          EdgeList.State[q] = 0;
          found = true;
        }
      }
      if (!found) return false;
      if (Segment2DZone + nMatched > SubjectZone - 2) return false;
      const int32_t m = Segment2DZone + nMatched++;
      b.X[m] = b.X[r], b.Y[m] = b.Y[r], b.Code[m] = b.Code[r], b.Attr1[m] = b.Attr1[r];
      EdgeList.State[m] = 1;
    }
  }
  if (nMatched < 3) return false;
  const int32_t last = ChainSegments(nMatched);
  if (last == 0) return false;
  for (int32_t i = 0; i < nMatched; ++i)
    if (EdgeList.State[Segment2DZone + i] == 1) return false;
  // The prism: the chain on cap 1, swept to cap 2.
  const int32_t nPts = last - ChainZone;
  if (nPts < 3 || nPts > 60) return false;
  for (int32_t i = 0; i < nPts; ++i) {
    const Vector3 p = cap1 + static_cast<double>(b.X[ChainZone + i]) * ca + static_cast<double>(b.Y[ChainZone + i]) * cb;
    b.X[1 + i] = static_cast<float>(p.x), b.Y[1 + i] = static_cast<float>(p.y), b.Z[1 + i] = static_cast<float>(p.z);
  }
  b.Count = nPts;
  const int16_t before = FaceGroupACount;
  OpCode = 1;
  OpArg1 = static_cast<float>(w2 - w1);
  OpArg3 = 1;
  OpArg4 = 0;
  OpPoint1X = static_cast<float>(w.x), OpPoint1Y = static_cast<float>(w.y), OpPoint1Z = static_cast<float>(w.z);
  OpPoint2X = OpPoint5X, OpPoint2Y = OpPoint5Y, OpPoint2Z = OpPoint5Z;
  OpPoint3X = OpPoint6X, OpPoint3Y = OpPoint6Y, OpPoint3Z = OpPoint6Z;
  OpPoint4X = OpPoint4Y = OpPoint4Z = 0;
  BuildSurfaceFaceList();
  if (OpCode == SolidFaceOpsFailed) {
    FaceGroupACount = before;
    return false;
  }
  run.prismCount = 0;
  for (int32_t i = before + 1; i <= FaceGroupACount && run.prismCount < 64; ++i) run.prism[run.prismCount++] = FaceGroupA[i];
  FaceGroupACount = before;
  return run.prismCount > 0;
}

void RebuildGroupA(Run& run) {
  FaceGroupACount = 0;
  FaceList.Count = 0;
  PointCursor4 = 40000;
  int32_t firstVertex = 0, contour = 0;
  bool full = false;
  for (int32_t r = ResultListZone; r < run.resultNext && !full; ++r) {
    const int32_t index = EdgeList.Index[r];
    if (FaceList.Count + 1 > FaceListLast) {
      full = true;
      break;
    }
    const int32_t row = FaceList.Count + 1;
    FaceList.X[row] = PointBuffer.X[r], FaceList.Y[row] = PointBuffer.Y[r], FaceList.Z[row] = PointBuffer.Z[r];
    FaceList.Count = static_cast<int16_t>(row);
    if (index == 100 || index == 101) {
      FaceList.Code[row] = index == 101 ? FaceRowCode::WithHoles
                           : FaceGroupACount == 0 ? FaceRowCode::FirstOfGroupA
                                                  : FaceRowCode::Later;
      FaceGroupA[++FaceGroupACount] = static_cast<int16_t>(row);
      firstVertex = row + 1;
      contour = 0;
      continue;
    }
    if (index == 50) {
      FaceList.Code[row] = FaceRowCode::ContourStart;
      contour = row;
      continue;
    }
    FaceList.Code[row] = FaceRowCode::Vertex;
    const bool lastRow = r + 1 >= run.resultNext;
    const int32_t next = lastRow ? 0 : EdgeList.Index[r + 1];
    if (lastRow || next == 100 || next == 101 || next == 50) {
      if (contour > 0) {
        OpCode = 6;
        OpArg1 = static_cast<float>(firstVertex);
        OpArg2 = static_cast<float>(contour);
      } else {
        OpCode = 4;
        OpArg1 = static_cast<float>(firstVertex);
      }
      BuildMemberSolid();
    }
  }
}

}  // namespace solid_boolean_detail

void SolidBoolean(bool withB) {
  using namespace solid_boolean_detail;
  // The run is large (boxes of every face); one instance serves every call.
  static Run run;
  run.op = static_cast<int>(std::lround(OpArg1));
  if (run.op < 1 || run.op > 3) run.op = 2;
  run.withB = withB;
  run.frame.o = {OpPoint7X, OpPoint7Y, OpPoint7Z};
  run.frame.ax[0] = {OpPoint8X, OpPoint8Y, OpPoint8Z};
  run.frame.ax[1] = {OpPoint9X, OpPoint9Y, OpPoint9Z};
  run.frame.ax[2] = {OpPoint10X, OpPoint10Y, OpPoint10Z};
  run.countA = run.countB = 0;
  run.resultNext = ResultListZone;
  run.overflow = false;
  run.shortcut = false;
  run.prismCount = 0;
  for (int32_t i = 1; i <= FaceGroupACount; ++i) {
    run.groupA[run.countA] = FaceGroupA[i];
    run.boxOfA[run.countA] = FaceBox(FaceAt(FaceGroupA[i]), run.frame);
    ++run.countA;
  }
  for (int32_t i = 1; i <= FaceGroupBCount; ++i) {
    run.groupB[run.countB] = FaceGroupB[i];
    run.boxOfB[run.countB] = FaceBox(FaceAt(FaceGroupB[i]), run.frame);
    const Box& fb = run.boxOfB[run.countB];
    for (int k = 0; k < 3; ++k) {
      if (run.countB == 0 || fb.lo[k] < run.boxB.lo[k]) run.boxB.lo[k] = fb.lo[k];
      if (run.countB == 0 || fb.hi[k] > run.boxB.hi[k]) run.boxB.hi[k] = fb.hi[k];
    }
    ++run.countB;
  }
  if (withB && run.countA >= 11 && (run.op == 2 || run.op == 3)) run.shortcut = SectionShortcut(run);

  static const int sideModes[2][3] = {{2, 0, 0}, {1, 1, 0}};
  // Pass 1: the faces of A cut by B.
  for (int32_t i = 0; i < run.countA; ++i) {
    const Face f = FaceAt(run.groupA[i]);
    SegmentList segs;
    PointBuffer.Count = SegmentZone - 1;
    if (Overlap(run.boxOfA[i], run.boxB)) {
      for (int32_t j = 0; j < run.countB; ++j)
        CutFaceByPlane(f.n, Row(f.first), FaceAt(run.groupB[j]), run.boxOfB[j], run, sideModes[0][run.op - 1], false,
                       segs);
    }
    PointBuffer.Count = SegmentZone - 1 + segs.count;
    SplitFace(run, f, 1, sideModes[0][run.op - 1], segs);
  }
  // Pass 2: the faces of B cut by A (or by the section prism).
  if (withB) {
    for (int32_t j = 0; j < run.countB; ++j) {
      const Face f = FaceAt(run.groupB[j]);
      SegmentList segs;
      const int sideMode = sideModes[1][run.op - 1];
      const bool coverTest = run.op == 1;
      if (run.shortcut) {
        for (int32_t p = 0; p < run.prismCount && !segs.covered; ++p) {
          const Face o = FaceAt(run.prism[p]);
          CutFaceByPlane(f.n, Row(f.first), o, FaceBox(o, run.frame), run, sideMode, coverTest, segs);
        }
      } else {
        for (int32_t i = 0; i < run.countA && !segs.covered; ++i)
          CutFaceByPlane(f.n, Row(f.first), FaceAt(run.groupA[i]), run.boxOfA[i], run, sideMode, coverTest, segs);
      }
      PointBuffer.Count = SegmentZone - 1 + segs.count;
      SplitFace(run, f, 2, sideMode, segs);
    }
  }
  RebuildGroupA(run);
}

}  // namespace vovida
