// The client's own texts, as its sources write them (the English texts, which
// the translations translate): no full-width punctuation, which belongs to
// the Chinese texts ("Search Time：" showed a Chinese colon in English).

#include "test_env.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString kSource = QStringLiteral(HALVERN_SOURCE_DIR "/");

// The texts of one source file: the literals of tr(), QT_TR_NOOP(),
// QT_TRANSLATE_NOOP() and translate() calls, or a form's strings.
QStringList textsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    // (moc reads this file too: plain literals, not raw ones.)
    static const QRegularExpression call(QStringLiteral(
        "(?:\\btr|\\bQT_TR_NOOP|\\bQT_TRANSLATE_NOOP\\s*\\(\\s*\"[^\"]*\"\\s*,|"
        "\\btranslate\\s*\\(\\s*\"[^\"]*\"\\s*,)\\s*\\(?\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression form(QStringLiteral("<string>([^<]*)</string>"));
    QStringList out;
    auto it = (path.endsWith(QLatin1String(".ui")) ? form : call).globalMatch(text);
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}

// Full-width punctuation: the CJK symbols and the full-width forms.
bool fullWidth(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF);
}

} // namespace

class TstSourceTexts : public QObject
{
    Q_OBJECT

private slots:
    void englishTextsHaveNoFullWidthPunctuation();
    void theScanReadsTheTexts_data();
    void theScanReadsTheTexts();
};

void TstSourceTexts::englishTextsHaveNoFullWidthPunctuation()
{
    QStringList found;
    int texts = 0;
    QDirIterator it(kSource + QStringLiteral("UI"), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        for (const QString& t : textsOf(path)) {
            ++texts;
            if (std::any_of(t.begin(), t.end(), fullWidth))
                found << path.mid(kSource.size()) + QLatin1String(": \"") + t + QLatin1Char('"');
        }
    }
    // The scan found the client's texts (several thousand of them).
    QVERIFY2(texts > 3000, qPrintable(QString::number(texts)));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TstSourceTexts::theScanReadsTheTexts_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("flagged");
    QTest::newRow("tr") << "new QLabel(tr(\"Search Time\uFF1A\"), right);"
                        << "Search Time\uFF1A" << true;
    QTest::newRow("no-op") << "QT_TR_NOOP(\"Alarm Type\")"
                           << "Alarm Type" << false;
    QTest::newRow("context") << "QT_TRANSLATE_NOOP(\"Ctx\", \"Name\uFF0CAge\")"
                             << "Name\uFF0CAge" << true;
    QTest::newRow("translate") << "QCoreApplication::translate(\"main\", \"Unknown page: %1\")"
                               << "Unknown page: %1" << false;
}

// The scan sees the texts the forms of call write, and the check flags a
// full-width comma as it flags a full-width colon.
void TstSourceTexts::theScanReadsTheTexts()
{
    QFETCH(QString, source);
    QFETCH(QString, text);
    QFETCH(bool, flagged);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("sample.cpp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(source.toUtf8());
    file.close();
    const QStringList texts = textsOf(file.fileName());
    QCOMPARE(texts, QStringList{text});
    QCOMPARE(std::any_of(text.begin(), text.end(), fullWidth), flagged);
}

HALVERN_TEST_MAIN(TstSourceTexts)
#include "tst_source_texts.moc"
