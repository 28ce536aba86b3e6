#include "roof/end_cut_dialog.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/number_text.h"
#include "base/param_block.h"
#include "drawing/upcalls.h"
#include "geometry/member_trim.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/color.h"
#include "platform/message_box.h"
#include "roof/roof_plan_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace end_cut_dialog {

using platform::QBColor;

bool ElementView() { return PlanMode == 20 || PlanMode == 40 || PlanMode == 50; }

// The value boxes of each shape (first and last box index).
constexpr int ShapeBoxes[8][2] = {{0, -1}, {0, 0}, {1, 1}, {2, 3}, {4, 5}, {6, 8}, {9, 10}, {11, 15}};

bool BoxOfShape(int k, int shape) {
  return shape >= 1 && shape <= 7 && k >= ShapeBoxes[shape][0] && k <= ShapeBoxes[shape][1];
}

// The last box of each shape passes the focus to OK on Enter.
bool LastBoxOfShape(int k) { return k == 0 || k == 1 || k == 3 || k == 5 || k == 8 || k == 10 || k == 15; }

// cot of an angle in degrees; exactly 0 at 90.
double Cot(double a) {
  if (std::fabs(a - 90) < 1e-9) return 0;
  const double r = a * M_PI / 180;
  const double s = std::sin(r);
  return std::fabs(s) < 1e-12 ? 0 : std::cos(r) / s;
}

// The sketch's scale: sample metres to twips (the sample member is 0.24 high, drawn 500 high).
constexpr double G = 500 / 0.24;

struct Sketch {
  forms::frmAbschnitt& f;
  // A chain of black lines through the points.
  void Chain(const std::vector<std::pair<double, double>>& p) {
    for (size_t i = 1; i < p.size(); ++i)
      f.Line(static_cast<float>(p[i - 1].first), static_cast<float>(p[i - 1].second), static_cast<float>(p[i].first),
             static_cast<float>(p[i].second), QBColor(0));
  }
  void Member(double c, double h, std::vector<std::pair<double, double>> end, double topEnd) {
    std::vector<std::pair<double, double>> p{{c - 1200, h}, {topEnd, h}};
    p.insert(p.end(), end.begin(), end.end());
    p.push_back({c - 1200, h + 500});
    Chain(p);
  }
  void Length(int k, double x1, double y1, double x2, double y2, double left, double top) {
    OpArg1 = WorkLong14 == k + 1 ? 1.0f : 0.0f;
    OpArg2 = static_cast<float>(x1), OpArg3 = static_cast<float>(y1);
    OpArg4 = static_cast<float>(x2), OpArg5 = static_cast<float>(y2);
    OpArg6 = static_cast<float>(k);
    OpArg7 = static_cast<float>(left), OpArg8 = static_cast<float>(top);
    EndCutDialogOps(2);
  }
  void Angle(int k, double x, double y, double angle, double left, double top) {
    OpArg1 = WorkLong14 == k + 1 ? 1.0f : 0.0f;
    OpArg2 = static_cast<float>(x), OpArg3 = static_cast<float>(y);
    OpArg6 = static_cast<float>(k);
    OpArg7 = static_cast<float>(left), OpArg8 = static_cast<float>(top);
    OpArg9 = static_cast<float>(angle);
    EndCutDialogOps(3);
  }
  void OptionTop(int shape, double top) {
    if (f.Option2.Exists(static_cast<int16_t>(shape - 1))) f.Option2[static_cast<int16_t>(shape - 1)].SetTop(static_cast<float>(top));
  }
};

// Operation 1: the seven shapes with their dimensions and value boxes.
void DrawSketch() {
  forms::frmAbschnitt* f = frmAbschnitt.IfLoaded();
  if (!f || RecordList.Count < 1 || RecordList.C[1] < 2) return;
  const auto& cell = EndCutSettings;
  f->Cls();
  if (f->Option1.Exists(1)) f->Option1[cell[17] == 1 ? 1 : 0].SetValue(true);
  if (f->Option3.Exists(1)) f->Option3[cell[18] == 1 ? 1 : 0].SetValue(true);
  f->Check1.SetValue(cell[20] == 1);
  Sketch s{*f};
  // Shape 1: a straight cut at 90 degrees.
  {
    const double c = 1500, h = 1200;
    s.Member(c, h, {{c, h + 500}}, c);
    s.OptionTop(1, h + 650);
    s.Angle(0, c, h - 350, 90, c - 750, h - 300);
  }
  if (!ElementView()) {
    {  // Shape 2: a bottom chamfer of 0.05.
      const double c = 1500, h = 2600, ch = 0.05 * G;
      s.Member(c, h, {{c, h + 500 - ch}, {c - ch, h + 500}}, c);
      s.OptionTop(2, h + 650);
      s.Length(1, c + 100, h + 500, c + 100, h + 500 - ch, c + 200, h + 500 - ch);
    }
    {  // Shape 3: a bottom notch 0.1 high and 0.1 long.
      const double c = 1500, h = 4000, nh = 0.1 * G, nl = 0.1 * G;
      s.Member(c, h, {{c, h + 500 - nh}, {c - nl, h + 500 - nh}, {c - nl, h + 500}}, c);
      s.OptionTop(3, h + 650);
      s.Length(2, c + 100, h + 500, c + 100, h + 500 - nh, c + 200, h + 500 - nh);
      s.Length(3, c - nl, h + 600, c, h + 600, c - nl / 2 - 200, h + 690);
    }
    {  // Shape 4: a top notch 0.1 deep and 0.1 long.
      const double c = 1500, h = 5400, d = 0.1 * G, l = 0.1 * G;
      s.Member(c, h, {{c - l, h + d}, {c, h + d}, {c, h + 500}}, c - l);
      s.OptionTop(4, h + 650);
      s.Length(4, c + 100, h, c + 100, h + d, c + 200, h);
      s.Length(5, c - l, h + 600, c, h + 600, c - l / 2 - 200, h + 690);
    }
  } else {
    f->Text2.SetText(SingleText(cell[19]));
  }
  {  // Shape 5: two parts at 90 and 135 degrees, broken 0.1 below the top.
    const double c = 3800, h = 1200, d = 0.1 * G;
    const double x1 = -d * Cot(90), x = x1 + (500 - d) * Cot(135);
    s.Member(c, h, {{c + x1, h + d}, {c + x, h + 500}}, c);
    s.OptionTop(5, h + 850);
    s.Angle(6, c, h - 350, 90, c - 750, h - 300);
    s.Angle(7, c + x, h + 800, -135, c - 750 + x, h + 650);
    s.Length(8, c + 100, h, c + 100, h + d, c + 200, h);
  }
  if (!ElementView()) {
    {  // Shape 6: a bottom step, notch 0.1 and chamfer 0.05.
      const double c = 3800, h = 2600, n = 0.1 * G, ch = 0.05 * G;
      s.Member(c, h,
               {{c, h + 500 - n - ch}, {c - ch, h + 500 - n}, {c - n, h + 500 - n}, {c - n, h + 500 - ch},
                {c - n - ch, h + 500}},
               c);
      s.OptionTop(6, h + 650);
      s.Length(9, c + 100, h + 500, c + 100, h + 500 - n, c + 200, h + 500 - n);
      s.Length(10, c - ch - n, h + 600, c - n, h + 600, c - ch / 2 - 200 - n, h + 690);
    }
    {  // Shape 7: three parts at 90, 45 and 90 degrees, 0.05 deep at the top and 0.05 high below.
      const double c = 3800, h = 4000, top = 0.05 * G, bottom = 0.05 * G;
      const double x1 = -top * Cot(90), x2 = x1 - (500 - top - bottom) * Cot(45), x = x2 + bottom * Cot(90);
      s.Member(c, h, {{c + x1, h + top}, {c + x2, h + 500 - bottom}, {c + x, h + 500}}, c);
      s.OptionTop(7, h + 850);
      s.Angle(11, c, h - 350, 90, c - 750, h - 300);
      s.Angle(12, c + x1 - 300, h + top, 45, c - 1050 + x1, h + 100);
      s.Angle(13, c + x, h + 800, -90, c - 750 + x, h + 650);
      s.Length(14, c + 100, h, c + 100, h + top, c + 200, h);
      s.Length(15, c + 100, h + 500, c + 100, h + 500 - bottom, c + 200, h + 500 - bottom);
    }
  }
}

// The value box k = OpArg6 at its place with its cell's value.
void FinishBox(forms::frmAbschnitt& f) {
  const int k = static_cast<int>(std::lround(OpArg6));
  if (k < 0 || k > 15 || !f.Text1.Exists(static_cast<int16_t>(k))) return;
  platform::TextBox& box = f.Text1[static_cast<int16_t>(k)];
  box.SetBackColor(BoxOfShape(k, EndCutKind) ? QBColor(11) : f.BackColor());
  box.SetLeft(OpArg7);
  box.SetTop(OpArg8);
  box.SetText(SingleText(EndCutSettings[k + 1]));
}

void Dimension(int32_t code) {
  forms::frmAbschnitt* f = frmAbschnitt.IfLoaded();
  if (!f) return;
  const bool focused = OpArg1 != 0;
  const platform::Color colour = QBColor(focused ? 4 : 8);
  f->SetDrawWidth(focused ? 2 : 1);
  if (code == 2) {
    f->Line(OpArg2, OpArg3, OpArg4, OpArg5, colour);
    f->SetDrawWidth(1);
    f->Circle(OpArg2, OpArg3, 40, colour);
    f->Circle(OpArg4, OpArg5, 40, colour);
  } else {
    const double a = OpArg9, x = OpArg2, y = OpArg3;
    f->Line(OpArg2, OpArg3, OpArg2 - 300, OpArg3, colour);
    f->Line(OpArg2, OpArg3, static_cast<float>(x - 300 * std::cos(a * M_PI / 180)),
            static_cast<float>(y + 300 * std::sin(a * M_PI / 180)), colour);
    f->SetDrawWidth(1);
    if (a > 0.00001) f->Circle(OpArg2, OpArg3, 220, colour, 3.2, 3.14 + 3.14 * a / 180);
    else if (a < -0.00001) f->Circle(OpArg2, OpArg3, 220, colour, 3.14 + 3.14 * a / 180, 3.14);
    const int k = static_cast<int>(std::lround(OpArg6));
    if (k >= 0 && k < 20) {
      float& v = EndCutSettings[k + 1];
      if (v < 1 || v > 179) {
        platform::MsgBox(UiText[2139], platform::MbWarning, UiText[1221]);
        v = v < 1 ? 1.0f : 179.0f;
      }
    }
  }
  FinishBox(*f);
}

}  // namespace end_cut_dialog

double EndCutBoxNumber(const std::string& text) { return ReadLeadingNumber(NormalizeNumberText(std::string_view(text))); }

void ShowEndCutDialog() {
  forms::frmAbschnitt& f = frmAbschnitt.Get();
  f.SetTop(1400);
  f.SetLeft(2700);
  f.Show(0);
}

namespace forms {

frmAbschnitt::frmAbschnitt() : Form("frmAbschnitt") {
  SetBorderStyle(4);
  SetCaption("Abschnitt");
  Move(2700, 1400, 6200, 7200);
  for (int16_t i = 0; i < 7; ++i) {
    platform::OptionButton& o = Option2.Add(i);
    o.Move(i < 4 ? 200 : 2500, 0, 300, 300);
  }
  Text1.Add(0).Move(0, 0, 700, 285);
  Text1.Add(1).Move(0, 0, 700, 285);
  Frame1.Move(5000, 300, 1100, 1300);
  Frame2.Move(5000, 1700, 1100, 1100);
  Frame3.Move(5000, 2900, 1100, 1300);
  Option1.Add(0).Move(100, 500, 900, 300);
  Option1.Add(1).Move(100, 850, 900, 300);
  Option3.Add(0).Move(100, 300, 900, 300);
  Option3.Add(1).Move(100, 650, 900, 300);
  Text2.Move(100, 300, 800, 285);
  Check1.Move(100, 700, 900, 450);
  Check1.SetCaption("(Nur oberer Bohle trimmen)");
  Frame3.SetCaption("     Bohlen gestaffelt (Blockhaus)");
  Label1.Move(5000, 4300, 1100, 500);
  Picture1.Move(5000, 4900, 1100, 1100);
  Picture1.SetAutoRedraw(true);
  cmdOk.Move(5000, 6200, 1100, 400);
  cmdOk.SetCaption("OK");
  Option2.Bind([this](platform::OptionButton& o, int16_t i) { o.OnClick = [this, i] { Option2_Click(i); }; });
  Option1.Bind([this](platform::OptionButton& o, int16_t i) { o.OnClick = [this, i] { Option1_Click(i); }; });
  Option3.Bind([this](platform::OptionButton& o, int16_t i) { o.OnClick = [this, i] { Option3_Click(i); }; });
  Text1.Bind([this](platform::TextBox& t, int16_t i) {
    t.OnGotFocus = [this, i] { Text1_GotFocus(i); };
    t.OnChange = [this, i] { Text1_Change(i); };
    t.OnKeyPress = [this, i](int16_t& k) { Text1_KeyPress(i, k); };
  });
  Check1.OnClick = [this] { Check1_Click(); };
  Text2.OnChange = [this] { Text2_Change(); };
  Text2.OnGotFocus = [this] {
    Text2.SetSelStart(0);
    Text2.SetSelLength(static_cast<int32_t>(Text2.Text().size()));
  };
  cmdOk.OnClick = [this] { cmdOk_Click(); };
}

void frmAbschnitt::Form_Load() {
  if (DialogOpenFlag != 0) return;
  up::ApplyWindowColourScheme(*this);
  SetCaption(UiText[1221]);
  Frame2.SetCaption(UiText[1222]);
  Option3[1].SetCaption(UiText[1223]);
  Option3[0].SetCaption(UiText[1224]);
  Frame1.SetCaption(UiText[1225]);
  Option1[1].SetCaption(UiText[1226]);
  Option1[0].SetCaption(UiText[1227]);
  Label1.SetCaption(UiText[1229]);
  for (int16_t k = 2; k <= 15; ++k) {
    if (!Text1.Exists(k)) Text1.Load(k);
    Text1[k].SetVisible(true);
    Text1[k].SetTop(5000);
  }
  Text1[1].SetTop(5000);
  WorkLong14 = -1;
  if (end_cut_dialog::ElementView()) {
    SetHeight(3500);
    for (int16_t i : {1, 2, 3, 5, 6}) Option2[i].SetVisible(false);
    Frame1.SetVisible(false);
    cmdOk.SetTop(2500);
    if (EndCutKind != 1 && EndCutKind != 5) EndCutKind = 1;
  }
  Frame3.SetVisible(false);
  Frame2.SetVisible(Roof3DViewMode != 2);
  const int16_t chosen = static_cast<int16_t>(EndCutKind >= 1 && EndCutKind <= 7 ? EndCutKind - 1 : 0);
  if (Option2[chosen].Value()) Option2_Click(chosen);
  else Option2[chosen].SetValue(true);
}

void frmAbschnitt::Form_Activate() {
  EndCutDialogOps(1);
  const int32_t row = WorkLong6;
  if (row > 3 && ElementTable.IsRef(row - 2))
    Label1.SetCaption(UiText[1230] + NumberText(RoundToDisplayUnit(ElementTable.Z2[row - 2])) + UiText[2229]);
  DrawPreview();
}

void frmAbschnitt::Form_Deactivate() { Unload(); }

void frmAbschnitt::Option2_Click(int16_t index) {
  EndCutKind = static_cast<int16_t>(index + 1);
  WorkLong14 = 0;
  OpCode = 1;
  EndCutDialogOps(1);
  DrawPreview();
}

void frmAbschnitt::Option1_Click(int16_t) {
  EndCutSettings[17] = Option1.Exists(1) && Option1[1].Value() ? 1.0f : 0.0f;
  DrawPreview();
}

void frmAbschnitt::Option3_Click(int16_t) {
  EndCutSettings[18] = Option3.Exists(1) && Option3[1].Value() ? 1.0f : 0.0f;
  DrawPreview();
}

void frmAbschnitt::Check1_Click() { EndCutSettings[20] = Check1.Value() ? 1.0f : 0.0f; }

void frmAbschnitt::Text2_Change() {
  EndCutSettings[19] = static_cast<float>(EndCutBoxNumber(Text2.Text()));
  DrawPreview();
}

void frmAbschnitt::Text1_GotFocus(int16_t index) {
  WorkLong14 = index + 1;
  OpCode = 1;
  EndCutDialogOps(1);
  platform::TextBox& box = Text1[index];
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int32_t>(box.Text().size()));
}

void frmAbschnitt::Text1_Change(int16_t index) {
  const double v = EndCutBoxNumber(Text1[index].Text());
  if (v > 0.001 && v < 179) {
    EndCutSettings[index + 1] = static_cast<float>(v);
    DrawPreview();
  }
}

void frmAbschnitt::Text1_KeyPress(int16_t index, int16_t& key) {
  const double v = EndCutBoxNumber(Text1[index].Text());
  if (v > 0.001 && v < 179) EndCutSettings[index + 1] = static_cast<float>(v);
  if (key != 13) return;
  if (v < 0.001) {
    platform::MsgBox(UiText[1231], platform::MbWarning, UiText[3216]);
    EndCutSettings[index + 1] = 0.001f;
    OpCode = 1;
    EndCutDialogOps(1);
  } else if (v > 179) {
    platform::MsgBox(UiText[1232], platform::MbWarning, UiText[3216]);
    EndCutSettings[index + 1] = 179;
    OpCode = 1;
    EndCutDialogOps(1);
  }
  if (end_cut_dialog::LastBoxOfShape(index)) {
    if (cmdOk.Visible()) cmdOk.SetFocus();
  } else if (Text1.Exists(static_cast<int16_t>(index + 1)) && Text1[static_cast<int16_t>(index + 1)].Visible()) {
    Text1[static_cast<int16_t>(index + 1)].SetFocus();
  }
}

void frmAbschnitt::DrawPreview() {
  const auto& t = ElementTable;
  if (RecordList.Count < 1 || RecordList.C[1] < 2) return;
  int32_t m = RecordList.C[1];
  if (end_cut_dialog::ElementView() && t.IsRef(m + 1)) m = t.Owner[m + 1];
  if (!t.IsRef(m - 2)) return;
  const double H = t.Z2[m - 2];
  if (H < 0.001) return;
  const auto& c = EndCutSettings;
  using end_cut_dialog::Cot;
  std::vector<std::pair<double, double>> p{{-0.3, 0}};
  switch (EndCutKind) {
    case 1: p.insert(p.end(), {{0, 0}, {-H * Cot(c[1]), -H}}); break;
    case 2: p.insert(p.end(), {{0, 0}, {0, -H + c[2]}, {-c[2], -H}}); break;
    case 3: p.insert(p.end(), {{0, 0}, {0, -H + c[3]}, {-c[4], -H + c[3]}, {-c[4], -H}}); break;
    case 4: p.insert(p.end(), {{-c[6], 0}, {-c[6], -c[5]}, {0, -c[5]}, {0, -H}}); break;
    case 5: {
      const double x1 = -c[9] * Cot(c[7]);
      p.insert(p.end(), {{0, 0}, {x1, -c[9]}, {x1 + (H - c[9]) * Cot(c[8]), -H}});
      break;
    }
    case 6:
      p.insert(p.end(), {{0, 0}, {0, -H + c[10] + c[11]}, {-c[11], -H + c[10]}, {-c[10], -H + c[10]},
                         {-c[10], -H + c[11]}, {-c[10] - c[11], -H}});
      break;
    case 7: {
      const double x1 = -c[15] * Cot(c[12]), x2 = x1 - (H - c[15] - c[16]) * Cot(c[13]);
      p.insert(p.end(), {{0, 0}, {x1, -c[15]}, {x2, -H + c[16]}, {x2 + c[16] * Cot(c[14]), -H}});
      break;
    }
    default: break;
  }
  p.push_back({-0.3, -H});
  const int n = static_cast<int>(p.size());
  for (int i = 0; i < n && i < static_cast<int>(PointBuffer.X.size()); ++i)
    PointBuffer.X[i] = static_cast<float>(p[i].first), PointBuffer.Y[i] = static_cast<float>(p[i].second);
  PointBuffer.Count = n - 2;
  double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
  for (int i = 0; i < n - 1; ++i) {
    minX = std::min(minX, p[i].first), maxX = std::max(maxX, p[i].first);
    minY = std::min(minY, p[i].second), maxY = std::max(maxY, p[i].second);
  }
  const double dx = maxX - minX, dy = maxY - minY;
  const double W = Picture1.Width(), Hp = Picture1.Height();
  double s = 0;
  if (dx > 0.1 && dy > 0.1) s = std::min((W - 700) / dx, (Hp - 700) / dy);
  else if (dx > 0.1) s = (W - 700) / dx;
  else s = (Hp - 700) / dy;
  const double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
  Picture1.SetAutoRedraw(true);
  Picture1.Cls();
  for (int i = 0; i + 1 < n; ++i)
    Picture1.Line(static_cast<float>(W / 2 + s * (p[i].first - cx)), static_cast<float>(Hp / 2 + s * (cy - p[i].second)),
                  static_cast<float>(W / 2 + s * (p[i + 1].first - cx)),
                  static_cast<float>(Hp / 2 + s * (cy - p[i + 1].second)), platform::QBColor(3));
}

void frmAbschnitt::cmdOk_Click() {
  auto focusInput = [] {
    platform::TextBox* box = RoofPanel<platform::TextBox>("Text1", static_cast<int16_t>(ActiveInputIndex));
    if (box && box->Visible()) box->SetFocus();
  };
  if ((Roof3DViewMode == 1 || Roof3DViewMode == 2) && WindowMode == 2 && ToolStep == 3 &&
      (CurrentTool == 0 || CurrentTool == 103)) {
    // In the 3D views the cut is made here, on the picked member.
    WorkLong5 = 0;
    float ax = 0, ay = 0, bx = 0, by = 0, value = 0;
    int32_t status = 0, aux = 0, member = RecordList.Count > 0 ? RecordList.C[1] : 0, mode = 1;
    TrimMembersToTarget(ax, ay, bx, by, status, aux, member, value, mode);
    PickedMemberEnd = 0;
    WindowMode = 2, ToolStep = 3, CurrentTool = 0;
    up::HandleLineTool(0, 0, 0, 0, 0, 0, 1, 0, 0);
    if (Roof3DViewMode == 2) PickedMemberEnd = 103;
    Unload();
    if (platform::ComboBox* c = RoofPanel<platform::ComboBox>("Combo2")) c->SetText(UiText[2321]);
    WorkLong6 = 0;
    return;
  }
  if (end_cut_dialog::ElementView()) {
    Unload();
    focusInput();
    return;
  }
  Unload();
  if (EndCutSettings[18] == 0) {
    // "sofort": a typed length 0 completes the pending trim step, which cuts the end at once.
    if (platform::TextBox* box = RoofPanel<platform::TextBox>("Text1", static_cast<int16_t>(ActiveInputIndex)))
      box->SetText("");
    up::HandleLineTool(4, 0, 0, 0, 48, 0, 0, 0, 0);
    up::HandleLineTool(4, 0, 0, 0, 13, 0, 0, 0, 0);
    return;
  }
  focusInput();
}

}  // namespace forms

void EndCutDialogOps(int32_t code) {
  switch (code) {
    case 1: end_cut_dialog::DrawSketch(); break;
    case 2:
    case 3: end_cut_dialog::Dimension(code); break;
    case 11: TrimPanelSetUp(); break;
    default: break;
  }
}

}  // namespace vovida
