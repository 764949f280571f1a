// The custom attribute panel: the library's five attributes with the buttons
// their state offers, a disabled one greyed, Enable and Disable stored with
// the name kept and shown once the library's event arrives, and renaming in
// the name dialog with the enabled flag kept.

#include "face_site.h"
#include "imports/face_custom_property.h"
#include "library_events.h"
#include "page_said.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treeviewex.h"

#include <QApplication>
#include <QColor>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace FaceTest;

// Drives the attribute panel and its name dialog against the running library and compares two
// views of an attribute: what the library stores, read through property(), and what the panel's
// model shows, read through buttonsOf(). press() emits the view's click signal for a row and
// button. The slots share one store and run in the order declared: initTestCase writes five
// attributes, the enable test leaves attribute 4 disabled again, and the rename test counts on
// that.
class FaceCustomPropertyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsTheAttributes();
    void enableAndDisableKeepTheName();
    void renameKeepsTheEnabledFlag();
    void nameDialogRefusals();
    void cleanupTestCase();

private:
    // Reads the attribute from the library anew at each call, so a comparison sees the stored
    // state and not the panel's.
    static CCustomProperty property(int id)
    {
        CCustomProperty p;
        lib()->FaceGetPropertyInfo(id, p);
        return p;
    }
    // The button ids keep the order of the row's item, so last() is the enable or disable button
    // that follows the edit one.
    static QList<int> buttonsOf(const FaceCustomProperty& panel, int row)
    {
        QList<int> out;
        for (const auto& b : panel.Model()->ItemOf(panel.Model()->index(row, 0))->buttons)
            out << b.first;
        return out;
    }
    // Rows count from 0 and attribute ids from 1: row 3 is attribute 4.
    static void press(FaceCustomProperty& panel, int row, int button)
    {
        emit panel.View()->click_left_button(button, panel.Model()->index(row, 0));
    }
};

void FaceCustomPropertyTest::initTestCase()
{
    QVERIFY(startSite());
    std::list<CCustomProperty> props;
    for (int id = 1; id <= 5; ++id) {
        CCustomProperty p;
        p.id = id;
        // Attribute 4 alone starts disabled, so row 3 gives the grey case and row 0 the normal
        // one.
        p.enabled = id == 4 ? 0 : 1;
        p.name = "Attr" + std::to_string(id);
        props.push_back(p);
    }
    QCOMPARE(lib()->InitCustomProperty(props), 0);
}

void FaceCustomPropertyTest::listsTheAttributes()
{
    FaceCustomProperty panel;
    QCOMPARE(panel.Model()->rowCount(), 5);
    QCOMPARE(panel.Model()->index(3, 0).data().toString(), QStringLiteral("Attr4"));
    QCOMPARE(panel.Model()->index(3, 0).data(Qt::ForegroundRole).value<QColor>(),
             QColor(QStringLiteral("#939FB1")));
    QVERIFY(panel.Model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>()
            != QColor(QStringLiteral("#939FB1")));
    QCOMPARE(buttonsOf(panel, 3),
             (QList<int>{FaceCustomProperty::BTN_EDIT, FaceCustomProperty::BTN_ENABLE}));
    QCOMPARE(buttonsOf(panel, 0),
             (QList<int>{FaceCustomProperty::BTN_EDIT, FaceCustomProperty::BTN_DISABLE}));
}

void FaceCustomPropertyTest::enableAndDisableKeepTheName()
{
    FaceCustomProperty panel;
    press(panel, 3, FaceCustomProperty::BTN_ENABLE);
    QCOMPARE(property(4).enabled, 1);
    QCOMPARE(property(4).name, std::string("Attr4"));
    // The item follows the library's event, not the click.
    QCOMPARE(buttonsOf(panel, 3).last(), int(FaceCustomProperty::BTN_ENABLE));
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(buttonsOf(panel, 3).last(), int(FaceCustomProperty::BTN_DISABLE));

    // Back to disabled, which also restores the state the rename test expects.
    press(panel, 3, FaceCustomProperty::BTN_DISABLE);
    QCOMPARE(property(4).enabled, 0);
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(buttonsOf(panel, 3).last(), int(FaceCustomProperty::BTN_ENABLE));
}

void FaceCustomPropertyTest::renameKeepsTheEnabledFlag()
{
    FaceCustomProperty panel;
    QString shownName;
    // The edit click stays inside the dialog until it closes, so the answer is queued first and
    // runs from the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<FaceCustomPropertyDlg*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            shownName = dialog->NameEdit()->text();
            dialog->NameEdit()->setText(QStringLiteral("Badge"));
            dialog->OkButton()->click();
        }
    });
    press(panel, 3, FaceCustomProperty::BTN_EDIT);
    QCOMPARE(shownName, QStringLiteral("Attr4"));
    QCOMPARE(property(4).name, std::string("Badge"));
    // The flag is still the 0 that the enable and disable test left, not a value the dialog set.
    QCOMPARE(property(4).enabled, 0);
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(panel.Model()->index(3, 0).data().toString(), QStringLiteral("Badge"));
}

void FaceCustomPropertyTest::nameDialogRefusals()
{
    CCustomProperty p = property(2);
    FaceCustomPropertyDlg dialog(p);
    // Shown without exec(), so the test goes on and each click on OK returns here.
    dialog.show();
    HalvernTest::PageSaid said;
    dialog.NameEdit()->clear();
    dialog.OkButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please enter a name."));
    QVERIFY(dialog.isVisible());
    // The library refuses a name of blanks: the dialog stays with the text.
    dialog.NameEdit()->setText(QStringLiteral("   "));
    dialog.OkButton()->click();
    // One message for the empty name and one for the blanks.
    QCOMPARE(said.pops.size(), 2);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.NameEdit()->text(), QStringLiteral("   "));
    QCOMPARE(property(2).name, std::string("Attr2"));
    // The keys go in after the three blanks, 28 characters in all, of which the field keeps 20.
    QTest::keyClicks(dialog.NameEdit(), QString(25, QLatin1Char('n')));
    QCOMPARE(dialog.NameEdit()->text().size(), 20);
}

void FaceCustomPropertyTest::cleanupTestCase()
{
    stopSite();
}

HALVERN_TEST_MAIN(FaceCustomPropertyTest)
#include "tst_face_custom_property.moc"
