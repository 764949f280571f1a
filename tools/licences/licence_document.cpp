// Writes "Open Source Software Licenses.pdf": every library that the client,
// its service library and the Qt plug-ins they load come from, found by asking
// the dynamic linker (ldd) which files they use and the package manager (dpkg)
// which package holds each file, with the package's own copyright statement
// (/usr/share/doc/<package>/copyright). Run at build time, so the document
// lists exactly what the build links.
//
// Usage: licence_document <output.pdf> <program or library>...

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QMap>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>

#include <cstdio>

namespace {

QString run(const QString& program, const QStringList& args, bool* ok = nullptr)
{
    QProcess p;
    p.start(program, args);
    const bool started = p.waitForStarted(10000);
    p.waitForFinished(120000);
    if (ok)
        *ok = started && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The shared objects a file loads, as the dynamic linker resolves them.
QStringList linkedFiles(const QString& file)
{
    QStringList out;
    static const QRegularExpression line(QStringLiteral("=>\\s+(/\\S+)\\s+\\("));
    const QString text = run(QStringLiteral("ldd"), {file});
    for (const QString& l : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(l);
        if (m.hasMatch())
            out << m.captured(1);
    }
    return out;
}

// The Qt plug-ins the client loads at run time: the display, pictures,
// icons, sound and speech.
QStringList qtPlugins()
{
    const QString root = QLibraryInfo::location(QLibraryInfo::PluginsPath);
    QStringList out;
    const QString platform = root + QStringLiteral("/platforms/libqxcb.so");
    if (QFileInfo::exists(platform))
        out << platform;
    for (const char* dir : {"imageformats", "iconengines", "texttospeech", "audio", "mediaservice",
                            "xcbglintegrations", "printsupport"}) {
        QDir d(root + QLatin1Char('/') + QLatin1String(dir));
        for (const QFileInfo& f : d.entryInfoList({QStringLiteral("*.so")}, QDir::Files))
            out << f.absoluteFilePath();
    }
    return out;
}

// The packages that installed the files, from the package database's file
// lists (one dpkg query per file would take minutes). dpkg knows a file by the
// path its package ships, which on a merged /usr system may be the other of
// /lib and /usr/lib, so each file is looked for under both.
QSet<QString> packagesOf(const QSet<QString>& files)
{
    QMultiHash<QString, QString> wanted; // path as dpkg may know it -> file
    for (const QString& file : files) {
        QStringList names{file, QFileInfo(file).canonicalFilePath()};
        for (const QString& n : QStringList(names)) {
            if (n.startsWith(QLatin1String("/usr/")))
                names << n.mid(4);
            else if (!n.isEmpty())
                names << QStringLiteral("/usr") + n;
        }
        for (const QString& n : qAsConst(names)) {
            if (!n.isEmpty())
                wanted.insert(n, file);
        }
    }
    QSet<QString> packages;
    QSet<QString> found;
    QDir info(QStringLiteral("/var/lib/dpkg/info"));
    for (const QFileInfo& list : info.entryInfoList({QStringLiteral("*.list")}, QDir::Files)) {
        QFile f(list.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // "libfoo1:amd64.list" -> "libfoo1"
        const QString package = list.completeBaseName().section(QLatin1Char(':'), 0, 0);
        while (!f.atEnd()) {
            const QString path = QString::fromUtf8(f.readLine()).trimmed();
            for (auto it = wanted.constFind(path); it != wanted.constEnd() && it.key() == path;
                 ++it) {
                packages.insert(package);
                found.insert(it.value());
            }
        }
    }
    for (const QString& file : files) {
        if (!found.contains(file))
            std::fprintf(stderr, "licence_document: %s belongs to no package\n", qPrintable(file));
    }
    return packages;
}

struct Package
{
    QString name;
    QString version;
    QString source;
    QString homepage;
    QString copyright;
};

Package describe(const QString& name)
{
    Package p;
    p.name = name;
    const QString fields = run(
        QStringLiteral("dpkg-query"),
        {QStringLiteral("-W"), QStringLiteral("-f=${Version}\\n${source:Package}\\n${Homepage}\\n"),
         name});
    const QStringList f = fields.split(QLatin1Char('\n'));
    p.version = f.value(0);
    p.source = f.value(1).isEmpty() ? name : f.value(1);
    p.homepage = f.value(2);
    QFile c(QStringLiteral("/usr/share/doc/%1/copyright").arg(name));
    if (c.open(QIODevice::ReadOnly))
        p.copyright = QString::fromUtf8(c.readAll());
    return p;
}

// The licence names of a machine-readable copyright file ("License: MIT"),
// in order of first mention.
QStringList licenceNames(const QString& copyright)
{
    static const QRegularExpression re(QStringLiteral("^License:[ \\t]*(\\S[^\\n]*)$"),
                                       QRegularExpression::MultilineOption);
    QStringList names;
    auto it = re.globalMatch(copyright);
    while (it.hasNext()) {
        const QString name = it.next().captured(1).trimmed();
        if (!names.contains(name))
            names << name;
    }
    return names;
}

// One entry per distinct statement: packages built from one source share
// their copyright file.
struct Entry
{
    QString source;
    QStringList packages;
    QStringList versions;
    QString homepage;
    QString copyright;
};

void write(QTextDocument& doc, const QList<Entry>& entries)
{
    QTextCursor cur(&doc);
    QTextCharFormat title;
    title.setFontPointSize(20);
    title.setFontWeight(QFont::Bold);
    QTextCharFormat heading;
    heading.setFontPointSize(13);
    heading.setFontWeight(QFont::Bold);
    QTextCharFormat body;
    body.setFontPointSize(10);
    QTextCharFormat mono;
    mono.setFontFamily(QStringLiteral("DejaVu Sans Mono"));
    mono.setFontFixedPitch(true);
    mono.setFontPointSize(7);
    QTextBlockFormat para;
    para.setBottomMargin(6);
    QTextBlockFormat newPage = para;
    newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);

    cur.setBlockFormat(para);
    cur.insertText(QStringLiteral("Open Source Software Licenses"), title);
    cur.insertBlock(para);
    cur.insertText(QStringLiteral("This program and its service library use the open source "
                                  "software listed below. Each entry names the packages the "
                                  "libraries come from, their versions and the copyright and "
                                  "licence terms as the packages state them."),
                   body);
    cur.insertBlock(para);
    for (const Entry& e : entries) {
        const QStringList lic = licenceNames(e.copyright);
        cur.insertBlock(para);
        cur.insertText(QStringLiteral("%1 (%2): %3")
                           .arg(e.source, e.packages.join(QStringLiteral(", ")),
                                lic.isEmpty() ? QStringLiteral("see its terms below")
                                              : lic.join(QStringLiteral("; "))),
                       body);
    }
    for (const Entry& e : entries) {
        cur.insertBlock(newPage);
        cur.insertText(e.source, heading);
        cur.insertBlock(para);
        QString facts = QStringLiteral("Packages: %1\nVersion: %2")
                            .arg(e.packages.join(QStringLiteral(", ")),
                                 e.versions.join(QStringLiteral(", ")));
        if (!e.homepage.isEmpty())
            facts += QStringLiteral("\nHome page: ") + e.homepage;
        const QStringList lic = licenceNames(e.copyright);
        if (!lic.isEmpty())
            facts += QStringLiteral("\nLicences: ") + lic.join(QStringLiteral("; "));
        cur.insertText(facts, body);
        cur.insertBlock(para);
        cur.insertText(e.copyright.isEmpty()
                           ? QStringLiteral("The package ships no copyright statement.")
                           : e.copyright,
                       mono);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application; none is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: licence_document <output.pdf> <binary>...\n");
        return 2;
    }
    const QString output = args.first();

    QStringList files = args.mid(1) + qtPlugins();
    QSet<QString> libraries;
    for (const QString& f : qAsConst(files)) {
        if (!QFileInfo::exists(f)) {
            std::fprintf(stderr, "licence_document: %s does not exist\n", qPrintable(f));
            return 1;
        }
        libraries.insert(f);
        for (const QString& lib : linkedFiles(f))
            libraries.insert(lib);
    }

    const QSet<QString> packages = packagesOf(libraries);
    if (packages.isEmpty()) {
        std::fprintf(stderr, "licence_document: no library was found in the package database\n");
        return 1;
    }

    // Group by source package and identical statement.
    QMap<QString, Entry> bySource;
    QStringList names = packages.values();
    names.sort();
    for (const QString& name : qAsConst(names)) {
        const Package p = describe(name);
        const QByteArray hash =
            QCryptographicHash::hash(p.copyright.toUtf8(), QCryptographicHash::Sha1).toHex();
        const QString key = p.source.toLower() + QLatin1Char('/') + QString::fromLatin1(hash);
        Entry& e = bySource[key];
        e.source = p.source;
        e.packages << p.name;
        if (!e.versions.contains(p.version))
            e.versions << p.version;
        if (e.homepage.isEmpty())
            e.homepage = p.homepage;
        e.copyright = p.copyright;
    }

    QTextDocument doc;
    doc.setDocumentMargin(0);
    write(doc, bySource.values());

    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "licence_document: cannot write %s\n", qPrintable(output));
        return 1;
    }
    {
        QPdfWriter pdf(&out);
        pdf.setTitle(QStringLiteral("Open Source Software Licenses"));
        pdf.setCreator(QStringLiteral("licence_document"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        pdf.setResolution(300);
        doc.print(&pdf);
    }
    if (!out.commit()) {
        std::fprintf(stderr, "licence_document: cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("licence_document: %d packages, %d entries\n", int(packages.size()),
                int(bySource.size()));
    return 0;
}
