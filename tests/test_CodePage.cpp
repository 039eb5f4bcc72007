// The code page table against QtCore's converters, which the program once ran over
// whole files: the same text for every byte string, the same bytes for every text.
#include <gtest/gtest.h>

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <random>
#include <string>

#include "project/CodePage.h"

namespace {

std::string Hex(const std::string& bytes) {
  std::string hex;
  for (unsigned char c : bytes) {
    hex += "0123456789ABCDEF"[c >> 4];
    hex += "0123456789ABCDEF"[c & 15];
    hex += ' ';
  }
  return hex;
}

std::string QtDecoded(const std::string& bytes) {
  QStringDecoder decoder("windows-1251");
  return QString(decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())))).toUtf8().toStdString();
}

// Every character the code page cannot hold became "?" before the encoder ran, a
// pair of surrogates one character.
std::string QtEncoded(const std::string& utf8, bool& replaced) {
  static const QString upper = [] {
    QByteArray bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte) bytes.append(static_cast<char>(byte));
    QStringDecoder decoder("windows-1251");
    return QString(decoder(bytes));
  }();
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  QString held;
  replaced = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() < 0x80 || (!c.isSurrogate() && upper.contains(c))) {
      held.append(c);
      continue;
    }
    held.append(QChar(u'?'));
    replaced = true;
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
  }
  QStringEncoder encoder("windows-1251");
  return QByteArray(encoder(held)).toStdString();
}

TEST(CodePage, EveryByteDecodesAsQtDecodesItAndBack) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string bytes(1, static_cast<char>(byte));
    ASSERT_EQ(DecodeWindows1251(bytes), QtDecoded(bytes)) << byte;
    EXPECT_LE(DecodeWindows1251(bytes).size(), kLongestDecodedByte) << byte;
    EXPECT_EQ(IsAscii(bytes), byte < 0x80) << byte;
    bool replaced = true;
    ASSERT_EQ(EncodeWindows1251(DecodeWindows1251(bytes), &replaced), bytes) << byte;
    EXPECT_FALSE(replaced);
  }
}

TEST(CodePage, RandomTextsConvertAsQtConvertsThem) {
  std::mt19937 random(1251);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::uniform_int_distribution<int> length(0, 24);
  // Code points near the code page's own, and beyond: Latin, Cyrillic, punctuation,
  // symbols, CJK, surrogates' range, emoji.
  const char32_t starts[] = {0x20, 0xA0, 0x400, 0x2010, 0x2100, 0x4E00, 0xD7F0, 0xFFF0, 0x1F600};
  std::uniform_int_distribution<int> pick(0, std::size(starts) - 1), offset(0, 0x7F);
  for (int i = 0; i < 20000; ++i) {
    std::string bytes;
    for (int n = length(random); n > 0; --n) bytes += static_cast<char>(anyByte(random));
    ASSERT_EQ(DecodeWindows1251(bytes), QtDecoded(bytes));

    // A valid text of characters in and out of the code page, with now and then a
    // byte that breaks its UTF-8.
    QString characters;
    for (int n = length(random); n > 0; --n) {
      const char32_t c = starts[pick(random)] + static_cast<char32_t>(offset(random));
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      characters.append(QString::fromUcs4(&c, 1));
    }
    std::string utf8 = characters.toUtf8().toStdString();
    if (i % 3 == 0 && !utf8.empty())
      utf8[static_cast<std::size_t>(anyByte(random)) % utf8.size()] = static_cast<char>(anyByte(random));
    if (i % 5 == 0) utf8 = bytes;  // no UTF-8 at all, mostly
    bool expectedReplaced = false, replaced = false;
    const std::string expected = QtEncoded(utf8, expectedReplaced);
    ASSERT_EQ(EncodeWindows1251(utf8, &replaced), expected) << Hex(utf8);
    EXPECT_EQ(replaced, expectedReplaced);
  }
}

}  // namespace
