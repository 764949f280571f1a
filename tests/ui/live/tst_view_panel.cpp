// The views panel and the sequence interval question: what the tree lists,
// what its buttons play or start, editing refused on default views,
// deleting, rebuilding on the library's view events with the filter kept.

#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "store_sql.h"
#include "test_env.h"

#include "panels/multi_seq_edit_dlg.h"
#include "panels/view_panel.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "sim_site.h"

#include <QSignalSpy>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Stores a view of kind 1, the kind the panel lists in its custom folder, and returns its new id,
// or -1 when adding failed.
long long addView(const std::string& name)
{
    CViewBean v;
    v.name = name;
    v.kind = 1;
    v.layout = 3;
    return lib()->ViewAddElement(v) == 0 ? v.id : -1;
}

// Lists the names below one folder in row order: -1 is the folder of default views, -2 that of
// custom ones. When the folder is missing the index is invalid, and the loop then runs over the
// top-level rows, so a missing folder does not mean an empty list. Check the folder's own index to
// prove that it is gone.
QStringList childNames(TreeModel* model, int folderId)
{
    QStringList names;
    const QModelIndex folder = model->FindIndexById(QVariant(folderId), TREE_NODE_VIEW_FOLDER);
    for (int r = 0; r < model->rowCount(folder); ++r) {
        TreeItem* item = model->ItemOf(model->index(r, 0, folder));
        if (item)
            names << item->bean.name;
    }
    return names;
}

// Searches both folders for a view id and returns an invalid index when neither has it. Rebuilding
// the model makes the result stale, so fetch it again after a reload.
QModelIndex viewIndex(ViewPanel& panel, long long id)
{
    TreeModel* model = panel.Model();
    for (int folderId : {-1, -2}) {
        const QModelIndex folder = model->FindIndexById(QVariant(folderId), TREE_NODE_VIEW_FOLDER);
        for (int r = 0; r < model->rowCount(folder); ++r) {
            const QModelIndex i = model->index(r, 0, folder);
            if (model->ItemOf(i)->bean.id.toLongLong() == id)
                return i;
        }
    }
    return QModelIndex();
}

} // namespace

// One store serves all the tests, so custom views pile up from test to test. Checks on the custom
// folder use contains() or compare with its row count, while the default views are a fixed set and
// can be compared whole.
class TestViewPanel : public QObject
{
    Q_OBJECT

    QWidget host;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{QStringLiteral("Cameras"), 2}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        // A default-kind record beyond the five default views, as an older
        // store may hold: the panel leaves it out.
        QVERIFY(HalvernTest::runOnStore(
            "INSERT INTO views(id, layout, name, kind) VALUES(6, 3, 'Stray', 0)"));
        // The panels' sequence interval is typed as 42 and confirmed; other
        // dialogs open as they are.
        ModalRunner::Process().AnswerDialogs([](QDialog& d) {
            auto* interval = qobject_cast<MultiSeqEditDlg*>(&d);
            if (!interval)
                return d.exec();
            // The dialog is filled in and confirmed without being opened, and its result goes back
            // to the caller in place of exec()'s. The 42 lies within the 5 to 300 that the dialog
            // accepts, so it reaches the panel unchanged.
            interval->oInterval->setText(QStringLiteral("42"));
            interval->btnOK->click();
            return interval->result();
        });
    }
    void cleanupTestCase()
    {
        // The handler belongs to a process-wide object, so it is taken out before the service is
        // shut down.
        ModalRunner::Process().AnswerDialogs(nullptr);
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void listsDefaultAndCustomViews()
    {
        const long long lobby = addView("Lobby");
        QVERIFY(lobby > 0);
        ViewPanel panel;
        QCOMPARE(childNames(panel.Model(), -1),
                 QStringList({"1-Split", "4-Split", "9-Split", "16-Split", "25-Split"}));
        QVERIFY(childNames(panel.Model(), -2).contains("Lobby"));
        QVERIFY(!childNames(panel.Model(), -2).contains("Stray"));
        // Covers both folders, so the stray record has not slipped in under the default views
        // either.
        QVERIFY(!viewIndex(panel, 6).isValid());

        // Playback mode: custom views only, without the edit bar.
        panel.mode = 1;
        // Setting mode does not rebuild the tree by itself here; the checks below read what Reload
        // builds for it.
        panel.Reload();
        QVERIFY(!panel.Model()->FindIndexById(QVariant(-1), TREE_NODE_VIEW_FOLDER).isValid());
        QVERIFY(childNames(panel.Model(), -2).contains("Lobby"));
        QVERIFY(!panel.IsEditBarShown());
        // Asking for the edit bar must not bring it back while the panel is in playback mode.
        panel.SetEditBarVisible(true);
        QVERIFY(!panel.IsEditBarShown());
    }

    void rebuildsOnViewEventsKeepingTheFilter()
    {
        ViewPanel panel;
        // Set before the views exist: "Garage" matches "Gar" and "Roof" does not, so "Roof" must
        // come in hidden after the rebuild.
        panel.on_Filter(QStringLiteral("Gar"));
        QVERIFY(addView("Garage") > 0);
        QVERIFY(addView("Roof") > 0);
        HalvernTest::deliverEvent(&panel, CEventBean(SvcEvent::VIEWS_CHANGED));
        // The library's own report of the two additions may come after ours.
        QTRY_VERIFY(childNames(panel.Model(), -2).contains("Garage"));
        QTRY_VERIFY(childNames(panel.Model(), -2).contains("Roof"));
        // Asks the store for the id of "Roof" among the views of kind 1. The fallback is written
        // -1LL because both returns of the lambda must have the same type. The index goes stale
        // when the tree is rebuilt, so nothing that handles events may come between here and the
        // last check.
        const QModelIndex roof = viewIndex(panel, [] {
            std::list<CViewBean> all;
            lib()->ViewQueryElement(all, 1);
            for (const CViewBean& v : all)
                if (v.name == "Roof")
                    return v.id;
            return -1LL;
        }());
        QVERIFY(roof.isValid());
        QVERIFY(panel.TreeView()->isRowHidden(roof.row(), roof.parent()));
        panel.ResetFilter();
        QVERIFY(!panel.TreeView()->isRowHidden(roof.row(), roof.parent()));
    }

    void playAndSequenceButtons()
    {
        const long long hall = addView("Hall");
        ViewPanel panel;
        QSignalSpy played(&panel, &ViewPanel::play_view);
        QList<qint32> customIds;
        int customSeconds = 0;
        // The signal hands its list over by reference, so the lambda copies it for the checks made
        // after the call.
        connect(&panel, &ViewPanel::seq_display_custom_views, this,
                [&](QList<qint32>& ids, int seconds) {
                    customIds = ids;
                    customSeconds = seconds;
                });
        QSignalSpy defaults(&panel, &ViewPanel::seq_display_default_view);

        // Button 1 on a view plays it and makes it the current view.
        panel.on_pushTreeItemButton(1, viewIndex(panel, hall));
        QCOMPARE(played.count(), 1);
        QCOMPARE(panel.CurrentViewId(), hall);

        const QModelIndex customFolder = panel.Model()->FindIndexById(QVariant(-2),
                                                                      TREE_NODE_VIEW_FOLDER);
        // Button 3 on the custom folder starts a sequence of all its views, with the interval from
        // the dialog handler set in initTestCase. The size is compared with the folder's row count
        // because earlier tests have left views there too.
        panel.on_pushTreeItemButton(3, customFolder);
        QCOMPARE(customSeconds, 42);
        QVERIFY(customIds.contains(qint32(hall)));
        QCOMPARE(customIds.size(), panel.Model()->rowCount(customFolder));

        // On a default view the same button starts that view's own sequence; the second signal
        // argument is the interval. The view also becomes the current one, replacing the one
        // played above.
        panel.on_pushTreeItemButton(3, viewIndex(panel, 2));
        QCOMPARE(defaults.count(), 1);
        QCOMPARE(defaults.at(0).at(1).toInt(), 42);
        QCOMPARE(panel.CurrentViewId(), 2LL);
        // A sequence button on a custom view starts nothing.
        panel.on_pushTreeItemButton(3, viewIndex(panel, hall));
        QCOMPARE(defaults.count(), 1);

        // Folders play nothing; a view by id does.
        panel.OnPlayView(panel.Model()->FindIndexById(QVariant(-2), TREE_NODE_VIEW_FOLDER));
        QCOMPARE(played.count(), 1);
        panel.PlayViewById(int(hall));
        QCOMPARE(played.count(), 2);
        // An id that no view has is ignored: the count stays at 2, one from the button and one
        // from the call by id.
        panel.PlayViewById(999999);
        QCOMPARE(played.count(), 2);
    }

    void defaultViewsCannotBeEditedOrDeleted()
    {
        HalvernTest::PopCollector pops(&host);
        ViewPanel panel;
        panel.on_btnEdit_clicked();
        QCOMPARE(pops.all().value(0), QString("Please select one item."));
        panel.TreeView()->setCurrentIndex(viewIndex(panel, 1));
        panel.on_btnEdit_clicked();
        panel.on_btnDel_clicked();
        // The first message came from editing with nothing selected. The other two show that edit
        // and delete both refuse view 1, and as no answerer is set up, the refusal has to come
        // before any question.
        QCOMPARE(pops.all().mid(1), QStringList({"Cannot edit or delete a default view.",
                                                 "Cannot edit or delete a default view."}));
        CViewBean still;
        QCOMPARE(lib()->ViewGetElement(1, still), 0);
    }

    void deleteAsksFirst()
    {
        const long long gone = addView("Gone");
        ViewPanel panel;
        QSignalSpy deleted(&panel, &ViewPanel::delete_view);
        panel.TreeView()->setCurrentIndex(viewIndex(panel, gone));
        {
            // The second answer declines: the view stays in the store and no signal is sent. The
            // block ends this answerer before the next one starts.
            HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
            panel.on_btnDel_clicked();
        }
        CViewBean view;
        QCOMPARE(lib()->ViewGetElement(gone, view), 0);
        QCOMPARE(deleted.count(), 0);
        {
            HalvernTest::MessageAnswerer yes;
            panel.on_btnDel_clicked();
        }
        QVERIFY(lib()->ViewGetElement(gone, view) != 0);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.at(0).at(0).toLongLong(), gone);
    }

    // The interval is held between 5 and 300 seconds: 301 comes back as 300 and 2 as 5. A field
    // left alone gives 20, but one that was emptied gives the lower bound, not the 20.
    void intervalIsKeptInRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("seconds");
        QTest::newRow("untouched") << QString() << 20;
        QTest::newRow("emptied") << "" << 5;
        QTest::newRow("upper bound") << "300" << 300;
        QTest::newRow("above") << "301" << 300;
        QTest::newRow("below") << "2" << 5;
    }
    void intervalIsKeptInRange()
    {
        QFETCH(QString, typed);
        QFETCH(int, seconds);
        MultiSeqEditDlg dlg;
        // The untouched row is told by its tag and skips setText. Setting its null string would
        // empty the field and give 5 instead of 20.
        if (!QString(QTest::currentDataTag()).startsWith("untouched"))
            dlg.oInterval->setText(typed);
        QCOMPARE(dlg.GetInterval(), seconds);
    }
};

HALVERN_TEST_MAIN(TestViewPanel)
#include "tst_view_panel.moc"
