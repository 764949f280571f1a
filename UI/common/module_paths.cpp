/*
 * Makes run-time paths inside style texts absolute and lists the pictures such texts name. Resolve
 * and Pictures scan with one shared pattern and read each match through urlPath; Resolve then
 * rebuilds the text, with File putting the module folder in front. No path is checked here against
 * the disk.
 */
#include "common/module_paths.h"

#include "common_util.h"

#include <QRegularExpression>

namespace {

const QString kRunTimeFolder = QStringLiteral("res/");

// url(path), url("path") or url('path'); a quoted path may hold brackets.
const QRegularExpression& urlPattern()
{
    static const QRegularExpression re(
        QStringLiteral(R"re(url\(\s*(?:"([^"]*)"|'([^']*)'|([^)"'\s]*))\s*\))re"));
    return re;
}

QString urlPath(const QRegularExpressionMatch& m)
{
    // A group that took no part starts at -1; an empty quoted path still has a real start.
    for (int group = 1; group <= 3; ++group) {
        if (m.capturedStart(group) >= 0)
            return m.captured(group);
    }
    return QString();
}

} // namespace

namespace ModulePaths {

QString File(const QString& relative)
{
    // Joined without a separator, so the module path must end with one.
    return CCommonUtil::GetModulePath() + relative;
}

QString Resolve(const QString& text)
{
    if (!text.contains(kRunTimeFolder))
        return text;
    if (text.startsWith(kRunTimeFolder))
        return File(text);
    QString result;
    result.reserve(text.size() + 256);
    int from = 0;
    auto it = urlPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString path = urlPath(m);
        // from stays put, so a skipped url is copied unchanged with the next piece or the tail.
        if (!path.startsWith(kRunTimeFolder))
            continue;
        result += text.midRef(from, m.capturedStart() - from);
        // Quoted, so that a module folder with spaces or brackets stays one url.
        result += QStringLiteral("url(\"") + File(path) + QStringLiteral("\")");
        from = m.capturedEnd();
    }
    result += text.midRef(from);
    return result;
}

QStringList Pictures(const QString& text)
{
    QStringList pictures;
    auto it = urlPattern().globalMatch(text);
    while (it.hasNext()) {
        const QString path = urlPath(it.next());
        if (!path.isEmpty() && !path.startsWith(QLatin1Char(':')))
            pictures << path;
    }
    // A brace marks style rules, which are no path themselves.
    if (pictures.isEmpty() && !text.contains(QLatin1Char('{'))
        && (text.startsWith(kRunTimeFolder) || text.startsWith(QLatin1Char('/')))
        && text.contains(QLatin1Char('.')))
        pictures << text;
    return pictures;
}

} // namespace ModulePaths
