// The licence document the build writes beside the client: a PDF that a
// reader opens, which names the libraries the client and its library link,
// each with the copyright statement of the package it comes from.

#include "common_util.h"
#include "test_env.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

QString run(const QString& tool, const QStringList& args, int* exitCode)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(120000);
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext breaks lines, drops hyphens at line ends and gives the font's
// ligatures ("ffmpeg" as U+FB00 "mpeg"): compare without either, ligatures
// spelled out.
QString folded(QString text)
{
    text = text.normalized(QString::NormalizationForm_KC);
    text.remove(QRegularExpression(QStringLiteral("[\\s\\-]")));
    return text;
}

} // namespace

class TestLicenceDocument : public QObject
{
    Q_OBJECT

    QString m_pdf;
    QString m_text;

private slots:
    void initTestCase()
    {
        m_pdf = CCommonUtil::GetModulePath() + QStringLiteral("Open Source Software Licenses.pdf");
        QVERIFY2(QFileInfo(m_pdf).isFile(), qPrintable(m_pdf + " was not built"));
        for (const char* tool : {"pdfinfo", "pdftotext"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                     "poppler-utils is missing (scripts/setup.sh installs it)");
        int rc = -1;
        m_text = run(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &rc);
        QCOMPARE(rc, 0);
    }

    void opensInAReader()
    {
        int rc = -1;
        const QString info = run(QStringLiteral("pdfinfo"), {m_pdf}, &rc);
        QCOMPARE(rc, 0);
        QVERIFY2(info.contains(
                     QRegularExpression(QStringLiteral("^Title:\\s+Open Source Software Licenses$"),
                                        QRegularExpression::MultilineOption)),
                 qPrintable(info));
        const QRegularExpressionMatch pages = QRegularExpression(
                                                  QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                  QRegularExpression::MultilineOption)
                                                  .match(info);
        QVERIFY(pages.hasMatch());
        QVERIFY(pages.captured(1).toInt() > 1);
        QVERIFY(m_text.startsWith(QStringLiteral("Open Source Software Licenses")));
    }

    // Each library the build links, by the source package Debian builds it
    // from, and a licence its statement names.
    void namesTheLinkedLibraries_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("licence");
        QTest::newRow("Qt") << "qtbase-opensource-src"
                            << "libqt5widgets5"
                            << "LGPL-3";
        QTest::newRow("Qt SVG") << "qtsvg-opensource-src"
                                << "libqt5svg5"
                                << "LGPL-3";
        QTest::newRow("Qt Multimedia") << "qtmultimedia-opensource-src"
                                       << "libqt5multimedia5"
                                       << "LGPL-3";
        QTest::newRow("sodium") << "libsodium"
                                << "libsodium23"
                                << "ISC";
        QTest::newRow("SQLite") << "sqlite3"
                                << "libsqlite3-0"
                                << "public-domain";
        QTest::newRow("curl") << "curl"
                              << "libcurl4"
                              << "curl";
        // Loaded by the library when first needed, not linked: listed all the same.
        QTest::newRow("FFmpeg") << "ffmpeg"
                                << "libavcodec59"
                                << "LGPL-2.1+";
        QTest::newRow("C library") << "glibc"
                                   << "libc6"
                                   << "GNU Lesser General Public License";
        QTest::newRow("C++ library") << "gcc-12"
                                     << "libstdc++6"
                                     << "GCC RUNTIME LIBRARY EXCEPTION";
    }

    void namesTheLinkedLibraries()
    {
        QFETCH(QString, source);
        QFETCH(QString, package);
        QFETCH(QString, licence);
        const QString text = folded(m_text);
        const QString mark = folded(QStringLiteral("Packages:"));
        // In the list at the front, with its packages.
        const int firstSection = text.indexOf(mark);
        const int listed = text.indexOf(folded(source + QStringLiteral(" (")));
        QVERIFY2(listed >= 0 && listed < firstSection, qPrintable(source));
        // Its own section holds the package's statement.
        bool found = false;
        for (int at = firstSection; at >= 0 && !found; at = text.indexOf(mark, at + 1)) {
            const int next = text.indexOf(mark, at + 1);
            const QString section = text.mid(at, next < 0 ? -1 : next - at);
            const QString packages = section.left(section.indexOf(QLatin1String("Version:")));
            if (!packages.contains(folded(package)))
                continue;
            found = true;
            QVERIFY2(section.contains(folded(licence)), qPrintable(licence));
        }
        QVERIFY2(found, qPrintable(package + " has no section"));
    }
};

HALVERN_TEST_MAIN(TestLicenceDocument)
#include "tst_licence_document.moc"
