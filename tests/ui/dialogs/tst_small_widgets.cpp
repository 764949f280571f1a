#include "library_events.h"
#include "test_env.h"

#include "skin/style_sheet.h"
#include "widgets/clicked_label.h"
#include "widgets/common_tip_wdt.h"
#include "widgets/custom_height_label.h"
#include "widgets/custom_menu.h"
#include "widgets/custom_step.h"

#include <QActionGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

void sendEnter(QObject* o)
{
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(o, &e);
}

void sendLeave(QObject* o)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(o, &e);
}

QString style(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void stepStripStates()
    {
        CustomStep strip;
        strip.SetStepCount(2);
        strip.SetCurrentStep(0);
        CustomStepBtn* s0 = strip.Steps().at(0);
        CustomStepBtn* s1 = strip.Steps().at(1);
        QCOMPARE(s0->Button()->text(), QStringLiteral("1"));
        QCOMPARE(s0->State(), int(STEP_CURRENT));
        QCOMPARE(s0->Caption()->text(), QStringLiteral("Step 1"));
        QCOMPARE(s0->Line()->styleSheet(), style(542));
        QCOMPARE(s1->State(), int(STEP_NORMAL));
        QVERIFY(s1->Line()->isHidden());

        strip.SetCurrentStep(1);
        QCOMPARE(s0->State(), int(STEP_DONE));
        QVERIFY(s0->Button()->text().isEmpty());
        QCOMPARE(s0->Line()->styleSheet(), style(543));
        QCOMPARE(s1->State(), int(STEP_CURRENT));

        // a hovered done step shows its number but keeps the coloured line
        sendEnter(s0->Button());
        QCOMPARE(s0->State(), int(STEP_HOVER));
        QCOMPARE(s0->Button()->text(), QStringLiteral("1"));
        QCOMPARE(s0->Line()->styleSheet(), style(543));
        sendLeave(s0->Button());
        QCOMPARE(s0->State(), int(STEP_DONE));
        // the current step keeps the hover look after the pointer leaves
        sendEnter(s1->Button());
        sendLeave(s1->Button());
        QCOMPARE(s1->State(), int(STEP_HOVER));

        strip.SetCurrentStep(5);
        QCOMPARE(s0->State(), int(STEP_NORMAL));
        QCOMPARE(s1->State(), int(STEP_NORMAL));
    }

    void stepsBackAreNotDoneAndClicksReport()
    {
        CustomStep strip;
        strip.SetStepCount(3);
        strip.SetCurrentStep(2);
        strip.SetCurrentStep(0);
        CustomStepBtn* s1 = strip.Steps().at(1);
        sendEnter(s1->Button());
        sendLeave(s1->Button());
        QCOMPARE(s1->State(), int(STEP_NORMAL));

        QSignalSpy clicked(&strip, &CustomStep::sigBtnClicked);
        s1->Button()->click();
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 1);
        QCOMPARE(s1->State(), int(STEP_NORMAL)); // the owner decides
        strip.slotBtnClicked(3);
        QCOMPARE(clicked.count(), 1);

        CustomStep empty;
        empty.SetStepCount(0);
        QVERIFY(empty.Steps().isEmpty());
    }

    void tipSizes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("labelHeight");
        QTest::newRow("multi-line, empty middle") << 3 << "ab\r\n\r\ncdef" << 3 << 45;
        QTest::newRow("one-line kind keeps one line height") << 0 << "ab\r\ncdef" << 2 << 15;
        QTest::newRow("lone line feed does not split") << 3 << "ab\ncd" << 1 << 15;
    }

    void tipSizes()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(int, labelHeight);
        CommonTipWdt tip(kind, true, nullptr);
        tip.SetText(text);
        QCOMPARE(tip.LineCount(), lines);
        int widest = 0;
        for (const QString& part : text.split(QStringLiteral("\r\n")))
            widest = qMax(widest, QFontMetrics(tip.font()).horizontalAdvance(part));
        QCOMPARE(tip.TextWidth(), widest);
        QCOMPARE(tip.Label()->size(), QSize(widest, labelHeight));
        QCOMPARE(tip.size(), QSize(widest + 15, labelHeight + 15));
        QCOMPARE(tip.Label()->pos(), QPoint(5, 5));
    }

    void tipPointerAndVisibility()
    {
        CommonTipWdt tip(TIP_ARROW_CENTER, false, nullptr);
        tip.SetText(QStringLiteral("42"));
        const int w = tip.TextWidth();
        QCOMPARE(tip.BoxRect(), QRect(0, 0, w + 10, 25));
        QCOMPARE(tip.PointerPolygon().at(2), QPoint((w + 10) / 2, 30));
        QVERIFY(tip.isHidden()); // laid out, not shown

        const QSize before = tip.size();
        tip.SetText(QString());
        QVERIFY(tip.Label()->isHidden());
        QCOMPARE(tip.size(), before);

        CommonTipWdt plain(7, false, nullptr);
        plain.SetTextVisible(false);
        plain.SetText(QStringLiteral("x"));
        QVERIFY(!plain.Label()->isHidden());
        QVERIFY(plain.PointerPolygon().isEmpty());

        tip.show();
        sendEnter(&tip);
        QVERIFY(tip.isHidden());
    }

    void heightLabelText()
    {
        CustomHeightLabel label;
        label.SetText(QStringLiteral("Saved"));
        QCOMPARE(label.text(), QStringLiteral("<p style= \"line-height:24px\"> Saved"));
        label.SetLineHeight(30);
        label.SetText(QString());
        QCOMPARE(label.text(), QStringLiteral("<p style= \"line-height:30px\"> "));

        label.resize(100, 40);
        QSignalSpy clicked(&label, &CustomHeightLabel::sigLabelClicked);
        QTest::mouseRelease(&label, Qt::RightButton, Qt::NoModifier, QPoint(99, 39));
        QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
        QCOMPARE(clicked.count(), 1);
    }

    void checkableRowsFollowTheirAction()
    {
        CustomMenu menu;
        QActionGroup group(&menu);
        group.setExclusive(true);
        auto* light = new CustomAction(QStringLiteral("Light Theme"), &menu);
        auto* dark = new CustomAction(QStringLiteral("Dark Theme"), &menu);
        for (CustomAction* a : {light, dark}) {
            a->setCheckable(true);
            group.addAction(a);
            menu.addAction(a);
        }
        QVERIFY(menu.windowFlags() & Qt::NoDropShadowWindowHint);
        QVERIFY(light->Row()->CheckLabel()->pixmap(Qt::ReturnByValue).isNull());

        light->setChecked(true);
        const QPixmap mark(style(669));
        QCOMPARE(light->Row()->CheckLabel()->pixmap(Qt::ReturnByValue).isNull(), mark.isNull());
        QVERIFY(light->Row()->IsSelected());
        dark->setChecked(true);
        QVERIFY(!light->Row()->IsSelected());
        QVERIFY(light->Row()->CheckLabel()->pixmap(Qt::ReturnByValue).isNull());

        CustomActionWidget* row = dark->Row();
        sendEnter(row);
        QCOMPARE(row->TextLabel()->property("state").toString(), QStringLiteral("hover"));
        // a skin switch under the pointer shows the normal look again
        HalvernTest::deliverEvent(row, CEventBean(134));
        QCOMPARE(row->TextLabel()->property("state").toString(), QStringLiteral("normal"));
        sendLeave(row);
        QCOMPARE(row->TextLabel()->property("state").toString(), QStringLiteral("normal"));

        // Checked before any menu showed it: its row, made when a menu
        // takes the item, shows the check and the text.
        CustomAction early(QStringLiteral("Early"));
        early.setCheckable(true);
        early.setChecked(true);
        CustomMenu later;
        later.addAction(&early);
        QCOMPARE(early.Row()->parentWidget(), &later);
        QVERIFY(early.Row()->IsSelected());
        QCOMPARE(early.Row()->TextLabel()->text(), QStringLiteral("Early"));

        QWidget parent;
        CustomMenu owned(&parent);
        QCOMPARE(owned.parentWidget(), &parent);
        QVERIFY(owned.windowFlags() & Qt::Popup);
        QVERIFY(owned.windowFlags() & Qt::NoDropShadowWindowHint);
    }

    void photoLabel()
    {
        ClickedLabel label;
        label.resize(120, 140);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QCOMPARE(label.styleSheet(), style(604));
        QSignalSpy clicked(&label, &ClickedLabel::Clicked);
        QSignalSpy closed(&label, &ClickedLabel::sig_Close);
        QSignalSpy deleted(&label, &ClickedLabel::sigDeletePic);

        sendEnter(&label);
        QCOMPARE(label.styleSheet(), style(605));
        QVERIFY(label.CloseButton()->isHidden()); // not enabled
        for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), b, b, Qt::NoModifier);
            QApplication::sendEvent(&label, &press);
        }
        QCOMPARE(clicked.count(), 0);
        QTest::mousePress(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        sendLeave(&label);

        label.closeEnabled = true;
        label.resize(200, 140);
        QCoreApplication::processEvents();
        sendEnter(&label);
        QVERIFY(label.CloseButton()->isVisible());
        QCOMPARE(label.CloseButton()->geometry().topRight(), QPoint(label.width() - 1, 1));
        label.CloseButton()->click();
        QCOMPARE(closed.count(), 1);
        sendLeave(&label);
        QVERIFY(label.CloseButton()->isHidden());

        label.clickable = false;
        sendEnter(&label);
        QCOMPARE(label.styleSheet(), style(604));
        QTest::mousePress(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        label.DeleteAction()->trigger();
        QCOMPARE(deleted.count(), 1);
    }
};

HALVERN_TEST_MAIN(TestSmallWidgets)
#include "tst_small_widgets.moc"
