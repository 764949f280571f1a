#include "std_string_conv.h"

#include <sstream>

std::string ToStdString(int value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string ToStdString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

std::string UIntToStdString(const unsigned int& value)
{
    return std::to_string(value);
}

std::string IntToStdString(const int& value)
{
    return std::to_string(value);
}
