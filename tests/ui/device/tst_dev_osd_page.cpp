// The OSD page of the device configuration dialog and its content rows:
// the rows' own choice and edit rules, the table built from what the device
// holds, and the content written back for cameras and recorders.

#include "device/dev_config_preview.h"
#include "device/dev_encode_cfg.h"
#include "device/dev_osd_row.h"
#include "library_under_test.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/custom_check.h"
#include "widgets/custom_table_wdt.h"

#include <QByteArray>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidgetItem>
#include <QWheelEvent>
#include <QtTest>

#include <cstring>
#include <vector>

using HalvernTest::lib;

namespace {

// Returns a copy of the library's record as it stands at the call, so a dialog given it does not
// see later changes through this object.
CDeviceBean device(const std::string& name)
{
    CDeviceBean d;
    lib()->DevGetElement(HalvernTest::deviceNamed(name), d);
    return d;
}

// The device's content once the dialog's writes have been answered.
tagOsdContent storedOsd(long long chn, const CDevEncodeCfg* dlg = nullptr)
{
    // The dialog writes asynchronously, so reading at once could still find the old content.
    // qWaitFor keeps the event loop turning so that answers can arrive. A timeout only warns, and
    // the caller's comparisons then show what was really stored. Without a dialog there is nothing
    // to wait for and the read is immediate.
    if (dlg && !QTest::qWaitFor([dlg] { return dlg->CallsPending() == 0; }))
        qWarning("the dialog's calls are still pending");
    tagOsdContent osd;
    // The read's status is not looked at, so the zeroing makes a failed read give empty texts and
    // zero flags instead of stack garbage.
    std::memset(&osd, 0, sizeof osd);
    lib()->DevGetOsdContentInfo(chn, osd);
    return osd;
}

// Searches the children at any depth, by type and object name together. A missing widget ends the
// whole test program, so callers use the result without a null check.
template<class T> T* part(const QObject* dlg, const char* name)
{
    T* w = dlg->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// Lists the items in order, so one comparison covers the order, the count and the absence of extra
// items.
QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Finishing the edit of a row's content as the operator does.
void typeContent(TableRowDataOsd* row, const QString& text)
{
    // setText alone does not raise editingFinished, and that signal is what makes the row store
    // and report its text, so it is emitted by hand.
    row->contentEdit->setText(text);
    emit row->contentEdit->editingFinished();
}

} // namespace

// The tests share one library and one site, and run in the order declared. cameraTableFromDevice
// expects the original content of "Camera 01", which hiddenLinesSurviveAWrite changes, so it has
// to stay ahead of it.
class DevOsdPageTest : public QObject
{
    Q_OBJECT

    QWidget m_host;

private slots:
    // Asks for the one recorder and two cameras that the tests look up as "NVR 01", "Camera 01"
    // and "Camera 02". A failure here keeps Qt Test from running any of the test slots.
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 1},
                                {"RecorderChannels", 2},
                                {"OfflineRecorderChannels", ""},
                                {"Cameras", 2},
                                {"OfflineCameras", ""}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_host.resize(800, 600);
        m_host.show();
    }

    // The dialogs are locals of their tests, so none is left to call the library when it is
    // released.
    void cleanupTestCase() { CServiceManager::DelInstance(); }

    void rowLists()
    {
        TableRowDataOsd row(5);
        const std::vector<int> codes = {1, 16, 0, 25, 2};
        // The items close up over skipped codes: 2 is the fifth code given but becomes item 2. An
        // index therefore says nothing about the type, and the code has to be read from the item's
        // data.
        row.SetContentTypes(codes.data(), unsigned(codes.size()));
        // Codes the rows do not know add no item.
        QCOMPARE(itemTexts(row.contentList), QStringList({"<Custom>", "<Time>", "<Date & Time>"}));
        QCOMPARE(row.contentList->itemData(1).toInt(), 16);
        row.SetAreaList(0);
        QCOMPARE(itemTexts(row.positionList), QStringList{QString()});
        // A second call replaces the list. The blank entry carries -1 and "AreaN" carries N - 1,
        // so item 3, "Area3", holds 2, the index of that area in the device's content.
        row.SetAreaList(3);
        QCOMPARE(itemTexts(row.positionList), QStringList({"", "Area1", "Area2", "Area3"}));
        QCOMPARE(row.positionList->currentData().toInt(), -1);
        QCOMPARE(row.positionList->itemData(3).toInt(), 2);
        QCOMPARE(row.contentEdit->objectName(), QString("NoBorderLineEdit"));
        // No table has taken these over, so the test deletes them itself.
        delete row.numberItem;
        delete row.positionList;
        delete row.contentList;
    }

    void rowChoicesAndTypedText()
    {
        TableRowDataOsd row(2);
        const std::vector<int> codes = {1, 16, 2};
        row.SetContentTypes(codes.data(), unsigned(codes.size()));
        // Starts from no selection, so that choosing item 1 is a real change. This comes before
        // the spy is attached and is not counted.
        row.contentList->setCurrentIndex(-1);
        QSignalSpy changed(&row, &TableRowDataOsd::signalContentChanged);

        // A type is stored and reported at once.
        row.contentList->setCurrentIndex(1);
        QCOMPARE(row.storedText, QString("<Time>"));
        QCOMPARE(changed.count(), 1);
        // "<Custom>" after a type leaves an empty edit and sends nothing.
        row.contentList->setCurrentIndex(0);
        // "<Custom>" acts as a command and does not stay selected. With the index back at -1,
        // choosing item 0 again is a change the row can react to, as the last step of this test
        // needs.
        QCOMPARE(row.contentList->currentIndex(), -1);
        QCOMPARE(row.contentEdit->text(), QString());
        QCOMPARE(changed.count(), 1);

        typeContent(&row, "Gate");
        QCOMPARE(row.storedText, QString("Gate"));
        QCOMPARE(changed.count(), 2);
        // Finishing without a change sends nothing.
        emit row.contentEdit->editingFinished();
        QCOMPARE(changed.count(), 2);
        // "<Custom>" after a typed text brings that text back.
        row.contentList->setCurrentIndex(2);
        row.contentList->setCurrentIndex(0);
        // The type chosen in between replaced "Gate" as the stored text, and a type's name is not
        // offered for editing, so the edit is empty.
        QCOMPARE(row.contentEdit->text(), QString());
        QCOMPARE(row.storedText, QString("<Date & Time>"));
        typeContent(&row, "North gate");
        row.contentList->setCurrentIndex(0);
        QCOMPARE(row.contentEdit->text(), QString("North gate"));
        // The four reports are "<Time>", "Gate", "<Date & Time>" and "North gate". The three
        // "<Custom>" choices and the repeated finish add none.
        QCOMPARE(changed.count(), 4);

        delete row.numberItem;
        delete row.positionList;
        delete row.contentList;
    }

    void rowPressesAndWheel()
    {
        TableRowDataOsd row(3);
        row.SetAreaList(2);
        QSignalSpy select(&row, &TableRowDataOsd::signalSelectRow);
        // A press on a cell's widget does not reach the table as a click on the cell, so the row
        // reports it with the number it was built with, here 3.
        QTest::mousePress(row.contentEdit, Qt::LeftButton);
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.at(0).at(0).toInt(), 3);

        // The wheel neither changes the position nor reaches the table.
        row.positionList->setCurrentIndex(1);
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // A new event counts as accepted. Clearing that first makes the later check prove that the
        // position list took the event.
        wheel.ignore();
        QCoreApplication::sendEvent(row.positionList, &wheel);
        QVERIFY(wheel.isAccepted());
        QCOMPARE(row.positionList->currentIndex(), 1);

        delete row.numberItem;
        delete row.positionList;
        delete row.contentList;
    }

    void cameraTableFromDevice()
    {
        const long long chn = HalvernTest::firstChannelOf("Camera 01");
        CChannelBean ch;
        lib()->GetChnInfo(chn, ch);
        CDevEncodeCfg dlg;
        dlg.SetDevice(device("Camera 01"));
        QCOMPARE(dlg.InitOsdCfg(), 0);
        // InitOsdCfg returning 0 does not mean the rows are filled; that waits for the answers to
        // the calls it starts.
        QTRY_COMPARE(dlg.CallsPending(), 0);
        auto* table = part<CustomTableWdt>(&dlg, "tableWidget");
        QCOMPARE(table->rowCount(), 8);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->item(7, 0)->text(), QString("8"));
        // Area 1 holds the date and time, area 2 the channel's name.
        QCOMPARE(dlg.OsdRow(0)->positionList->currentText(), QString("Area1"));
        QCOMPARE(dlg.OsdRow(0)->contentList->currentText(), QString("<Date & Time>"));
        QCOMPARE(dlg.OsdRow(1)->positionList->currentText(), QString("Area2"));
        QCOMPARE(dlg.OsdRow(1)->contentEdit->text(), QString::fromStdString(ch.name));
        // The stored text matches the edit after a load, so finishing an untouched edit sends
        // nothing.
        QCOMPARE(dlg.OsdRow(1)->storedText, QString::fromStdString(ch.name));
        QCOMPARE(dlg.OsdRow(2)->positionList->currentData().toInt(), -1);

        // The load selects row 0 without the area group; going back to it
        // shows the group.
        auto* group = part<QWidget>(&dlg, "areaGroup");
        // isHidden asks about the group itself. isVisible would also need the dialog on screen,
        // and this test never shows it.
        QVERIFY(group->isHidden());
        // Making the current cell current again raises no signal, so the selection has to leave
        // row 0 before it can return.
        table->setCurrentCell(1, 0);
        table->setCurrentCell(0, 0);
        QVERIFY(!group->isHidden());
        QCOMPARE(part<QLabel>(&dlg, "labOverArea")->text(), QString("Overlay Area1"));
        QCOMPARE(part<QLineEdit>(&dlg, "XAxisEdit")->text(), QString("300"));
        // Row 2 has the blank position, so there is no area whose settings could be shown.
        table->setCurrentCell(2, 0);
        QVERIFY(group->isHidden());
    }

    void cameraContentWrite()
    {
        const long long chn = HalvernTest::firstChannelOf("Camera 02");
        CDevEncodeCfg dlg;
        dlg.SetDevice(device("Camera 02"));
        QCOMPARE(dlg.InitOsdCfg(), 0);
        QTRY_COMPARE(dlg.CallsPending(), 0);
        auto* table = part<CustomTableWdt>(&dlg, "tableWidget");

        // Two rows sent to area 3 fill its two line slots in row order.
        for (int r : {2, 3}) {
            table->setCurrentCell(r, 0);
            // Item 3 is "Area3" because the blank entry takes index 0; in the device's content it
            // is areas[2].
            dlg.OsdRow(r)->positionList->setCurrentIndex(3);
        }
        typeContent(dlg.OsdRow(2), "Gate");
        // Looked up by its code, since the item's index depends on which types the device offers.
        dlg.OsdRow(3)->contentList->setCurrentIndex(dlg.OsdRow(3)->contentList->findData(4));
        tagOsdContent osd = storedOsd(chn, &dlg);
        QCOMPARE(osd.areas[2].shown, 1u);
        // Row 2 lands in the first slot as type 1 with its text, row 3 in the second as type 4.
        QCOMPARE(osd.areas[2].lines[0].type, 1);
        QCOMPARE(QByteArray(osd.areas[2].lines[0].text), QByteArray("Gate"));
        QCOMPARE(osd.areas[2].lines[1].type, 4);
        QCOMPARE(dlg.findChild<CVideoWidget*>("oLivePlayWidget")->Area(2).shown, 1);

        // A typed text that is the first item's is written as custom text.
        typeContent(dlg.OsdRow(2), "<Custom>");
        osd = storedOsd(chn, &dlg);
        QCOMPARE(osd.areas[2].lines[0].type, 1);
        QCOMPARE(QByteArray(osd.areas[2].lines[0].text), QByteArray("<Custom>"));

        // Moving the area by its edits writes the position once.
        table->setCurrentCell(2, 0);
        part<QLineEdit>(&dlg, "XAxisEdit")->setText("1234");
        emit part<QLineEdit>(&dlg, "XAxisEdit")->editingFinished();
        QCOMPARE(storedOsd(chn, &dlg).areas[2].x, 1234u);

        // A row put back to the blank position leaves its area.
        dlg.OsdRow(0)->positionList->setCurrentIndex(0);
        osd = storedOsd(chn, &dlg);
        // Row 0 was the only row in its area, so the area is switched off and its line cleared,
        // while the area of row 1 stays as it was.
        QCOMPARE(osd.areas[0].shown, 0u);
        QCOMPARE(osd.areas[0].lines[0].type, 0);
        QCOMPARE(osd.areas[1].shown, 1u);
    }

    void recorderFixedAreas()
    {
        const CDeviceBean nvr = device("NVR 01");
        // Collects from before the dialog exists, so the total of 0 checked later covers the load
        // as well as the writes.
        HalvernTest::PopCollector pops(&m_host);
        CDevEncodeCfg dlg;
        dlg.SetDevice(nvr);
        // The dialog picks the recorder's channel itself, so the expected name and the stored
        // content are read for that same channel.
        const long long chn = dlg.CurrentChannel();
        CChannelBean ch;
        lib()->GetChnInfo(chn, ch);
        QCOMPARE(dlg.InitOsdCfg(), 0);
        QTRY_COMPARE(dlg.CallsPending(), 0);
        QVERIFY(!part<QWidget>(&dlg, "oPeocountCbx")->isHidden());
        QVERIFY(part<CustomCheck>(&dlg, "oShowNameCbx")->IsChecked());
        QVERIFY(part<CustomCheck>(&dlg, "oTimeCbx")->IsChecked());
        QVERIFY(!part<CustomCheck>(&dlg, "oPeocountCbx")->IsChecked());
        QCOMPARE(part<QLineEdit>(&dlg, "oNvrCamnameEdit")->text(), QString::fromStdString(ch.name));
        // The fixed areas' rows cannot be edited in the table.
        QCOMPARE(dlg.OsdRow(0)->contentList->currentText(), QString("<Name>"));
        QCOMPARE(dlg.OsdRow(2)->contentList->currentText(), QString("<People Counting>"));
        for (int r : {0, 1, 2})
            QVERIFY(!dlg.OsdRow(r)->contentList->isEnabled());
        QVERIFY(dlg.OsdRow(3)->contentList->isEnabled());

        // The name is written only while "Show Name" is ticked.
        auto* name = part<QLineEdit>(&dlg, "oNvrCamnameEdit");
        name->setText("Lobby");
        emit name->editingFinished();
        tagOsdContent osd = storedOsd(chn, &dlg);
        QCOMPARE(QByteArray(osd.areas[0].lines[0].text), QByteArray("Lobby"));
        // An edited name keeps the type of the fixed name line and does not turn into custom text,
        // type 1.
        QCOMPARE(osd.areas[0].lines[0].type, 12);
        auto* show = part<CustomCheck>(&dlg, "oShowNameCbx");
        show->SetChecked(false);
        // The handler is called directly once the box has its new state, so the test does not
        // depend on SetChecked reaching it.
        dlg.onShowNameStateChanged();
        name->setText("Hall");
        emit name->editingFinished();
        osd = storedOsd(chn, &dlg);
        // Unticking only clears the shown flag. The line keeps "Lobby", which also proves that
        // "Hall" was not written.
        QCOMPARE(osd.areas[0].shown, 0u);
        QCOMPARE(QByteArray(osd.areas[0].lines[0].text), QByteArray("Lobby"));
        part<CustomCheck>(&dlg, "oPeocountCbx")->SetChecked(true);
        dlg.onPeocountStateChanged();
        osd = storedOsd(chn, &dlg);
        QCOMPARE(osd.areas[2].shown, 1u);
        // Ticking people counting must not disturb the neighbouring area that was already shown.
        QCOMPARE(osd.areas[1].shown, 1u);
        QCOMPARE(pops.total(), 0);

        dlg.SetOsdGroupsVisible(false);
        QVERIFY(part<QWidget>(&dlg, "oNvrChanelgroup")->isHidden());
        QVERIFY(part<QWidget>(&dlg, "styleGroup")->isHidden());
    }

    void hiddenLinesSurviveAWrite()
    {
        // Regression: lines of hidden areas were dropped by a content write.
        const long long chn = HalvernTest::firstChannelOf("Camera 01");
        // Starts from the full stored content, because the write below sends all areas and only
        // areas[3] is meant to change.
        tagOsdContent osd = storedOsd(chn);
        osd.areas[3].shown = 0;
        osd.areas[3].lines[0].type = 1;
        std::strcpy(osd.areas[3].lines[0].text, "kept");
        // Has to be stored before InitOsdCfg, so that the dialog loads the hidden line along with
        // the rest.
        QCOMPARE(lib()->DevSetOsdContentInfo(chn, osd), 0);

        CDevEncodeCfg dlg;
        dlg.SetDevice(device("Camera 01"));
        QCOMPARE(dlg.InitOsdCfg(), 0);
        QTRY_COMPARE(dlg.CallsPending(), 0);
        // Row 1 belongs to areas[1], but its write carries the whole content. The hidden line
        // survives only if the dialog sends back what it loaded for areas[3].
        typeContent(dlg.OsdRow(1), "Entrance");
        osd = storedOsd(chn, &dlg);
        QCOMPARE(QByteArray(osd.areas[1].lines[0].text), QByteArray("Entrance"));
        QCOMPARE(QByteArray(osd.areas[3].lines[0].text), QByteArray("kept"));
        QCOMPARE(osd.areas[3].shown, 0u);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here; without it the program would not link.
HALVERN_TEST_MAIN(DevOsdPageTest)
#include "tst_dev_osd_page.moc"
