// The playback right panel: sections by playback family, the seconds around
// a played tag, and rename and delete of the selected tag.

#include "../trees/tree_test_util.h"
#include "app/client_types.h"
#include "common/playback_family.h"
#include "dialogs/pop_info.h"
#include "pane/video_background.h"
#include "playback/playback_custom_tag.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_tag_view.h"
#include "sim_site.h"
#include "skin/txt_rc.h"
#include "test_env.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Drives a PlaybackRightPanel on a simulated site and checks which sections it shows and which
// signals it emits. Qt Test runs initTestCase first; it starts the service, logs in and fills
// m_channels, from which listTag takes its channel. Each test builds a panel of its own, so
// family, seconds and selection do not carry over from one to the next. Input goes in by calling
// the slots directly, and results are read from sigPlayRecordByTime, play_tagtime and
// modify_del_tag.
class PlaybackRightPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sectionsByFamily();
    void tagSearchPlaysAroundTheTag();
    void dayFamilyPlaysWithSecondsBefore();
    void secondsAreClamped();
    void renameAndDelete();

private:
    // One tag of the first channel listed and selected in the panel.
    CPlaybackTagInfo listTag(PlaybackRightPanel& panel, int time);

    // Filled once by initTestCase and only read afterwards; element 0 is used without a further
    // check.
    QList<qint64> m_channels;
};

void PlaybackRightPanelTest::initTestCase()
{
    RegisterQueuedTypes();
    TreesTest::writeSite(1, 2, 0, QString(), QStringLiteral("0"));
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_channels = TreesTest::videoChannels();
    // If this fails, Qt Test skips the test functions, so none of them reads m_channels[0] from an
    // empty list.
    QVERIFY(!m_channels.isEmpty());
}

// Builds a tree of one channel row with one tag row beneath it and makes the tag row current,
// because rename and delete act on the current row. The family must be set by the caller.
CPlaybackTagInfo PlaybackRightPanelTest::listTag(PlaybackRightPanel& panel, int time)
{
    CPlaybackTagInfo tag;
    tag.chnId = m_channels[0];
    tag.strTagId = "t1";
    tag.nTime = time;
    tag.strName = "gate";
    std::map<CHN_ID, RECORDTAG_LIST> tags;
    tags[tag.chnId] = {tag};
    panel.TagView()->SetTags(tags);
    TreeModel* model = panel.TagView()->Model();
    // The inner index is the channel row and the outer one its first child, the tag.
    panel.TagView()->View()->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
    return tag;
}

void PlaybackRightPanelTest::sectionsByFamily()
{
    PlaybackRightPanel panel;
    // A child widget reports isVisible() only while its ancestors are shown, so without this every
    // section would read as hidden.
    panel.show();
    using S = PlaybackRightPanel;
    // Lists the visible ones of sections 0 to 3. Comparing with a one-element list therefore also
    // proves that the other three are hidden.
    auto visible = [&panel]() {
        QList<int> out;
        for (int i = 0; i < 4; ++i)
            if (panel.SectionFrame(S::Section(i))->isVisible())
                out << i;
        return out;
    };
    QCOMPARE(visible(), QList<int>{S::SECTION_FILE});
    QVERIFY(panel.SectionHeader(S::SECTION_FILE)->isChecked());
    QCOMPARE(panel.SecondsBefore()->text(), QStringLiteral("30"));

    panel.SetPlaybackType(PlaybackFamily::TAGS);
    QCOMPARE(visible(), QList<int>{S::SECTION_TAG});
    QVERIFY(panel.TagView()->isVisible());
    QVERIFY(panel.SecondsAfter()->isVisible());

    // 12 differs from the default 30, so the reset by the next family change can be seen. TAGS and
    // SMART share a section, which shows that the reset does not depend on the section changing.
    panel.SecondsBefore()->setText(QStringLiteral("12"));
    panel.SetPlaybackType(PlaybackFamily::SMART); // sections stay, the seconds return to 30
    QCOMPARE(visible(), QList<int>{S::SECTION_TAG});
    QCOMPARE(panel.SecondsBefore()->text(), QStringLiteral("30"));

    panel.SetPlaybackType(PlaybackFamily::LOCKS);
    QCOMPARE(visible(), QList<int>{S::SECTION_LOCK});
    QVERIFY(panel.LockFile()->isVisible());
    panel.SetPlaybackType(PlaybackFamily::PICTURES);
    QCOMPARE(visible(), QList<int>{S::SECTION_PICTURE});
    panel.SetPlaybackType(PlaybackFamily::NORMAL);
    QCOMPARE(visible(), QList<int>{S::SECTION_FILE});
    QVERIFY(!panel.SecondsAfter()->isVisible());
}

void PlaybackRightPanelTest::tagSearchPlaysAroundTheTag()
{
    PlaybackRightPanel panel;
    panel.SetPlaybackType(PlaybackFamily::TAGS);
    // Built in UTC, so the value is the same whatever the time zone of the machine.
    const int ten = int(QDateTime(QDate(2026, 3, 10), QTime(10, 0, 0), Qt::UTC).toSecsSinceEpoch());
    listTag(panel, ten);
    // Only the seconds after are changed; those before keep their default. The tag at 10:00:00 is
    // then asked for from 09:59:30 to 10:00:45, and the unequal margins would expose a swap.
    panel.SecondsAfter()->setText(QStringLiteral("45"));
    CRecordBean asked;
    int count = 0;
    connect(&panel, &PlaybackRightPanel::sigPlayRecordByTime, this, [&](CRecordBean* r) {
        // Copied during the emit, so the checks below do not depend on how long the pointer stays
        // valid.
        asked = *r;
        ++count;
    });
    TreeModel* model = panel.TagView()->Model();
    panel.TagView()->OnTreeDoubleClicked(model->index(0, 0, model->index(0, 0)));
    QCOMPARE(count, 1);
    QCOMPARE(asked.chnId, CHN_ID(m_channels[0]));
    QCOMPARE(asked.begin, ten - 30);
    QCOMPARE(asked.end, ten + 45);
    QCOMPARE(asked.src, int(SVC_RECORD_SRC_CENTER));
}

void PlaybackRightPanelTest::dayFamilyPlaysWithSecondsBefore()
{
    PlaybackRightPanel panel;
    QSignalSpy play(&panel, &PlaybackRightPanel::play_tagtime);
    panel.SecondsBefore()->setText(QStringLiteral("20"));
    // No family has been set, so this is the panel's starting state. The tag's time and the
    // seconds before travel as separate arguments: 5000 and 20, not 4980.
    panel.OnPlayRecordTag(N_TIME_T(5000));
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.first().at(0).value<N_TIME_T>(), N_TIME_T(5000));
    QCOMPARE(play.first().at(1).toInt(), 20);
    // An empty field counts as 0, neither the default 30 nor the lower limit of 5, since OnEditEnd
    // is not called here.
    panel.SecondsBefore()->clear();
    panel.OnPlayRecordTag(N_TIME_T(5000));
    QCOMPARE(play.last().at(1).toInt(), 0);
}

void PlaybackRightPanelTest::secondsAreClamped()
{
    PlaybackRightPanel panel;
    CustomEdit* before = panel.SecondsBefore();
    for (const auto& pair : {qMakePair(QStringLiteral("700"), QStringLiteral("600")),
                             qMakePair(QStringLiteral("2"), QStringLiteral("5"))}) {
        before->setText(pair.first);
        // Called by hand because no key press or focus change ends the edit here. 700 comes down
        // to 600 and 2 goes up to 5.
        before->OnEditEnd();
        QCOMPARE(before->text(), pair.second);
    }
}

void PlaybackRightPanelTest::renameAndDelete()
{
    PlaybackRightPanel panel;
    panel.SetPlaybackType(PlaybackFamily::TAGS);
    listTag(panel, 1780000000);
    QList<QPair<CPlaybackTagInfo, bool>> sent;
    connect(&panel, &PlaybackRightPanel::modify_del_tag, this,
            [&sent](CPlaybackTagInfo& t, bool remove) {
                // The tag arrives by reference, so a copy is stored; the flag is true for a
                // deletion and false for a rename.
                sent.append({t, remove});
            });

    // A cancelled rename sends nothing.
    QTimer::singleShot(0, this, [] {
        if (auto* dlg = qobject_cast<PlaybackCustomTag*>(QApplication::activeModalWidget()))
            dlg->OnCancel();
    });
    // The dialog is modal, so this call returns only once the timer queued above has closed it
    // from within the dialog's event loop. Queued after this call, the timer could not run and the
    // test would hang.
    panel.OnBtnTagModify();
    QCOMPARE(sent.size(), 0);

    QTimer::singleShot(0, this, [] {
        auto* dlg = qobject_cast<PlaybackCustomTag*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        // The field is found by its object name, so renaming it in the dialog breaks this step.
        dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_tagName"))->setText("north");
        dlg->OnBtnOk();
    });
    panel.OnBtnTagModify();
    QCOMPARE(sent.size(), 1);
    // Only the name differs from the listed tag; the id stays t1, so the receiver can tell which
    // tag to rename.
    QCOMPARE(sent[0].first.strName, std::string("north"));
    QCOMPARE(sent[0].first.strTagId, std::string("t1"));
    QCOMPARE(sent[0].second, false);

    // No timer is queued this time, so the deletion has to be sent without waiting for a modal
    // dialog.
    panel.OnBtnTagDel();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[1].second, true);
    QCOMPARE(sent[1].first.nTime, 1780000000);

    // Nothing selected: nothing sent.
    panel.TagView()->View()->setCurrentIndex(panel.TagView()->Model()->index(0, 0));
    // The current index is valid but points at the channel row, which does not count as a tag.
    panel.OnBtnTagDel();
    QCOMPARE(sent.size(), 2);
    // The pop-up is a shared instance and not part of the panel, so it does not go away with it.
    PopInfo::GetInstance()->CloseButton()->click();
}

HALVERN_TEST_MAIN(PlaybackRightPanelTest)

#include "tst_playback_right_panel.moc"
