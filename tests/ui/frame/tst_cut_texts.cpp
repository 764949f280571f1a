// Texts the operator found cut, each opened as the operator meets it: a
// dialog's title, the person editor's 18-digit ID, and table cells cut to
// the width a column is given, which show their whole text in the tool tip
// when the pointer rests on them.

#include "alarm/add_alarm_source_dlg.h"
#include "device/dev_encode.h"
#include "imports/face_lib_member_dlg.h"
#include "library_events.h"
#include "library_under_test.h"
#include "page_walk.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"
#include "wall/wall_add_wall_btn.h"
#include "widgets/line_edit_ex.h"
#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QLabel>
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
    QString whole; // the cell's text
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
        HalvernTest::writeSite({{"Recorders", 1}, {"Cameras", 2}});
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
        if (shown.text) {
            QVERIFY(shown.text->isVisible());
            const QStringList cut = HalvernTest::cutTexts(shown.text);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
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
        QVERIFY(view);
        QModelIndex cell;
        QTRY_VERIFY((cell = cellOf(view, shown.whole)).isValid());
        const QRect area = view->visualRect(cell);
        QVERIFY(!area.isEmpty());
        const int need = QFontMetrics(view->font()).horizontalAdvance(shown.whole);
        if (need <= area.width() - 20)
            return; // shown whole in its column
        QHelpEvent rest(QEvent::ToolTip, area.center(),
                        view->viewport()->mapToGlobal(area.center()));
        QCoreApplication::sendEvent(view->viewport(), &rest);
        QTRY_COMPARE(QToolTip::text(), shown.whole);
        QToolTip::hideText();
    }
};

HALVERN_TEST_MAIN(CutTextsTest)
#include "tst_cut_texts.moc"
