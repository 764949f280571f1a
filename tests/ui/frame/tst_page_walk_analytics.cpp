// The analysis modules' pages as a new operator meets them, in English and
// Chinese, in the White and the Black skin, at the main window's default
// size: behaviour search, mixed traffic, people counting (a count's chart)
// and two-way audio, with every window their buttons and menus open. No
// button is blank and no text is cut.

#include "frame_walk.h"
#include "passenger/passenger_chn_panel.h"
#include "passenger/passenger_form.h"
#include "passenger/passenger_report.h"
#include "widgets/scope_select_wgt.h"
#include "widgets/treemodel.h"

#include <QtTest>

using HalvernTest::FrameWalk;

class TestPageWalkAnalytics : public QObject
{
    Q_OBJECT

    FrameWalk walk;

    // What a page shows once it has records: a count's chart.
    void fill(PageForm* page)
    {
        if (auto* people = qobject_cast<PassengerForm*>(page)) {
            PassengerReport* report = people->Report();
            people->Tabs()->setCurrentWidget(report);
            QList<qint64> all;
            report->Panel()->Model()->GetVisibleIds(TREE_NODE_CHANNEL, all);
            QVERIFY(!all.isEmpty());
            report->Panel()->SetCheckedItems(all, TREE_NODE_CHANNEL);
            report->RangeSelector()->SetTimeRange(QDateTime::currentDateTime().addDays(-7),
                                                  QDateTime::currentDateTime());
            report->CountButton()->click();
            QTRY_VERIFY(!report->Searching());
            QTRY_VERIFY(report->LineButton()->isVisible());
            people->Tabs()->setCurrentIndex(0);
        }
    }

public:
    explicit TestPageWalkAnalytics(SingleApplication* app)
        : walk(app, this)
    {}

public slots:
    void openLink(const QUrl&) {}

private slots:
    void initTestCase()
    {
        FrameWalk::quietPlatform();
        QCOMPARE(FrameWalk::startSite(), 0);
    }

    void cleanupTestCase() { FrameWalk::stopSite(); }

    void walkPage_data()
    {
        FrameWalk::addRows({{PAGE_BTN_BEHAVIOR, "Behaviour"},
                            {PAGE_BTN_MIX_DETECTION, "Mixed Traffic"},
                            {PAGE_BTN_PASSENGER, "People Counting"},
                            {PAGE_BTN_AUDIO, "Audio"}});
    }

    void walkPage()
    {
        walk.walkRow([this](PageForm* page, QStringList&) { fill(page); });
    }
};

HALVERN_WALK_MAIN(TestPageWalkAnalytics)

#include "tst_page_walk_analytics.moc"
