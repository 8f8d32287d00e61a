#pragma once
#include <QString>
#include <string>

namespace gv::qtk {

// Texts cross the toolkit boundary as UTF-16 strings.
inline QString ToQ(const std::u16string& text) { return QString::fromStdU16String(text); }
inline std::u16string FromQ(const QString& text) { return text.toStdU16String(); }

}  // namespace gv::qtk
