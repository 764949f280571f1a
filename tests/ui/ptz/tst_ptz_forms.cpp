// The PTZ panels and the patrol route editor as their Designer forms build
// them: the widgets the skins and the code look up by name, their sizes, and
// in both skins a picture on every button of the panels and of the route
// editor's point rows.

#include "app/single_application.h"
#include "library_events.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"

#include "ptz/patrol_point_table.h"
#include "ptz/ptz_combos.h"
#include "ptz/video_ptz.h"
#include "ptz/video_ptzfixed.h"
#include "video/live_patrol_route.h"
#include "video/video_play.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/line_edit_ex.h"
#include "widgets/slider_display.h"
#include "widgets/widget_title.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QtTest>

#include <functional>
#include <memory>

using HalvernTest::lib;

namespace {

// The buttons of both panels that show a picture and no text, by form name.
const char* const kPictureButtons[] = {
    "btnN",           "btnNE",         "btnE",         "btnSE",         "btnS",
    "btnSW",          "btnW",          "btnNW",        "btnStop",       "btnFocusPlus",
    "btnFocusSub",    "btnFocus",      "btnZoomPlus",  "btnZoomSub",    "btnZoom",
    "btn3D",          "btn3DOff",      "btnLightOn_2", "btnLightOff_2", "btnWiperOn_2",
    "btnWiperOff_2",  "btnIROn_2",     "btnIROff_2",   "btnHeatOn_2",   "btnHeatOff_2",
    "btnSnowOn_2",    "btnSnowOff_2",  "btnAddPreset", "btnGotoPreset", "btnDelPreset",
    "btnStartPatrol", "stopBtn",       "btnRec",       "stopRecordBtn", "btnAddPatrol",
    "btnDelPatrol",   "btnPatrolEdit", "btnShowPtz",   "btnHidePtz",    "btnSpeedDe",
    "btnSpeedIn",
};

using HalvernTest::drawsPicture;

// An icon whose picture file is missing still is not null; its pixmap is.
bool hasPicture(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
{
    // Asking for a pixmap makes Qt load the picture, which the icon alone does not reveal. QIcon
    // derives a missing mode from one it has, so the answer is that something can be drawn in that
    // mode, not that the mode has a file of its own.
    return !icon.pixmap(QSize(24, 24), mode).isNull();
}

} // namespace

class TestPtzForms : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    // Set by initTestCase and handed to the route editor in pictures(); the panel tests do without
    // a channel.
    CHN_ID ptz = -1;

public:
    // The application is passed in because pictures() switches its skin and reads its style sheet.
    // It is not owned and has to outlive the test object.
    explicit TestPtzForms(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite(
            {{QStringLiteral("Cameras"), 8}, {QStringLiteral("OfflineCameras"), QString()}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        ptz = HalvernTest::firstChannelOf("Camera 04");
        QVERIFY(ptz > 0);
        CResourceBean p;
        p.id = 1;
        p.name = "Gate";
        QCOMPARE(lib()->PtzSetPreset(ptz, p), 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // Form name, the name the skins select after construction, and size.
    void panelButtons_data()
    {
        QTest::addColumn<bool>("docked");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QSize>("size");
        // The same list runs for the floating and the docked panel, so a button that is missing or
        // sized differently in one of them fails under that panel's row name.
        for (bool docked : {false, true}) {
            const char* panel = docked ? "docked " : "floating ";
            auto row = [&](const char* form, const char* style, int w, int h) {
                // The row name is a temporary that lasts only for this call, which is enough
                // because newRow copies it.
                QTest::newRow(qPrintable(panel + QString::fromLatin1(form)))
                    << docked << form << style << QSize(w, h);
            };
            row("btnClose", "CloseBtn4", 20, 20);
            // The one button whose style name depends on the panel: PtzFixedBtn when docked,
            // PtzPopupBtn when floating.
            row("btnPtzMode", docked ? "PtzFixedBtn" : "PtzPopupBtn", 20, 20);
            row("btnN", "North", 39, 39);
            row("btnNE", "NorthEast", 39, 39);
            row("btnSW", "SouthWest", 39, 39);
            row("btnStop", "PtzStop", 56, 56);
            row("btnFocusPlus", "PtzIncrease", 21, 21);
            row("btnZoomSub", "PtzDecrease", 21, 21);
            row("btnFocus", "PtzFocus", 41, 21);
            row("btnZoom", "PtzZoom", 41, 21);
            row("btn3D", "3DPosition", 83, 21);
            row("btn3DOff", "3DPositionOff", 83, 21);
            // Style names need not resemble form names: btnLightOn_2 is selected as LightOff and
            // btnSnowOff_2 below as WipeSnowOn. A skin rule written with the form name would not
            // match.
            row("btnLightOn_2", "LightOff", 32, 32);
            row("btnSnowOff_2", "WipeSnowOn", 32, 32);
            // From here on some buttons keep their form name as the style name, so both columns
            // are equal.
            row("btnSpeedDe", "btnSpeedDe", 18, 18);
            row("btnShowPtz", "btnShowPtz", 68, 12);
            row("btnHidePtz", "btnHidePtz", 68, 12);
            row("btnPreset", "btnPreset", 48, 23);
            row("btnPatrolOff", "btnPatrolOff", 48, 23);
            row("btnWatch", "btnWatch", 48, 23);
            row("btnGotoPreset", "GotoPreset", 24, 24);
            row("stopRecordBtn", "PatrolRecordStop", 24, 24);
            row("btnPatrolEdit", "PtzEdit", 24, 24);
            row("btnPlan", "PatrolPlan", 24, 24);
        }
    }
    void panelButtons()
    {
        QFETCH(bool, docked);
        QFETCH(QString, form);
        QFETCH(QString, style);
        QFETCH(QSize, size);
        // Owns whichever panel is built. The concrete pointers below are still needed, because
        // Button() belongs to the two panel classes and not to QWidget.
        std::unique_ptr<QWidget> panel;
        QPushButton* b = nullptr;
        if (docked) {
            auto* p = new VideoPtzFixed;
            panel.reset(p);
            // Button() takes the form name even after the object was renamed; findChild("btnN")
            // would not find the button that is now called North.
            b = p->Button(form);
        } else {
            auto* p = new VideoPtz;
            panel.reset(p);
            b = p->Button(form);
        }
        QVERIFY(b);
        QCOMPARE(b->objectName(), style);
        // Equal minimum and maximum make the size fixed, so a layout can neither stretch nor
        // squeeze the button.
        QCOMPARE(b->minimumSize(), size);
        QCOMPARE(b->maximumSize(), size);
        // The panel must own the button through its widget tree, or it would be neither shown nor
        // deleted with it.
        QVERIFY(panel->isAncestorOf(b));
    }

    void floatingPanelForm()
    {
        VideoPtz panel;
        QCOMPARE(panel.objectName(), QStringLiteral("PopWindBackgroud"));
        QCOMPARE(panel.size(), QSize(426, 153));
        auto* title = panel.findChild<QLabel*>(QStringLiteral("titleName"));
        QVERIFY(title);
        QCOMPARE(title->parentWidget()->objectName(), QStringLiteral("PopWindTitle"));
        QCOMPARE(title->parentWidget()->maximumHeight(), 20);
        auto* speed = panel.findChild<QLabel*>(QStringLiteral("speedLabel"));
        QVERIFY(speed);
        QCOMPARE(speed->text(), QStringLiteral("Speed:"));
        QCOMPARE(speed->parentWidget()->objectName(), QStringLiteral("PopWindBackgroud01"));
        // Several widgets share one object name so that a single skin rule covers them, which is
        // why they are counted here and not looked up one at a time.
        QCOMPARE(panel.findChildren<QLabel*>(QStringLiteral("SpilitLabel")).size(), 3);
        QCOMPARE(panel.findChildren<QWidget*>(QStringLiteral("PopWindBackgroud02")).size(), 2);
        SliderDisplay* slider = panel.SpeedSlider();
        QCOMPARE(slider->objectName(), QStringLiteral("sldSpeed"));
        QCOMPARE(slider->size(), QSize(180, 12));
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 9);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        // The casts bring the two list types to their common base so that one loop can check both.
        for (QComboBox* c : {static_cast<QComboBox*>(panel.PresetList()),
                             static_cast<QComboBox*>(panel.PatrolList())}) {
            QCOMPARE(c->objectName(), QStringLiteral("PatrolComboBoxInPtz"));
            QCOMPARE(c->size(), QSize(163, 20));
            QCOMPARE(c->maxVisibleItems(), 8);
            // In the floating panel the lists lie on the same widget as the direction buttons. The
            // docked panel differs: there they sit in separate frames.
            QCOMPARE(c->parentWidget(), panel.Button(QStringLiteral("btnN"))->parentWidget());
        }
        // The slots the form connected by name still work after the renaming.
        panel.Button(QStringLiteral("btnShowPtz"))->click();
        // Opening adds 90 pixels of height, from 153 to 243, and hiding takes exactly that away
        // again; the width stays.
        QCOMPARE(panel.size(), QSize(426, 243));
        panel.Button(QStringLiteral("btnHidePtz"))->click();
        QCOMPARE(panel.size(), QSize(426, 153));
    }

    void dockedPanelForm()
    {
        VideoPtzFixed panel;
        QCOMPARE(panel.objectName(), QStringLiteral("PopWindBackgroud"));
        QCOMPARE(panel.width(), 252);
        QCOMPARE(panel.height(), 270);
        for (const char* frame : {"frame_ptz", "frame_ptz_down"})
            QVERIFY(panel.findChild<QFrame*>(QString::fromLatin1(frame)));
        QCOMPARE(panel.findChild<QFrame*>(QStringLiteral("frame_ptz"))->maximumHeight(), 121);
        auto* aux = panel.findChild<QFrame*>(QStringLiteral("PopWindBackgroud01"));
        QVERIFY(aux);
        QCOMPARE(aux->maximumHeight(), 90);
        QVERIFY(aux->isAncestorOf(panel.Button(QStringLiteral("btnLightOn_2"))));
        QVERIFY(aux->isAncestorOf(panel.SpeedSlider()));
        // Reached through a button because its object name is not unique: the panel itself and the
        // widget around the lists bear it too, so a search by name could return the wrong one.
        auto* pad = panel.Button(QStringLiteral("btnN"))->parentWidget();
        QCOMPARE(pad->objectName(), QStringLiteral("PopWindBackgroud"));
        QCOMPARE(pad->parentWidget()->objectName(), QStringLiteral("frame_ptz"));
        // Same name as the pad, told apart by the parent: this one lies in frame_ptz_down, the pad
        // in frame_ptz.
        auto* lists = panel.PresetList()->parentWidget();
        QCOMPARE(lists->objectName(), QStringLiteral("PopWindBackgroud"));
        QCOMPARE(lists->parentWidget()->objectName(), QStringLiteral("frame_ptz_down"));
        QCOMPARE(panel.SpeedSlider()->size(), QSize(126, 12));
        QCOMPARE(panel.findChildren<QLabel*>(QStringLiteral("SpilitLabel")).size(), 2);
        // Three buttons stand for the whole pad: an edge, the centre and a corner.
        for (const char* name : {"btnN", "btnStop", "btnSE"})
            QCOMPARE(panel.Button(QString::fromLatin1(name))->cursor().shape(),
                     Qt::PointingHandCursor);
        panel.Button(QStringLiteral("btnShowPtz"))->click();
        // The docked panel grows by 109 pixels, from 270, when the lower part is opened.
        QCOMPARE(panel.height(), 379);
    }

    void routeEditorForm()
    {
        LivePatrolRoute editor;
        QCOMPARE(editor.objectName(), QStringLiteral("DialogBK"));
        QCOMPARE(editor.size(), QSize(1057, 567));
        QVERIFY(editor.windowFlags() & Qt::FramelessWindowHint);
        auto* title = editor.findChild<WidgetTitle*>(QStringLiteral("widgetTitle"));
        QVERIFY(title);
        QCOMPARE(title->maximumHeight(), 30);
        // The widgets below are searched from these two frames and not from the editor. As
        // findChild looks only at descendants, finding them also proves on which side they lie.
        auto* left = editor.findChild<QFrame*>(QStringLiteral("frame_left"));
        auto* right = editor.findChild<QFrame*>(QStringLiteral("frame_right"));
        QVERIFY(left && right);
        QCOMPARE(right->minimumSize(), QSize(480, 320));
        for (const char* name : {"oNumber", "oName"}) {
            auto* edit = left->findChild<CustomEdit*>(QString::fromLatin1(name));
            QVERIFY(edit);
            QCOMPARE(edit->maximumWidth(), 160);
        }
        QVERIFY(left->findChild<QLabel*>(QStringLiteral("oNumLbl")));
        QVERIFY(left->findChild<QLabel*>(QStringLiteral("oNameLbl")));
        auto* routeFrame = left->findChild<QFrame*>(QStringLiteral("patrolRouteFrm"));
        QVERIFY(routeFrame);
        for (const char* name : {"btnAddRoute", "btnDelRoute"})
            QVERIFY(routeFrame->findChild<CustomIconBtn*>(QString::fromLatin1(name)));
        auto* table = left->findChild<CustomTableWdt*>(QStringLiteral("tableWidget"));
        QVERIFY(table);
        // The table of the form must be the very widget that the point table works on; a second
        // one would stay empty on screen.
        QCOMPARE(table, editor.Points()->Table());
        QCOMPARE(table->minimumSize(), QSize(514, 326));
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(table->columnWidth(1), 170);
        QVERIFY(right->findChild<CustomIconBtn*>(QStringLiteral("btnNewPreset")));
        auto* splitter = right->findChild<QSplitter*>(QStringLiteral("splitter"));
        QVERIFY(splitter);
        QCOMPARE(splitter->orientation(), Qt::Vertical);
        // Index 0 of a vertical splitter is the top, so the picture has to stay above whatever
        // else is put in. The cast gives QCOMPARE two operands of one type.
        QCOMPARE(splitter->widget(0), static_cast<QWidget*>(editor.Pane()));
        auto* tip = right->findChild<QLabel*>(QStringLiteral("label_tip"));
        QVERIFY(tip);
        QCOMPARE(tip->size(), QSize(480, 30));
        QVERIFY(tip->wordWrap());
        auto* oper = editor.findChild<QFrame*>(QStringLiteral("OperPanelFrm"));
        QVERIFY(oper);
        QCOMPARE(oper->findChild<CustomSecBtn*>(QStringLiteral("btnPrev")), editor.PreviewButton());
        QVERIFY(editor.PreviewButton()->isCheckable());
        QVERIFY(oper->findChild<CustomMainBtn*>(QStringLiteral("btnOk")));
        QVERIFY(oper->findChild<CustomComBtn*>(QStringLiteral("btnCancel")));
        // Cancel is connected by its form name.
        QSignalSpy closed(&editor, &LivePatrolRoute::closeDlg);
        // A single closeDlg shows that the slot is connected and also that it is not connected
        // twice, by name and by hand.
        oper->findChild<CustomComBtn*>(QStringLiteral("btnCancel"))->click();
        QCOMPARE(closed.count(), 1);
    }

    void pictures_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<QString>("folder");
        QTest::newRow("White") << 0 << ":/picwhite/";
        QTest::newRow("Black") << 1 << ":/picblack/";
    }
    void pictures()
    {
        QFETCH(int, skin);
        QFETCH(QString, folder);
        // Comes before any widget is made, so the panels and the editor are built under the skin
        // being tested.
        QVERIFY(HalvernTest::switchSkin(app, skin));
        // Makes sure the style sheet in force names this skin's folder; otherwise pictures of the
        // skin from the row before could satisfy the checks below.
        QVERIFY(app->styleSheet().contains(folder + QStringLiteral("ptzbtn/")));

        VideoPtz floating;
        VideoPtzFixed docked;
        // Wraps the Button() of two otherwise unrelated classes in one call type. The lambdas
        // refer to the local panels, so they are valid only inside this function.
        const std::function<QPushButton*(const QString&)> panels[] = {
            [&](const QString& n) { return floating.Button(n); },
            [&](const QString& n) { return docked.Button(n); },
        };
        // The skin keeps the form's sizes: every button of the panels has a
        // fixed size, and the lists keep their 20-px rows.
        for (QWidget* panel : {static_cast<QWidget*>(&floating), static_cast<QWidget*>(&docked)}) {
            for (QPushButton* b : panel->findChildren<QPushButton*>()) {
                // A style sheet's sizes are applied when a widget is polished, normally at its
                // first show. These panels are never shown, so without this call the sizes from
                // before the skin would be compared.
                b->ensurePolished();
                // The message carries the style name and both sizes, since the loop would not tell
                // which button failed.
                QVERIFY2(b->minimumSize() == b->maximumSize(),
                         qPrintable(b->objectName()
                                    + QStringLiteral(" %1x%2 %3x%4")
                                          .arg(b->minimumWidth())
                                          .arg(b->minimumHeight())
                                          .arg(b->maximumWidth())
                                          .arg(b->maximumHeight())));
            }
            for (QComboBox* c : panel->findChildren<QComboBox*>()) {
                c->ensurePolished();
                QCOMPARE(c->minimumSize(), QSize(163, 20));
            }
        }
        for (const auto& button : panels) {
            for (const char* name : kPictureButtons) {
                QPushButton* b = button(QString::fromLatin1(name));
                // Stops the test on an unknown name before the pointer is used in the two checks
                // that follow.
                QVERIFY2(b, name);
                QVERIFY2(b->text().isEmpty(), name);
                QVERIFY2(drawsPicture(b), name);
            }
        }

        // The route editor's buttons and its point rows' six buttons carry the
        // skin's pictures.
        LivePatrolRoute editor;
        editor.chnId = ptz;
        editor.InitData();
        for (const char* name : {"btnAddRoute", "btnDelRoute", "btnNewPreset"}) {
            auto* b = editor.findChild<CustomIconBtn*>(QString::fromLatin1(name));
            // The pointer is tested first in the same condition, so a missing button fails with
            // its name and does not crash.
            QVERIFY2(b && hasPicture(b->NormalIcon()) && hasPicture(b->HoverIcon(), QIcon::Active),
                     name);
        }
        // Makes sure there is a row 0 whatever route the editor opened with.
        editor.Points()->AddRow();
        QWidget* ops = editor.Points()->Row(0)->operationWidget;
        const QList<CustomTranPicBtn*> rowButtons = ops->findChildren<CustomTranPicBtn*>();
        QCOMPARE(rowButtons.size(), 6);
        const QStringList tips = {QStringLiteral("Start Patrol"), QStringLiteral("Up"),
                                  QStringLiteral("Down"),         QStringLiteral("Top"),
                                  QStringLiteral("Bottom"),       QStringLiteral("Delete")};
        auto* layout = ops->layout();
        for (int i = 0; i < 6; ++i) {
            // Taken from the layout because its order is the one seen on screen; findChildren
            // follows the order in which children were added. The tips above are listed left to
            // right in that order, and a widget of another type gives null.
            auto* b = qobject_cast<CustomTranPicBtn*>(layout->itemAt(i)->widget());
            QVERIFY(b);
            QCOMPARE(b->toolTip(), tips.at(i));
            QVERIFY(b->text().isEmpty());
            QVERIFY2(hasPicture(b->NormalIcon()), qPrintable(tips.at(i)));
            QVERIFY2(hasPicture(b->HoverIcon(), QIcon::Active), qPrintable(tips.at(i)));
            QVERIFY2(hasPicture(b->DisabledIcon(), QIcon::Disabled), qPrintable(tips.at(i)));
            // An icon with a good picture still draws nothing at an empty icon size.
            QVERIFY(!b->iconSize().isEmpty());
        }
    }
};

// Written out because the test object needs the application as an argument.
int main(int argc, char** argv)
{
    // Comes before the application object, since Qt reads its environment settings while that is
    // constructed.
    HalvernTest::prepareEnvironment();
    // One style on every platform keeps the sizes compared above from depending on the desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    SingleApplication app(argc, argv);
    // Tests open and close windows; closing the last one must not ask the application to quit in
    // the middle of a run.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Fixes the font resolution at 96 dpi, so text and the sizes that follow from it do not change
    // with the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Declared after the application and therefore destroyed before it, which keeps the pointer it
    // holds valid throughout.
    TestPtzForms tc(&app);
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_ptz_forms.moc"
