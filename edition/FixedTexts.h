#pragma once

namespace gv {

// Interface texts that are the same under both interface tables.
inline constexpr const char16_t* kOnTopCaption = u"Always on top";
inline constexpr const char16_t* kSelectAllCaption = u"Select All";
inline constexpr const char16_t* kAboutMenuCaption = u"About...";
inline constexpr const char16_t* kCloseMenuCaption = u"Close";
inline constexpr const char16_t* kFreeSoftwareBy = u"Free software by:";
inline constexpr const char16_t* kDevelopedBy = u"Developed by:";
inline constexpr const char16_t* kVersionPrefix = u"Ver ";
inline constexpr const char16_t* kLanguageSeparator = u"-";

}  // namespace gv
