// Run-time paths of style texts: relative "res/" pictures become absolute under
// the module folder, whatever else the text holds, and the picture files a
// text names are found again for the start-up check.

#include "test_env.h"

#include "common/module_paths.h"

#include <QtTest>

class TestModulePaths : public QObject
{
    Q_OBJECT

    // Module folders with a space and brackets keep each url whole.
    const QString m_module = QStringLiteral("/opt/Halvern Client (x)/");

private slots:
    void init() { qputenv("HALVERN_MODULE_DIR", m_module.toUtf8()); }
    void cleanup() { qunsetenv("HALVERN_MODULE_DIR"); }

    void resolve_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<QStringList>("pictures");
        const QString m = m_module;
        QTest::newRow("whole value") << "res/custom_pic/svg/checkbox_checked.svg"
                                     << m + "res/custom_pic/svg/checkbox_checked.svg"
                                     << QStringList{m + "res/custom_pic/svg/checkbox_checked.svg"};
        QTest::newRow("bare url") << "QPushButton{background-image:url(res/custom/logo.png);}"
                                  << "QPushButton{background-image:url(\"" + m
                                         + "res/custom/logo.png\");}"
                                  << QStringList{m + "res/custom/logo.png"};
        QTest::newRow("quoted url, spaces")
            << "QCheckBox::indicator{image: url( 'res/a b.svg' ) ;}"
            << "QCheckBox::indicator{image: url(\"" + m + "res/a b.svg\") ;}"
            << QStringList{m + "res/a b.svg"};
        QTest::newRow("mixed with compiled-in")
            << "A{image:url(:/picwhite/a.png)}B{image:url(\"res/b.png\")}C{image:url(res/c.png)}"
            << "A{image:url(:/picwhite/a.png)}B{image:url(\"" + m + "res/b.png\")}C{image:url(\""
                   + m + "res/c.png\")}"
            << QStringList{m + "res/b.png", m + "res/c.png"};
        QTest::newRow("compiled-in only") << "A{image:url(:/piccommon/x.png)}"
                                          << "A{image:url(:/piccommon/x.png)}" << QStringList();
        QTest::newRow("other folder named res")
            << "A{image:url(myres/x.png)}"
            << "A{image:url(myres/x.png)}" << QStringList{"myres/x.png"};
        QTest::newRow("absolute already")
            << "A{image:url(/usr/share/res/x.png)}"
            << "A{image:url(/usr/share/res/x.png)}" << QStringList{"/usr/share/res/x.png"};
        QTest::newRow("colour") << "#FFFFFF"
                                << "#FFFFFF" << QStringList();
        QTest::newRow("rule without picture") << "QFrame{border:none;}"
                                              << "QFrame{border:none;}" << QStringList();
    }

    void resolve()
    {
        QFETCH(QString, text);
        QFETCH(QString, resolved);
        QFETCH(QStringList, pictures);
        QCOMPARE(ModulePaths::Resolve(text), resolved);
        QCOMPARE(ModulePaths::Pictures(resolved), pictures);
        // Resolving twice changes nothing more.
        QCOMPARE(ModulePaths::Resolve(resolved), resolved);
    }

    void fileFollowsTheModuleFolder()
    {
        QCOMPARE(ModulePaths::File("lang/"), m_module + "lang/");
        qunsetenv("HALVERN_MODULE_DIR");
        QCOMPARE(ModulePaths::File("lang/"), QCoreApplication::applicationDirPath() + "/lang/");
    }
};

HALVERN_TEST_MAIN(TestModulePaths)
#include "tst_module_paths.moc"
