// The first window's part of the skin: which rules a window keeps, and the
// login dialog shown under its part before the whole sheet looks as it does
// under the whole sheet, which follows its first paint.

#include "app/single_application.h"
#include "login/login_dlg.h"
#include "service_manager.h"
#include "skin/style_sheet_part.h"
#include "skin_switch.h"
#include "test_env.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestStyleSheetPart : public QObject
{
    Q_OBJECT
public:
    explicit TestStyleSheetPart(SingleApplication* app)
        : m_app(app)
    {}

private:
    SingleApplication* m_app;

    // The login dialog's picture at its first paint (shown, nothing else
    // run yet) and once the events after it have run.
    struct Looks
    {
        QImage first;
        QImage settled;
    };

    static Looks showLogin(LoginDlg* dlg)
    {
        Looks looks;
        dlg->show();
        looks.first = dlg->grab().toImage();
        if (!QTest::qWaitForWindowExposed(dlg))
            return Looks();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        looks.settled = dlg->grab().toImage();
        return looks;
    }

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }

    void cleanupTestCase() { CServiceManager::GetInstance()->CleanupService(); }

    void keepsTheRulesThatCanStyleTheWindow_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("part");
        QTest::newRow("types") << "QLineEdit { color: red; }\nQTreeView { color: blue; }"
                               << "QLineEdit{ color: red; }\n";
        QTest::newRow("base class") << "QAbstractButton{a:1}"
                                    << "QAbstractButton{a:1}\n";
        QTest::newRow("ids") << "#okBtn{a:1} #cancelBtn{a:2}"
                             << "#okBtn{a:1}\n";
        QTest::newRow("type and id") << "QLineEdit#okBtn{a:1}QPushButton#okBtn{a:2}"
                                     << "QPushButton#okBtn{a:2}\n";
        QTest::newRow("last compound")
            << "#Window QTreeView{a:1}#Other QLineEdit{a:2}QScrollArea > QWidget{a:3}"
            << "#Other QLineEdit{a:2}\nQScrollArea > QWidget{a:3}\n";
        QTest::newRow("list") << "QTreeView, #okBtn:hover{a:1}QTreeView,QListView{a:2}"
                              << "QTreeView, #okBtn:hover{a:1}\n";
        QTest::newRow("states, sub-controls, attributes")
            << "QCheckBox::indicator:checked{a:1}QComboBox::drop-down{a:2}"
               "QPushButton[flat=\"true\"]{a:3}QWidget#x[text=\"#okBtn\"]{a:4}"
            << "QCheckBox::indicator:checked{a:1}\nQPushButton[flat=\"true\"]{a:3}\n";
        QTest::newRow("universal and exact class") << "*{a:1}.QTreeView{a:2}:hover{a:3}"
                                                   << "*{a:1}\n.QTreeView{a:2}\n:hover{a:3}\n";
        QTest::newRow("comments") << "/* QTreeView { */ QLineEdit{a:1} /* } */ QTreeView{a:2}"
                                  << "QLineEdit{a:1}\n";
        QTest::newRow("quoted braces") << "QLineEdit{b:url(\"a}.png\")}QTreeView{a:2}"
                                       << "QLineEdit{b:url(\"a}.png\")}\n";
        QTest::newRow("unended rule") << "QLineEdit{a:1"
                                      << "QLineEdit{a:1";
        QTest::newRow("unended comment") << "QTreeView{a:1}/* QLineEdit{a:1}"
                                         << "QTreeView{a:1}/* QLineEdit{a:1}";
        QTest::newRow("text outside rules") << "QLineEdit{a:1} color: red;"
                                            << "QLineEdit{a:1} color: red;";
        QTest::newRow("empty") << ""
                               << "";
    }

    void keepsTheRulesThatCanStyleTheWindow()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, part);
        QWidget window;
        window.setObjectName(QStringLiteral("Window"));
        new QLineEdit(&window);
        new QCheckBox(&window);
        (new QPushButton(&window))->setObjectName(QStringLiteral("okBtn"));
        QCOMPARE(StyleSheetPartFor(sheet, &window), part);
    }

    void loginDialogLooksTheSameUnderItsPart_data() { HalvernTest::addSkinRows(); }

    void loginDialogLooksTheSameUnderItsPart()
    {
        QFETCH(int, skin);
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SysConfigId::SKIN, &skin), 0);

        // As the client started before: the whole sheet, then the dialog.
        m_app->LoadStyleSheet();
        const QString whole = qApp->styleSheet();
        QVERIFY(!whole.isEmpty());
        LoginDlg* dlg = LoginDlg::instance();
        const Looks before = showLogin(dlg);
        delete dlg;
        QVERIFY(!before.first.isNull() && !before.settled.isNull());

        // Now: the dialog made before the sheet, its part set, the whole
        // sheet after its first paint.
        qApp->setStyleSheet(QString());
        const QString sheet = m_app->ReadStyleSheet();
        QCOMPARE(sheet, whole);
        dlg = LoginDlg::instance();
        m_app->ApplyStyleSheetFirstTo(sheet, dlg);
        const QString part = qApp->styleSheet();
        QVERIFY(part.size() < whole.size() / 2);
        const Looks after = showLogin(dlg);
        QTRY_COMPARE(qApp->styleSheet(), whole);
        QCOMPARE(after.first, before.first);
        QCOMPARE(after.settled, before.settled);
        QCOMPARE(dlg->grab().toImage(), before.settled);
        delete dlg;

        // The sheet read ahead into its rules, as the start's warm-up thread
        // reads it: the same part, the same dialog.
        qApp->setStyleSheet(QString());
        SingleApplication::SkinSheet ahead = SingleApplication::ReadSkinSheet();
        ahead.rules = StyleSheetRules(ahead.sheet);
        QCOMPARE(m_app->TakeStyleSheet(ahead), whole);
        dlg = LoginDlg::instance();
        m_app->ApplyStyleSheetFirstTo(whole, dlg);
        QCOMPARE(qApp->styleSheet(), part);
        const Looks readAhead = showLogin(dlg);
        QTRY_COMPARE(qApp->styleSheet(), whole);
        QCOMPARE(readAhead.first, before.first);
        QCOMPARE(readAhead.settled, before.settled);
        delete dlg;
    }

    // Logged in with no dialog shown: the whole sheet is set at once, and
    // the window that never painted does not set it again later.
    void wholeSheetWithoutThePaint()
    {
        m_app->LoadStyleSheet();
        const QString whole = qApp->styleSheet();
        qApp->setStyleSheet(QString());
        QWidget window;
        new QLineEdit(&window);
        m_app->ApplyStyleSheetFirstTo(whole, &window);
        QVERIFY(qApp->styleSheet() != whole);
        m_app->ApplyWholeStyleSheet();
        QCOMPARE(qApp->styleSheet(), whole);

        qApp->setStyleSheet(QStringLiteral("QLabel{}"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel{}"));
    }
};

HALVERN_SCREENSHOT_MAIN(TestStyleSheetPart)
#include "tst_style_sheet_part.moc"
