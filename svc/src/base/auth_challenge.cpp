#include "base/auth_challenge.h"

namespace svc {

namespace {

constexpr int kChallengesPerHeader = 8;
constexpr int kParamsPerChallenge = 32;

bool authSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == '=';
}

void skipBlanks(const QByteArray& text, int& i)
{
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
}

// A value after its "=": quoted, with its backslash escapes taken out, or a
// bare token.
QByteArray authValue(const QByteArray& text, int& i)
{
    const int n = text.size();
    QByteArray value;
    if (i < n && text[i] == '"') {
        ++i;
        while (i < n && text[i] != '"') {
            if (text[i] == '\\' && i + 1 < n)
                ++i;
            value += text[i++];
        }
        ++i; // closing quote
        return value;
    }
    const int start = i;
    while (i < n && text[i] != ',' && text[i] != ' ' && text[i] != '\t')
        ++i;
    return text.mid(start, i - start);
}

void takeParam(AuthChallenge& c, const QByteArray& key, const QByteArray& value)
{
    if (key == "realm")
        c.realm = value;
    else if (key == "nonce")
        c.nonce = value;
    else if (key == "opaque")
        c.opaque = value;
    else if (key == "algorithm")
        c.algorithm = value;
    else if (key == "stale")
        c.stale = value.toLower() == "true";
    else if (key == "qop")
        for (const QByteArray& q : value.split(','))
            c.qopAuth = c.qopAuth || q.trimmed().toLower() == "auth";
}

} // namespace

QVector<AuthChallenge> authChallengesIn(const QByteArray& value)
{
    QVector<AuthChallenge> challenges;
    int params = 0;
    int i = 0;
    const int n = value.size();
    while (i < n && challenges.size() < kChallengesPerHeader) {
        while (i < n && (value[i] == ' ' || value[i] == '\t' || value[i] == ','))
            ++i;
        const int start = i;
        while (i < n && !authSeparator(value[i]))
            ++i;
        const QByteArray token = value.mid(start, i - start).toLower();
        int at = i;
        skipBlanks(value, at);
        if (at < n && value[at] == '=') {
            i = at + 1;
            skipBlanks(value, i);
            const QByteArray v = authValue(value, i);
            if (!challenges.isEmpty() && ++params <= kParamsPerChallenge)
                takeParam(challenges.last(), token, v);
        } else if (!token.isEmpty()) {
            // A parameter always has its "=": a token alone is the next
            // challenge's scheme.
            AuthChallenge c;
            c.scheme = token;
            challenges.append(c);
            params = 0;
        }
    }
    return challenges;
}

} // namespace svc
