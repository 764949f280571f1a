/*
 * Checks the text and bytes that ToStdString, IntToStdString and UIntToStdString return, then that
 * calling them prints nothing. The second test points the stdout descriptor at a temporary file
 * while the helpers run and puts the saved one back before it measures the file.
 */
#include "test_env.h"

#include "common/std_string_conv.h"

#include <QtTest>

#include <climits>
#include <cstdio>
#include <unistd.h>

class TstStdStringConv : public QObject
{
    Q_OBJECT

private slots:
    void conversions();
    void writesNothingToStdout();
};

void TstStdStringConv::conversions()
{
    QCOMPARE(ToStdString(QString()), std::string());
    QCOMPARE(ToStdString(QStringLiteral("abc")), std::string("abc"));
    const std::string utf8 = ToStdString(QStringLiteral("张ü"));
    QCOMPARE(utf8.size(), size_t(5)); // bytes, not characters
    QCOMPARE(utf8, std::string("\xE5\xBC\xA0\xC3\xBC"));
    // U+0000 is an ordinary character here; a conversion that went through a C string would stop
    // at length 0.
    QCOMPARE(ToStdString(QString(QChar(0)) + QStringLiteral("x")).size(), size_t(2));

    QCOMPARE(ToStdString(-42), std::string("-42"));
    QCOMPARE(ToStdString(INT_MIN), std::string("-2147483648"));
    QCOMPARE(UIntToStdString(0u), std::string("0"));
    QCOMPARE(UIntToStdString(UINT_MAX), std::string("4294967295"));
    QCOMPARE(IntToStdString(-5), std::string("-5"));
    QCOMPARE(IntToStdString(1234567), std::string("1234567")); // no grouping
}

void TstStdStringConv::writesNothingToStdout()
{
    QTemporaryFile capture;
    QVERIFY(capture.open());
    // Text already buffered would otherwise land in the capture.
    fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    QVERIFY(saved >= 0);
    QVERIFY(dup2(capture.handle(), STDOUT_FILENO) >= 0);
    ToStdString(7);
    ToStdString(QStringLiteral("x"));
    IntToStdString(8);
    UIntToStdString(9u);
    // Flushed before the restore, or buffered output would miss the capture.
    fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    QCOMPARE(QFileInfo(capture.fileName()).size(), qint64(0));
}

HALVERN_TEST_MAIN(TstStdStringConv)
#include "tst_std_string_conv.moc"
