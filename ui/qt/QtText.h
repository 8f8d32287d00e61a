#pragma once
#include <QString>
#include <string>

#include "toolkit/TextRules.h"

namespace gv::qtk {

// Texts cross the toolkit boundary as UTF-16 strings.
inline QString ToQ(const std::u16string& text) { return QString::fromStdU16String(text); }
inline std::u16string FromQ(const QString& text) { return text.toStdU16String(); }

// The toolkit's texts break lines with CR LF (or a lone CR); Qt's text
// controls with "\n" and, in documents, paragraph and line separators.
inline QString FromCrLf(const std::u16string& text) { return ToQ(tk::WithLineBreaks(text, u"\n")); }

inline std::u16string ToCrLf(QString s) {
  s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  s.replace(QChar::LineSeparator, QLatin1Char('\n'));
  s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return FromQ(s);
}

}  // namespace gv::qtk
