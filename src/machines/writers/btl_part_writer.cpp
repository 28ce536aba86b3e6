#include "machines/writers/btl_part_writer.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "base/version.h"
#include "geometry/member_frame.h"
#include "machines/machine_transfer_state.h"
#include "machines/writers/btl_format.h"
#include "machines/writers/btl_member_records.h"
#include "machines/writers/btl_planks.h"
#include "machines/writers/btl_processings.h"
#include "model/current_element.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "platform/output_files.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"

namespace vovida {

namespace btl_part_writer_detail {

constexpr int32_t PartHeadKind = -801;
constexpr int32_t MaxPartsPerList = 1000;

// The lines of the block being written are gathered here and handed to the file in one piece
// (Flush), at the latest when WriteBtlPart returns and before anything else writes to the file.
std::string& Pending() {
  static std::string pending;
  return pending;
}

void Flush() {
  std::string& s = Pending();
  if (s.empty()) return;
  platform::PrintLines(MachineFileNumber, s);
  s.clear();
}

// A block of a part is flushed once it holds this much, so a part with very many records is not
// gathered whole.
constexpr std::size_t FlushSize = 64 * 1024;

// Ends the line being built: its characters join the gathered lines, which go to the file once
// they are many.
void EndLine(BtlLineBuilder& line) {
  line.Text("\r\n");
  line.Spill();
  if (Pending().size() >= FlushSize) Flush();
}

void Line(std::string_view text) {
  BtlLineBuilder line(Pending());
  line.Text(text);
  EndLine(line);
}

// key followed by the value between double quotes.
void QuotedLine(std::string_view key, std::string_view value) {
  BtlLineBuilder line(Pending());
  line.Text(key).Quoted(value);
  EndLine(line);
}

// A part number or count as NumberText writes it; whole numbers, the usual case, digit by digit.
void CountText(BtlLineBuilder& line, double v) {
  if (v == std::trunc(v) && std::fabs(v) < 1e15) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<int64_t>(v)).ptr;
    line.Text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  } else {
    line.Text(NumberText(v));
  }
}

// Flushes the gathered lines when it goes out of scope.
struct FlushAtEnd {
  FlushAtEnd() = default;
  FlushAtEnd(const FlushAtEnd&) = delete;
  FlushAtEnd& operator=(const FlushAtEnd&) = delete;
  ~FlushAtEnd() { Flush(); }
};

const auto& T() { return ElementTable; }

bool IsTableRow(int64_t n) { return n >= 1 && n <= ElementTable.Capacity; }

// True when m heads a member block (row m + 1 is its first edge row).
bool HasMemberBlock(int32_t m) { return m > 0 && IsTableRow(m + 1) && T().Kind[m + 1] == -1; }

// The designation of member head row m by its kind (the member's own name text replaces it).
std::string Designation(int32_t m) {
  if (m <= 0 || !IsTableRow(m)) return "Blockbohle";
  const auto& t = T();
  const bool canted = m > 6 && t.Kind[m - 6] == 271 && std::fabs(t.Angle[m - 6]) > 0.001f;
  std::string name;
  switch (t.Kind[m]) {
    case 10: name = canted ? "Sparrenwechsel" : UiText[149]; break;
    case 20: name = canted ? "Firstpfette(verkantet)" : UiText[209]; break;
    case 30: name = canted ? "Schwelle(verkantet)" : UiText[211]; break;
    case 50: name = canted ? "Mittelfpette(verkantet)" : UiText[210]; break;
    case 40: name = UiText[151]; break;
    case 60:
      name = std::fabs(t.X1[m] - t.X2[m]) <= 0.001f && std::fabs(t.Y1[m] - t.Y2[m]) <= 0.001f ? UiText[28] : UiText[29];
      break;
    case 70: name = UiText[144]; break;
    case 90: name = UiText[203]; break;
    case 150: name = UiText[743]; break;
    case 151: name = UiText[744]; break;
    case 152: name = UiText[745]; break;
    case 153: name = UiText[746]; break;
    case 170: name = UiText[2114]; break;
    case 171: name = UiText[2115]; break;
    default: name = "Blockbohle"; break;
  }
  OpCode = 4;
  OpArg1 = static_cast<float>(m);
  CurrentElementOps();
  if (!MemberNameText.empty()) name = MemberNameText;
  return name;
}

std::string Storey(int32_t m) {
  if (!HasMemberBlock(m)) return "EG1 ";
  const int32_t code = T().Code[m];
  int32_t d = static_cast<int32_t>(VbFix((code - VbFix(code / 1000.0) * 1000) / 100.0));
  if (d == 1) d = 2;
  else if (d == 2) d = 1;
  int text = 2477;
  if (d == UpperStoreyCount) text = 2480;
  else if (d == 1) text = 2478;
  else if (d == 2) text = 2479;
  else if (d == 3) text = 2481;
  else if (d == 4) text = 2482;
  else if (d == 5) text = 2483;
  const std::string& s = UiText[text];
  const std::size_t n = TextLen(s);
  return n > 3 ? TextMid(s, 2, n - 3) : std::string();
}

// The link row g of the member's grade and wall membership, when it names the member back.
int32_t LinkRow(int32_t m) {
  if (!IsTableRow(m + 2)) return 0;
  const int32_t g = T().Owner[m + 2];
  return g > 0 && IsTableRow(g + 1) && T().Owner[g + 1] == m ? g : 0;
}

std::string Group(int32_t m) {
  if (m <= 0 || !IsTableRow(m)) return {};
  if (LinkRow(m) == 0) return {};
  const int32_t w = T().Owner[m];
  if (!IsTableRow(w) || T().Kind[w] != 246) return {};
  const int32_t o = VbRoundInt32(T().Z1[w]);
  if (o < 0 || o >= static_cast<int32_t>(OverlayTable.MemberChainTail.size())) return {};
  const int64_t row = static_cast<int64_t>(OverlayTable.MemberChainTail[o]) + 11;
  if (!IsTableRow(row)) return {};
  return "Wand " + NumberText(T().Z1[row]);
}

std::string Grade(int32_t m) {
  if (!HasMemberBlock(m) || m <= 4) return {};
  const int32_t g = LinkRow(m);
  int32_t q = 0;
  if (g > 0 && IsTableRow(g + 3)) q = VbRoundInt32(T().Z1[g + 3]);
  else if (T().Owner[m + 2] < 18) q = T().Owner[m + 2];
  static const int Texts[16] = {0, 1732, 1731, 989, 990, 991, 992, 993, 994, 995, 996, 997, 1730, 1729, 1728, 3640};
  if (q < 1 || q > 15) return {};
  const std::string& s = UiText[Texts[q]];
  if (!s.empty() && s[0] == '\'') return TextMid(s, 2, 13);
  return TextLeft(s, 13);
}

void PartOffsetLine(int32_t m) {
  std::string p04 = "00000000";
  double p11 = 0, p12 = 0, p13 = 0, p14 = 0;
  if (m > 8 && IsTableRow(m)) {
    const auto& t = T();
    const int64_t r = VbRoundInt32(t.Y2[m - 8]);
    if (r > 3 && r < m && t.Kind[r] == 274 && t.SubCode[r] == 1) {
      const double x = t.X2[m - 8];
      switch (t.Owner[m - 8]) {
        case 1: p13 = x, p04 = "00000030"; break;
        case 2: p14 = x, p04 = "00000040"; break;
        case 3: p11 = x, p04 = "00000010"; break;
        case 4: p12 = x, p04 = "00000020"; break;
        default: break;
      }
    }
  }
  BtlLineBuilder line(Pending());
  line.Text("PARTOFFSET:         P04:").Text(p04);
  line.Text("  P11:").Mask8(p11).Text("  P12:").Mask8(p12).Text("  P13:").Mask8(p13).Text("  P14:").Mask8(p14);
  EndLine(line);
}

void TransformationLine(int32_t m) {
  if (m <= 6 || !IsTableRow(m + 1)) return;
  const auto& t = T();
  MemberFrameArgs args;
  args.Row = m;
  GetMemberFrame(args);
  const double p0x = t.X1[m - 6], p0y = t.Y1[m - 6], p0z = t.Z1[m - 6];
  const int32_t offsetRow = t.Kind[m] == 145 ? m - 4 : m - 2;
  const double a = t.Z2[offsetRow], b = t.Z1[offsetRow];
  const double s = MemberStartOffset(m);
  const auto& f = MemberFrame;
  const double qx = p0x + s * f.WX - a * f.UX - b * f.VX;
  const double qy = p0y + s * f.WY - a * f.UY - b * f.VY;
  const double qz = p0z + s * f.WZ - a * f.UZ - b * f.VZ;
  const std::pair<const char*, double> values[] = {
      {"TRANSFORMATION:     OX:", -qx}, {"  OY:", qy},    {"  OZ:", qz},    {"  XX:", -f.WX}, {"  XY:", f.WY},
      {"  XZ:", f.WZ},                  {"  YX:", -f.UX}, {"  YY:", f.UY}, {"  YZ:", f.UZ}};
  BtlLineBuilder line(Pending());
  for (const auto& [key, v] : values) line.Text(key).Number(v);
  EndLine(line);
}

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%d.%m.%Y", &local);
  return buffer;
}

std::string NowText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%H:%M:%S", &local);
  return buffer;
}

void Header() {
  QuotedLine("VERSION: ", "BTL V10.1");
  QuotedLine("BUILD:   ", "10100 ");
  Line("[GENERAL]");
  QuotedLine("PROJECTNUMBER: ", "001");
  ReadProjectClientText(true);
  QuotedLine("PROJECTNAME:   ", PathBuffer);
  QuotedLine("PROJECTPART:   ", "");
  QuotedLine("LISTNAME:      ", MachineJobText);
  QuotedLine("CUSTOMER:      ", "");
  QuotedLine("ARCHITECT:     ", "");
  QuotedLine("EDITOR:        ", "");
  QuotedLine("DELIVERYDATE:  ", "");
  QuotedLine("EXPORTDATE:    ", TodayText());
  QuotedLine("EXPORTTIME:    ", NowText());
  QuotedLine("EXPORTRELEASE: ", "Korvane " + std::to_string(ProgramVersionMajor) + "." +
                                    std::to_string(ProgramVersionMinor));
  QuotedLine("LANGUAGE:      ", "DE");
  Line("SCALEUNIT: 1");
}

// One processing row's record(s); returns the last PROCESSIDENT and the drilling request.
void Record(int32_t row, int32_t head, double referenceEnd, int32_t& ident, int32_t& drillRequest) {
  drillRequest = 0;
  if (row < 1 || row > MachineProcessingRows || head < 1 || head > MachineProcessingRows) return;
  if (MachineProcessingList.State[row] <= 3 || CancelFlag != 0) return;
  const int32_t m = MachineProcessingList.Flag[head];
  BtlRowInput in;
  in.Row = row;
  in.Head = head;
  in.StartOffset = m > 3 ? MemberStartOffset(m) : 0.0;
  in.ReferenceEnd = referenceEnd;
  in.MemberKind = m > 0 && IsTableRow(m) ? T().Kind[m] : 0;
  static BtlRowRecord out;  // kept from row to row, so that its key keeps its room
  BuildBtlMemberRecord(in, out);
  if (!out.Key.empty()) {
    out.Record.ZeroSmall(true);
    BtlLineBuilder line(Pending());
    line.Text(out.Key).Text("\r\n");
    if (VbRoundInt32(MachineProcessingList.P1[row]) != 107) {
      AppendBtlParameterLine(line, out.Record);
      ++ident;
      static constexpr std::string_view Ident = "\r\nPROCESSIDENT: ";
      char* at = line.Room(Ident.size() + 16);
      std::memcpy(at, Ident.data(), Ident.size());
      at = std::to_chars(at + Ident.size(), at + Ident.size() + 12, ident).ptr;
      std::memcpy(at, "\r\n", 2);
      line.Advance(at + 2);
    }
    line.Spill();
    if (Pending().size() >= FlushSize) Flush();
  }
  drillRequest = out.DrillRequest;
  if (out.DeferredLast > EmptyDeferredBtlBlock) {
    // The deferred records are written straight into the file: the lines before them go first.
    Flush();
    OpCode = 1;
    OpArg1 = static_cast<float>(out.DeferredLast);
    OpArg2 = static_cast<float>(ident);
    WriteBtlProcessings();
    ident = VbRoundInt32(OpArg2);
  }
}

// The part's reference end: from the first row of the part that defines it.
double ReferenceEnd(int32_t head, int32_t m) {
  const auto& L = MachineProcessingList;
  for (int32_t t = head + 1; t <= MachineProcessingCount && L.Kind[t] != PartHeadKind; ++t) {
    const int code = VbRoundInt32(L.P1[t]);
    const int variant = VbRoundInt32(L.P2[t]);
    if (code == 1 && (variant == 1 || variant == 10 || variant == 12 || variant == 302)) {
      if (m > 3 && IsTableRow(m)) return T().Z1[m - 3] + T().Param[m - 4] / 10000.0;
      return 0;
    }
    if (code == 15 && variant == 2) return L.P5[t] + L.P11[t];
    if (code == 16 && variant >= 1 && variant <= 11 && variant % 2 == 1) return L.P5[t];
  }
  return 0;
}

void PartListEntry(int32_t k, int32_t head, int32_t m) {
  const auto& L = MachineProcessingList;
  if (static_cast<int32_t>(TextLines.size()) < k + 2) TextLines.resize(static_cast<std::size_t>(k) + 2);
  auto grow = [k](std::vector<std::string>& v) {
    if (static_cast<int32_t>(v.size()) <= k) v.resize(static_cast<std::size_t>(k) + 1);
  };
  grow(MachinePartHeader.Name);
  grow(MachinePartHeader.Text2);
  grow(MachinePartHeader.Text3);
  grow(MachinePartHeader.Text4);
  TextLines[static_cast<std::size_t>(k)] = FormatMask000(L.P1[head]);
  MachinePartHeader.Name[static_cast<std::size_t>(k)].assign(1, ' ');
  MachinePartHeader.Text2[static_cast<std::size_t>(k)] =
      FormatMaskWhole(L.P5[head] * 1000.0) + " / " + FormatMaskWhole(L.P3[head] * 1000.0);
  const double length = m > 3 && IsTableRow(m) ? T().Z1[m - 3] : 0.0;
  MachinePartHeader.Text3[static_cast<std::size_t>(k)] = FormatMaskLength(length);
  MachinePartHeader.Text4[static_cast<std::size_t>(k)].clear();
  TextLines[static_cast<std::size_t>(k) + 1].clear();
}

void AllParts(int32_t equalCount) {
  if (CancelFlag != 0) return;
  auto& L = MachineProcessingList;
  int32_t k = 0;
  PartReferenceEnd = 0;
  int32_t head = 0;  // the head row of the part being written; 0: its rows are left out
  int32_t ident = 0;
  const int32_t count = MachineProcessingCount;
  // The distance of the drilling a notch asks for (millimetres); 0.1 or less: none.
  const double distance = ReadLeadingNumber(NormalizeNumberText(SettingStrings[88]));
  for (int32_t c = 1; c <= count && c <= MachineProcessingRows; ++c) {
    if (L.Kind[c] == PartHeadKind) {
      head = 0;
      const int32_t m = L.Flag[c];
      if (MachineTransferOptions[24] != 1 && SettingStrings[36] == "1") {
        OpCode = 6;
        OpArg1 = OpArg3 = static_cast<float>(c);
        OpArg2 = 0;
        Flush();
        WriteBtlHeaderAndLists();
        if (VbRoundInt32(OpArg2) == 1) continue;
      }
      const float partNumber = L.P1[c];
      const std::string designation = Designation(m);
      const std::string storey = Storey(m);
      const std::string group = Group(m);
      const std::string grade = Grade(m);
      const double length = m > 3 && IsTableRow(m) ? T().Z1[m - 3] : 0.0;
      {
        BtlLineBuilder b(Pending());
        b.Text("\r\n[PART]\r\nSINGLEMEMBERNUMBER: ");
        CountText(b, partNumber);
        b.Text("\r\nASSEMBLYNUMBER:     \"\"\r\nORDERNUMBER:        1\r\nDESIGNATION:        ").Quoted(designation);
        b.Text("\r\nANNOTATION:         \"1\"\r\nSTOREY:             ").Quoted(storey);
        b.Text("\r\nGROUP:              ").Quoted(group);
        b.Text("\r\nPACKAGE:            \"\"\r\nMATERIAL:           ").Quoted(grade);
        b.Text("\r\nTIMBERGRADE:        \"\"\r\nQUALITYGRADE:       ").Quoted(grade);
        b.Text("\r\nCOUNT:              ");
        CountText(b, L.P2[c]);
        b.Text("\r\nLENGTH:             ").Mask8(length);
        b.Text("\r\nHEIGHT:             ").Mask8(VbRound(1000.0 * L.P3[c]) / 1000.0);
        b.Text("\r\nWIDTH:              ").Mask8(VbRound(1000.0 * L.P5[c]) / 1000.0);
        b.Text("\r\nPLANINGLENGTH:      00000000\r\nSTARTOFFSET:        00000200\r\nENDOFFSET:          00000200");
        EndLine(b);
      }
      if (m > 3 && HasMemberBlock(m)) {
        TransformationLine(m);
        if (L.P2[c] > 1) {
          const int32_t entries = std::min<int32_t>(equalCount, static_cast<int32_t>(EqualMemberRows.size()) - 1);
          for (int32_t i = 1; i <= entries; ++i) {
            const int32_t e = EqualMemberRows[static_cast<std::size_t>(i)];
            if (e > 9 && HasMemberBlock(e) && T().Kind[e - 9] == 252 &&
                static_cast<float>(T().Code[e - 9]) == partNumber)
              TransformationLine(e);
          }
        }
        PartOffsetLine(m);
      }
      MachinePartStart = c;
      PartReferenceEnd = static_cast<float>(ReferenceEnd(c, m));
      ++k;
      if (k >= MaxPartsPerList) {
        Flush();
        platform::MsgBox(UiText[2116], platform::MbOk | platform::MbWarning, "Schmidler");
        return;
      }
      PartListEntry(k, c, m);
      ident = 0;
      head = c;
      continue;
    }
    if (head == 0 || L.State[c] <= 3 || CancelFlag != 0) continue;
    int32_t request = 0;
    Record(c, head, PartReferenceEnd, ident, request);
    if (request > 0 && request < 5 && distance > 0.1) {
      // The notch is followed by a drilling at the set distance, made from the same row.
      const double move = distance / 1000;
      L.P5[c] = static_cast<float>(1000 * L.P4[c] < 45 ? L.P5[c] + move : L.P5[c] - move);
      L.P1[c] = 4;
      L.P2[c] = 2;
      L.P9[c] = 90;
      L.Side[c] = request == 1 ? 3 : 4;
      L.P8[c] = L.P5[head] / 2;
      L.P3[c] = L.P3[head];
      L.P4[c] = static_cast<float>(ReadLeadingNumber(NormalizeNumberText(SettingStrings[44])) / 1000);
      int32_t ignored = 0;
      Record(c, head, PartReferenceEnd, ident, ignored);
    }
  }
}

}  // namespace btl_part_writer_detail

double MemberStartOffset(int32_t m) {
  if (m <= 3 || !btl_part_writer_detail::IsTableRow(m)) return 0;
  return ElementTable.Param[m - 4] / 10000.0;
}

void ReadProjectClientText(bool clear) {
  if (clear) PathBuffer.clear();
  const auto& t = ElementTable;
  if (OverlayTable.LineChainLast.size() < 2) return;
  int64_t row = OverlayTable.LineChainLast[1];
  const int64_t first = OverlayTable.LineChainFirst[1];
  for (int64_t steps = 0; steps <= t.Capacity && row >= 1 && row <= t.Capacity; ++steps) {
    if (t.Kind[row] == 252 && t.Y1[row] == 0.0f) {
      if (row - 3 >= 1) OutputTextRecord(row - 3, 0, 0, 28);
      return;
    }
    if (row == first) return;
    row = t.Link[row];
  }
}

namespace btl_part_writer_detail {

// round half away from zero, as the format masks do
double MaskRound(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::copysign(std::floor(std::fabs(v) * scale + 0.5), v) / scale;
}

}  // namespace btl_part_writer_detail

namespace btl_part_writer_detail {

// Whole numbers below this are written digit by digit; larger ones and those that are no number
// go through printf.
constexpr double PlainDigitsBelow = 1e15;

// The sign of r (when negative) and the digits of the whole number |r|, at least `width` of them.
std::string WholeText(double r, int width) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<uint64_t>(std::fabs(r))).ptr;
  const auto count = static_cast<int>(end - digits);
  std::string out;
  if (r < 0) out += '-';
  if (count < width) out.append(static_cast<std::size_t>(width - count), '0');
  out.append(digits, end);
  return out;
}

}  // namespace btl_part_writer_detail

std::string FormatMask000(double v) {
  const double r = btl_part_writer_detail::MaskRound(v, 0);
  if (std::fabs(r) < btl_part_writer_detail::PlainDigitsBelow) return btl_part_writer_detail::WholeText(r, 3);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, r < 0 ? "-%03.0f" : "%03.0f", std::fabs(r));
  return buffer;
}

std::string FormatMaskWhole(double v) {
  const double r = btl_part_writer_detail::MaskRound(v, 0);
  if (std::fabs(r) < btl_part_writer_detail::PlainDigitsBelow) return btl_part_writer_detail::WholeText(r, 1);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, r < 0 ? "-%.0f" : "%.0f", std::fabs(r));
  return buffer;
}

std::string FormatMaskLength(double v) {
  const double r = btl_part_writer_detail::MaskRound(v, 3);
  const double thousandths = std::floor(std::fabs(v) * 1000 + 0.5);
  if (thousandths < btl_part_writer_detail::PlainDigitsBelow) {
    // "####.000": the whole part without a leading zero, then three decimals.
    const auto k = static_cast<uint64_t>(thousandths);
    std::string out;
    if (r < 0) out += '-';
    if (k >= 1000) {
      char digits[24];
      out.append(digits, std::to_chars(digits, digits + sizeof digits, k / 1000).ptr);
    }
    const auto fraction = static_cast<unsigned>(k % 1000);
    const char decimals[] = {'.', static_cast<char>('0' + fraction / 100), static_cast<char>('0' + fraction / 10 % 10),
                             static_cast<char>('0' + fraction % 10)};
    out.append(decimals, sizeof decimals);
    return out;
  }
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.3f", std::fabs(r));
  std::string s = buffer;
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  return (r < 0 ? "-" : "") + s;
}

void WriteBtlPart() {
  using namespace btl_part_writer_detail;
  // Whatever is gathered goes to the file under the number it was gathered for.
  const FlushAtEnd flushAtEnd;
  switch (VbRoundInt32(OpCode)) {
    case 3:
      if (CancelFlag == 0) Header();
      break;
    case 2:
      AllParts(VbRoundInt32(OpArg1));
      break;
    case 1: {
      MachineFileNumber = VbRoundInt32(OpArg1);
      MachinePartStart = VbRoundInt32(OpArg3);
      int32_t ident = VbRoundInt32(OpArg6);
      int32_t request = 0;
      Record(VbRoundInt32(OpArg2), MachinePartStart, OpArg5, ident, request);
      OpArg6 = static_cast<float>(ident);
      OpArg7 = static_cast<float>(request);
      break;
    }
    case 7:
      MachineFileNumber = VbRoundInt32(OpArg2);
      if (CancelFlag == 0) TransformationLine(VbRoundInt32(OpArg1));
      break;
    default:
      break;
  }
}

}  // namespace vovida
