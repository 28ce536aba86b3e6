#include "machines/writers/btl_member_records.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "machines/machine_processing_build.h"
#include "machines/writers/btl_processings.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "state/machine_processing_list.h"

namespace vovida {

namespace btl_member_records_detail {

// The values of a processing row r, the row n after it and the part's head row h, as doubles.
struct Rows {
  int32_t r = 0, n = 0, h = 0;
  double P(int32_t row, int k) const {
    const auto& L = MachineProcessingList;
    if (row < 1 || row > MachineProcessingRows) return 0;
    switch (k) {
      case 1: return L.P1[row];
      case 2: return L.P2[row];
      case 3: return L.P3[row];
      case 4: return L.P4[row];
      case 5: return L.P5[row];
      case 6: return L.P6[row];
      case 7: return L.P7[row];
      case 8: return L.P8[row];
      case 9: return L.P9[row];
      case 10: return L.P10[row];
      case 11: return L.P11[row];
      default: return 0;
    }
  }
  double rP(int k) const { return P(r, k); }
  double nP(int k) const { return P(n, k); }
  double hP3() const { return P(h, 3); }
  double hP5() const { return P(h, 5); }
  int32_t Side() const { return r >= 1 && r <= MachineProcessingRows ? MachineProcessingList.Side[r] : 0; }
  int32_t Flag() const { return r >= 1 && r <= MachineProcessingRows ? MachineProcessingList.Flag[r] : 0; }
  int32_t P7() const { return r >= 1 && r <= MachineProcessingRows ? MachineProcessingList.P7[r] : 0; }
};

double SettingNumber(int index) { return ReadLeadingNumber(NormalizeNumberText(SettingStrings[index])); }

std::string Digit(int k) { return std::string(1, static_cast<char>('0' + k)); }

// The notch drilling: whether the notch asks for a drilling, and how. Returns true when the rule
// applies (the member is no horizontal wall rail, drill diameter, machine setting and the tested
// value all above their thresholds); then `separate` tells whether the drilling is a record of its
// own (the distance setting above 0.1) or P05 of the notch.
bool NotchDrilling(int32_t memberKind, double tested, bool& separate) {
  if (memberKind == 170) return false;
  if (!(SettingNumber(44) > 0) || !(SettingsMatrix(3, 26) > 0) || !(tested > 0.005)) return false;
  separate = SettingNumber(88) > 0.1;
  return true;
}

// ---- Code 1: cuts -----------------------------------------------------------------------------

void Cuts(const Rows& x, double e0, BtlRowRecord& out) {
  BtlRecord& R = out.Record;
  auto& V = R.V;
  const int variant = VbRoundInt32(x.rP(2));
  const double p3 = x.rP(3), p4 = x.rP(4), p6 = x.rP(6), p8 = x.rP(8), p9 = x.rP(9);
  const double hP3 = x.hP3(), hP5 = x.hP5();
  auto longitudinal = [&](const char* key) {
    out.Key = key;
    R.Enable({1, 2, 6, 7, 11, 12, 13, 14, 15, 16});
    V[1] = 0;
  };
  auto ridge = [&](const char* key) {
    out.Key = key;
    R.Enable({1, 2, 6, 7, 9, 11, 12, 13, 14, 15, 16});
    V[1] = 0;
  };
  const bool p9is2 = p9 == 2.0;
  switch (variant) {
    case 0:
    case 1:
      out.Key = variant == 0 ? "PROCESSKEY:  2-010-2        Schifterschnitt" : "PROCESSKEY:  1-010-2        Schifterschnitt";
      R.Enable({1, 2, 3, 6, 7});
      V[1] = x.rP(5) - e0 - TanDeg(90 - 1000 * p4) * hP3;
      if (variant == 0) {
        V[6] = p4;
        V[7] = 0.09 - p6 > 0 ? 0.09 - p6 : 0.27 - p6;
      } else {
        V[6] = 0.18 - p4;
        V[7] = 0.09 + p6 <= 0.18 ? 0.09 + p6 : p6 - 0.09;
      }
      break;
    case 10:
      if (p9is2) {
        ridge("PROCESSKEY:  0-012-1        Gratschnitt");
        V[2] = hP5 - p6, V[7] = p3 / 1000, V[9] = p4 / 1000, V[11] = p8;
      } else if (std::fabs(p6) >= 0.001) {
        ridge("PROCESSKEY:  0-012-3        Gratschnitt");
        V[2] = p6, V[7] = p3 / 1000, V[9] = p4 / 1000, V[11] = p8;
      } else if (std::fabs(p4) > 0.0001) {
        longitudinal("PROCESSKEY:  0-010-3        Längsschnitt");
        V[2] = -p8 / TanDeg(p4);
        V[7] = -p4 / 1000;
        V[11] = (hP5 - V[2]) * TanDeg(p4);
      }
      break;
    case 11:
      if (p9is2) {
        ridge("PROCESSKEY:  0-012-1        Kehlschnitt");
        V[2] = hP5 - p6, V[7] = -p3 / 1000, V[9] = -p4 / 1000, V[11] = hP3 - p8;
      } else if (std::fabs(p6) >= 0.001) {
        ridge("PROCESSKEY:  0-012-3        Kehlschnitt");
        V[2] = p6, V[7] = -p3 / 1000, V[9] = -p4 / 1000, V[11] = p8;
      } else if (std::fabs(p4) > 0.0001) {
        longitudinal("PROCESSKEY:  0-010-3        Längsschnitt");
        V[2] = p8 / TanDeg(p4);
        V[7] = p4 / 1000;
        V[11] = p8;
      }
      break;
    case 12:
    case 13: {
      const int face = VbRoundInt32(p9);
      static const char* const Keys12[5] = {"", "PROCESSKEY:  1-011-3        Hexenschnitt",
                                            "PROCESSKEY:  1-011-2        Hexenschnitt",
                                            "PROCESSKEY:  1-011-1        Hexenschnitt",
                                            "PROCESSKEY:  1-011-4        Hexenschnitt"};
      static const char* const Keys13[5] = {"", "PROCESSKEY:  2-011-3        Hexenschnitt",
                                            "PROCESSKEY:  2-011-2        Hexenschnitt",
                                            "PROCESSKEY:  2-011-1        Hexenschnitt",
                                            "PROCESSKEY:  2-011-4        Hexenschnitt"};
      if (face < 1 || face > 4 || std::fabs(p9 - face) > 0.0001) break;
      out.Key = variant == 12 ? Keys12[face] : Keys13[face];
      R.Enable({1, 2, 3, 6, 7, 8, 9, 13, 14, 15, 16});
      V[2] = (face % 2 == 1 ? hP5 : hP3) - x.Side() / 10000.0;
      V[6] = p4;
      V[7] = 0.18 - p3;
      V[8] = 0.18 - p8;
      V[9] = 0.18 - p6;
      break;
    }
    case 14:
      if (std::fabs(p6) >= 0.001) {
        ridge("PROCESSKEY:  4-012-1        Kehlschnitt");
        V[2] = p6, V[7] = p3 / 1000, V[9] = p4 / 1000, V[11] = (hP3 + p8) - hP5 * TanDeg(p4);
      } else if (std::fabs(p4) > 0.0001) {
        longitudinal("PROCESSKEY:  4-010-1        Längsschnitt");
        V[2] = hP5 - (hP3 + p8) / TanDeg(p4);
        V[7] = -p4 / 1000;
        V[11] = hP3 + p8;
      }
      break;
    case 15:
      if (std::fabs(p6) >= 0.001) {
        ridge("PROCESSKEY:  4-012-1        Kehlschnitt");
        V[2] = p6, V[7] = -p3 / 1000, V[9] = -p4 / 1000, V[11] = (hP3 - p8) + hP5 * TanDeg(p4);
      } else if (std::fabs(p4) > 0.0001) {
        longitudinal("PROCESSKEY:  4-010-1        Längsschnitt");
        V[2] = (hP3 - p8) / TanDeg(p4) + hP5;
        V[7] = p4 / 1000;
        V[11] = (hP3 - p8) + hP5 * TanDeg(p4);
      }
      break;
    case 301:
    case 302:
      out.Key = variant == 301 ? "PROCESSKEY:  2-011-4        Hexenschnitt" : "PROCESSKEY:  1-011-4        Hexenschnitt";
      R.Enable({1, 2, 3, 6, 7, 8, 9});
      V[2] = hP3 - p3;
      V[6] = variant == 301 ? 0.18 - p6 : p6;
      V[7] = 0.09;
      V[8] = variant == 301 ? 0.18 - p4 : p4;
      V[9] = 0.09;
      break;
    case 403:
    case 404:
      out.Key = variant == 403 ? "PROCESSKEY:  4-013-4        Saegenut" : "PROCESSKEY:  4-013-2        Saegenut";
      R.Enable({1, 2, 3, 6, 7, 8, 11, 12});
      V[2] = variant == 403 ? hP3 - p6 - p9 : p6 + p9;
      V[6] = 0.18;
      V[7] = 0.09;
      V[11] = p4;
      V[12] = p8;
      break;
    default:
      break;
  }
  if (R.On[13] && R.On[14] && R.On[15] && R.On[16]) V[13] = V[14] = V[15] = V[16] = 0.09;
}

// Code 74: longitudinal cut on a face.
void FaceCut(const Rows& x, BtlRowRecord& out) {
  BtlRecord& R = out.Record;
  auto& V = R.V;
  int k = 0;
  double b = 0;
  switch (x.P7()) {
    case 1: k = 3, b = x.hP5(); break;
    case 2: k = 2, b = x.hP3(); break;
    case 3: k = 1, b = x.hP5(); break;
    case 4: k = 4, b = x.hP3(); break;
    default: return;
  }
  const double p3 = x.rP(3), p4 = x.rP(4), p8 = x.rP(8);
  double d = b;
  if (std::fabs(p8) > 0.0001) d = p8 > 0.0001 ? p4 / TanDeg(p8) : -p3 / TanDeg(p8);
  R.Enable({1, 2, 4, 7, 11, 12, 13, 14});
  V[4] = 0.001;
  V[7] = p8 / 1000;
  V[12] = x.rP(6);
  V[13] = V[14] = 0.09;
  if (p8 >= -0.0001) {
    out.Key = "PROCESSKEY: 4-010-" + Digit(k) + "       Laengsschnitt";
    V[2] = d;
    V[11] = p4;
  } else {
    out.Key = "PROCESSKEY: 3-010-" + Digit(k) + "       Laengsschnitt";
    V[2] = b - d;
    V[11] = p3;
  }
}

// ---- Code 2: notches --------------------------------------------------------------------------

void Notches(const Rows& x, double e0, int32_t memberKind, BtlRowRecord& out) {
  BtlRecord& R = out.Record;
  auto& V = R.V;
  const int variant = VbRoundInt32(x.rP(2));
  const double p3 = x.rP(3), p4 = x.rP(4), p6 = x.rP(6), p8 = x.rP(8), p9 = x.rP(9), p10 = x.rP(10);
  const double hP3 = x.hP3(), hP5 = x.hP5();
  const bool optionSet = SettingsMatrix(7, 26) > 0;
  auto p11Option = [&] { V[15] = optionSet ? x.rP(11) : 0; };
  auto p8Option = [&] { V[15] = optionSet ? p8 : 0; };
  R.Enable({1, 2});
  R.EnableRange(6, 15);
  // The drilling after the notch: a request, or P05 = 0.001 on the notch itself.
  auto drilling = [&](double tested, int32_t request, bool requestAllowed) {
    bool separate = false;
    if (!NotchDrilling(memberKind, tested, separate)) return;
    if (separate) {
      if (requestAllowed) out.DrillRequest = request;
    } else {
      R.Enable({5});
      V[5] = 0.001;
    }
  };
  switch (variant) {
    case 0:
      out.Key = "PROCESSKEY:  4-020-1        Kerve";
      R.Enable({5});
      V[5] = 0, V[6] = 0.09, V[7] = p4, V[8] = 0.09 + p4;
      V[11] = V[12] = p3;
      V[13] = hP5;
      drilling(V[11], 1, true);
      break;
    case 1:
      out.Key = "PROCESSKEY:  4-020-1        Schleifkerve";
      V[6] = 0.09 - p4, V[7] = p3, V[8] = 0.09 + p3;
      if (x.Side() == 1) {
        V[12] = p6;
        if (p9 < 0) {
          V[11] = 0;
          V[2] = p9 / (p9 - p6) * hP5;
          V[1] = x.rP(5) - e0 - V[2] * TanDeg(1000 * p4);
        } else {
          V[11] = p9;
        }
      } else {
        V[11] = p6;
        if (p9 < 0) {
          V[12] = 0;
          V[13] = hP5 - p9 / (p9 - p6) * hP5;
        } else {
          V[12] = p9;
        }
      }
      p11Option();
      break;
    case 3:
      out.Key = "PROCESSKEY:  4-020-1        Herzkerve";
      V[6] = 0.09 - p4, V[7] = p3, V[8] = 0.09 + p3;
      V[9] = x.nP(3), V[10] = x.nP(4);
      if (p9 < 0) {
        V[11] = 0;
        V[2] = p9 / (p9 - p6) * p8;
        V[1] = x.rP(5) - e0 - V[2] * TanDeg(1000 * p4);
      } else {
        V[11] = p9;
      }
      V[12] = p6;
      V[13] = p8 - V[2];
      p11Option();
      break;
    case 5:
      out.Key = "PROCESSKEY:  4-020-1        SteigendeKerve";
      V[6] = 0.09 - p4, V[7] = 0.09 - p3, V[8] = 0.18 - p3;
      V[11] = V[12] = hP3 - p6;
      V[13] = hP5;
      p11Option();
      break;
    case 6:
      out.Key = "PROCESSKEY:  4-020-1        Kerve";
      V[6] = 0.09, V[7] = p4, V[8] = 0.09 + p4;
      V[11] = V[12] = p3;
      p8Option();
      drilling(std::max(V[11], V[12]), 1, true);
      break;
    case 7:
    case 8:
      out.Key = variant == 7 ? "PROCESSKEY:  4-020-3        Kerve" : "PROCESSKEY:  3-020-3        Kerve";
      V[6] = 0.09, V[7] = p4, V[8] = 0.09 + p4;
      V[11] = V[12] = -p3;
      if (variant == 8) {
        p8Option();
        drilling(V[7], 3, true);
      }
      break;
    case 10: {
      static const int Sides[] = {1, 2, 3, 4, 11, 12, 13, 14};
      static const char* const Keys[] = {
          "PROCESSKEY:  4-020-3        Kerve", "PROCESSKEY:  4-020-2        Kerve", "PROCESSKEY:  4-020-1        Kerve",
          "PROCESSKEY:  4-020-4        Kerve", "PROCESSKEY:  3-020-3        Kerve", "PROCESSKEY:  3-020-2        Kerve",
          "PROCESSKEY:  3-020-1        Kerve", "PROCESSKEY:  3-020-4        Kerve"};
      const int32_t p7 = x.P7();
      for (int i = 0; i < 8; ++i)
        if (Sides[i] == p7) out.Key = Keys[i];
      if (out.Key.empty()) break;
      V[2] = p10, V[6] = p4, V[7] = p3, V[8] = x.nP(8) + p3;
      V[9] = x.nP(3), V[10] = x.nP(4);
      V[11] = p9, V[12] = p6, V[13] = p8 - p10, V[14] = 0;
      p11Option();
      if (VbRoundInt32(x.nP(2)) != 1004) {
        // A request only on the faces 1 and 3; on the others neither a request nor P05 when the
        // drilling would be a record of its own.
        drilling(std::max(V[12], V[11]), 1, p7 == 1 || p7 == 3);
      }
      break;
    }
    default:
      break;
  }
}

// ---- Code 10: step joints ---------------------------------------------------------------------

void StepJoints(const Rows& x, double e0, BtlRowRecord& out) {
  BtlRecord& R = out.Record;
  auto& V = R.V;
  const int variant = VbRoundInt32(x.rP(2));
  const int face = VbRoundInt32(x.rP(9));
  if (variant < 1 || variant > 4 || face < 1 || face > 4) return;
  const double p8 = x.rP(8);
  const double hP3 = x.hP3(), hP5 = x.hP5();
  static const char* const Keys[5][5] = {
      {},
      {"", "PROCESSKEY:  2-080-1     Versatz", "PROCESSKEY:  2-080-3     Versatz", "PROCESSKEY:  2-080-4     Versatz",
       "PROCESSKEY:  2-080-2     Versatz"},
      {"", "PROCESSKEY:  1-080-3     Versatz", "PROCESSKEY:  1-080-1     Versatz", "PROCESSKEY:  1-080-2    Versatz",
       "PROCESSKEY:  1-080-4     Versatz"},
      {"", "PROCESSKEY:  4-080-1     Versatzkerve", "PROCESSKEY:  4-080-3     Versatzkerve",
       "PROCESSKEY:  4-080-4     Versatzkerve", "PROCESSKEY:  4-080-2     Versatzkerve"},
      {"", "PROCESSKEY:  3-080-3     Versatzkerve", "PROCESSKEY:  3-080-1     Versatzkerve",
       "PROCESSKEY:  3-080-2     Versatzkerve", "PROCESSKEY:  3-080-4     Versatzkerve"}};
  out.Key = Keys[variant][face];
  R.Enable({1, 4, 7, 10, 11, 12, 14, 15});
  V[4] = 0;
  V[7] = 0.09 - p8;
  V[11] = x.rP(3);
  V[12] = x.rP(6);
  V[14] = V[15] = x.Side() != 0 ? 0.04 : 0;
  const double t = TanDeg(1000 * p8);
  if (variant == 1 && face == 1) V[1] = x.rP(5) - e0 - t * hP3;
  if (variant == 1 && face == 4) V[1] = x.rP(5) - e0 - t * hP5;
  if (variant == 2 && face == 2) V[1] = x.rP(5) - e0 + t * hP3;
  if (variant == 2 && face == 4) V[1] = x.rP(5) - e0 + t * hP5;
  if (variant >= 3) {
    R.Enable({2, 13});
    V[2] = 0;
    V[13] = x.rP(4);
    V[10] = face <= 2 ? hP5 : hP3;
  }
}

// ---- Laps and joints --------------------------------------------------------------------------

// The faces of codes 305, 306, 307 and 313: side digit k, the face sizes dM and dL, digits k1, k2.
bool FaceOf(int32_t side, const Rows& x, int& k, double& dM, double& dL, int& k1, int& k2) {
  const double hP3 = x.hP3(), hP5 = x.hP5();
  switch (side) {
    case 1: k = 2, dM = hP3, dL = hP5, k1 = 3, k2 = 1; return true;
    case 2: k = 4, dM = hP3, dL = hP5, k1 = 1, k2 = 3; return true;
    case 3: k = 1, dM = hP5, dL = hP3, k1 = 2, k2 = 4; return true;
    case 4: k = 3, dM = hP5, dL = hP3, k1 = 4, k2 = 2; return true;
    default: return false;
  }
}

void Laps(const Rows& x, const BtlRowInput& in, BtlRowRecord& out) {
  BtlRecord& R = out.Record;
  auto& V = R.V;
  const double e0 = in.StartOffset;
  const int code = VbRoundInt32(x.rP(1));
  const int variant = VbRoundInt32(x.rP(2));
  const double p3 = x.rP(3), p4 = x.rP(4), p5 = x.rP(5), p6 = x.rP(6), p8 = x.rP(8), p9 = x.rP(9),
               p10 = x.rP(10);
  const double hP3 = x.hP3(), hP5 = x.hP5();
  const int32_t side = x.Side();
  const bool p9is1 = p9 == 1.0;
  switch (code) {
    case 3:
      if (variant != 1 && variant != 2) return;
      out.Key = p9is1 ? "PROCESSKEY:  4-030-3       Blatt" : "PROCESSKEY:  4-030-1       Blatt";
      R.Enable({1, 4, 6, 7, 11, 12, 14});
      if (variant == 2) V[1] = p5 - e0 - p3;
      V[4] = 0.012, V[6] = V[7] = 0.09;
      V[11] = hP3 - p4, V[12] = p3, V[14] = hP5;
      return;
    case 71: {
      if (side < 1 || side > 4) return;
      const double far = p5 - e0 + p8 / 2, near = p5 - e0 - p8 / 2;
      if (!(far > -0.001 && near < in.ReferenceEnd + 0.001 && p3 < 0.02 && p6 > 0.029)) return;
      static const char* const Keys[5] = {"", "PROCESSKEY:  4-030-2        Blatt", "PROCESSKEY:  4-030-4        Blatt",
                                          "PROCESSKEY:  4-030-1        Blatt", "PROCESSKEY:  4-030-3        Blatt"};
      out.Key = Keys[side];
      R.Enable({1, 4, 6, 7, 11, 12, 14});
      V[1] = p5 - e0 - p8 / 2;
      // The lap end code of the transfer: 12, plus 1 when the lap reaches the part's start, plus 2
      // when it reaches the part's end.
      OpArg9 = 9;
      OpArg3 = OpArg4 = 1;
      OpArg1 = near < 0.001 ? 1.0f : 0.0f;
      OpArg2 = far > in.ReferenceEnd - 0.001 ? 1.0f : 0.0f;
      BuildMachineProcessingList();
      V[4] = OpArg1 / 1000.0;
      V[6] = V[7] = 0.09;
      V[11] = p3, V[12] = p8;
      V[14] = side <= 2 ? hP3 : hP5;
      return;
    }
    case 72:
    case 73: {
      if (side < 1 || side > 4) return;
      static const char* const Keys72[5] = {"", "PROCESSKEY:  4-030-2       Blatt", "PROCESSKEY:  4-030-4       Blatt",
                                            "PROCESSKEY:  4-030-1       Blatt", "PROCESSKEY:  4-030-3       Blatt"};
      static const char* const Keys73[5] = {"", "PROCESSKEY:  4-030-3       Blatt", "PROCESSKEY:  4-030-1       Blatt",
                                            "PROCESSKEY:  4-030-4       Blatt", "PROCESSKEY:  4-030-2       Blatt"};
      out.Key = code == 72 ? Keys72[side] : Keys73[side];
      R.EnableRange(1, 4);
      R.EnableRange(6, 15);
      V[4] = 0.012;
      V[11] = p9, V[12] = p8;
      if (code == 72) {
        V[6] = (90 - p4) / 1000;
        V[7] = 0.09;
        V[14] = side <= 2 ? hP3 : hP5;
      } else {
        V[6] = 0.09 - p10 / 1000;
        if (std::fabs(p4) < 0.0001) {
          V[7] = 0.09;
        } else {
          V[7] = (90 - p4) / 1000;
          V[1] = p5 - e0 + p9 * TanDeg(p4);
          if (p4 <= -0.0001) V[6] = 0.09;
        }
      }
      return;
    }
    case 103: {
      int q = 0, L = side;
      if (side >= 100) {
        q = 2;
        L = side - 100;
        if (L > 10) L -= 10;
      } else if (side >= 11) {
        q = 1;
        L = side - 10;
      }
      int k = 0;
      double dM = 0, dL = 0;
      switch (L) {
        case 1: k = 3, dM = hP3, dL = hP5; break;
        case 2: k = 1, dM = hP3, dL = hP5; break;
        case 3: k = 2, dM = hP5, dL = hP3; break;
        case 4: k = 4, dM = hP5, dL = hP3; break;
        default: return;
      }
      static const int FaceCodes[5] = {0, 3, 1, 4, 2};
      const double x0 = p5 - e0;
      auto request = [&](int op) {
        OpCode = static_cast<float>(op);
        OpArg1 = static_cast<float>(x.r);
        OpArg2 = static_cast<float>(p3 / CosDeg(p8));
        OpArg3 = static_cast<float>(x.h);
        OpArg4 = static_cast<float>(x0);
        OpArg5 = static_cast<float>(q);
        OpArg6 = static_cast<float>(FaceCodes[L]);
        OpArg7 = static_cast<float>(p4);
        WriteBtlProcessings();
        out.DeferredLast = VbRoundInt32(OpArg1);
      };
      if (p10 > 0.0001) request(3);
      if (x.rP(11) > 0.0001) request(2);
      out.Key = "PROCESSKEY: 4-030-" + Digit(k) + "       Blatt";
      R.EnableRange(1, 4);
      R.EnableRange(6, 14);
      V[4] = q == 0 ? 0.013 : q == 1 ? 0.014 : 0.012;
      V[6] = V[9] = 0.09 - p8 / 1000;
      V[7] = V[10] = 0.09;
      V[11] = dM - p4;
      V[12] = p3;
      V[14] = dL;
      if (std::fabs(p8) > 0.0001) V[1] = x0 + dL * TanDeg(p8);
      return;
    }
    case 104:
    case 105: {
      const int s = side > 10 ? side - 10 : side;
      int k = 0;
      double b = 0;
      switch (s) {
        case 1: b = hP5, k = 3; break;
        case 2: b = hP5, k = 1; break;
        case 3: b = hP3, k = 2; break;
        case 4: b = hP3, k = 4; break;
        default: return;
      }
      out.Key = std::string(code == 104 ? "PROCESSKEY: 2-030-" : "PROCESSKEY: 1-030-") + Digit(k) + "       Firstblatt";
      R.Enable({1, 6, 11, 12, 13});
      if (code == 104) {
        V[1] = p5 + b * TanDeg(p8) - e0;
        V[6] = (90 + p8) / 1000;
      } else {
        V[1] = p5 + p3 / CosDeg(p8) + b * TanDeg(p8) - e0;
        V[6] = (90 - p8) / 1000;
      }
      V[11] = p4, V[12] = p3;
      return;
    }
    case 112:
    case 13: {
      if (variant != 1 && variant != 2) return;
      const char* group = variant == 1 ? "2" : "1";
      const std::string number = code == 112 ? "-070-" : "-071-";
      const std::string name = code == 112 ? "        Gerberstoss" : "        Hakenblatt";
      out.Key = std::string("PROCESSKEY:  ") + group + number + (p9is1 ? "1" : "3") + name;
      if (code == 112) {
        R.Enable({1, 2, 11, 12, 13, 14, 15});
        V[11] = p4, V[12] = p6;
      } else {
        R.Enable({1, 2, 9, 11, 12, 13, 14, 15});
        V[11] = 0.045, V[12] = p4;
      }
      V[13] = std::fabs(p3);
      V[14] = side / 1000.0;
      V[15] = p8 / 1000;
      return;
    }
    case 1600: {
      auto extra = [&](int index, double against) {
        const double v = SettingNumber(index) / 1000;
        return v > 0.0001 && against > 0.001 ? v : 0.0;
      };
      const double a = extra(90, p6), c = extra(91, p4), d = extra(92, p4);
      out.Key = "PROCESSKEY:  4-037-3        Blockhausverbindung";
      R.Enable({1, 4});
      R.EnableRange(8, 15);
      V[4] = 0.002;
      V[8] = p6 + a;
      V[9] = V[11] = p8 - p9;
      V[10] = p4 + c;
      V[12] = V[14] = p9 + d;
      V[13] = V[15] = p8;
      return;
    }
    case 107:
      // No record of its own: the lap's records come from the deferred block.
      OpCode = 107;
      OpArg1 = static_cast<float>(x.r);
      OpArg2 = static_cast<float>(EmptyDeferredBtlBlock);
      OpArg3 = static_cast<float>(x.h);
      OpArg4 = static_cast<float>(e0);
      WriteBtlProcessings();
      out.DeferredLast = VbRoundInt32(OpArg1);
      return;
    default:
      break;
  }

  // Codes 305 to 308 and 313: laps, mortises and notches on a face.
  int k = 0, k1 = 0, k2 = 0;
  double dM = 0, dL = 0;
  if (code == 308) {
    int g = 0;
    switch (x.P7()) {
      case 1: case 2: k = 3, g = 4; break;
      case 3: k = 1, g = 4; break;
      case 4: k = 4, g = 4; break;
      case 11: case 12: k = 3, g = 3; break;
      case 13: k = 1, g = 3; break;
      case 14: k = 4, g = 3; break;
      default: return;
    }
    out.Key = "PROCESSKEY: " + Digit(g) + "-030-" + Digit(k) + "       Blatt";
    R.Enable({1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    V[2] = p10, V[6] = p4 / 1000, V[7] = x.rP(11) / 1000, V[8] = p3 / 1000;
    V[11] = p9, V[12] = p8, V[14] = p6;
    return;
  }
  if (code != 305 && code != 306 && code != 307 && code != 313) return;
  if (!FaceOf(side, x, k, dM, dL, k1, k2)) return;
  R.Enable({1, 11, 12});
  const std::initializer_list<int> further = {2, 3, 4, 6, 7, 8, 9, 10, 13, 14};
  switch (code) {
    case 305:
      R.Enable(further);
      if (p6 <= dM - 0.001 && p9 > dL - 0.001 && std::fabs(p6 + p3 - dM) < 0.001) {
        out.Key = "PROCESSKEY: 4-030-" + Digit(k1) + "       Blatt";
        V[4] = 0.012, V[6] = V[7] = 0.09, V[11] = p6, V[12] = p8, V[14] = dL;
      } else if (p6 <= dM - 0.001 && p9 > dL - 0.001 && std::fabs(p3) < 0.001) {
        out.Key = "PROCESSKEY: 4-030-" + Digit(k2) + "       Blatt";
        V[4] = 0.012, V[6] = V[7] = 0.09, V[11] = p6, V[12] = p8, V[14] = dL;
      } else {
        out.Key = "PROCESSKEY: 4-030-" + Digit(k) + "       Blatt";
        V[2] = dM - p3 - p6;
        double f = 0;
        if (std::fabs(V[2]) < 0.0001) f = 4;
        if (std::fabs(p3) < 0.0001) f += 8;
        if (p10 > 0) {
          const int32_t p10i = VbRoundInt32(p10);
          if (p10i == 1 || p10i == 3) f += 1;
          if (p10 > 1) f += 2;
        }
        V[4] = f / 1000;
        V[6] = V[7] = 0.09;
        V[11] = p9, V[12] = p8, V[14] = p6;
      }
      return;
    case 306: {
      if (std::fabs(p10) > 0.1) return;  // an inclined mortise has no record
      out.Key = "PROCESSKEY:  4-050-" + Digit(k) + "        Zapfenloch";
      R.Enable({2, 3, 4, 6, 7, 8, 10, 13, 14, 15});
      const double x0 = p5 - (p8 / 2) * CosDeg(p4);
      const double y0 = p3 - (p8 / 2) * SinDeg(p4);
      double w = -90 - p4;
      if (std::fabs(w - 180) < 0.0001 || std::fabs(w + 180) < 0.0001) w = 180;
      else if (w > 180) w -= 360;
      else if (w < -180) w += 360;
      V[1] = x0 - e0;
      V[2] = dM - y0;
      V[4] = 0.003;
      V[6] = w / 1000;
      V[7] = V[8] = 0.09;
      V[11] = p9, V[12] = p8, V[13] = p6;
      return;
    }
    case 307:
      out.Key = "PROCESSKEY: 4-030-" + Digit(k) + "       Blatt";
      R.Enable(further);
      V[6] = 0.09;
      V[7] = -p4 / 1000;
      V[11] = p9, V[12] = p8, V[14] = p6;
      if (std::fabs(p4 - 90) > 0.0001) V[1] = p5 - e0 + p9 * TanDeg(p4 + 90);
      return;
    case 313:
      out.Key = "PROCESSKEY:  4-020-" + Digit(k) + "       Kerve";
      R.Enable(further);
      V[6] = 0.09;
      V[7] = -(p4 + 90) / 1000;
      V[8] = -p4 / 1000;
      V[11] = V[12] = p9;
      V[13] = dM;
      V[14] = 0;
      return;
    default:
      return;
  }
}

// ---- Drillings, mortises, tenons, markings -----------------------------------------------------

void Drillings(const Rows& x, double e0, BtlRowRecord& out) {
  BtlRecord& R = out.Record;
  auto& V = R.V;
  const int code = VbRoundInt32(x.rP(1));
  const int variant = VbRoundInt32(x.rP(2));
  const double p3 = x.rP(3), p4 = x.rP(4), p6 = x.rP(6), p8 = x.rP(8), p9 = x.rP(9);
  const double hP3 = x.hP3(), hP5 = x.hP5();
  const int32_t side = x.Side();
  switch (code) {
    case 4: {
      if (variant != 2) return;
      static const char* const Keys[5] = {"", "PROCESSKEY:  4-040-2      Bohrung ", "PROCESSKEY:  4-040-4      Bohrung ",
                                          "PROCESSKEY:  4-040-1      Bohrung ", "PROCESSKEY:  4-040-3     Bohrung "};
      if (side < 1 || side > 4) return;
      out.Key = Keys[side];
      R.Enable({1, 2, 6, 7, 11, 12});
      V[2] = side == 1 ? p8 : side == 2 ? hP3 - p8 : side == 3 ? hP5 - p8 : p8;
      V[6] = 0;
      V[7] = 0.09;
      if (SettingsMatrix(2, 32) > 0.5 && std::fabs(p9 - 90) > 0.0001 && p9 > 1 && p9 < 179) V[7] = (180 - p9) / 1000;
      double t = 0;
      if (VbRoundInt32(SettingsMatrix(5, 26)) == 6) {
        const double tongue = SettingNumber(24) / 1000;
        if (tongue > 0.0001) t = tongue;
      }
      V[11] = p3 - t;
      V[12] = p4;
      return;
    }
    case 41:
      out.Key = side != 0 ? "PROCESSKEY:  3-040-2      StirnBohrung " : "PROCESSKEY:  4-040-2      StirnBohrung ";
      R.Enable({1, 2, 3, 6, 7, 11, 12});
      V[2] = p8, V[3] = hP5 - p9, V[6] = V[7] = 0.09, V[11] = p3, V[12] = p4;
      return;
    case 5: {
      static const char* const Keys[4] = {"PROCESSKEY:  4-050-2        Zapfenloch", "PROCESSKEY:  4-050-4        Zapfenloch",
                                          "PROCESSKEY:  4-050-1        Zapfenloch", "PROCESSKEY:  4-050-3        Zapfenloch"};
      if (variant < 0 || variant > 3) return;
      out.Key = Keys[variant];
      R.EnableRange(1, 4);
      R.EnableRange(6, 15);
      V[2] = variant == 0 ? hP3 - p3 : variant == 3 ? hP5 - p3 : p3;
      V[3] = 0;
      V[4] = x.P7() == 1 ? 0.001 : 0.003;
      V[6] = 0, V[7] = V[8] = 0.09;
      V[11] = p6, V[12] = p4, V[13] = p8;
      return;
    }
    case 6: {
      static const char* const Keys[4] = {"PROCESSKEY:  3-060-1        Markierer", "PROCESSKEY:  3-060-3        Markierer",
                                          "PROCESSKEY:  3-060-2        Markierer", "PROCESSKEY:  3-060-4        Markierer"};
      if (variant < 0 || variant > 3) return;
      out.Key = Keys[variant];
      R.Enable({1, 2, 4, 6, 7, 15});
      R.EnableRange(9, 14);
      V[6] = V[7] = 0.09;
      R.P15IsText = true;
      return;
    }
    default:
      break;
  }
  // Code 16: tenons and mortises in the end.
  if (code != 16) return;
  R.Enable({1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15});
  V[4] = x.P7() == 1 ? 0.001 : 0.003;
  V[5] = 0.001;
  V[6] = V[7] = V[8] = 0.09;
  V[11] = p8, V[12] = p6;
  const double w = VbFix(p9) / 10000;
  const double y = p9 - VbFix(p9);
  const double e = VbRound(p8) / 100;
  const double p10 = x.rP(10), p11 = x.rP(11);
  const double v01 = x.rP(5) - e0;
  switch (variant) {
    case 4:
      out.Key = "PROCESSKEY: 2-050-2       Zapfen";
      V[2] = p3 + p6 / 2, V[7] = p4 / 1000, V[15] = w, V[14] = hP5 - y - w;
      return;
    case 5:
      out.Key = "PROCESSKEY: 1-050-4       Zapfen";
      V[2] = hP3 - p3 - p6 / 2, V[7] = p4 / 1000, V[15] = w, V[14] = hP5 - y - w;
      return;
    case 6:
      out.Key = "PROCESSKEY: 2-050-3      Zapfen";
      V[2] = p3, V[7] = p4 / 1000, V[14] = w, V[15] = hP3 - y - w;
      return;
    case 7:
      out.Key = "PROCESSKEY: 1-050-3      Zapfen";
      V[2] = hP5 - p3, V[7] = p4 / 1000, V[14] = w, V[15] = hP3 - y - w;
      return;
    case 8:
      out.Key = "PROCESSKEY: 2-050-3      Zapfen";
      V[2] = p3 + p6 / 2, V[7] = p4 / 1000, V[14] = w, V[15] = y;
      return;
    case 9:
      out.Key = "PROCESSKEY: 1-050-3      Zapfen";
      V[2] = hP5 - p3 - p6 / 2, V[7] = p4 / 1000, V[14] = w, V[15] = y;
      return;
    case 10:
      out.Key = "PROCESSKEY: 2-050-3       Zapfen";
      V[2] = p3, V[6] = p4 / 1000, V[14] = w, V[15] = y;
      return;
    case 11:
      out.Key = "PROCESSKEY: 1-050-1       Zapfen";
      V[2] = hP5 - p3, V[6] = p4 / 1000, V[15] = w, V[14] = y;
      return;
    case 12:
    case 13:
      out.Key = variant == 12 ? "PROCESSKEY: 4-051-1       Zapfenloch Stirne" : "PROCESSKEY: 3-051-1       Zapfenloch Stirne";
      R.Enable({3});
      V[2] = hP5 - p11, V[3] = w + y / 2, V[6] = p10 / 1000, V[14] = w, V[15] = hP3 - y - w;
      return;
    case 14:
    case 15:
      out.Key = variant == 14 ? "PROCESSKEY: 2-050-2       Zapfen" : "PROCESSKEY: 1-050-4       Zapfen";
      V[1] = variant == 14 ? v01 + TanDeg(90 - p4) * hP5 : v01 - TanDeg(90 - p4) * hP5;
      V[2] = hP3 - p3 - p6 / 2, V[7] = (180 - p4) / 1000, V[15] = w, V[14] = y;
      return;
    case 16:
      out.Key = "PROCESSKEY: 2-050-2       Zapfen";
      V[2] = p3, V[6] = p4 / 1000, V[15] = w, V[14] = y;
      return;
    case 17:
      out.Key = "PROCESSKEY: 1-050-4       Zapfen";
      V[2] = hP3 - p3, V[6] = p4 / 1000;
      if (p4 <= 90) V[14] = w, V[15] = y;
      else V[15] = w, V[14] = y;
      return;
    case 20:
    case 21:
      if (side != 2 && side != 3) return;
      if (variant == 20 && side == 2) {
        out.Key = "PROCESSKEY: 2-050-3       Zapfen";
        V[2] = p3, V[6] = (90 + p10) / 1000, V[7] = (180 - p4) / 1000, V[8] = (90 + e) / 1000;
      } else if (variant == 20) {
        out.Key = "PROCESSKEY: 2-050-2       Zapfen";
        V[2] = p3, V[6] = (90 + p10) / 1000, V[7] = p4 / 1000, V[8] = e / 1000;
      } else if (side == 2) {
        out.Key = "PROCESSKEY: 1-050-3       Zapfen";
        V[2] = p3, V[6] = (90 - p10) / 1000, V[7] = p4 / 1000, V[8] = (90 + e) / 1000;
      } else {
        out.Key = "PROCESSKEY: 1-050-4       Zapfen";
        V[2] = hP3 - p3, V[6] = (90 + p10) / 1000, V[7] = p4 / 1000, V[8] = e / 1000;
      }
      V[11] = p8 - 100 * e, V[14] = p9, V[15] = p11;
      return;
    case 22:
    case 23:
      out.Key = variant == 22 ? "PROCESSKEY: 4-051-4       Zapfenloch Stirne" : "PROCESSKEY: 3-051-4       Zapfenloch Stirne";
      R.Enable({3});
      V[2] = p3 * SinDeg(p4), V[3] = w + y / 2, V[6] = p4 / 1000;
      if (variant == 22) V[14] = w, V[15] = hP5 - y - w;
      else V[15] = w, V[14] = hP5 - y - w;
      return;
    default:
      return;  // variants 0 to 3, 18, 19 and above 23 carry no settled key
  }
}

// ---- Dovetails, slots, grooves, shaped ends ----------------------------------------------------

double FoldAngle(double a) {
  if (a > 0.18001) return a - 0.36;
  if (a < -0.18001) return a + 0.36;
  return a;
}

void Dovetails(const Rows& x, BtlRowRecord& out) {
  BtlRecord& R = out.Record;
  auto& V = R.V;
  const int variant = VbRoundInt32(x.rP(2));
  const double p3 = x.rP(3), p6 = x.rP(6), p8 = x.rP(8), p9 = x.rP(9), p10 = x.rP(10);
  const double hP3 = x.hP3(), hP5 = x.hP5();
  const int32_t p7 = x.P7();
  const bool tenon = variant == 1 || variant == 2 || (variant >= 7 && variant <= 10) ||
                     (variant >= 17 && variant <= 22) || variant == 31 || variant == 32;
  const bool writes = (variant >= 1 && variant <= 22) || variant == 31 || variant == 32 || (variant >= 43 && variant <= 46);
  if (!writes) return;
  R.EnableRange(1, 15);
  if (tenon) R.On[13] = false;
  V[6] = V[7] = V[8] = 0.09;
  V[10] = p8 / 2 / 1000;
  V[11] = x.rP(11);
  V[12] = x.rP(4);
  V[13] = p6;
  if (!tenon && SettingsMatrix(3, 30) > 0.001) V[11] = x.rP(11) + SettingsMatrix(3, 30) / 1000.0;
  auto mortiseDepthLimit = [&](double size) {
    if (size - V[13] < 0.0001) V[4] = 0.001;
  };
  switch (variant) {
    case 1:
    case 2: {
      static const char* const Keys1[5] = {"", "PROCESSKEY:  2-055-1     Schwalbenschwanz",
                                           "PROCESSKEY:  2-055-3     Schwalbenschwanz",
                                           "PROCESSKEY:  2-055-4     Schwalbenschwanz",
                                           "PROCESSKEY:  2-055-2     Schwalbenschwanz"};
      static const char* const Keys2[5] = {"", "PROCESSKEY:  1-055-3       Schwalbenschwanz ",
                                           "PROCESSKEY:  1-055-1       Schwalbenschwanz ",
                                           "PROCESSKEY:  1-055-2       Schwalbenschwanz ",
                                           "PROCESSKEY:  1-055-4       Schwalbenschwanz "};
      if (p7 < 1 || p7 > 4) {
        R = BtlRecord{};
        return;
      }
      out.Key = variant == 1 ? Keys1[p7] : Keys2[p7];
      V[6] = p9 / 1000;
      // Which face the position is measured from and the face the tenon runs across.
      const bool fromFar = variant == 1 ? (p7 == 1 || p7 == 3) : (p7 == 2 || p7 == 4);
      const double across = variant == 1 ? (p7 == 3 ? hP3 : hP5) : (p7 == 4 ? hP3 : hP5);
      V[2] = fromFar ? across - p3 : p3;
      V[15] = (p7 <= 2 ? hP3 : hP5) - p6;
      if (V[15] < 0.0001) V[4] = 0.001;
      return;
    }
    case 3:
      out.Key = "PROCESSKEY:  3-055-2     Schwalbenschwanzloch";
      V[13] = p6 / CosDeg(p9), V[6] = FoldAngle((90 - p9) / 1000);
      mortiseDepthLimit(hP3);
      return;
    case 4:
      out.Key = "PROCESSKEY:  3-055-4        Schwalbenschwanzloch ";
      V[2] = hP3, V[13] = p6 / CosDeg(p9), V[6] = FoldAngle((270 + p9) / 1000);
      mortiseDepthLimit(hP3);
      return;
    case 5:
      out.Key = "PROCESSKEY:  3-055-1     Schwalbenschwanzloch";
      V[2] = hP5, V[13] = p6 / CosDeg(p9), V[6] = FoldAngle((270 + p9) / 1000);
      mortiseDepthLimit(hP5);
      return;
    case 6:
      out.Key = "PROCESSKEY:  3-055-3     Schwalbenschwanzloch";
      V[2] = hP5, V[13] = p6 / CosDeg(p9), V[6] = FoldAngle((270 - p9) / 1000);
      mortiseDepthLimit(hP5);
      return;
    case 7:
      out.Key = "PROCESSKEY:  2-055-2       Schwalbenschwanz ";
      V[2] = p3, V[7] = p9 / 1000, V[15] = hP5 / SinDeg(p9) - p6;
      return;
    case 8:
      out.Key = "PROCESSKEY:  1-055-4       Schwalbenschwanz ";
      V[2] = hP3 - p3, V[7] = p9 / 1000, V[15] = hP5 / SinDeg(p9) - p6;
      return;
    case 9:
      out.Key = "PROCESSKEY:  2-055-3       Schwalbenschwanz ";
      V[2] = p3, V[7] = (180 - p9) / 1000, V[15] = hP3 / SinDeg(p9) - p6;
      return;
    case 10:
      out.Key = "PROCESSKEY:  1-055-1       Schwalbenschwanz ";
      V[2] = hP5 - p3, V[7] = (180 - p9) / 1000, V[15] = hP3 / SinDeg(p9) - p6;
      return;
    case 11:
    case 12: {
      V[2] = p3;
      V[6] = p9 / 1000;
      static const char* const Keys11[5] = {"", "PROCESSKEY:  4-056-3     StirnSchwalbenschwanzloch",
                                            "PROCESSKEY:  4-056-1     StirnSchwalbenschwanzloch",
                                            "PROCESSKEY:  4-056-2     StirnSchwalbenschwanzloch",
                                            "PROCESSKEY:  4-056-4     StirnSchwalbenschwanzloch"};
      static const char* const Keys12[5] = {"", "PROCESSKEY:  3-056-3     StirnSchwalbenschwanzloch",
                                            "PROCESSKEY:  3-056-1     StirnSchwalbenschwanzloch",
                                            "PROCESSKEY:  3-056-4     StirnSchwalbenschwanzloch",
                                            "PROCESSKEY:  3-056-2     StirnSchwalbenschwanzloch"};
      const char* const* keys = variant == 11 ? Keys11 : Keys12;
      if (p7 == 0) {
        const int32_t side = x.Side();
        if (side < 1 || side > 4) {
          R = BtlRecord{};
          return;
        }
        out.Key = keys[side];
        if (side == 2) V[2] = hP5 - p3;
        if ((side == 3 && variant == 12) || (side == 4 && variant == 11)) V[2] = hP3 - p3;
        V[15] = (side <= 2 ? hP3 : hP5) - p6;
      } else if (p7 == 2) {
        out.Key = keys[1];
        V[2] = p3;
        V[6] = 0.09;
        V[7] = (180 - p9) / 1000;
        const double s = std::fabs(SinDeg(p9));
        V[15] = s > 0.0001 ? hP3 / s - p6 : hP3 - p6;
      } else {
        R = BtlRecord{};
      }
      return;
    }
    case 13:
      out.Key = "PROCESSKEY:  3-055-2        Schwalbenschwanzloch ";
      V[2] = hP3, V[13] = p6 / CosDeg(p9), V[6] = FoldAngle((270 - p9) / 1000);
      return;
    case 14:
    case 15:
    case 16: {
      static const char* const Keys[3] = {"PROCESSKEY:  3-055-4        Schwalbenschwanzloch ",
                                          "PROCESSKEY:  3-055-1        Schwalbenschwanzloch ",
                                          "PROCESSKEY:  3-055-3        Schwalbenschwanzloch "};
      out.Key = Keys[variant - 14];
      V[13] = p6 / CosDeg(p9);
      V[6] = FoldAngle((variant == 16 ? 90 - p9 : 90 + p9) / 1000);
      return;
    }
    case 17:
      out.Key = "PROCESSKEY:  2-055-4       Schwalbenschwanz ";
      V[2] = hP3 - p3, V[7] = (180 - p9) / 1000, V[15] = hP5 / SinDeg(p9) - p6;
      return;
    case 18:
      out.Key = "PROCESSKEY:  1-055-2       Schwalbenschwanz ";
      V[2] = p3, V[7] = (180 - p9) / 1000, V[15] = hP5 / SinDeg(p9) - p6;
      return;
    case 19:
      out.Key = "PROCESSKEY:  2-055-1       Schwalbenschwanz ";
      V[2] = hP5 - p3, V[7] = p9 / 1000, V[15] = hP3 / SinDeg(p9) - p6;
      return;
    case 20:
      out.Key = "PROCESSKEY:  1-055-3       Schwalbenschwanz ";
      V[2] = p3, V[7] = p9 / 1000, V[15] = hP3 / SinDeg(p9) - p6;
      return;
    case 21:
      out.Key = "PROCESSKEY:  2-055-3       Schwalbenschwanz ";
      V[2] = p3, V[6] = p10 / 1000;
      V[7] = p9 < 0 ? -p9 / 1000 : (180 - p9) / 1000;
      V[8] = (90 - x.Flag() / 100.0) / 1000;
      V[15] = x.Side() / 10000.0;
      return;
    case 22:
      out.Key = "PROCESSKEY:  1-055-3       Schwalbenschwanz ";
      V[2] = p3, V[6] = p10 / 1000, V[7] = p9 / 1000;
      V[8] = (90 + x.Flag() / 100.0) / 1000;
      V[15] = x.Side() / 10000.0;
      return;
    case 31:
    case 32:
      out.Key = variant == 31 ? "PROCESSKEY:  2-055-1       Schwalbenschwanz " : "PROCESSKEY:  1-055-1       Schwalbenschwanz ";
      V[2] = hP5 - p3, V[6] = p10 / 1000;
      V[7] = variant == 31 ? p9 / 1000 : (180 - p9) / 1000;
      V[15] = x.Side() / 10000.0;
      return;
    default: {  // 43 to 46
      static const char* const Keys[4] = {"PROCESSKEY:  3-055-2     Schwalbenschwanzloch",
                                          "PROCESSKEY:  3-055-4     Schwalbenschwanzloch",
                                          "PROCESSKEY:  3-055-1     Schwalbenschwanzloch",
                                          "PROCESSKEY:  3-055-3     Schwalbenschwanzloch"};
      out.Key = Keys[variant - 43];
      V[2] = variant == 43 || variant == 46 ? p6 : variant == 44 ? hP3 - p6 : hP5 - p6;
      V[5] = 0.001;
      V[6] = (90 + p9) / 1000;
      V[13] = p10;
      return;
    }
  }
}

void SlotsAndEnds(const Rows& x, double e0, BtlRowRecord& out) {
  BtlRecord& R = out.Record;
  auto& V = R.V;
  const int code = VbRoundInt32(x.rP(1));
  const int variant = VbRoundInt32(x.rP(2));
  const double p3 = x.rP(3), p4 = x.rP(4), p6 = x.rP(6), p8 = x.rP(8), p9 = x.rP(9);
  const double hP3 = x.hP3(), hP5 = x.hP5();
  const int32_t side = x.Side();
  const int32_t p7 = x.P7();
  switch (code) {
    case 8: {
      static const char* const Keys[5] = {"", "PROCESSKEY: 4-016-1       Schlitz", "PROCESSKEY: 4-016-4       Schlitz",
                                          "PROCESSKEY: 4-016-2       Schlitz", "PROCESSKEY: 4-016-3       Schlitz"};
      if (side < 1 || side > 4) return;
      out.Key = Keys[side];
      R.Enable({1, 2, 3});
      R.EnableRange(6, 15);
      V[2] = ((side == 1 || side == 4) ? hP5 : hP3) - p6;
      V[7] = V[8] = V[9] = 0.09;
      V[11] = p4, V[12] = p8, V[13] = p9;
      return;
    }
    case 38: {
      static const int K[5] = {0, 2, 4, 1, 3};
      if (p7 < 1 || p7 > 4) return;
      out.Key = "PROCESSKEY:  3-016-" + Digit(K[p7]) + "        Schlitz";
      R.Enable({1, 2, 4, 7, 8, 9, 11, 12, 13});
      V[1] = x.rP(5) - e0 + p6;
      V[2] = p7 == 2 ? hP3 + p3 : p3;
      V[7] = (90 - p8) / 1000;
      V[8] = V[9] = 0.09;
      V[11] = p4, V[12] = p6, V[13] = p9;
      return;
    }
    case 150:
    case 151: {
      static const int K[5] = {0, 2, 4, 1, 3};
      if (side < 1 || side > 4) return;
      const double b = side <= 2 ? hP3 : hP5;
      out.Key = code == 151 ? "PROCESSKEY:  3-032-" + Digit(K[side]) + "        Nut/Falz"
                            : "PROCESSKEY: 4-032-" + Digit(K[side]) + "       Nut/falz";
      R.Enable({1, 2, 4, 11, 12, 13});
      if (code == 151) {
        V[1] = x.rP(5) - e0 + p8;
        V[4] = p3 < b / 2 ? 0.008 : 0.004;
      }
      V[2] = b - p3;
      V[11] = p9, V[12] = p8, V[13] = p6;
      return;
    }
    case 304:
      if (variant != 0 && variant != 1) return;
      out.Key = variant == 0 ? "PROCESSKEY:  4-017-3       Stirnnut" : "PROCESSKEY:  3-017-3       Stirnnut";
      R.Enable({1, 2, 3, 6, 7, 8, 11, 12, 13});
      V[2] = hP5 - p9, V[3] = hP3 / 2, V[6] = V[7] = V[8] = 0.09;
      V[11] = p3, V[12] = p4, V[13] = p6;
      return;
    case 900:
    case 901:
    case 902: {
      static const int K[5] = {0, 2, 4, 1, 3};
      const int s = side < 0 ? -side : side;
      if (s < 1 || s > 4) return;
      const std::string group = side > 0 ? "4" : "3";
      static const char* const Numbers[3] = {"-101-", "-102-", "-103-"};
      static const char* const Names[3] = {"       Profilkopf koncav", "       Profilkopf konvex",
                                           "       Profilkopf geschweift"};
      out.Key = "PROCESSKEY: " + group + Numbers[code - 900] + Digit(K[s]) + Names[code - 900];
      if (code == 902) {
        R.Enable({1, 10, 11, 12, 13, 14, 15});
        V[10] = x.rP(2), V[11] = MinOf(p4, p6), V[12] = p6, V[13] = p8, V[14] = p9, V[15] = 0.001;
      } else {
        R.Enable({1, 11, 12, 13, 14, 15});
        V[11] = p3, V[12] = code == 900 ? p4 : 0, V[13] = p4, V[14] = p6, V[15] = code == 900 ? p4 : 0;
      }
      return;
    }
    case 903: {
      static const int K[5] = {0, 3, 2, 1, 4};
      if (side < 1 || side > 4) return;
      out.Key = "PROCESSKEY: 4-104-" + Digit(K[side]) + "       Rundbogen";
      R.Enable({1, 11, 12});
      V[11] = p3, V[12] = p4;
      return;
    }
    default:
      return;
  }
}

}  // namespace btl_member_records_detail

BtlRowRecord BuildBtlMemberRecord(const BtlRowInput& in) {
  BtlRowRecord out;
  BuildBtlMemberRecord(in, out);
  return out;
}

void BuildBtlMemberRecord(const BtlRowInput& in, BtlRowRecord& out) {
  using namespace btl_member_records_detail;
  // Reset field by field: the key and P15's text keep their room.
  out.Key.clear();
  out.Record.V.fill(0);
  out.Record.On.fill(false);
  out.Record.P15IsText = false;
  out.Record.P15Text.clear();
  out.DrillRequest = 0;
  out.DeferredLast = EmptyDeferredBtlBlock;
  Rows x;
  x.r = in.Row;
  x.n = in.Row + 1;
  x.h = in.Head;
  out.Record.V[1] = x.rP(5) - in.StartOffset;
  out.Record.On[1] = true;
  switch (VbRoundInt32(x.rP(1))) {
    case 1:
      Cuts(x, in.StartOffset, out);
      break;
    case 74:
      FaceCut(x, out);
      break;
    case 2:
      Notches(x, in.StartOffset, in.MemberKind, out);
      break;
    case 10:
      StepJoints(x, in.StartOffset, out);
      break;
    case 3: case 13: case 71: case 72: case 73: case 103: case 104: case 105: case 107: case 112:
    case 305: case 306: case 307: case 308: case 313: case 1600:
      Laps(x, in, out);
      break;
    case 4: case 41: case 5: case 6: case 16:
      Drillings(x, in.StartOffset, out);
      break;
    case 15:
      Dovetails(x, out);
      break;
    case 8: case 38: case 150: case 151: case 304: case 900: case 901: case 902: case 903:
      SlotsAndEnds(x, in.StartOffset, out);
      break;
    default:
      break;
  }
}

}  // namespace vovida
