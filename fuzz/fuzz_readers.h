// The readers that the fuzz targets drive, shared with the replay of their corpus in the tests:
// each reads one file the way the program does and tells what it found wrong (empty when
// nothing).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <unistd.h>

#include "model/element_table.h"
#include "model/library_capture.h"
#include "model/library_files.h"
#include "model/model_changes.h"
#include "model/project_file.h"
#include "model/symbol_files.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/grid_formula.h"
#include "platform/message_box.h"
#include "platform/headless/headless.h"
#include "platform/headless/recorder_surface.h"
#include "print/library_dialog.h"
#include "program_state.h"
#include "shell/project_commands.h"
#include "state/project_state.h"
#include "state/master_data.h"

namespace vovida::fuzz {

// Opens a project file. A refused file must leave the model as it was; an accepted one must leave
// a count within the table and chains within the rows.
inline std::string ReadProjectFileChecked(const std::string& path) {
  const auto& t = ElementTable;
  const std::int32_t count = t.Count, overlays = OverlayCount;
  const std::int32_t head2 = OverlayTable.MemberChainHead[2];
  const float firstX = t.X1[1];
  const int error = ReadProjectFile(path);
  if (error != platform::FileOk) {
    if (error != platform::ErrInputPastEnd && error != platform::ErrInvalidFileFormat)
      return "unexpected error " + std::to_string(error);
    if (t.Count != count || OverlayCount != overlays || OverlayTable.MemberChainHead[2] != head2 ||
        !(t.X1[1] == firstX || (t.X1[1] != t.X1[1] && firstX != firstX)))
      return "a refused file changed the model";
    return {};
  }
  if (t.Count < 0 || t.Count > t.Capacity) return "count outside the table";
  if (OverlayCount < 0 || OverlayCount > OverlayTableColumns::Size) return "overlay count out of range";
  // The older layout (records of 44 bytes) keeps its chains as stored, within the table.
  const std::int32_t chainEnd = RecordLength == 44 ? t.Capacity : t.Count;
  const auto& o = OverlayTable;
  for (int k = 1; k <= OverlayTableColumns::Size; ++k)
    for (std::int32_t v : {o.LineChainFirst[k], o.MemberChainTail[k], o.MemberChainAnchor[k], o.MemberChainHead[k],
                           o.LineChainAnchor[k], o.LineChainLast[k]})
      if (v < 0 || v > chainEnd) return "overlay " + std::to_string(k) + " points outside the rows";
  return {};
}

// The open command on the same bytes, after the reader's own checks: the command's steps after the
// reading (repair of the chains, normalisation, storeys, the redraw). A file the command refuses
// keeps the model and the project path; one it opens leaves a count within the table and chains
// within the rows.
inline std::string OpenProjectCommandChecked(const std::string& path) {
  std::string fault = ReadProjectFileChecked(path);
  if (!fault.empty()) return fault;
  const auto& t = ElementTable;
  // The recent-file list goes beside the file when no user data folder is set.
  if (DataFolder.empty()) DataFolder = path.substr(0, path.find_last_of('/') + 1);
  MarkModelSaved();
  platform::ReleaseHeldFile(ProjectFileHandle);
  ProjectPath.clear();
  const std::string previousPath = ProjectPath;
  const std::int32_t count = t.Count;
  // Its messages are answered "OK"; a question the command asks is not answered, which ends the
  // command there (as a cancelled question would), and the answers not needed are dropped.
  for (int i = 0; i < 8; ++i) platform::headless::ExpectMsgBox(platform::MbResultOk);
  try {
    OpenProjectCommand(1, path);
  } catch (const std::exception&) {
  }
  platform::headless::Reset();
  platform::ReleaseHeldFile(ProjectFileHandle);
  if (ProjectPath != path) {
    if (ProjectPath != previousPath) return "a refused file changed the project path";
    if (t.Count != count) return "a refused file changed the model";
    return {};
  }
  if (t.Count < 0 || t.Count > t.Capacity) return "count outside the table after opening";
  const auto& o = OverlayTable;
  for (int k = 1; k <= OverlayTableColumns::Size; ++k)
    for (std::int32_t v : {o.LineChainFirst[k], o.MemberChainTail[k], o.MemberChainHead[k], o.LineChainLast[k]})
      if (v < 0 || v > t.Capacity) return "overlay " + std::to_string(k) + " points outside the rows after opening";
  return {};
}

// Reads a library file as a group library or single entry (heads, directory, the rows of a few
// entries), as a symbol file (slots 0 to 3 with their boxes), and draws the first entry's preview
// into a small picture.
inline std::string ReadLibraryFileChecked(const std::string& path) {
  LibraryPath = path;
  ClipboardSymbolPath = path;
  ReadLibraryFile(1);
  if (LibraryEntryLoaded != 1) ReadLibraryFile(2);
  if (LibraryEntryCount < 0 || LibraryEntryCount > LibraryEntries) return "entry count out of range";
  if (LibraryEntryLoaded == 1 && (MachineProcessingCount < 0 || MachineProcessingCount > MachineProcessingRows))
    return "row count beyond the buffer";
  for (int e : {1, 2, 3, 999, 1000}) {
    CurrentLibraryEntry = static_cast<std::int16_t>(e);
    ReadLibraryFile(3);
  }
  for (int n = 0; n < ClipboardSlots; ++n) {
    int op = 2;
    ReadSymbolFile(op, n);
    if (op == -1) continue;
    op = 3;
    ReadSymbolFile(op, n);
    if (MachineProcessingCount < 0 || MachineProcessingCount > LibraryBufferRows) return "symbol rows beyond the buffer";
  }
  auto& picture = Form14->Picture1;
  picture.Move(0, 0, 300, 300);
  PreviewCellWidth = PreviewCellHeight = 2200;
  PreviewCentreX = PreviewCentreY = 1100;
  CurrentLibraryEntry = 1;
  CurrentLibraryPosition = 1;
  LibraryEntryPreviewOps(1);
  static_cast<platform::headless::RecorderSurface&>(picture.GetSurface()).ClearRecords();
  return {};
}

// A formula of the grid: evaluating it against a small sheet gives a finite number or an error,
// and moving its rows gives a formula that evaluates as safely.
inline std::string CheckGridFormula(const std::string& text) {
  using namespace platform::grid_formula;
  const CellReader read = [](int32_t col, int32_t row) -> std::optional<double> {
    if (col > 20 || row > 50) return std::nullopt;
    return static_cast<double>(col * 100 + row);
  };
  const std::optional<double> v = Evaluate(text, read);
  if (v && !std::isfinite(*v)) return "a value that is not finite";
  if (v && !Parses(text)) return "a value from a formula that does not parse";
  const std::string moved = MoveRows(text, [](int32_t r) -> std::optional<int32_t> {
    if (r == 7) return std::nullopt;
    return r > 7 ? r - 1 : r;
  });
  const std::optional<double> w = Evaluate(moved, read);
  if (w && !std::isfinite(*w)) return "a moved formula with a value that is not finite";
  return {};
}

// A grid file read into a grid: a refused file leaves the grid as it was; an accepted one gives a
// sheet whose every cell can be shown and whose file can be written and read back.
class FuzzGridForm : public platform::Form {
 public:
  FuzzGridForm() : Form("FuzzGridForm") {}
  platform::Grid Sheet{this, "Sheet"};
};
inline std::string ReadGridFileChecked(const std::string& path) {
  static FuzzGridForm form;
  platform::Grid& g = form.Sheet;
  g.ClearAll();
  g.SetMaxRows(3);
  g.SetMaxCols(3);
  g.SetText(1, 1, "kept");
  if (!g.LoadFromFile(path)) {
    if (g.Text(1, 1) != "kept" || g.MaxRows() != 3) return "a refused file changed the grid";
    return {};
  }
  if (g.MaxRows() < 0 || g.MaxCols() < 0) return "negative sheet size";
  const int32_t rows = std::min(g.MaxRows(), 200), cols = std::min(g.MaxCols(), 50);
  for (int32_t r = 0; r <= rows; ++r)
    for (int32_t c = 0; c <= cols; ++c) (void)g.Text(c, r);
  if (static_cast<int64_t>(g.MaxRows()) * g.MaxCols() <= 20000) {
    const std::string copy = path + ".copy";
    if (!g.SaveToFile(copy)) return "an accepted sheet could not be written";
    const std::string first = g.ClipText(1, 1, g.MaxCols(), std::min(g.MaxRows(), 50));
    if (!g.LoadFromFile(copy)) return "a written sheet could not be read back";
    if (g.ClipText(1, 1, g.MaxCols(), std::min(g.MaxRows(), 50)) != first) return "a sheet changed on its way through a file";
    std::remove(copy.c_str());
  }
  return {};
}

// One fuzz input: the bytes are written to a file named fileName in a scratch folder and read by
// the checked reader; a fault found aborts, so the fuzzer keeps the input.
inline int RunFuzzInput(const std::uint8_t* data, std::size_t size, const char* fileName, const char* what,
                        std::string (*checkedReader)(const std::string&)) {
  static const std::string path = [fileName] {
    ResetProgramState();
    const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(dir) + "/vovida_fuzz_" + std::to_string(getpid()) + "_" + fileName;
  }();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  const std::string fault = checkedReader(path);
  if (!fault.empty()) {
    std::fprintf(stderr, "%s: %s\n", what, fault.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace vovida::fuzz
