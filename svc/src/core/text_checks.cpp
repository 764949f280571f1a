/*
 * Judges names and addresses handed in as std::string, and repairs device texts held as QString.
 * The validators only refuse: validUserName builds on validShownName, and validHostAddress picks a
 * parser by whether the text holds a colon. cleanNetworkText instead drops unwanted characters and
 * shortens what is left, refusing only a NUL. Lengths of names and device texts are counted in
 * code points, and nothing here keeps state between calls.
 */
#include "core/text_checks.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace svc {
namespace {

// Round-tripping through UTF-16 changes every invalid sequence (stray or
// overlong bytes, surrogates) into U+FFFD, so only valid UTF-8 comes back equal.
bool decodeUtf8(const std::string& text, QString& out)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    out = QString::fromUtf8(bytes.constData(), bytes.size());
    return out.toUtf8() == bytes;
}

// Goes by Unicode category, so a zero width joiner, being a format character, is refused too,
// while unassigned and private-use code points pass.
bool invisible(uint ucs4)
{
    switch (QChar::category(ucs4)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

bool ipv4(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& p : parts) {
        // At most three digits reach toInt() below, so it cannot overflow.
        if (p.isEmpty() || p.size() > 3)
            return false;
        // toInt() alone would accept a sign, as in "+1".
        for (QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        if (p.toInt() > 255)
            return false;
    }
    return true;
}

bool ipv6(const QString& text)
{
    for (QChar c : text) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                         || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                         || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex && c != QLatin1Char(':') && c != QLatin1Char('.'))
            return false;
    }
    QHostAddress a;
    return a.setAddress(text) && a.protocol() == QAbstractSocket::IPv6Protocol;
}

bool hostName(const QString& text)
{
    // One closing dot is dropped before the limits apply. "host.." keeps a dot and is refused for
    // its empty last label.
    QString name = text;
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name.isEmpty() || name.size() > 253)
        return false;
    bool allDigits = true;
    for (const QString& label : name.split(QLatin1Char('.'))) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-'))
            || label.endsWith(QLatin1Char('-')))
            return false;
        for (QChar c : label) {
            const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                                || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
            if (!digit && !letter && c != QLatin1Char('-'))
                return false;
            allDigits = allDigits && digit;
        }
    }
    // Digits and dots only would be a mistyped IPv4 address, not a name.
    return !allDigits;
}

} // namespace

bool validShownName(const std::string& name)
{
    QString text;
    if (!decodeUtf8(name, text))
        return false;
    for (uint c : text.toUcs4())
        if (invisible(c))
            return false;
    return true;
}

bool validUserName(const std::string& name, int maxChars)
{
    if (name.empty() || !validShownName(name))
        return false;
    const QString text = QString::fromStdString(name);
    // The empty check above must come first: front() and back() need at least one character.
    if (text.front().isSpace() || text.back().isSpace())
        return false;
    return text.toUcs4().size() <= maxChars;
}

bool validHostAddress(const std::string& address)
{
    if (address.empty() || address.size() > 253)
        return false;
    // Latin-1 turns each byte into one character, so any byte above 0x7F fails the ASCII tests of
    // the parsers.
    const QString text = QString::fromLatin1(address.data(), int(address.size()));
    if (text.contains(QLatin1Char(':')))
        return ipv6(text);
    return ipv4(text) || hostName(text);
}

bool holdsNul(const std::string& text)
{
    return text.find('\0') != std::string::npos;
}

namespace {

// Narrower than invisible(): the zero width joiner, which emoji sequences and some scripts need,
// is not matched.
bool bidiControl(uint c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E
           || c == 0x200F || c == 0x061C;
}

} // namespace

bool cleanNetworkText(const QString& text, int maxChars, QString& out)
{
    // Cleared before text is read, so out and text must not be the same string.
    out.clear();
    if (holdsNul(text))
        return false;
    QVector<uint> kept;
    kept.reserve(std::min(text.size(), maxChars + 1));
    for (uint c : text.toUcs4()) {
        // toUcs4() has made a lone surrogate U+FFFD already.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || bidiControl(c))
            continue;
        if (kept.isEmpty() && QChar::isSpace(c))
            continue;
        kept.append(c);
    }
    while (!kept.isEmpty() && QChar::isSpace(kept.last()))
        kept.removeLast();
    // The cut can expose a blank inside the text: "ab cd" cut to 3 is "ab ", trimmed again to
    // "ab".
    if (kept.size() > maxChars) {
        kept.resize(std::max(0, maxChars));
        while (!kept.isEmpty() && QChar::isSpace(kept.last()))
            kept.removeLast();
    }
    out = QString::fromUcs4(kept.constData(), kept.size());
    return true;
}

QString networkText(const QString& text, int maxChars)
{
    QString out;
    // The result can be ignored, since a refusal leaves out empty.
    cleanNetworkText(text, maxChars, out);
    return out;
}

bool holdsNul(const QString& text)
{
    return text.contains(QChar(0));
}

} // namespace svc
