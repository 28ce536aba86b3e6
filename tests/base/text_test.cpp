#include "base/text.h"

#include "support/fixture.h"

namespace vovida {
namespace {

TEST(TextTest, CountsCharactersNotBytes) {
  const std::string s = "Grundriß Übersicht";
  EXPECT_EQ(TextLen(s), 18u);
  EXPECT_EQ(TextLeft(s, 8), "Grundriß");
  EXPECT_EQ(TextRight(s, 9), "Übersicht");
  EXPECT_EQ(TextMid(s, 8, 3), "ß Ü");
  EXPECT_EQ(TextMid(s, 10), "Übersicht");
  EXPECT_EQ(TextMid(s, 40, 2), "");
  EXPECT_EQ(TextLeft(s, 100), s);
}

TEST(TextTest, CaseAndTrim) {
  EXPECT_EQ(TextUpper("größe äöü"), "GRÖßE ÄÖÜ");
  EXPECT_EQ(TextLower("ÄÖÜ ŁÓDŹ"), "äöü łódź");
  EXPECT_TRUE(TextEqualNoCase("Dateipfade", "DATEIPFADE"));
  EXPECT_FALSE(TextEqualNoCase("Datei", "Dateien"));
  EXPECT_EQ(TextTrim("  a b  "), "a b");
}

TEST(TextTest, CodePagesRoundTrip) {
  const std::string german = "Wände, Maße 90° ß €";
  const std::string bytes = EncodeCodePage(german, CodePage::Windows1252);
  EXPECT_EQ(bytes.size(), TextLen(german));
  EXPECT_EQ(DecodeCodePage(bytes, CodePage::Windows1252), german);
  const std::string polish = "Łączenie krokwi żółć";
  EXPECT_EQ(DecodeCodePage(EncodeCodePage(polish, CodePage::Windows1250), CodePage::Windows1250), polish);
  EXPECT_EQ(EncodeCodePage("ł", CodePage::Windows1252), "?");
  // Every byte survives decoding and encoding.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(EncodeCodePage(DecodeCodePage(all, CodePage::Windows1252), CodePage::Windows1252), all);
  EXPECT_EQ(EncodeCodePage(DecodeCodePage(all, CodePage::Windows1250), CodePage::Windows1250), all);
}

TEST(TextTest, TextFilesAreUtf8OrWindows1252) {
  EXPECT_EQ(DecodeTextFile("Gr\xC3\xBC\xC3\x9F"), "Grüß");
  EXPECT_EQ(DecodeTextFile("Gr\xFC\xDF"), "Grüß");
  EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBFok"), "ok");
  EXPECT_FALSE(IsValidUtf8("\xC3"));
  EXPECT_FALSE(IsValidUtf8("\xE0\x80\x80"));
  EXPECT_EQ(TextLen("\xC3"), 1u);
}

// Every length across the 32- and 8-byte steps, with one byte of 0x80 or above at every place.
TEST(IsAsciiTest, FindsAHighByteAtEveryPlace) {
  for (std::size_t n = 0; n <= 80; ++n) {
    std::string s(n, 'a');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(0x20 + (i * 7) % 95);
    EXPECT_TRUE(IsAscii(s)) << n;
    for (std::size_t at = 0; at < n; ++at) {
      for (const unsigned char high : {0x80u, 0xC3u, 0xFFu}) {
        std::string t = s;
        t[at] = static_cast<char>(high);
        EXPECT_FALSE(IsAscii(t)) << n << " " << at;
      }
    }
  }
}

}  // namespace
}  // namespace vovida
