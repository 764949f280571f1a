#pragma once

// Conversions from Qt texts and numbers to the std::string the library's
// records and query conditions take. None of them writes anything anywhere.

#include <QString>

#include <string>

// The UTF-8 bytes of the text; an empty or null text gives an empty string.
std::string ToStdString(const QString& text);
// The value in decimal, with a leading "-" when negative.
std::string ToStdString(int value);

// Decimal digits without sign, leading zeros or separators.
std::string UIntToStdString(const unsigned int& value);
// Decimal digits with a leading "-" for a negative value.
std::string IntToStdString(const int& value);
