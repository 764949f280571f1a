/*
 * Drives check boxes, icon buttons and picture buttons through pointer, checked, enabled, menu and
 * skin changes, and compares what they show or report with what is expected. The pictures are
 * one-colour PNG files written into one temporary directory. Which icon is shown is judged by
 * QIcon cache keys, so a test can tell a kept icon from a rebuilt one that looks the same. A skin
 * change is event 134 reported to the service manager; it may reach a button later, so the tests
 * wait for it or deliver it before they compare.
 */
#include "library_events.h"
#include "test_env.h"

#include "service_manager.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

// Check boxes, icon buttons and picture buttons.
class TestCustomBtn : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of this object; the directory and its pictures are deleted together with
    // it.
    QTemporaryDir m_dir;

    // Writes a PNG filled with one colour and returns its path. A name used twice overwrites the
    // earlier file, which is why the tests take n, n2 and n3.
    QString Picture(const char* name, QColor color, QSize size = QSize(24, 24))
    {
        const QString path = m_dir.filePath(QString(name) + ".png");
        QPixmap pix(size);
        pix.fill(color);
        pix.save(path);
        return path;
    }
    // sendEvent returns after the event has been handled, so the look can be compared on the very
    // next line.
    static void Enter(QWidget* w)
    {
        QEvent e(QEvent::Enter);
        QApplication::sendEvent(w, &e);
    }
    static void Leave(QWidget* w)
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
    // Which of the three icons the button shows.
    template<typename Btn> static QString Shown(const Btn& b)
    {
        // Copies of a QIcon share a cache key, while an icon built anew gets another one. The
        // match therefore names the stored icon that was set, whatever its pixels look like.
        const qint64 key = b.icon().cacheKey();
        if (key == b.NormalIcon().cacheKey())
            return "normal";
        if (key == b.HoverIcon().cacheKey())
            return "hover";
        if (key == b.DisabledIcon().cacheKey())
            return "disabled";
        return "other";
    }

private slots:
    void iconButtonLooks()
    {
        CustomIconBtn b;
        b.setCheckable(true);
        b.SetIconFiles(Picture("n", Qt::red), Picture("h", Qt::green), Picture("d", Qt::blue));
        QCOMPARE(Shown(b), QString("normal"));
        Enter(&b);
        QCOMPARE(Shown(b), QString("hover"));
        Leave(&b);
        QCOMPARE(Shown(b), QString("normal"));

        b.setChecked(true); // checked keeps the hover look after the pointer leaves
        Enter(&b);
        Leave(&b);
        QCOMPARE(Shown(b), QString("hover"));
        b.setEnabled(false);
        QCOMPARE(Shown(b), QString("disabled"));
        Enter(&b);
        QCOMPARE(Shown(b), QString("disabled"));
        // The button is still checked here, so enabling it leads back to the hover look and not to
        // the normal one.
        b.setEnabled(true);
        QCOMPARE(Shown(b), QString("hover"));
        // The flag is set by hand with no Enter event, so unchecking has to find the pointer
        // through the attribute alone.
        b.setAttribute(Qt::WA_UnderMouse, true);
        b.setChecked(false); // unchecked under the pointer: still hovered
        QCOMPARE(Shown(b), QString("hover"));
        b.setChecked(true);
        b.setAttribute(Qt::WA_UnderMouse, false);
        b.setChecked(false); // away from the pointer
        QCOMPARE(Shown(b), QString("normal"));

        b.slotShowMenu(); // an open menu keeps the hover look
        Enter(&b);
        Leave(&b);
        QCOMPARE(Shown(b), QString("hover"));
        b.slotHideMenu();
        QCOMPARE(Shown(b), QString("normal"));
    }

    void missingHoverAndDisabledFallBackToNormal()
    {
        CustomIconBtn b;
        const QString normal = Picture("n2", Qt::red);
        b.SetIconFiles(normal, QString(), QString());
        // QImage treats images of different formats as unequal, so both sides are converted to
        // ARGB32 before the comparison.
        const QImage expected = QImage(normal).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(b.HoverIcon()
                     .pixmap(24, 24, QIcon::Active)
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32),
                 expected);
        b.setEnabled(false);
        // The disabled icon has a cache key of its own even though no file was given for it;
        // sharing the normal key would make Shown answer "normal".
        QCOMPARE(Shown(b), QString("disabled"));
    }

    void skinChangeReloadsPictures()
    {
        CustomIconBtn icon;
        icon.SetIcons(12, 13, 14);
        CustomPicBtn pic;
        pic.SetIcons(12, 671, 671);
        // These keys are the baseline: a reload builds new icons, and a changed key is the proof
        // of it.
        const qint64 iconBefore = icon.NormalIcon().cacheKey();
        const qint64 picBefore = pic.NormalIcon().cacheKey();

        // Delivered straight to the button, so the unchanged key means that code 135 was ignored
        // and not that it is still on its way.
        HalvernTest::deliverEvent(&icon, CEventBean(135)); // another code: nothing
        QCOMPARE(icon.NormalIcon().cacheKey(), iconBefore);

        CServiceManager::GetInstance()->ReportEvent(CEventBean(134));
        QTRY_VERIFY(icon.NormalIcon().cacheKey() != iconBefore);
        QTRY_VERIFY(pic.NormalIcon().cacheKey() != picBefore);
        QCOMPARE(Shown(icon), QString("normal"));
    }

    // Regression: a button whose owner set its icon itself (no picture ids)
    // showed an empty square after the first skin change, a pointer over it
    // or its enabling.
    void skinChangeKeepsAnIconSetByItsOwner()
    {
        CustomTranPicBtn b;
        QIcon own;
        own.addFile(QStringLiteral(":/piccommon/pane_ctrl/sound_on_normal.png"));
        b.setIcon(own);
        const qint64 before = b.icon().cacheKey();
        CServiceManager::GetInstance()->ReportEvent(CEventBean(134));
        // The pending events have to be delivered before the comparison. An unchanged key would
        // otherwise pass merely because the skin change had not arrived yet.
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(b.icon().cacheKey(), before);
        // Nor do the pointer and the enabled state take it away.
        b.setEnabled(false);
        b.setEnabled(true);
        Enter(&b);
        Leave(&b);
        QCOMPARE(b.icon().cacheKey(), before);
        // An equal key does not show that anything is drawn, so a pixmap is asked for as well.
        QVERIFY(!b.icon().pixmap(20, 20).isNull());
    }

    // A skin change posted off the GUI thread rebuilds the icons and shows the
    // one for each button's state; a destroyed button is no longer reached.
    void skinChangeKeepsStateLook()
    {
        CustomIconBtn icon;
        CustomPicBtn pic;
        for (CustomSkinBtn* b :
             {static_cast<CustomSkinBtn*>(&icon), static_cast<CustomSkinBtn*>(&pic)}) {
            b->setCheckable(true);
            b->SetIcons(12, 13, 14);
            b->setChecked(true);
        }
        // Gone before the event is reported, so the report must no longer find it.
        delete new CustomPicBtn;
        const qint64 iconBefore = icon.NormalIcon().cacheKey();
        const qint64 picBefore = pic.NormalIcon().cacheKey();

        // The thread object has no parent and belongs to the pointer. Waiting for it ensures the
        // report has been made before the icons are polled.
        std::unique_ptr<QThread> poster(
            QThread::create([] { CServiceManager::GetInstance()->ReportEvent(CEventBean(134)); }));
        poster->start();
        QVERIFY(poster->wait(5000));
        // QTRY_VERIFY keeps the GUI event loop running while it polls, which lets an event posted
        // from the other thread arrive.
        QTRY_VERIFY(icon.NormalIcon().cacheKey() != iconBefore);
        QTRY_VERIFY(pic.NormalIcon().cacheKey() != picBefore);
        QCOMPARE(Shown(icon), QString("hover")); // checked look
        QCOMPARE(Shown(pic), QString("normal")); // none
    }

    void pictureButtonTakesPictureSize()
    {
        CustomPicBtn b;
        // The 32x20 picture is deliberately not square, so swapped width and height would show.
        b.SetPictureFiles(Picture("wide", Qt::red, QSize(32, 20)), QString(), QString());
        QCOMPARE(b.size(), QSize(32, 20));
        QCOMPARE(b.iconSize(), QSize(32, 20));
        b.SetPictureFiles(Picture("n3", Qt::red), Picture("h3", Qt::green),
                          Picture("d3", Qt::blue));
        Enter(&b);
        QCOMPARE(Shown(b), QString("hover"));
        b.setChecked(true); // no checked look
        Leave(&b);
        QCOMPARE(Shown(b), QString("normal"));
        b.setEnabled(false);
        QCOMPARE(Shown(b), QString("disabled"));

        CustomTranPicBtn t;
        t.resize(50, 40);
        t.SetPictures(671, 671, 671); // no picture: size unchanged
        QCOMPARE(t.size(), QSize(50, 40));
    }

    void checkBoxes()
    {
        CustomCheck check;
        // With no data set the value has all 64 bits on, so 0 stays usable as real data.
        QCOMPARE(check.m_ulData, ~quint64(0));
        check.SetTextAndData("Motion", 42);
        QCOMPARE(check.m_ulData, quint64(42));
        QCOMPARE(check.Label()->toolTip(), QString("Motion"));
        check.resize(200, 30);
        check.show();
        QVERIFY(QTest::qWaitForWindowExposed(&check));
        QSignalSpy plain(&check, QOverload<>::of(&CustomCheck::clicked));
        QSignalSpy withState(&check, QOverload<bool>::of(&CustomCheck::clicked));
        QSignalSpy toggled(&check, &CustomCheck::toggled);
        // A click on the text does not toggle the box. The counts of 1 further down also show that
        // it raised neither clicked nor toggled.
        QTest::mouseClick(check.Label(), Qt::LeftButton);
        QVERIFY(!check.IsChecked());
        QTest::mouseClick(check.CheckBox(), Qt::LeftButton);
        QVERIFY(check.IsChecked());
        QCOMPARE(plain.count(), 1);
        QCOMPARE(withState.first().at(0).toBool(), true);
        QCOMPARE(toggled.count(), 1);
        check.SetEnabled(false);
        QVERIFY(!check.CheckBox()->isEnabled() && !check.Label()->isEnabled());

        CustomCenterCheck center;
        center.show();
        QSignalSpy centerClicked(&center, QOverload<bool>::of(&CustomCenterCheck::clicked));
        QTest::mouseClick(center.CheckBox(), Qt::LeftButton);
        QCOMPARE(centerClicked.count(), 1);
        QVERIFY(center.IsChecked());
        center.setTristate(true);
        center.setCheckState(Qt::PartiallyChecked);
        QCOMPARE(center.checkState(), Qt::PartiallyChecked);
        QCOMPARE(center.sizeHint(), center.CheckBox()->sizeHint());
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
HALVERN_TEST_MAIN(TestCustomBtn)
#include "tst_custom_btn.moc"
