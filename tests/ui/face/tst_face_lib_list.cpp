// Face library tree: the devices and libraries it lists in selection and
// management use, check marks, the search filter across rebuilds, new-library
// names, the library operations behind its buttons with their refusals, the
// face-detection switch, the device box and the library name dialog.

#include "face/dev_combo_box.h"
#include "face/face_lib_list.h"
#include "face_site.h"
#include "imports/face_lib_dlg.h"
#include "library_events.h"
#include "message_answerer.h"
#include "widgets/line_edit_ex.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"

#include "../../../svc/src/face_hooks.h"

#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using namespace FaceTest;

// Drives FaceLibList and its dialogs against one service site that initTestCase() starts and
// cleanupTestCase() stops. The tests that need a list build their own, but the two cameras, the
// two libraries and the service state behind them are shared, and Qt Test runs the slots in
// declaration order. A test that adds a library, renames one or changes a device's status
// therefore puts it back at its end. Tests mostly act by calling on_pushTreeItemButton() with a
// button code and a row index. What the list does within that call is checked directly, and what
// reaches it through a service event is waited for with QTRY_COMPARE.
class FaceLibListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void selectionTreeListsOnlineFaceDevices();
    void checkMarksKeepFullIds();
    void filterSurvivesRebuild();
    void newLibraryNames_data();
    void newLibraryNames();
    void newLibraryThroughButton();
    void newLibraryOnFullDevice();
    void deleteRefusedWhileMonitoredThenDone();
    void clearAsksOnlyForMembers();
    void failedOperationWithFaceDetectionOff();
    void enableFaceDetectionQuestion_data();
    void enableFaceDetectionQuestion();
    void deviceBoxAndDeviceEvents();
    void renameThroughNameDialog();
    void nameDialogRefusesEmptyName();
    void countsFollowTheMembers();
    void cleanupTestCase();

private:
    // The id alone does not pick a row: the kind says which sort is meant, 2 for a device row and
    // 25 for a library row throughout these tests.
    QModelIndex indexOf(FaceLibList& list, qint64 id, int kind)
    {
        return list.Model()->FindIndexById(QVariant::fromValue<qlonglong>(id), kind);
    }
    // A missing item gives an empty string, so a lost row shows as a failed text comparison
    // instead of a null access.
    QString nodeText(FaceLibList& list, qint64 id, int kind)
    {
        TreeItem* item = list.Model()->ItemOf(indexOf(list, id, kind));
        return item ? item->bean.name : QString();
    }

    // Window handed to resetPop() and used as the parent of the name dialogs. It is shown once and
    // lives for the whole run.
    QWidget m_host;
    DEV_ID m_cam1 = -1;
    DEV_ID m_cam2 = -1;
    COMMON_ID m_staff = -1;  // Camera 01, one member, watched by a task
    COMMON_ID m_guests = -1; // Camera 01, empty
};

void FaceLibListTest::initTestCase()
{
    // If a check in initTestCase() fails, Qt Test runs none of the test functions, so they may
    // rely on the ids set here.
    QVERIFY(startSite());
    m_cam1 = deviceNamed("Camera 01");
    m_cam2 = deviceNamed("Camera 02");
    m_staff = addLib(m_cam1, QStringLiteral("Staff"));
    m_guests = addLib(m_cam1, QStringLiteral("Guests"));
    QVERIFY(m_staff > 0 && m_guests > 0);
    // This one member is what makes the row read "Staff(1)" and what makes clearing the library
    // ask first.
    QVERIFY(addPerson(m_staff, "Ann"));
    // The task on channel 1 of Camera 01 names Staff as its library. It gives Staff its monitoring
    // sign and causes the refusal when Staff is to be deleted; Guests gets no task, so both cases
    // stay available.
    CFaceTaskInfo task;
    task.libId = m_staff;
    QCOMPARE(svc::storeFaceTask(SvcMakeChannelId(m_cam1, 1), task), 0);
    m_host.resize(300, 200);
    m_host.show();
}

void FaceLibListTest::selectionTreeListsOnlineFaceDevices()
{
    FaceLibList list;
    list.SetDisplayMode(true, true, false, false, false);
    // The spy has to exist before show(), because the refresh happens inside show(). A count of
    // one also shows that opening builds the tree a single time.
    QSignalSpy refreshed(&list, &FaceLibList::tree_refresh);
    list.show();
    QCOMPARE(refreshed.count(), 1);
    // Camera 03 is offline, Camera 04 has no face recognition.
    QCOMPARE(list.DeviceList(), QList<qint64>({m_cam1, m_cam2}));
    TreeModel* model = list.Model();
    QCOMPARE(model->rowCount(), 2);
    // A device row reads name(libraries/limit): Camera 01 holds Staff and Guests, hence 2 of 16. A
    // library row carries its member count alone.
    QCOMPARE(nodeText(list, m_cam1, 2), QStringLiteral("Camera 01(2/16)"));
    QCOMPARE(nodeText(list, m_cam2, 2), QStringLiteral("Camera 02(0/16)"));
    QCOMPARE(nodeText(list, m_staff, 25), QStringLiteral("Staff(1)"));
    QCOMPARE(nodeText(list, m_guests, 25), QStringLiteral("Guests(0)"));
    TreeItem* staff = model->ItemOf(indexOf(list, m_staff, 25));
    TreeItem* guests = model->ItemOf(indexOf(list, m_guests, 25));
    QVERIFY(staff->buttons.isEmpty());          // no buttons in this use
    QCOMPARE(staff->overlayPictures.size(), 1); // the monitoring sign
    QVERIFY(guests->overlayPictures.isEmpty());
    QCOMPARE(TreeIdToInt64(staff->Parent()->bean.id), m_cam1);
}

void FaceLibListTest::checkMarksKeepFullIds()
{
    FaceLibList list;
    list.SetDisplayMode(true, true, false, false, false);
    list.show();
    QSignalSpy changed(&list, &FaceLibList::check_changed);
    list.SetCheckedLibIds({m_guests});
    // The 42 is put in beforehand to show that GetCheckedLibIds() replaces the list's content; if
    // it appended, the result would be 42 and Guests.
    QList<COMMON_ID> ids{42};
    list.GetCheckedLibIds(ids);
    QCOMPARE(ids, QList<COMMON_ID>({m_guests}));
    // Makes the comparison above meaningful: the id does not fit in 32 bits, so an id cut to an
    // int anywhere between the tree and the result would come back different.
    QVERIFY(m_guests > 0xffffffffLL);
    // Ticks Staff through the model, the same path a view's check box takes, so check_changed has
    // to fire. Guests must stay ticked beside it.
    list.Model()->setData(indexOf(list, m_staff, 25), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(changed.count() > 0);
    list.GetCheckedLibIds(ids);
    // Compared as sets, since the order in which the ids are returned is not being tested.
    QCOMPARE(QSet<COMMON_ID>(ids.begin(), ids.end()), QSet<COMMON_ID>({m_staff, m_guests}));
}

void FaceLibListTest::filterSurvivesRebuild()
{
    FaceLibList list;
    list.SetDisplayMode(true, true, false, false, false);
    list.show();
    list.onFilter(QStringLiteral("Gue"));
    QTreeView* view = list.findChild<QTreeView*>(QStringLiteral("treeView"));
    QModelIndex staff = indexOf(list, m_staff, 25);
    // Hiding is state of the view and not of the model, so a rebuild that only refilled the model
    // would bring the Staff row back. The same check is repeated after the rebuild.
    QVERIFY(view->isRowHidden(staff.row(), staff.parent()));
    list.OnRefreshLater(false, true); // a rebuild
    // Looked up again, because a QModelIndex taken before a rebuild must not be used after it.
    staff = indexOf(list, m_staff, 25);
    const QModelIndex guests = indexOf(list, m_guests, 25);
    QVERIFY(view->isRowHidden(staff.row(), staff.parent()));
    QVERIFY(!view->isRowHidden(guests.row(), guests.parent()));
}

void FaceLibListTest::newLibraryNames_data()
{
    // The children are given as the tree displays them, with the count in brackets, so the name
    // search has to see past "(3)" to find that "New Library2" is taken.
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QString>("name");
    QTest::newRow("none") << QStringList() << "New Library1";
    QTest::newRow("two in a row") << QStringList({"New Library1(0)", "New Library2(3)"})
                                  << "New Library3";
    QTest::newRow("gap at one") << QStringList({"New Library2(0)"}) << "New Library1";
    // The lowest free number wins, not the highest plus one: with 1 and 3 taken the answer is 2.
    QTest::newRow("gap between") << QStringList({"New Library1(2)", "New Library3(0)"})
                                 << "New Library2";
    // Guards against a single pass over the children: 2 comes before 1 here, and both must still
    // count as taken, which gives 3.
    QTest::newRow("out of order") << QStringList({"New Library2(0)", "New Library1(0)"})
                                  << "New Library3";
    QTest::newRow("case matters") << QStringList({"new library1(0)"}) << "New Library1";
}

void FaceLibListTest::newLibraryNames()
{
    QFETCH(QStringList, children);
    QFETCH(QString, name);
    // A plain item with children is enough, since the name is worked out from the texts of the
    // children. The list itself is not shown.
    TreeItem device;
    for (const QString& text : children) {
        auto* child = new TreeItem(&device);
        child->bean.name = text;
        device.AppendChild(child);
    }
    FaceLibList list;
    QCOMPARE(list.MakeNewLibName(&device), name);
}

void FaceLibListTest::newLibraryThroughButton()
{
    FaceLibList list;
    list.SetDisplayMode(false, false, false, true, false);
    list.show();
    TreeItem* device = list.Model()->ItemOf(indexOf(list, m_cam2, 2));
    // In this display mode a device row offers only "new", and a library row offers edit and then
    // delete, in that order.
    QCOMPARE(device->buttons.size(), 1);
    QCOMPARE(device->buttons.first().first, int(FaceLibList::BTN_NEW));
    TreeItem* staff = list.Model()->ItemOf(indexOf(list, m_staff, 25));
    QCOMPARE(staff->buttons.size(), 2);
    QCOMPARE(staff->buttons[0].first, int(FaceLibList::BTN_EDIT));
    QCOMPARE(staff->buttons[1].first, int(FaceLibList::BTN_DELETE));

    QSignalSpy query(&list, &FaceLibList::query_lib);
    QSignalSpy emptied(&list, &FaceLibList::sig_del_member_list);
    QModelIndex dev = indexOf(list, m_cam2, 2);
    list.on_pushTreeItemButton(FaceLibList::BTN_NEW, dev);
    // sig_del_member_list is emitted inside the button call, so it needs no waiting, unlike
    // query_lib below.
    QCOMPARE(emptied.count(), 1);
    // The library's event selects the new library and shows it.
    QTRY_COMPARE(query.count(), 1);
    // query_lib carries the library id as its first argument, which is how the test learns the id
    // of a library it did not create itself.
    const COMMON_ID made = query.first().first().toLongLong();
    QCOMPARE(SvcDeviceOfLibrary(made), m_cam2);
    QCOMPARE(list.CurrentId(), made);
    QCOMPARE(nodeText(list, made, 25), QStringLiteral("New Library1(0)"));
    QCOMPARE(nodeText(list, m_cam2, 2), QStringLiteral("Camera 02(1/16)"));

    // Deleting the current library clears the selection.
    HalvernTest::MessageAnswerer yes;
    // The row appeared only after the button call, so its index is taken now and not reused from
    // an earlier lookup.
    QModelIndex lib = indexOf(list, made, 25);
    list.on_pushTreeItemButton(FaceLibList::BTN_DELETE, lib);
    QCOMPARE(yes.texts, QStringList({"Do you want to delete it?"}));
    // The last emission is read, as the one for the new library is still in the spy. An id of -1
    // stands for no library selected.
    QTRY_COMPARE(query.last().first().toLongLong(), -1LL);
    QCOMPARE(list.CurrentId(), -1LL);
    QVERIFY(!indexOf(list, made, 25).isValid());
}

void FaceLibListTest::newLibraryOnFullDevice()
{
    QList<COMMON_ID> made;
    // Sixteen libraries bring Camera 02 to the limit shown in "Camera 02(0/16)". The check for -1
    // matters: if one add had failed, the device would not be full and the refusal below would
    // prove nothing.
    for (int i = 0; i < 16; ++i)
        made << addLib(m_cam2, QStringLiteral("L%1").arg(i));
    QVERIFY(!made.contains(-1));
    resetPop(&m_host);
    {
        FaceLibList list;
        list.SetDisplayMode(false, false, false, true, false);
        list.show();
        QModelIndex dev = indexOf(list, m_cam2, 2);
        list.on_pushTreeItemButton(FaceLibList::BTN_NEW, dev);
        // Read straight after the call, without waiting: the refusal is shown within it.
        QCOMPARE(popText(), QStringLiteral("No more libraries allowed."));
    }
    QList<CFaceLibInfo> libs;
    QCOMPARE(HalvernTest::lib()->FaceGetAllLib(m_cam2, libs), 0);
    QCOMPARE(libs.size(), 17); // nothing was added
    // Empties Camera 02 again, because later tests expect to be able to add libraries to it.
    for (COMMON_ID id : made)
        QCOMPARE(HalvernTest::lib()->FaceDeleteLib(id, 1), 0);
}

void FaceLibListTest::deleteRefusedWhileMonitoredThenDone()
{
    FaceLibList list;
    list.SetDisplayMode(false, false, false, true, false);
    list.show();
    // Second makes the answerer press the second button, which is No in the delete question.
    // Without an argument it answers yes.
    HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
    QModelIndex staff = indexOf(list, m_staff, 25);
    list.on_pushTreeItemButton(FaceLibList::BTN_DELETE, staff);
    // The refusal is the only text, so a watched library is turned down before any question is
    // asked. The member count then confirms that Staff still has its person.
    QCOMPARE(no.texts,
             QStringList({"This face library is in use for monitoring and cannot be edited."}));
    QCOMPARE(memberCount(m_staff), 1);

    // An unwatched library asks first; No keeps it.
    no.texts.clear();
    QModelIndex guests = indexOf(list, m_guests, 25);
    list.on_pushTreeItemButton(FaceLibList::BTN_DELETE, guests);
    QCOMPARE(no.texts, QStringList({"Do you want to delete it?"}));
    QCOMPARE(memberCount(m_guests), 0);
}

void FaceLibListTest::clearAsksOnlyForMembers()
{
    FaceLibList list;
    list.SetDisplayMode(false, false, false, true, false);
    list.show();
    // sig_del_lib is what the list emits once clearing is agreed to, with the library's id as its
    // argument.
    QSignalSpy clear(&list, &FaceLibList::sig_del_lib);
    HalvernTest::MessageAnswerer yes;
    QModelIndex guests = indexOf(list, m_guests, 25);
    // An empty library: no question (a box would have been answered within
    // the call, as it runs modal).
    list.on_pushTreeItemButton(FaceLibList::BTN_CLEAR, guests);
    QVERIFY(yes.texts.isEmpty());
    QCOMPARE(clear.count(), 0);
    QModelIndex staff = indexOf(list, m_staff, 25);
    list.on_pushTreeItemButton(FaceLibList::BTN_CLEAR, staff);
    QCOMPARE(yes.texts, QStringList({"Clear all the faces in the library?"}));
    QCOMPARE(clear.count(), 1);
    QCOMPARE(clear.first().first().toLongLong(), m_staff);
}

void FaceLibListTest::failedOperationWithFaceDetectionOff()
{
    // Function 0 is face detection, and this status leaves it out. Storing it before the list is
    // built makes the next library operation on Camera 02 fail.
    CDevSmartStatus off;
    off.functions = {3};
    QCOMPARE(HalvernTest::lib()->FaceSetDevSmartStatus(m_cam2, off), 0);
    resetPop(&m_host);
    FaceLibList list;
    list.SetDisplayMode(false, false, false, true, false);
    list.show();
    QSignalSpy notes(&list, &FaceLibList::sigRefreshNotesStatus);
    QModelIndex dev = indexOf(list, m_cam2, 2);
    list.on_pushTreeItemButton(FaceLibList::BTN_NEW, dev);
    QCOMPARE(popText(),
             QStringLiteral("You need to enable face detection for face library operations."));
    // The failed operation does more than show the message: it announces the change of the notes
    // and leaves NeedEnableFaceDetection() true until detection is switched on.
    QVERIFY(notes.count() > 0);
    QVERIFY(list.NeedEnableFaceDetection());

    // Switching it on again, after the longer question.
    HalvernTest::MessageAnswerer yes;
    // Function 3 is in force without 0, so the longer question is expected, the same case as "only
    // others" in the data table below. Agreeing also leaves detection on for the tests that
    // follow.
    list.EnableFaceDetection();
    QCOMPARE(yes.texts.size(), 1);
    QVERIFY(yes.texts.first().startsWith(QLatin1String("Enabling face detection will")));
    QVERIFY(!list.NeedEnableFaceDetection());
    CDevSmartStatus now;
    QCOMPARE(HalvernTest::lib()->FaceGetDevSmartStatus(m_cam2, now), 0);
    QCOMPARE(now.states, std::list<int>({1}));
}

void FaceLibListTest::enableFaceDetectionQuestion_data()
{
    // The longer question is due only when something is in force and face detection is not part of
    // it: an empty list and {2, 0} both get the short one, {2, 3} the long one.
    QTest::addColumn<QList<int>>("functions");
    QTest::addColumn<bool>("longQuestion");
    QTest::newRow("none in force") << QList<int>() << false;
    QTest::newRow("face detection among them") << QList<int>({2, 0}) << false;
    QTest::newRow("only others") << QList<int>({2, 3}) << true;
}

void FaceLibListTest::enableFaceDetectionQuestion()
{
    QFETCH(QList<int>, functions);
    QFETCH(bool, longQuestion);
    FaceLibList list;
    list.SetDisplayMode(false, false, false, true, false);
    list.show();
    CDevSmartStatus st;
    st.functions = std::list<int>(functions.begin(), functions.end());
    QCOMPARE(HalvernTest::lib()->FaceSetDevSmartStatus(m_cam2, st), 0);
    // The panel reads the status of the last device it lists (Camera 02).
    QModelIndex dev = indexOf(list, m_cam2, 2);
    QVERIFY(dev.isValid());
    // The status was stored after show(), so the list is made to query again before the question
    // is chosen.
    list.OnQueryPeopleLib(0);
    HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
    list.EnableFaceDetection();
    QCOMPARE(no.texts.size(), 1);
    // Compares two truth values, so one line covers both outcomes. For {2, 3} the text is not the
    // short question, which gives false, and !longQuestion is false as well.
    QCOMPARE(no.texts.first() == QLatin1String("Enable face detection?"), !longQuestion);
    CDevSmartStatus now;
    QCOMPARE(HalvernTest::lib()->FaceGetDevSmartStatus(m_cam2, now), 0);
    QCOMPARE(now.functions, st.functions); // No changes nothing
    // Puts function 0 back in force on the shared Camera 02 after each row; otherwise later
    // library operations there would be refused.
    CDevSmartStatus on;
    on.functions = {0};
    QCOMPARE(HalvernTest::lib()->FaceSetDevSmartStatus(m_cam2, on), 0);
}

void FaceLibListTest::deviceBoxAndDeviceEvents()
{
    FaceLibList list;
    // The third flag is the difference from the other management tests: with it the device box
    // chooses a single device, and the tree lists that one instead of both.
    list.SetDisplayMode(false, false, true, true, false);
    list.show();
    DevComboBox* box = list.findChild<DevComboBox*>(QStringLiteral("oDevBox"));
    QTreeWidget* tree = box->Tree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Camera 01"));
    QCOMPARE(tree->topLevelItem(1)->toolTip(0), QStringLiteral("Camera 02"));

    // Regression: the page opened on a blank device with every device's
    // libraries below it at "(0/0)", and "+" said "No more libraries
    // allowed."; it opens on the first device, whose "+" adds a library.
    QCOMPARE(box->currentText(), QStringLiteral("Camera 01"));
    QCOMPARE(list.DeviceList(), QList<qint64>({m_cam1}));
    QCOMPARE(list.Model()->rowCount(), 1);
    QCOMPARE(nodeText(list, m_cam1, 2), QStringLiteral("Camera 01(2/16)"));
    QSignalSpy query(&list, &FaceLibList::query_lib);
    resetPop(&m_host);
    list.on_pushTreeItemButton(FaceLibList::BTN_NEW, indexOf(list, m_cam1, 2));
    QTRY_COMPARE(query.count(), 1);
    const COMMON_ID made = query.first().first().toLongLong();
    QCOMPARE(SvcDeviceOfLibrary(made), m_cam1);
    QCOMPARE(nodeText(list, m_cam1, 2), QStringLiteral("Camera 01(3/16)"));
    // Removes the added library and delivers its events now. Left pending, they could reach the
    // list later and add to the query_lib count checked after the next step.
    QCOMPARE(HalvernTest::lib()->FaceDeleteLib(made, 1), 0);
    HalvernTest::deliverLibraryEvents();

    query.clear();
    box->setCurrentIndex(1);
    // QComboBox emits activated() only for a user's choice, not for setCurrentIndex(), so the test
    // emits it by hand to act as the user.
    emit box->activated(1);
    QCOMPARE(list.DeviceList(), QList<qint64>({m_cam2}));
    QCOMPARE(query.count(), 1);
    // Changing the device drops the library selection, which is announced as a query for -1.
    QCOMPARE(query.first().first().toLongLong(), -1LL);
    box->setCurrentIndex(0);
    emit box->activated(0);
    QCOMPARE(list.DeviceList(), QList<qint64>({m_cam1}));
    QCOMPARE(list.Model()->rowCount(), 1);
    QModelIndex staff = indexOf(list, m_staff, 25);
    // Button code -1 means no button was hit: the row itself is clicked, which makes Staff the
    // current library.
    list.on_pushTreeItemButton(-1, staff);
    QCOMPARE(list.CurrentId(), m_staff);

    // A device event for the current library's device asks for it again.
    query.clear();
    HalvernTest::deliverEvent(&list, CEventBean(SvcEvent::DEVICE_STATUS, m_cam1, 0, -1));
    QCOMPARE(query.count(), 1);
    QCOMPARE(query.first().first().toLongLong(), m_staff);

    // A site coming back on line: a burst of status events refills the box
    // once, after the burst, with the same devices.
    QCoreApplication::processEvents(); // the refill owed to the event above
    // Each refill resets the box's model, so counting resets counts refills.
    QSignalSpy refills(tree->model(), &QAbstractItemModel::modelReset);
    for (int i = 0; i < 50; ++i)
        HalvernTest::deliverEvent(&list, CEventBean(SvcEvent::DEVICE_STATUS, m_cam2, 0, -1));
    // Still zero after 50 events, as the refill is put off until control returns to the event
    // loop. The extra processEvents() below would let a second refill run, and the count must
    // remain one.
    QCOMPARE(refills.count(), 0);
    QTRY_COMPARE(refills.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(refills.count(), 1);
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Camera 02"));
}

void FaceLibListTest::renameThroughNameDialog()
{
    FaceLibList list;
    list.SetDisplayMode(false, false, false, true, false);
    list.show();
    // The name dialog opens modally: answer it from a timer.
    QTimer::singleShot(50, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<FaceLibDlg*>(w);
            if (!dlg || !dlg->isVisible())
                continue;
            auto* edit = dlg->findChild<CustomEdit*>(QStringLiteral("lineEdit"));
            QCOMPARE(edit->text(), QStringLiteral("Guests"));
            edit->setText(QStringLiteral("Visitors"));
            dlg->on_btnOK_clicked();
        }
    });
    QModelIndex guests = indexOf(list, m_guests, 25);
    list.on_pushTreeItemButton(FaceLibList::BTN_EDIT, guests);
    CFaceLibInfo info;
    // The service already holds the new name when the call returns, while the tree picks it up
    // later from an event, hence the QTRY below.
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(m_guests, info), 0);
    QCOMPARE(info.name, QStringLiteral("Visitors"));
    QTRY_COMPARE(nodeText(list, m_guests, 25), QStringLiteral("Visitors(0)"));
    // A name's own "%1" is text, not the place of the count.
    info.name = QStringLiteral("Visitors %1");
    QCOMPARE(HalvernTest::lib()->FaceEditLib(info), 0);
    QTRY_COMPARE(nodeText(list, m_guests, 25), QStringLiteral("Visitors %1(0)"));
    info.name = QStringLiteral("Guests");
    QCOMPARE(HalvernTest::lib()->FaceEditLib(info), 0);
}

void FaceLibListTest::nameDialogRefusesEmptyName()
{
    resetPop(&m_host);
    // The name is cut to 20 characters: "A name far longer th" is what remains of the longer text.
    FaceLibDlg face(0, QStringLiteral("A name far longer than twenty"), &m_host);
    auto* edit = face.findChild<CustomEdit*>(QStringLiteral("lineEdit"));
    QCOMPARE(edit->text(), QStringLiteral("A name far longer th"));
    QCOMPARE(face.windowTitle(), QStringLiteral("Face Library"));
    QCOMPARE(face.findChild<QLabel*>(QStringLiteral("label_2"))->text(),
             QStringLiteral("Library Name"));
    edit->clear();
    // open() returns at once, unlike exec(), so the test can press OK itself. A refused name must
    // leave the dialog open.
    face.open();
    face.on_btnOK_clicked();
    QCOMPARE(popText(), QStringLiteral("Please enter a name."));
    QVERIFY(face.isVisible());
    // Only an empty text is refused. Two blanks are accepted and come back from GetLibName()
    // untrimmed.
    edit->setText(QStringLiteral("  "));
    face.on_btnOK_clicked();
    QCOMPARE(face.result(), int(QDialog::Accepted));
    QString name;
    face.GetLibName(name);
    QCOMPARE(name, QStringLiteral("  "));

    // The first argument chooses the wording: 0 gives the face library title, 1 the vehicle one.
    FaceLibDlg vehicle(1, QString(), &m_host);
    QCOMPARE(vehicle.windowTitle(), QStringLiteral("Vehicle Library"));
    QCOMPARE(vehicle.findChild<QLabel*>(QStringLiteral("label_2"))->text(),
             QStringLiteral(" Library Name"));
}

// The libraries' counts follow the persons added (they stayed at "(0)"),
// and an import's end shows them at once.
void FaceLibListTest::countsFollowTheMembers()
{
    const COMMON_ID lib = addLib(m_cam2, QStringLiteral("Counted"));
    QVERIFY(lib > 0);
    FaceLibList list;
    list.show();
    QCOMPARE(nodeText(list, lib, 25), QStringLiteral("Counted(0)"));
    QVERIFY(addPerson(lib, "Bo"));
    QVERIFY(addPerson(lib, "Cy"));
    // The rows change some time after the persons are added, so the new count is waited for.
    QTRY_COMPARE(nodeText(list, lib, 25), QStringLiteral("Counted(2)"));

    // The first argument says whether an import is running. The end call has to refresh on the
    // spot, which is why the count of 3 below is compared without waiting.
    list.OnRefreshLater(true, true); // an import starts
    QVERIFY(addPerson(lib, "Di"));
    list.OnRefreshLater(false, true); // and ends
    QCOMPARE(nodeText(list, lib, 25), QStringLiteral("Counted(3)"));
    QCOMPARE(HalvernTest::lib()->FaceDeleteLib(lib, 1), 0);
}

void FaceLibListTest::cleanupTestCase()
{
    stopSite();
}

// The class has Q_OBJECT inside a .cpp file, so the moc output is included below, where the class
// is already defined.
HALVERN_TEST_MAIN(FaceLibListTest)
#include "tst_face_lib_list.moc"
