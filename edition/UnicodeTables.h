#pragma once

// Character properties from tables compiled in at build time (generated from
// Unicode's UnicodeData.txt), for one UTF-16 code unit; surrogates have none.
namespace gv {

// The simple lower-case mapping; the unit itself when it has none or when
// its mapping lies outside the Basic Multilingual Plane.
char16_t SimpleLowerCase(char16_t c);

// A letter (general category L*) or a decimal digit (Nd).
bool IsLetterOrDigit(char16_t c);

// The Unicode version the tables were made from, such as "15.0.0".
const char* UnicodeTablesVersion();

}  // namespace gv
