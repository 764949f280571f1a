// A skin switch restyles what is on screen at once and what is out of sight
// when it is next shown: a small window of pages with the sheet put through
// the application's skin loader's restyle, and the logged-in main window
// switched as the title bar's theme menu does it, then a page shown that was
// hidden at the switch.

#include "app/page_form.h"
#include "app/single_application.h"
#include "event_count.h"
#include "frame/frame.h"
#include "frame/frame_title.h"
#include "frame/frame_types.h"
#include "library_events.h"
#include "service_manager.h"
#include "skin_switch.h"
#include "test_env.h"
#include "widgets/custom_menu.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QString restyleSheet(const char* label, const char* button)
{
    return QStringLiteral("QLabel { color: %1; } QPushButton { color: %2; border: none; }")
        .arg(QLatin1String(label), QLatin1String(button));
}

QColor textColour(const QWidget* w)
{
    return w->palette().color(w->foregroundRole());
}

// The widget and its descendants polished again by the style in force: the
// look a widget made now would have.
void repolishTree(QWidget* root)
{
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : qAsConst(all)) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
}

// The text and background colours of every shown widget of the tree, in a
// fixed order.
QStringList colours(QWidget* root)
{
    QStringList out;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : qAsConst(all)) {
        if (!w->isVisible())
            continue;
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                        textColour(w).name(), w->palette().color(w->backgroundRole()).name());
    }
    return out;
}

} // namespace

class TestSkinRestyle : public QObject
{
    Q_OBJECT

    SingleApplication* app = nullptr;
    CServiceManager* svc = nullptr;
    Frame* frame = nullptr;

    // The logged-in main window with its pages, in the White skin.
    bool openMainWindow()
    {
        if (frame)
            return true;
        svc = CServiceManager::GetInstance();
        if (svc->StartupService() != 0 || !HalvernTest::switchSkin(app, 0)
            || svc->SessionLogin("admin", HalvernTest::adminPassword(), 0) != 0)
            return false;
        frame = new Frame;
        frame->SetQuestionHandler([](const QString&) { return false; });
        frame->createPagesAfterLogin();
        frame->SetLoginState(true);
        return QTest::qWaitForWindowExposed(frame);
    }

public:
    explicit TestSkinRestyle(SingleApplication* application)
        : app(application)
    {}

private slots:
    void init()
    {
        if (!frame)
            qApp->setStyleSheet(QString());
    }

    void cleanupTestCase()
    {
        if (!svc)
            return;
        delete frame;
        QCoreApplication::processEvents();
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }

    // A window of two pages, the second one shown once before the switch or
    // never, a button hidden on it, and a closed menu: what is hidden at the
    // switch takes the new sheet when it shows.
    void hiddenWidgetsTakeTheNewSheetWhenShown_data()
    {
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("page shown before the switch") << true;
        QTest::newRow("page never shown before") << false;
    }

    void hiddenWidgetsTakeTheNewSheetWhenShown()
    {
        QFETCH(bool, shownBefore);
        SkinRestyle::Apply(restyleSheet("#101010", "#202020"));
        QWidget window;
        auto* pages = new QStackedWidget(&window);
        (new QVBoxLayout(&window))->addWidget(pages);
        auto* first = new QLabel(QStringLiteral("first"));
        auto* second = new QWidget;
        auto* secondLabel = new QLabel(QStringLiteral("second"), second);
        auto* laterButton = new QPushButton(QStringLiteral("later"), second);
        laterButton->move(0, 30);
        pages->addWidget(first);
        pages->addWidget(second);
        QMenu menu;
        menu.addAction(QStringLiteral("entry"));
        auto* menuLabel = new QLabel(QStringLiteral("in the menu"), &menu);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (shownBefore) {
            pages->setCurrentWidget(second);
            QCoreApplication::processEvents();
            laterButton->hide();
            menu.popup(QPoint(0, 0));
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            QCOMPARE(textColour(menuLabel), QColor("#101010"));
            menu.hide();
            pages->setCurrentWidget(first);
            QCOMPARE(textColour(secondLabel), QColor("#101010"));
        } else {
            laterButton->hide();
        }

        SkinRestyle::Apply(restyleSheet("#303030", "#404040"));
        QCOMPARE(textColour(first), QColor("#303030"));
        // The hidden page was polished with the window: it waits for its show.
        QVERIFY(SkinRestyle::LastCounts().waiting > 0);

        pages->setCurrentWidget(second);
        QCOMPARE(textColour(secondLabel), QColor("#303030"));
        laterButton->show();
        QCOMPARE(textColour(laterButton), QColor("#404040"));
        menu.popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(textColour(menuLabel), QColor("#303030"));
        menu.hide();

        // Back again: a widget restyled on show is restyled at the next
        // switch like any other.
        SkinRestyle::Apply(restyleSheet("#101010", "#202020"));
        QCOMPARE(textColour(secondLabel), QColor("#101010"));
        QCOMPARE(textColour(laterButton), QColor("#202020"));
        pages->setCurrentWidget(first);
        QCOMPARE(textColour(first), QColor("#101010"));
    }

    // Regression: the switch restyled a widget once for each of its
    // ancestors (Qt's update of the sheet in place), 12 s on the main window.
    void deepWidgetRestyledOnce()
    {
        SkinRestyle::Apply(restyleSheet("#101010", "#202020"));
        QWidget window;
        QWidget* parent = &window;
        for (int depth = 0; depth < 12; ++depth) {
            auto* child = new QWidget(parent);
            (new QVBoxLayout(parent))->addWidget(child);
            parent = child;
        }
        auto* deep = new QLabel(QStringLiteral("deep"), parent);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        HalvernTest::EventCount changes(deep, QEvent::StyleChange);
        SkinRestyle::Apply(restyleSheet("#303030", "#404040"));
        QCOMPARE(textColour(deep), QColor("#303030"));
        QVERIFY2(changes.count <= 2, qPrintable(QString::number(changes.count)));
        // The same sheet again changes nothing.
        changes.count = 0;
        SkinRestyle::Apply(restyleSheet("#303030", "#404040"));
        QCOMPARE(changes.count, 0);
    }

    // The main window with its pages, switched through the theme menu both
    // ways: a page hidden at the switch, shown after it, looks as the skin
    // in force draws it, and not as the other skin did.
    void mainWindowPageShownAfterSwitch_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("users page, never shown") << int(PAGE_BTN_USER) << false;
        QTest::newRow("device page, shown before") << int(PAGE_BTN_DEV_MANAGE) << true;
    }

    void mainWindowPageShownAfterSwitch()
    {
        QFETCH(int, page);
        QFETCH(bool, shownBefore);
        QVERIFY(openMainWindow());
        const int tab = page == PAGE_BTN_USER ? TAB_PAGE_USER : TAB_PAGE_DEV_MANAGE;
        QWidget* pageWidget = frame->GetPage(tab);
        QVERIFY(pageWidget);
        QStringList whiteColours;
        if (shownBefore) {
            frame->showTab_slot(page);
            HalvernTest::deliverLibraryEvents();
            QVERIFY(pageWidget->isVisible());
            whiteColours = colours(pageWidget);
        }
        frame->showTab_slot(PAGE_BTN_HOME);
        HalvernTest::deliverLibraryEvents();
        QVERIFY(!pageWidget->isVisible());

        for (int skin : {1, 0}) {
            frame->showTab_slot(PAGE_BTN_HOME);
            (skin == 1 ? frame->Title()->DarkThemeAction() : frame->Title()->LightThemeAction())
                ->trigger();
            HalvernTest::deliverLibraryEvents();
            if (skin == 1)
                QVERIFY(SkinRestyle::LastCounts().waiting > 0);
            frame->showTab_slot(page);
            HalvernTest::deliverLibraryEvents();
            QVERIFY(pageWidget->isVisible());
            const QStringList shown = colours(pageWidget);
            repolishTree(pageWidget);
            QCOMPARE(shown, colours(pageWidget));
            // Every label's text in the skin's label colour or a colour of its
            // own rule; at least one in the plain one.
            const QColor plain(skin == 1 ? "#BFBFBF" : "#666666");
            bool plainSeen = false;
            for (QLabel* label : pageWidget->findChildren<QLabel*>())
                plainSeen = plainSeen || (label->isVisible() && textColour(label) == plain);
            QVERIFY(plainSeen);
            if (skin == 0 && shownBefore)
                QCOMPARE(shown, whiteColours);
            else if (skin == 1 && shownBefore)
                QVERIFY(shown != whiteColours);
        }
    }
};

HALVERN_SCREENSHOT_MAIN(TestSkinRestyle)
#include "tst_skin_restyle.moc"
