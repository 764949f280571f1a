#pragma once

// Conversions from Qt and integer values to the std::string texts that the
// service library takes (record fields, query condition values).

#include <QString>

#include <string>

// The value in decimal, with a leading "-" when negative.
std::string ToStdString(int value);
// The UTF-8 bytes of the text; an empty or null text gives an empty string.
std::string ToStdString(const QString& text);
// The value in decimal digits without sign.
std::string UIntToStdString(const unsigned int& value);
// The value in decimal digits, with a leading "-" when negative.
std::string IntToStdString(const int& value);
