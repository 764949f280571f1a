// Search box: the hint, the keyword signal on each change of the keyword (the
// hint coming and going is none), the reset button
// and the frame's "state"; the skins' look of the buttons inside the search
// box and the time edit.
#include "skin_switch.h"
#include "test_env.h"

#include "widgets/custom_time_edit.h"
#include "widgets/search_edit.h"
#include "widgets/search_edit_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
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
    void destroyedWindowIsNotCalled();
    void resetButtonFollowsText();
    void frameState();
    void skinsDrawTheInlineButtons_data();
    void skinsDrawTheInlineButtons();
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
    Focus(box, false);
    QCOMPARE(box->text(), QString("Enter Keywords"));
    // The keyword was empty and still is: nothing to filter again.
    QCOMPARE(spy.count(), 0);

    // Typing the hint's own words is a keyword: the flag decides, not the text.
    Focus(box, true);
    QTest::keyClicks(box, "Enter Keywords");
    QCOMPARE(edit.GetKeyword(), QString("Enter Keywords"));
    QCOMPARE(spy.last().at(0).toString(), QString("Enter Keywords"));
    Focus(box, false);
    QCOMPARE(edit.GetKeyword(), QString("Enter Keywords"));
}

// A window destroyed while its search box has the focus: the box loses the
// focus and shows its hint again as the window goes, when a receiver that
// is part of that window must not be called any more.
void TestSearchEdit::destroyedWindowIsNotCalled()
{
    auto* window = new QWidget;
    auto* edit = new SearchEdit(window);
    (new QVBoxLayout(window))->addWidget(edit);
    int calls = 0;
    QObject::connect(edit, &SearchEdit::input_changed, window, [&calls] { ++calls; });
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* box = edit->findChild<SearchEditBox*>("lineEdit");
    box->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box->hasFocus());
    QVERIFY(!box->IsHintShown());
    delete window;
    QCOMPARE(calls, 0);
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
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toString(), QString());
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

void TestSearchEdit::skinsDrawTheInlineButtons_data()
{
    HalvernTest::addSkinSheetRows();
}

// The reset button of the search box and the wheel button of a time edit
// have no text: without a picture of their own in the skin they took the
// general button look, wide empty boxes over the typed text.
void TestSearchEdit::skinsDrawTheInlineButtons()
{
    QFETCH(QString, sheet);
    const QString qss = HalvernTest::skinSheet(sheet);
    QVERIFY(!qss.isEmpty());
    QWidget window;
    window.setStyleSheet(qss);
    auto* layout = new QVBoxLayout(&window);
    auto* search = new SearchEdit(&window);
    auto* time = new CustomTimeEdit(&window);
    layout->addWidget(search);
    layout->addWidget(time);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* box = search->findChild<SearchEditBox*>("lineEdit");
    Focus(box, true);
    QTest::keyClicks(box, "a");
    auto* reset = search->findChild<QPushButton*>("btnResetInEdit");
    QVERIFY(reset->isVisible());
    QPushButton* wheels = time->PopupButton();
    QCOMPARE(wheels->objectName(), QStringLiteral("btnTimeInCalendar"));
    for (QPushButton* button : {reset, wheels}) {
        QVERIFY2(button->width() <= 20, qPrintable(button->objectName()));
        QVERIFY2(HalvernTest::drawsPicture(button), qPrintable(button->objectName()));
    }
    // The search mark beside the words comes from the skin as well.
    QVERIFY(HalvernTest::drawsPicture(search->findChild<QLabel*>("SearchLbl")));
    // The typed text keeps its room: the box is not squeezed by the button.
    QVERIFY(box->width() >= search->width() - 3 * 20 - 20);
}

HALVERN_TEST_MAIN(TestSearchEdit)
#include "tst_search_edit.moc"
