// Texts the operator found cut, each opened as the operator meets it: a
// dialog's title, the person editor's 18-digit ID, the mixed-traffic live
// items, and table cells cut to the width a column is given, which lie
// inside the table and show their whole text in the tool tip when the
// pointer rests on them; and the e-map's playback window, whose timeline
// writes an hour at every tick and whose four panes share what the channel
// column leaves.

#include "../../../svc/src/face_capture.h"
#include "../face/face_site.h"
#include "alarm/add_alarm_source_dlg.h"
#include "device/dev_encode.h"
#include "emap/map_playback_dlg.h"
#include "face/face_record_pages.h"
#include "face/face_snap_info_wdt.h"
#include "frame_walk.h"
#include "imports/face_import_dlg.h"
#include "imports/face_lib_member_dlg.h"
#include "imports/face_person_csv.h"
#include "library_events.h"
#include "library_under_test.h"
#include "mix/mix_detection_form.h"
#include "mix/mix_live_form.h"
#include "page_said.h"
#include "page_walk.h"
#include "playback/playback_form.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"
#include "timeline/playback_timeline_form.h"
#include "timeline/timeline_view_header.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "wall/wall_add_wall_btn.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/line_edit_ex.h"
#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

using HalvernTest::lib;

namespace {

// What a row shows: its window, and the widget or table cell whose text is
// read.
struct Shown
{
    std::shared_ptr<QWidget> window;
    QWidget* text = nullptr;
    QAbstractItemView* table = nullptr;
    QString whole;   // the cell's text
    int column = -1; // or the cell of the first row in this column
    // A design fixes the width of the texts: cut with the whole text in the
    // tool tip is what they may be.
    bool widthFixed = false;
    // What else is wrong with what the window shows, besides its texts.
    std::function<QStringList()> faults;
};
using Show = std::function<Shown()>;

// The cell of the table that holds the text.
QModelIndex cellOf(QAbstractItemView* view, const QString& text)
{
    const QAbstractItemModel* m = view->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            if (i.data(ModelEx::TEXT_ROLE).toString() == text || i.data().toString() == text)
                return i;
        }
    return QModelIndex();
}

} // namespace

Q_DECLARE_METATYPE(Show)

class CutTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::useSkinFontSize();
        HalvernTest::writeSite({{"Recorders", 1},
                                {"Cameras", 2},
                                {"StructuredCameras", "1"},
                                {"DetectionsPerMinute", 1200}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QCOMPARE(HalvernTest::addCameraAt(QStringLiteral("192.168.100.200"), "Lobby Camera"), 0);
        HalvernTest::deliverLibraryEvents();
        qApp->setStyleSheet(HalvernTest::skinSheet(QStringLiteral("style_white.qss")));
    }
    void cleanupTestCase()
    {
        qApp->setStyleSheet(QString());
        CServiceManager::DelInstance();
    }

    void shownWhole_data()
    {
        QTest::addColumn<Show>("show");
        QTest::newRow("trigger-action dialog title") << Show([] {
            auto dlg = std::make_shared<AddAlarmSourceDlg>(QList<qint64>());
            dlg->show();
            Shown s;
            s.window = dlg;
            for (QLabel* l : dlg->findChildren<QLabel*>())
                if (l->text() == QLatin1String("Select Camera/Device to Link"))
                    s.text = l;
            return s;
        });
        QTest::newRow("person editor's 18-digit ID") << Show([] {
            static CFaceInfo person;
            auto dlg = std::make_shared<FaceLibMemberDlg>(&person, FaceLibMemberDlg::MODE_ADD);
            dlg->show();
            dlg->IdNoEdit()->setText(QStringLiteral("110101199003074513"));
            dlg->IdNoEdit()->setCursorPosition(0);
            Shown s;
            s.window = dlg;
            s.text = dlg->IdNoEdit();
            return s;
        });
        QTest::newRow("wall button") << Show([] {
            CVideoWallInfo wall;
            wall.lWallId = 1;
            wall.nWallNo = 1;
            wall.strName = "Video Wall Lobby";
            auto host = std::make_shared<QWidget>();
            auto* entry = new WallAddWallBtn(wall, true, host.get());
            host->resize(600, 40);
            host->show();
            Shown s;
            s.window = host;
            s.text = entry;
            return s;
        });
        QTest::newRow("mixed-traffic live items") << Show([] {
            CHN_ID structured = -1;
            for (long long chn : HalvernTest::onlineCameras(2)) {
                CBehaviorChannelInfo info;
                if (lib()->GetBehaviorChannelInfo(chn, info) == 0 && info.structData == 1)
                    structured = chn;
            }
            auto page = std::make_shared<MixDetectionForm>();
            page->resize(1280, 800);
            page->RefreshPage();
            page->show();
            MixDetectionLiveForm* live = page->LiveView();
            // The structured camera plays in a pane of the live tab: its
            // reports fill the face list and the snapshot table.
            const N_HWND pane = N_HWND(0x5c01);
            live->OnPanelPlayChange(VIDEO_PLAY_LIVE, structured, pane);
            QTest::qWaitFor(
                [&] { return live->Persons().size() >= 2 && live->Faces().size() >= 1; }, 20000);
            live->OnPanelPlayChange(VIDEO_PLAY_NONE, structured, pane);
            Shown s;
            s.window = page;
            s.text = live->Persons().isEmpty() || live->Faces().isEmpty() ? nullptr : live;
            s.widthFixed = true;
            return s;
        });
        QTest::newRow("face alarm card time") << Show([] {
            // A watched person caught by the camera: the alarm records tab
            // finds the alarm and shows it as a card.
            const COMMON_ID watched = FaceTest::addLib(FaceTest::deviceNamed("Camera 01"),
                                                       QStringLiteral("Watched"));
            CFaceInfo f;
            f.name = "Li Wei";
            f.idNo = "110101198504120011";
            f.picture.bytes = FaceTest::jpeg(120, 160);
            std::list<CFaceInfo> faces{f};
            std::list<CBatchTaskResult> results;
            lib()->BatchAddFace(watched, faces, results);
            const CHN_ID channel = HalvernTest::firstChannelOf("Camera 01");
            CFaceTaskInfo task;
            task.name = "Front door";
            task.threshold = 80;
            task.libIds = {watched};
            lib()->FaceAddTaskInfo(channel, task);
            svc::FaceCaptureSpec spec;
            spec.seed = 70u;
            spec.personId = results.empty() ? -1 : results.front().lId;
            spec.when = QDateTime::currentSecsSinceEpoch() - 60;
            svc::captureFace(channel, spec);
            auto page = std::make_shared<FaceRecordForm>();
            page->resize(1280, 700);
            page->show();
            page->StartEdit()->setDateTime(QDateTime::currentDateTime().addSecs(-3600));
            page->EndEdit()->setDateTime(QDateTime::currentDateTime().addSecs(600));
            QSignalSpy done(page.get(), &FaceRecordSearch::searchFinished);
            page->SearchButton()->click();
            done.wait(20000);
            Shown s;
            s.window = page;
            s.text = page->Cards().value(0);
            // The card's columns are a fixed 102 pixels: its date and time
            // is cut there, with the whole of it in the tool tip.
            s.widthFixed = true;
            return s;
        });
        QTest::newRow("face import's failed items") << Show([] {
            static QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("persons.csv"));
            QFile csv(file);
            csv.open(QIODevice::WriteOnly | QIODevice::Truncate);
            csv.write("Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,"
                      "Province,City,ID Type (ID Card  Passport  Driver's License  Other),"
                      "ID No.,Image Path\n"
                      "Jon,Male,20000230,,,,ID Card,1,\n,Female,,,,,,2,\n");
            csv.close();
            CFaceLibInfo info;
            info.name = "Staff";
            lib()->FaceAddLib(HalvernTest::deviceNamed("Camera 01"), info);
            HalvernTest::PageSaid said;
            auto dlg = std::make_shared<FaceImportDlg>(info.id, FacePersonCsv::ColumnKinds());
            dlg->SetTargetLibIds({info.id});
            dlg->InitResultColumns();
            dlg->show();
            // The file chosen, Import: both lines fail.
            dlg->SetFilePath(file);
            dlg->ImportButton()->click();
            QTest::qWaitFor(
                [&] { return dlg->IsFinished() && dlg->FailureTable()->rowCount() == 2; }, 20000);
            Shown s;
            s.window = dlg;
            s.table = dlg->FailureTable();
            s.column = dlg->FailureTable()->columnCount() - 1; // Error Info
            return s;
        });
        QTest::newRow("e-map playback window") << Show([] {
            // As the map plays its cameras back: checked in the window's
            // playback page, the window at its size.
            auto dlg = std::make_shared<MapPlaybackDlg>();
            QList<CHN_ID> channels;
            for (long long c : HalvernTest::onlineCameras(4))
                channels << c;
            dlg->SetChannels(channels);
            dlg->resize(1100, 700);
            dlg->show();
            Shown s;
            s.window = dlg;
            MapPlaybackDlg* window = dlg.get();
            s.faults = [window] {
                QStringList out;
                auto* page = window->findChild<PlayBackForm*>();
                TimeLineViewHeader* scale = page->Timeline()->Header();
                QFont font = scale->font();
                font.setPixelSize(11); // as the scale writes its hours
                const int hour = QFontMetrics(font).horizontalAdvance(QStringLiteral("00:00"));
                const int step = scale->sectionSize(0) / int(scale->divisions());
                // Each written 4 pixels right of its tick.
                if (step < hour + 4 + 2)
                    out << QStringLiteral("timeline: hours %1 px apart, each %2 px wide")
                               .arg(step)
                               .arg(hour);
                for (int i = 0; i < 4; ++i) {
                    const int w = page->ScreenManager()->Pane(i)->width();
                    if (w < 200)
                        out << QStringLiteral("pane %1 is %2 px wide").arg(i).arg(w);
                }
                return out;
            };
            return s;
        });
        QTest::newRow("device list address") << Show([] {
            auto page = std::make_shared<DevEncode>();
            page->resize(1280, 700);
            page->show();
            Shown s;
            s.window = page;
            s.table = page->View();
            s.whole = QStringLiteral("192.168.100.200");
            return s;
        });
    }
    void shownWhole()
    {
        QFETCH(Show, show);
        const Shown shown = show();
        QWidget* window = shown.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        HalvernTest::deliverLibraryEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (shown.faults) {
            const QStringList wrong = shown.faults();
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        }
        if (!shown.text && !shown.table && !shown.faults)
            QFAIL("the window did not show what the row looks at");
        if (shown.text) {
            QVERIFY(shown.text->isVisible());
            QStringList cut = HalvernTest::cutTexts(shown.text);
            // Where a design fixes the width, a text cut with its whole text
            // in the tool tip passes where the walks' list says so.
            if (shown.widthFixed)
                cut = HalvernTest::FrameWalk::allowedOut(cut);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
            if (shown.widthFixed)
                return;
            // No width of these is fixed: nothing is elided either.
            QList<QWidget*> parts = shown.text->findChildren<QWidget*>();
            parts << shown.text;
            for (QWidget* w : qAsConst(parts)) {
                QString text;
                if (auto* l = qobject_cast<QLabel*>(w))
                    text = l->text();
                else if (auto* b = qobject_cast<QAbstractButton*>(w))
                    text = b->text();
                QVERIFY2(!HalvernTest::isElided(text), qPrintable(text));
            }
            return;
        }
        // A cell: cut to its column or not, the pointer resting on it reads
        // the whole text.
        QAbstractItemView* view = shown.table;
        if (!view)
            return;
        QModelIndex cell;
        QString whole = shown.whole;
        if (shown.column >= 0) {
            cell = view->model()->index(0, shown.column);
            whole = cell.data().toString();
            QVERIFY(!whole.isEmpty());
        } else {
            QTRY_VERIFY((cell = cellOf(view, whole)).isValid());
        }
        const QRect area = view->visualRect(cell);
        QVERIFY(!area.isEmpty());
        // The cell lies inside the table, not partly behind its edge.
        QVERIFY2(view->viewport()->rect().contains(area),
                 qPrintable(QStringLiteral("cell %1, %2 %3 x %4 in a table %5 px wide")
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())
                                .arg(view->viewport()->width())));
        const int need = QFontMetrics(view->font()).horizontalAdvance(whole);
        if (need <= area.width() - 20)
            return; // shown whole in its column
        QHelpEvent rest(QEvent::ToolTip, area.center(),
                        view->viewport()->mapToGlobal(area.center()));
        QCoreApplication::sendEvent(view->viewport(), &rest);
        QTRY_COMPARE(QToolTip::text(), whole);
        QToolTip::hideText();
    }
};

HALVERN_TEST_MAIN(CutTextsTest)
#include "tst_cut_texts.moc"
