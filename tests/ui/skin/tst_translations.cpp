#include "test_env.h"

#include "common_util.h"
#include "skin/txt_err_code.h"
#include "skin/txt_log_str.h"
#include "skin/txt_rc.h"
#include "svc_beans_core.h"

#include <QtTest>

// The built translation files, loaded the way the client loads them.
class TstTranslations : public QObject
{
    Q_OBJECT

private slots:
    void englishFileLoads();
    void chineseTables();

private:
    static QString qmPath(const QString& code)
    {
        return CCommonUtil::GetModulePath() + QStringLiteral("lang/lang_%1.qm").arg(code);
    }
};

void TstTranslations::englishFileLoads()
{
    QTranslator english;
    QVERIFY2(english.load(qmPath(QStringLiteral("Eng"))), qPrintable(qmPath("Eng")));
    // The English file carries no translations (the sources are English), so
    // Qt declines to install it and the texts stay as written.
    QCoreApplication::installTranslator(&english);
    TxtErrCode::Release();
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(8), QStringLiteral("Object not found."));
    QCoreApplication::removeTranslator(&english);
}

void TstTranslations::chineseTables()
{
    const QString before = TxtErrCode::GetInstance()->GetErrText(8);
    QTranslator chinese;
    QVERIFY2(chinese.load(qmPath(QStringLiteral("Chs"))), qPrintable(qmPath("Chs")));
    QVERIFY(QCoreApplication::installTranslator(&chinese));

    // The error-code table follows a change of language once released.
    TxtErrCode::Release();
    TxtErrCode* table = TxtErrCode::GetInstance();
    QCOMPARE(table->GetErrText(8), QStringLiteral("未找到对象。"));
    QCOMPARE(table->GetErrTextInline(8), QStringLiteral("未找到对象"));
    QCOMPARE(table->GetErrTextInline(2094), QStringLiteral("失败。重叠的窗口过多。"));
    QCOMPARE(table->GetErrText(-3), QStringLiteral("未知错误(-3)。"));
    QCOMPARE(table->GetStateText(4), QStringLiteral("不支持该设备。"));
    std::list<CBatchTaskResult> results(3);
    results.back().nResult = 2009;
    QCOMPARE(table->GetResultText(results), QStringLiteral("结果：2 个成功，1 个失败。"));
    QCOMPARE(before, QStringLiteral("Object not found."));

    QCOMPARE(TxtLogStr::GetInstance()->GetLogText(45),
             QStringLiteral("开始回放(%1)(开始时间：%2 %3，结束时间：%4 %5)"));
    QCOMPARE(TxtRc::GetRecordTypeText(0), QStringLiteral("普通"));
    QCOMPARE(GetRecordSourceText(1), QStringLiteral("中心"));

    QCoreApplication::removeTranslator(&chinese);
    TxtErrCode::Release();
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(8), QStringLiteral("Object not found."));
    // The operation-log table keeps the language it was built in.
    QCOMPARE(TxtLogStr::GetInstance()->GetLogText(0), QStringLiteral("用户 %1 登录，结果：成功"));
}

HALVERN_TEST_MAIN(TstTranslations)
#include "tst_translations.moc"
