#include <filesystem>
#include <string>

#include <unistd.h>

#include "model/system_helpers.h"
#include "base/text.h"
#include "platform/files.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;
using platform::ReadFileBytes;
using platform::WriteFileReplacing;

class IniFileTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    root_ = fs::temp_directory_path() / ("vovida_ini_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Path(const std::string& name) const { return (root_ / name).string(); }
  std::string Bytes(const std::string& name) const { return ReadFileBytes(Path(name)).value_or("<none>"); }
  fs::path root_;
};

TEST_F(IniFileTest, ReadsKeysAsTheProfileReaderDoes) {
  ASSERT_EQ(WriteFileReplacing(Path("Stamm.ini"),
                               "; Kommentar\r\n"
                               "vorher=0\r\n"
                               "[Allgemein]\r\n"
                               "ID = 42\r\n"
                               "Leer=\r\n"
                               "Blanks=   \r\n"
                               "Quoted = \"  a b  \"\r\n"
                               "Single='x'\r\n"
                               "Half=\"abc\r\n"
                               "Inner=a \"b\" c\r\n"
                               "OhneWert\r\n"
                               "\tTab\t=\tv w\t\r\n"
                               ";ID=kommentiert\r\n"
                               "Gleich=a=b\r\n"
                               "  [ Dateipfade ]  \r\n"
                               "K2=C:\\Programme\\K2\r\n"
                               "[allgemein]\r\n"
                               "Zweit=2\r\n"
                               "ID=99\r\n"),
            platform::FileOk);
  const std::string file = Path("Stamm.ini");
  struct Case {
    const char* section;
    const char* key;
    const char* def;
    std::string expected;
  } cases[] = {
      {"ALLGEMEIN", "id", "d", "42"},  // first section of the name, first key
      {"Allgemein", "Leer", "d", ""},  // empty value, not the default
      {"Allgemein", "Blanks", "d", ""},
      {"Allgemein", "Quoted", "d", "  a b  "},
      {"Allgemein", "Single", "d", "x"},
      {"Allgemein", "Half", "d", "\"abc"},
      {"Allgemein", "Inner", "d", "a \"b\" c"},
      {"Allgemein", "OhneWert", "d", "d"},  // a line without '=' is no key
      {"Allgemein", "Tab", "d", "v w"},
      {"Allgemein", ";ID", "d", "d"},
      {"Allgemein", "Gleich", "d", "a=b"},
      {"Allgemein", "Zweit", "d", "2"},  // a later section of the same name
      {"dateipfade", "k2", "", "C:\\Programme\\K2"},
      {"Allgemein", "vorher", "d", "d"},  // keys above the first section belong to none
      {"Fehlt", "ID", "0  ", "0"},        // the default loses its trailing blanks
      {"Allgemein", "Fehlt", "  0", "  0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IniRead(file, c.section, c.key, c.def), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(IniRead(Path("fehlt.ini"), "Allgemein", "ID", "0"), "0");
  EXPECT_EQ(IniRead(root_.string(), "Allgemein", "ID", "0"), "0");  // a folder, not a file
  // The program's backslash paths find the file under any case.
  EXPECT_EQ(IniRead(root_.string() + "\\STAMM.INI", "Allgemein", "ID", ""), "42");
}

TEST_F(IniFileTest, ValuesAndDefaultsAreCutTo199Characters) {
  std::string u;
  for (int i = 0; i < 250; ++i) u += "ä";
  // Windows-1252 and UTF-8 files count characters, not bytes.
  ASSERT_EQ(WriteFileReplacing(Path("a.ini"), EncodeCodePage("[S]\r\nK=" + u + "\r\n", CodePage::Windows1252)),
            platform::FileOk);
  ASSERT_EQ(WriteFileReplacing(Path("u.ini"), "[S]\nK=" + u + "\n"), platform::FileOk);
  for (const char* name : {"a.ini", "u.ini"}) {
    const std::string v = IniRead(Path(name), "S", "K", "");
    EXPECT_EQ(TextLen(v), 199u) << name;
    EXPECT_EQ(v, TextLeft(u, 199)) << name;
  }
  EXPECT_EQ(IniRead(Path("a.ini"), "S", "fehlt", std::string(300, 'x')), std::string(199, 'x'));
  ASSERT_EQ(WriteFileReplacing(Path("b.ini"), "[S]\r\nK=" + std::string(199, 'y') + "\r\n"), platform::FileOk);
  EXPECT_EQ(IniRead(Path("b.ini"), "S", "K", ""), std::string(199, 'y'));
}

TEST_F(IniFileTest, WritingKeepsEverythingElse) {
  const std::string before =
      "; Fenstertypen\r\n"
      "[Typ1]\r\n"
      "Breite = 10000\r\n"
      "  ; Höhe folgt\r\n"
      "Hoehe=12500\r\n"
      "\r\n"
      "[Typ2]\r\n"
      "Breite=9000";  // last line without a line end
  ASSERT_EQ(WriteFileReplacing(Path("fenster.ini"), EncodeCodePage(before, CodePage::Windows1252)), platform::FileOk);
  const std::string file = root_.string() + "\\FENSTER.ini";
  EXPECT_TRUE(IniWrite(file, "typ1", "BREITE", "11000"));    // replaced in place, key keeps its spelling
  EXPECT_TRUE(IniWrite(file, "Typ1", "Name", "Füllholz"));   // appended after the section's last line
  EXPECT_TRUE(IniWrite(file, "Typ2", "Hoehe", ""));          // after a last line without line end
  EXPECT_TRUE(IniWrite(file, "Typ3", "Breite", " 5 "));      // a new section at the end
  const std::string after =
      "; Fenstertypen\r\n"
      "[Typ1]\r\n"
      "Breite=11000\r\n"
      "  ; Höhe folgt\r\n"
      "Hoehe=12500\r\n"
      "Name=Füllholz\r\n"
      "\r\n"
      "[Typ2]\r\n"
      "Breite=9000\r\n"
      "Hoehe=\r\n"
      "[Typ3]\r\n"
      "Breite= 5 \r\n";
  // Still Windows-1252: the umlauts are single bytes.
  EXPECT_EQ(Bytes("fenster.ini"), EncodeCodePage(after, CodePage::Windows1252));
  EXPECT_EQ(IniRead(file, "Typ1", "Name", "0"), "Füllholz");
  EXPECT_EQ(IniRead(file, "Typ2", "Hoehe", "0"), "");
  EXPECT_EQ(IniRead(file, "Typ3", "Breite", "0"), "5");
  // No file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

TEST_F(IniFileTest, WritingKeepsEncodingAndLineEnds) {
  // A new file: Windows-1252 with CR LF.
  EXPECT_TRUE(IniWrite(Path("neu.ini"), "Material", "Name", "Maß €"));
  EXPECT_EQ(Bytes("neu.ini"), "[Material]\r\nName=Ma\xDF \x80\r\n");
  // A UTF-8 file with LF lines stays so.
  ASSERT_EQ(WriteFileReplacing(Path("utf8.ini"), "[S]\nA=Wände\n"), platform::FileOk);
  EXPECT_TRUE(IniWrite(Path("utf8.ini"), "S", "B", "Maß"));
  EXPECT_EQ(Bytes("utf8.ini"), "[S]\nA=Wände\nB=Maß\n");
  // Its byte order mark stays too.
  ASSERT_EQ(WriteFileReplacing(Path("bom.ini"), "\xEF\xBB\xBF[S]\r\nA=1\r\n"), platform::FileOk);
  EXPECT_EQ(IniRead(Path("bom.ini"), "S", "A", ""), "1");
  EXPECT_TRUE(IniWrite(Path("bom.ini"), "S", "A", "ä"));
  EXPECT_EQ(Bytes("bom.ini"), "\xEF\xBB\xBF[S]\r\nA=ä\r\n");
  // A plain ASCII file is an 8-bit file.
  ASSERT_EQ(WriteFileReplacing(Path("ascii.ini"), "[S]\nA=1\n"), platform::FileOk);
  EXPECT_TRUE(IniWrite(Path("ascii.ini"), "S", "A", "ü"));
  EXPECT_EQ(Bytes("ascii.ini"), "[S]\nA=\xFC\n");
  EXPECT_EQ(IniRead(Path("ascii.ini"), "S", "A", ""), "ü");
}

// A value reads back as written: text that Windows-1252 cannot hold makes the file UTF-8, which
// the reader takes, and the file's other values keep their text.
TEST_F(IniFileTest, TextBeyondWindows1252IsWrittenAsUtf8) {
  ASSERT_EQ(WriteFileReplacing(Path("raum.ini"), EncodeCodePage("[Raum]\r\nA=Füllholz\r\n", CodePage::Windows1252)),
            platform::FileOk);
  EXPECT_TRUE(IniWrite(Path("raum.ini"), "Raum", "B", "Łazienka łódź"));
  EXPECT_EQ(IniRead(Path("raum.ini"), "Raum", "B", ""), "Łazienka łódź");
  EXPECT_EQ(IniRead(Path("raum.ini"), "Raum", "A", ""), "Füllholz");
  EXPECT_EQ(Bytes("raum.ini"), "[Raum]\r\nA=Füllholz\r\nB=Łazienka łódź\r\n");
  // A new file, and a section name of such text.
  EXPECT_TRUE(IniWrite(Path("neu.ini"), "Ściana", "Ø", "Żebro"));
  EXPECT_EQ(IniRead(Path("neu.ini"), "Ściana", "Ø", ""), "Żebro");
  // Text Windows-1252 holds keeps the 8-bit file.
  EXPECT_TRUE(IniWrite(Path("acht.ini"), "S", "A", "Maß"));
  EXPECT_EQ(Bytes("acht.ini"), "[S]\r\nA=Ma\xDF\r\n");
}

TEST_F(IniFileTest, AValueCannotAddLines) {
  EXPECT_TRUE(IniWrite(Path("x.ini"), "S", "A", "1\r\n[T]\r\nB=2"));
  EXPECT_EQ(IniRead(Path("x.ini"), "T", "B", "leer"), "leer");
  EXPECT_EQ(IniRead(Path("x.ini"), "S", "A", ""), "1  [T]  B=2");
}

TEST_F(IniFileTest, FailedWritesReportFalseAndChangeNothing) {
  EXPECT_FALSE(IniWrite(Path("fehlt") + "/x.ini", "S", "A", "1"));  // no folder is created
  EXPECT_FALSE(fs::exists(root_ / "fehlt"));
  fs::create_directories(root_ / "ordner.ini");
  EXPECT_FALSE(IniWrite(Path("ordner.ini"), "S", "A", "1"));
  EXPECT_TRUE(fs::is_directory(root_ / "ordner.ini"));
}

}  // namespace
}  // namespace vovida
