#pragma once
#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "toolkit/Bitmap.h"

// Conversions between the layer's values and Qt's.
namespace tk::qt {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// Button, check box and menu captions show "&" as it is: Qt would take it for a
// mnemonic marker.
inline QString CaptionText(std::string_view utf8) {
  return ToQString(utf8).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// A menu caption with its access key underlined: a "&" before the first occurrence
// of the key, which Qt shows underlined and reads as the item's mnemonic; assistive
// technology reads the caption without it.
inline QString CaptionText(std::string_view utf8, std::string_view accessKey) {
  QString text = CaptionText(utf8);
  const QString key = ToQString(accessKey);
  if (key.isEmpty()) return text;
  // Searched for in the caption before "&" was doubled, then counted in the text shown.
  const QString caption = ToQString(utf8);
  const qsizetype at = caption.indexOf(key);
  if (at < 0) return text;
  const qsizetype ampersandsBefore = caption.left(at).count(QLatin1Char('&'));
  return text.insert(at + ampersandsBefore, QLatin1Char('&'));
}

inline QColor ToQColor(Color c) {
  return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
                static_cast<int>((c >> 16) & 0xFFu));
}

}  // namespace tk::qt
