// Search box: the hint, the keyword signal on each change, the reset button
// and the frame's "state".
#include "test_env.h"

#include "widgets/search_edit.h"
#include "widgets/search_edit_box.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

void Focus(QWidget* w, bool in)
{
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TestSearchEdit : public QObject
{
    Q_OBJECT
private slots:
    void hintAndKeyword();
    void resetButtonFollowsText();
    void frameState();
};

void TestSearchEdit::hintAndKeyword()
{
    SearchEdit edit;
    auto* box = edit.findChild<SearchEditBox*>("lineEdit");
    QVERIFY(box);
    QCOMPARE(box->text(), QString("Enter Keywords"));
    QVERIFY(box->IsHintShown());
    QCOMPARE(edit.GetKeyword(), QString());
    QVERIFY(!edit.findChild<QPushButton*>("btnResetInEdit")->isVisibleTo(&edit));

    QSignalSpy spy(&edit, &SearchEdit::input_changed);
    Focus(box, true);
    QCOMPARE(box->text(), QString());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toString(), QString());
    Focus(box, false);
    QCOMPARE(box->text(), QString("Enter Keywords"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).toString(), QString());

    // Typing the hint's own words is a keyword: the flag decides, not the text.
    Focus(box, true);
    QTest::keyClicks(box, "Enter Keywords");
    QCOMPARE(edit.GetKeyword(), QString("Enter Keywords"));
    QCOMPARE(spy.last().at(0).toString(), QString("Enter Keywords"));
    Focus(box, false);
    QCOMPARE(edit.GetKeyword(), QString("Enter Keywords"));
}

void TestSearchEdit::resetButtonFollowsText()
{
    SearchEdit edit;
    auto* box = edit.findChild<SearchEditBox*>("lineEdit");
    auto* reset = edit.findChild<QPushButton*>("btnResetInEdit");
    QSignalSpy spy(&edit, &SearchEdit::input_changed);
    Focus(box, true);
    QTest::keyClicks(box, "ab");
    QVERIFY(reset->isVisibleTo(&edit));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(!reset->isVisibleTo(&edit));
    QCOMPARE(spy.last().at(0).toString(), QString());

    QTest::keyClicks(box, "cd");
    spy.clear();
    reset->click();
    QVERIFY(box->IsHintShown());
    QCOMPARE(spy.count(), 2); // the clearing and the hint text
    for (const QList<QVariant>& args : qAsConst(spy))
        QCOMPARE(args.at(0).toString(), QString());
}

void TestSearchEdit::frameState()
{
    SearchEdit edit;
    auto* frame = edit.findChild<QFrame*>("SearchFrame");
    auto* box = edit.findChild<SearchEditBox*>("lineEdit");
    QCOMPARE(frame->property("state").toString(), QString("Normal"));
    Focus(box, true);
    QCOMPARE(frame->property("state").toString(), QString("NormalPressed"));
    Focus(box, false);
    edit.SetInGroup(true);
    edit.SetInGroup(false); // keeps the grouped look
    QCOMPARE(frame->property("state").toString(), QString("InGroup"));
    Focus(box, true);
    QCOMPARE(frame->property("state").toString(), QString("InGroupPressed"));
    Focus(box, false);
    QCOMPARE(frame->property("state").toString(), QString("InGroup"));
}

HALVERN_TEST_MAIN(TestSearchEdit)
#include "tst_search_edit.moc"
