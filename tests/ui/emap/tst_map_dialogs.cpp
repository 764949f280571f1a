// The e-map's dialogs and panels: the icon colours, the overview strip's
// arrow, the map and hot spot dialogs storing what the operator entered, the
// picture grid's import with its refusals and its fitted tiles, the deletion
// with its summary, the map tree's refusals and question, the side tree's
// resource kinds, the map resource wizard for a dropped device, and the
// dialogs' titles as they show them.

#include "app/client_types.h"
#include "dialogs/dialog_title.h"
#include "emap/map_colors.h"
#include "emap/map_device_add_edit.h"
#include "emap/map_preview.h"
#include "emap/map_relation.h"
#include "emap/map_sel_list.h"
#include "emap/map_side_tree.h"
#include "emap/map_zone_edit.h"
#include "emap_site.h"
#include "file_answers.h"
#include "library_events.h"
#include "library_under_test.h"
#include "page_said.h"
#include "panels/map_pictures.h"
#include "signal_count.h"
#include "skin/pinyin_manager.h"
#include "svc_picture_check.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_step.h"
#include "widgets/line_edit_ex.h"

#include <QBuffer>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

using namespace HalvernTest;

namespace {

// Asks the library's store, not the grid, so a test can tell a stored picture from a mere tile.
int pictureCount()
{
    std::list<CEmapPic> pics;
    lib()->PicQueryElement(pics);
    return int(pics.size());
}

// A file of exactly `bytes` bytes that decodes as a JPEG.
QString jpegOfSize(const QString& name, qint64 bytes)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    const QString path = dataDir() + name + QStringLiteral(".jpg");
    img.save(path, "JPEG");
    // Zero bytes after the JPEG's end marker leave the picture readable and bring the file to the
    // wanted size. The size asked for must exceed that of the encoded 40 x 30 image; the callers
    // ask for 20 MiB and more.
    QFile f(path);
    f.open(QIODevice::Append);
    f.write(QByteArray(int(bytes - f.size()), '\0'));
    return path;
}

// A plan cut short ("cut"), or one whose header names a 20000 x 20000
// picture ("huge"): what Qt's reader fills up with grey, or decodes into
// 1.6 GB.
QString damagedPlan(const QString& kind, const QString& name)
{
    QImage img(400, 300, QImage::Format_RGB32);
    // A busy pattern compresses badly, so the image data far outweighs the header and a cut at
    // half the bytes falls within that data.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x ^ y, x * y, x + y));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG", 90);
    if (kind == QLatin1String("cut")) {
        bytes.truncate(bytes.size() / 2);
    } else {
        // FF C0 opens the baseline frame header. After the marker come two length bytes and one
        // precision byte, so the height starts at offset 5 and the width at offset 7.
        const int sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
        for (int i : {5, 7}) {
            // JPEG stores both numbers high byte first: 20000 is 0x4E20, written as 4E and then
            // 20. The image data stays that of 400 x 300, so the file remains small.
            bytes[sof + i] = char(20000 >> 8);
            bytes[sof + i + 1] = char(20000 & 0xff);
        }
    }
    const QString path = dataDir() + name + QStringLiteral(".jpg");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Ticks or clears a channel's box through the panel's model.
bool tickChannel(MapCfgVideoPanel* panel, long long channel, bool on,
                 TREE_NODE_TYPE_E kind = TREE_NODE_CHANNEL)
{
    // Gives false both when the panel has no such node and when the model refuses the change, so
    // callers wrap it in QVERIFY instead of going on with a tick that did not happen.
    TreeModel* model = panel->Model();
    const QModelIndex index = model->FindIndexById(QVariant::fromValue<qlonglong>(channel), kind);
    return index.isValid()
           && model->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// Ids come in the library's order, which need not be the order of a tree; sort both sides before
// comparing whole lists.
QList<qint64> channelsOfType(long long device, tagChannelType type)
{
    std::list<CChannelBean> list;
    lib()->DevGetChannelList(device, type, 0xffffffffu, list);
    QList<qint64> ids;
    for (const CChannelBean& c : list)
        ids << c.chnId;
    return ids;
}

void clickTile(MapPicManage* grid, int row)
{
    QListWidget* list = grid->List();
    // Emits the list's signal directly, so the grid needs no layout and no visible window for the
    // click to reach its handler.
    emit list->itemClicked(list->item(row));
}

// The peak of this process's resident memory, in KiB, since the last reset
// (-1 when the kernel does not say).
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:   51200 kB" loses its six-character label, is trimmed and split at
    // the blank, and gives 51200.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts a new peak from the resident memory of now.
bool resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // write() may merely fill QFile's buffer; a refusal by the kernel shows when flush() passes
    // the byte on, so both results count.
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1 && refs.flush();
}

} // namespace

// The tests share one running library and one imported plan. Those that add maps remove them with
// clearMaps() at the end, since others count the top-level maps; imported pictures may stay, so
// picture tests compare against a count taken beforehand.
class MapDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconColours_data();
    void iconColours();
    void arrowFoldsAndUnfoldsTheOverview();
    void hotSpotDialogStoresNameAndColour();
    void mapDialogAddsAndEdits();
    void importRefusesWhatCannotBeAMap_data();
    void importRefusesWhatCannotBeAMap();
    void tilesFitTheirPictures_data();
    void tilesFitTheirPictures();
    void largestPictureTileCostsAFewMegabytes();
    void deletingPicturesSummarisesFailures();
    void mapTreeWantsAMap();
    void mapTreeOrdersSiblings_data();
    void mapTreeOrdersSiblings();
    void sideTreeOffersFourKinds();
    void selectedItemsListKeepsTheTicked();
    void deviceWizardOffersTheDevicesChannels();
    void deviceWizardWithoutPicksStoresNothing();
    void deviceWizardStoresTheChildMap();
    void dialogsShowTheirTitles_data();
    void dialogsShowTheirTitles();

private:
    // Store id of the plan that the maps of these tests show; valid once initTestCase() has run.
    long long m_plan = -1;
    long long m_cam = -1;
    // Parent for the dialogs of the title test; it is not shown itself.
    QWidget m_host;
};

// Writes the site before the service starts, then logs in and imports the shared plan. A failure
// here makes QtTest skip the test functions, so they may take both ids for granted.
void MapDialogsTest::initTestCase()
{
    RegisterQueuedTypes(); // as the client does at start
    writeEmapSite();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(loginAdmin(), 0);
    m_cam = firstChannelOf("Camera 01");
    QVERIFY(m_cam > 0);
    m_plan = importFloorPlan(QStringLiteral("Plan"));
}

void MapDialogsTest::deviceWizardOffersTheDevicesChannels()
{
    const long long nvr = deviceNamed("NVR 01");
    QVERIFY(nvr > 0);
    CEmapPointBean zone;
    zone.nType = 1;
    zone.lParentId = 0;
    MapDeviceAddEdit wizard(zone, nvr);
    QCOMPARE(wizard.OkButton()->text(), QStringLiteral("Add"));
    // The dropped device is ticked and locked: it is what the wizard is about and cannot be taken
    // out.
    QVERIFY(wizard.DeviceCheck()->IsChecked());
    QVERIFY(!wizard.DeviceCheck()->isEnabled());
    // Each column lists the dropped device's channels of its kind, nothing else.
    const struct
    {
        MapCfgVideoPanel* panel;
        tagChannelType type;
        TREE_NODE_TYPE_E node;
    } columns[] = {{wizard.VideoPanel(), CHANNEL_TYPE_VIDEO, TREE_NODE_CHANNEL},
                   {wizard.AlarmPanel(), CHANNEL_TYPE_ALARM_IN, TREE_NODE_ALARM_IN},
                   {wizard.AlarmOutputPanel(), CHANNEL_TYPE_ALARM_OUT, TREE_NODE_ALARM_OUT}};
    // Asks each panel for three node kinds. The kind it stands for must give ids and the other two
    // none, which the comparison of two bools states in one line.
    for (const auto& c : columns) {
        QList<qint64> shown;
        for (TREE_NODE_TYPE_E kind : {TREE_NODE_CHANNEL, TREE_NODE_ALARM_IN, TREE_NODE_ALARM_OUT}) {
            QList<qint64> ofKind;
            c.panel->Model()->GetVisibleIds(kind, ofKind);
            QCOMPARE(ofKind.isEmpty(), kind != c.node);
            shown += ofKind;
        }
        QList<qint64> own = channelsOfType(nvr, c.type);
        // Without this, two empty lists would compare equal and a panel that shows nothing would
        // pass.
        QVERIFY(!own.isEmpty());
        std::sort(shown.begin(), shown.end());
        std::sort(own.begin(), own.end());
        QCOMPARE(shown, own);
    }
    // The camera belongs to another device, so finding it here would mean that the panel lists the
    // whole site.
    QVERIFY(!wizard.VideoPanel()
                 ->Model()
                 ->FindIndexById(QVariant::fromValue<qlonglong>(m_cam), TREE_NODE_CHANNEL)
                 .isValid());

    // A left click on a channel names it; the device node names none.
    QSignalSpy picked(wizard.VideoPanel(), &MapCfgVideoPanel::select_chn);
    const qint64 first = channelsOfType(nvr, CHANNEL_TYPE_VIDEO).first();
    const QModelIndex index = wizard.VideoPanel()->Model()->FindIndexById(
        QVariant::fromValue<qlonglong>(first), TREE_NODE_CHANNEL);
    wizard.VideoPanel()->onTreeItemLeftClicked(0, index);
    // The parent of a channel's index is the device node; the click is still announced, with -1 in
    // place of a channel id.
    wizard.VideoPanel()->onTreeItemLeftClicked(0, index.parent());
    QCOMPARE(picked.count(), 2);
    QCOMPARE(picked.at(0).at(0).toLongLong(), first);
    QCOMPARE(picked.at(1).at(0).toLongLong(), -1LL);

    // A device that cannot be read offers nothing.
    MapDeviceAddEdit unknown(zone, 987654321);
    QList<qint64> none;
    unknown.VideoPanel()->Model()->GetVisibleIds(TREE_NODE_CHANNEL, none);
    QVERIFY(none.isEmpty());
}

void MapDialogsTest::deviceWizardWithoutPicksStoresNothing()
{
    PageSaid said;
    const long long root = addMap(0, m_plan, "Wizard root");
    CEmapPointBean zone;
    zone.nType = 1;
    zone.lParentId = root;
    MapDeviceAddEdit wizard(zone, deviceNamed("NVR 01"));
    // The wizard is not shown in this test, so isVisible() would be false for its children in any
    // case; isHidden() tells what the wizard itself has hidden.
    QVERIFY(!wizard.NextButton()->isHidden());
    QVERIFY(wizard.OkButton()->isHidden());
    QTest::mouseClick(wizard.NextButton(), Qt::LeftButton);
    QVERIFY(wizard.DevicePage()->isHidden());
    QVERIFY(!wizard.AttributePage()->isHidden());
    // With nothing ticked there is no child map to describe: name and colour are locked and the
    // picture grid is hidden.
    QVERIFY(!wizard.NameEdit()->isEnabled());
    QVERIFY(!wizard.ColorBox()->isEnabled());
    QVERIFY(wizard.Pictures()->isHidden());
    QTest::mouseClick(wizard.OkButton(), Qt::LeftButton);
    // Finishing without picks counts as success, not as a mistake: the dialog is accepted, nothing
    // pops up, and the parent map read back below has no points.
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QVERIFY(said.pops.isEmpty());
    CEmapBean stored;
    QCOMPARE(lib()->EmapGetElement(root, stored), 0);
    QVERIFY(stored.listPoints.empty());
    clearMaps();
}

void MapDialogsTest::deviceWizardStoresTheChildMap()
{
    PageSaid said;
    const long long nvr = deviceNamed("NVR 01");
    const long long root = addMap(0, m_plan, "Wizard root");
    CEmapPointBean zone;
    zone.nType = 1;
    zone.lParentId = root;
    // The place of the drop, one coordinate negative, to be found again on the stored child map.
    zone.nX = 40;
    zone.nY = -30;
    MapDeviceAddEdit wizard(zone, nvr);
    const qint64 video = channelsOfType(nvr, CHANNEL_TYPE_VIDEO).first();
    const qint64 output = channelsOfType(nvr, CHANNEL_TYPE_ALARM_OUT).first();
    QVERIFY(tickChannel(wizard.VideoPanel(), video, true));
    QVERIFY(tickChannel(wizard.AlarmOutputPanel(), output, true, TREE_NODE_ALARM_OUT));
    QTest::mouseClick(wizard.NextButton(), Qt::LeftButton);
    // The ticks made on the first page unlock the fields that stay locked when nothing is picked.
    QVERIFY(wizard.NameEdit()->isEnabled());
    QVERIFY(!wizard.Pictures()->isHidden());
    QVERIFY(!wizard.PreviousButton()->isHidden());

    // Back, everything cleared, forward by the step indicator: no picks again.
    QTest::mouseClick(wizard.PreviousButton(), Qt::LeftButton);
    QVERIFY(!wizard.DevicePage()->isHidden());
    QVERIFY(wizard.OkButton()->isHidden());
    QVERIFY(tickChannel(wizard.VideoPanel(), video, false));
    QVERIFY(tickChannel(wizard.AlarmOutputPanel(), output, false, TREE_NODE_ALARM_OUT));
    // The step indicator is a second way to the attribute page and must weigh the ticks just as
    // the Next button does; with both cleared, the fields are locked again.
    QTest::mouseClick(wizard.Steps()->Steps().at(1)->Button(), Qt::LeftButton);
    QVERIFY(wizard.DevicePage()->isHidden());
    QVERIFY(!wizard.NameEdit()->isEnabled());
    QVERIFY(wizard.Pictures()->isHidden());
    QTest::mouseClick(wizard.Steps()->Steps().at(0)->Button(), Qt::LeftButton);
    QVERIFY(!wizard.DevicePage()->isHidden());
    QVERIFY(tickChannel(wizard.VideoPanel(), video, true));
    QVERIFY(tickChannel(wizard.AlarmOutputPanel(), output, true, TREE_NODE_ALARM_OUT));
    QTest::mouseClick(wizard.NextButton(), Qt::LeftButton);

    // Name and picture are asked for, in that order, with the dialog kept open.
    QTest::mouseClick(wizard.OkButton(), Qt::LeftButton);
    QCOMPARE(said.last(), QStringLiteral("Please enter the map name."));
    // Typed key by key, so the field's own limit applies: 65 characters go in and 64 stay.
    QTest::keyClicks(wizard.NameEdit(), QString(65, QLatin1Char('w')));
    QCOMPARE(wizard.NameEdit()->text().size(), 64);
    QTest::mouseClick(wizard.OkButton(), Qt::LeftButton);
    QCOMPARE(said.last(), QStringLiteral("Please select a picture."));
    // 0 is the result of a dialog that has not been accepted, so both refusals left the wizard
    // unfinished.
    QCOMPARE(wizard.result(), 0);
    wizard.Pictures()->List()->setCurrentRow(wizard.Pictures()->RowOf(int(m_plan)));
    // Finds the entry by its colour code, not by its row, so the test does not depend on the order
    // of the box.
    wizard.ColorBox()->setCurrentIndex(wizard.ColorBox()->findData(4));
    QTest::mouseClick(wizard.OkButton(), Qt::LeftButton);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));

    QList<qint64> v, in, out;
    wizard.GetSelectedChannels(v, in, out);
    QCOMPARE(v, QList<qint64>{video});
    QVERIFY(in.isEmpty());
    QCOMPARE(out, QList<qint64>{output});
    // The wizard puts the new map's id into its own point, where the caller can read it; the
    // stored child must carry the same one.
    QVERIFY(wizard.m_point.lId > 0);
    CEmapBean stored;
    QCOMPARE(lib()->EmapGetElement(root, stored), 0);
    QCOMPARE(int(stored.listPoints.size()), 1);
    // Refers into the list held by stored, so it is good only while stored lives and is not filled
    // again.
    const CEmapPointBean& child = stored.listPoints.front();
    QCOMPARE(child.lId, wizard.m_point.lId);
    QCOMPARE(child.nType, 1);
    QCOMPARE(child.strName, std::string(64, 'w'));
    QCOMPARE(child.lLinkId, m_plan);
    QCOMPARE(child.nColor, 4);
    QCOMPARE(QPoint(child.nX, child.nY), QPoint(40, -30));
    clearMaps();
}

void MapDialogsTest::iconColours_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("selectedFill");
    QTest::newRow("green") << 0 << "Green" << QColor(115, 203, 72, 255) << QColor(94, 188, 47, 255);
    QTest::newRow("red") << 2 << "Red" << QColor(230, 0, 0, 255) << QColor(235, 108, 101, 255);
    QTest::newRow("black") << 6 << "Black" << QColor(94, 94, 94, 255) << QColor(77, 77, 77, 255);
    // Codes outside the palette, above or below, take the name and colours of code 0 rather than
    // failing.
    QTest::newRow("9 reads as green")
        << 9 << "Green" << QColor(115, 203, 72, 255) << QColor(94, 188, 47, 255);
    QTest::newRow("negative reads as green")
        << -3 << "Green" << QColor(115, 203, 72, 255) << QColor(94, 188, 47, 255);
}

void MapDialogsTest::iconColours()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QColor, border);
    QFETCH(QColor, selectedFill);
    QCOMPARE(GetMapColorText(code), name);
    QColor b, f, sb, sf;
    // Fills four colours; the first and the last, the normal border and the selected fill, are
    // compared with the row.
    GetMapColors(code, b, f, sb, sf);
    QCOMPARE(b, border);
    QCOMPARE(sf, selectedFill);
}

void MapDialogsTest::arrowFoldsAndUnfoldsTheOverview()
{
    MapPreviewPanel panel;
    panel.show();
    // Attached after show(), so what the panel may announce while appearing is not counted with
    // the two clicks.
    QSignalSpy resized(&panel, &MapPreviewPanel::resize_signal);
    QTest::mouseClick(panel.ArrowButton(), Qt::LeftButton);
    QTest::mouseClick(panel.ArrowButton(), Qt::LeftButton);
    QCOMPARE(resized.count(), 2);
    // The first argument is the new width: 12 leaves just the strip with the arrow, 292 is the
    // unfolded panel.
    QCOMPARE(resized.at(0).at(0).toInt(), 12);
    QCOMPARE(resized.at(0).at(2).toBool(), false);
    QCOMPARE(resized.at(1).at(0).toInt(), 292);
    QCOMPARE(panel.size(), QSize(292, 210));
    QVERIFY(panel.Preview()->isVisible());
    // Hidden while unfolded, it folds.
    panel.hide();
    // Hiding folds without a click, so the panel comes back as a narrow strip the next time it is
    // shown.
    QCOMPARE(panel.width(), 12);
    QVERIFY(!panel.IsExpanded());
}

void MapDialogsTest::hotSpotDialogStoresNameAndColour()
{
    PageSaid said;
    const long long map = addMap(0, m_plan, "Spots");
    const long long id = addSpot(map, m_cam, CHN_TYPE_VIDEO, 10, 20, "Old name");
    CEmapPointBean spot;
    QCOMPARE(lib()->EmapGetElement(id, spot), 0);
    spot.nColor = 9; // as an older client may have stored it
    {
        MapPointEdit dlg(spot);
        QVERIFY(!dlg.ChannelEdit()->text().isEmpty());
        QVERIFY(!dlg.ChannelEdit()->isEnabled());
        QCOMPARE(dlg.ColorBox()->count(), 7);
        // Code 9 matches none of the seven entries, so the box stands on nothing; saving it that
        // way must store 0, as checked further down.
        QCOMPARE(dlg.ColorBox()->currentIndex(), -1);
        dlg.NameEdit()->clear();
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
        QCOMPARE(said.last(), QStringLiteral("Please enter the hot spot name."));
        // Rejected is 0, the value before the dialog is finished as well: the empty name was
        // refused and the dialog not accepted.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QTest::keyClicks(dlg.NameEdit(), QStringLiteral("Gate"));
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    CEmapPointBean back;
    QCOMPARE(lib()->EmapGetElement(id, back), 0);
    QCOMPARE(back.strName, std::string("Gate"));
    QCOMPARE(back.nColor, 0);
    // The dialog edits name and colour; the channel and the position have to come through the save
    // untouched.
    QCOMPARE(back.lLinkId, m_cam);
    QCOMPARE(QPoint(back.nX, back.nY), QPoint(10, 20));
    {
        MapPointEdit dlg(back);
        dlg.ColorBox()->setCurrentIndex(dlg.ColorBox()->findData(4));
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    }
    QCOMPARE(lib()->EmapGetElement(id, back), 0);
    QCOMPARE(back.nColor, 4);
    clearMaps();
}

void MapDialogsTest::mapDialogAddsAndEdits()
{
    PageSaid said;
    CEmapPointBean blank;
    blank.nType = 1;
    blank.lParentId = 0;
    {
        MapZoneEdit dlg(blank);
        QCOMPARE(dlg.OkButton()->text(), QStringLiteral("Add"));
        // A top-level map has no icon on a parent map, so there is no colour to choose: the box is
        // empty and locked, and 0 is stored.
        QVERIFY(!dlg.ColorBox()->isEnabled());
        QCOMPARE(dlg.ColorBox()->count(), 0);
        // 64 characters are taken, the 65th is not.
        QTest::keyClicks(dlg.NameEdit(), QString(65, QLatin1Char('m')));
        QCOMPARE(dlg.NameEdit()->text().size(), 64);
        // No picture is preselected for a new map, so the first OK has to be refused even though
        // the name is filled in.
        QCOMPARE(dlg.Pictures()->GetCurPicId(), -1);
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
        QCOMPARE(said.last(), QStringLiteral("Please select a picture."));
        dlg.Pictures()->List()->setCurrentRow(dlg.Pictures()->RowOf(int(m_plan)));
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    std::list<CEmapPointBean> top;
    QCOMPARE(lib()->EmapGetHotZone(0, top), 0);
    QCOMPARE(int(top.size()), 1);
    QCOMPARE(top.front().strName, std::string(64, 'm'));
    QCOMPARE(top.front().lLinkId, m_plan);
    QCOMPARE(top.front().nColor, 0);

    // Editing keeps the title, reads "OK" and changes the stored map.
    {
        // The bean read back carries an id, and that turns the same dialog from adding into
        // editing.
        MapZoneEdit dlg(top.front());
        QCOMPARE(dlg.OkButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dlg.Pictures()->GetCurPicId(), int(m_plan));
        dlg.NameEdit()->setText(QStringLiteral("Campus"));
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QCOMPARE(lib()->EmapGetHotZone(0, top), 0);
    // Still one map: the edit changed the stored one and did not add a second.
    QCOMPARE(int(top.size()), 1);
    QCOMPARE(top.front().strName, std::string("Campus"));

    // A zone on it gets a colour.
    CEmapPointBean zone;
    zone.nType = 1;
    zone.lParentId = top.front().lId;
    {
        MapZoneEdit dlg(zone);
        // The parent is a real map now, not 0, so the zone will show as an icon and its colour can
        // be chosen.
        QVERIFY(dlg.ColorBox()->isEnabled());
        dlg.NameEdit()->setText(QStringLiteral("Wing"));
        dlg.ColorBox()->setCurrentIndex(dlg.ColorBox()->findData(3));
        dlg.Pictures()->List()->setCurrentRow(dlg.Pictures()->RowOf(int(m_plan)));
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    }
    CEmapBean campus;
    QCOMPARE(lib()->EmapGetElement(top.front().lId, campus), 0);
    QCOMPARE(int(campus.listPoints.size()), 1);
    QCOMPARE(campus.listPoints.front().nColor, 3);
    QCOMPARE(campus.listPoints.front().nType, 1);
    clearMaps();
}

void MapDialogsTest::importRefusesWhatCannotBeAMap_data()
{
    QTest::addColumn<QStringList>("files"); // "plan:<chars>", "bytes:<n>"
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("said");
    // 20 x 1024 x 1024 is 20971520, the last size accepted; the next row goes one byte over.
    QTest::newRow("20 MiB exactly") << QStringList{"bytes:20971520"} << 1 << QString();
    // An oversize file ends the import: plan:8 is in already and stays, plan:9 is not reached,
    // which makes one picture.
    QTest::newRow("one byte more stops the import")
        << QStringList{"plan:8", "bytes:20971521", "plan:9"} << 1
        << "Oversize file. Please use image under 20 M.";
    QTest::newRow("64 characters") << QStringList{"plan:64"} << 1 << QString();
    // A name that is too long costs just that file: plan:10 and plan:11 both go in, which makes
    // two, and the message gives the skipped name in shortened form.
    QTest::newRow("a long name is skipped")
        << QStringList{"plan:10", "plan:65", "plan:11"} << 2
        << "Failed to add image(s) (image name exceeds 64 characters): "
           "pppppppppppppppppppp....";
    QTest::newRow("cancelled") << QStringList{} << 0 << QString();
    // Regression: a cut JPEG was stored as a map, and a small file naming a
    // 20000 x 20000 picture was decoded whole before anything was said.
    QTest::newRow("a cut plan stops the import")
        << QStringList{"plan:12", "cut:13", "plan:14"} << 1 << "Failed to load the image: %1.";
    // The first file ends the import, so the good plan behind it is not taken and the store stays
    // as it was.
    QTest::newRow("a huge plan stops the import")
        << QStringList{"huge:15", "plan:16"} << 0 << "The image size exceeded the limit.";
}

void MapDialogsTest::importRefusesWhatCannotBeAMap()
{
    QFETCH(QStringList, files);
    QFETCH(int, added);
    QFETCH(QString, said);
    PageSaid pages;
    QStringList paths;
    for (const QString& f : files) {
        // The number means the length of the name for a plan and the size in bytes for "bytes";
        // for a damaged file it just keeps the names apart.
        const int n = f.section(':', 1).toInt();
        if (f.startsWith("plan")) {
            paths << floorPlanFile(QString(n, QLatin1Char('p')), 320, 200);
        } else if (f.startsWith("cut") || f.startsWith("huge")) {
            paths << damagedPlan(f.section(':', 0, 0), QStringLiteral("damaged%1").arg(n));
            // The path is not known until the file is written, so the expected text is completed
            // here, and only if it has a place for it.
            if (said.contains(QLatin1String("%1")))
                said = said.arg(paths.last());
        } else {
            paths << jpegOfSize(QStringLiteral("big%1").arg(n), n);
        }
    }
    MapPicManage grid;
    // The answer is laid in before the click, because the click on the add tile is what asks for
    // files.
    grid.Modal().AnswerFiles(HalvernTest::Choose(paths));
    grid.InitPicList(-1);
    // Counted after the grid is filled and before the click: earlier rows have left pictures in
    // the store, so just the differences mean anything.
    const int before = pictureCount();
    const int rows = grid.List()->count();
    clickTile(&grid, rows - 1); // the add tile, always last
    QCOMPARE(pictureCount(), before + added);
    QCOMPARE(grid.List()->count(), rows + added);
    QCOMPARE(pages.last(), said);
    // New tiles stand before the add tile; the newest is current.
    auto* last = dynamic_cast<PicListItem*>(grid.List()->item(grid.List()->count() - 1));
    QVERIFY(last && last->PicId() == -1);
    if (added > 0)
        QCOMPARE(grid.List()->currentRow(), grid.List()->count() - 2);
}

void MapDialogsTest::tilesFitTheirPictures_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    // Pictures fit into a box of 168 x 105. Half of 336 x 105 is 168 x 52.5, and the fraction is
    // dropped.
    QTest::newRow("wide") << QSize(336, 105) << QSize(168, 52);
    // The height decides here: 105 / 400 of a width of 100 is 26.25, shown as 26.
    QTest::newRow("tall") << QSize(100, 400) << QSize(26, 105);
    // Already inside the box, so it keeps its size; tiles shrink pictures but do not enlarge them.
    QTest::newRow("small stays") << QSize(100, 50) << QSize(100, 50);
    QTest::newRow("the box's shape") << QSize(336, 210) << QSize(168, 105);
}

void MapDialogsTest::tilesFitTheirPictures()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    MapPicItemWdt tile;
    tile.SetPicInfo(floorPlanFile(QStringLiteral("tile"), picture.width(), picture.height()),
                    QStringLiteral("Tile"));
    QCOMPARE(tile.PicSize(), shown);
}

// Regression: the tile decoded its picture whole, some 200 MB for the
// largest picture the library accepts, to show 168 x 31 pixels of it.
void MapDialogsTest::largestPictureTileCostsAFewMegabytes()
{
    // As wide as the library allows and as high as its limit on pixels then permits, so both
    // limits are used to the full.
    const QSize largest(int(SvcPictureCheck::kMaxMapSide),
                        int(SvcPictureCheck::kMaxMapPixels / SvcPictureCheck::kMaxMapSide));
    QString path = dataDir() + QStringLiteral("largest.jpg");
    {
        // One byte per pixel keeps the test's own image small; the enclosing block frees it before
        // anything is measured.
        QImage plan(largest, QImage::Format_Grayscale8);
        // Bands of 64 rows in two greys. A line is filled by bytesPerLine(), since Qt pads its
        // lines to a multiple of four bytes.
        for (int y = 0; y < plan.height(); ++y)
            memset(plan.scanLine(y), (y / 64) % 2 ? 0x30 : 0xd0, size_t(plan.bytesPerLine()));
        QVERIFY(plan.save(path, "JPEG", 50));
    }
    MapPicManage grid;
    grid.Modal().AnswerFiles(HalvernTest::Choose({path}));
    grid.InitPicList(-1);
    const int before = pictureCount();
    const int rows = grid.List()->count();
    // Reset as late as possible, after the file is written and the grid is filled, so their memory
    // does not count towards the peak.
    if (!resetPeakResident())
        QSKIP("the kernel keeps no resettable peak of resident memory here");
    const qint64 resident = peakResidentKiB();
    clickTile(&grid, rows - 1);
    const qint64 peak = peakResidentKiB();
    QCOMPARE(pictureCount(), before + 1);
    // The new tile has taken the row where the add tile stood before the click.
    auto* tile = qobject_cast<MapPicItemWdt*>(grid.List()->itemWidget(grid.List()->item(rows - 1)));
    QVERIFY(tile);
    QCOMPARE(tile->PicSize(), QSize(168, 31));
    // Both figures are in KiB, so the limit is 8 MiB over the start; the whole import runs within
    // it, not just the drawing of the tile.
    QVERIFY2(peak - resident < 8 * 1024,
             qPrintable(QStringLiteral("%1 KiB for the tile").arg(peak - resident)));
}

void MapDialogsTest::deletingPicturesSummarisesFailures()
{
    PageSaid said;
    const long long a = importFloorPlan(QStringLiteral("Doomed A"), 300, 200);
    const long long b = importFloorPlan(QStringLiteral("Doomed B"), 300, 200);
    MapPicDlg dlg;
    MapPicManage* grid = dlg.Pictures();
    QTest::mouseClick(dlg.DeleteButton(), Qt::LeftButton);
    QCOMPARE(said.last(), QStringLiteral("Please select at least one picture."));
    grid->List()->item(grid->RowOf(int(a)))->setSelected(true);
    grid->List()->item(grid->RowOf(int(b)))->setSelected(true);
    // b goes meanwhile, elsewhere.
    std::list<CBatchTaskResult> gone(1);
    // Deleted behind the dialog's back, so the grid still has a selected tile for a picture the
    // store no longer knows.
    gone.front().lId = b;
    QCOMPARE(lib()->PicDelElements(gone), 0);
    // 0 declines the question: the picture must still be readable afterwards. The 1 set further
    // down accepts it.
    said.answer = 0;
    QTest::mouseClick(dlg.DeleteButton(), Qt::LeftButton);
    QCOMPARE(said.questions.last(),
             QStringLiteral("Deleting the picture will also remove all the related maps. "
                            "Continue?"));
    CEmapPic still;
    QCOMPARE(lib()->PicGetElement(a, still), 0);
    said.answer = 1;
    QTest::mouseClick(dlg.DeleteButton(), Qt::LeftButton);
    // Two tiles were selected: a is deleted now, while b was gone before and counts as the
    // failure.
    QCOMPARE(said.last(), QStringLiteral("Result: 1 succeeded, 1 failed."));
    QCOMPARE(lib()->PicGetElement(a, still), int(SvcErr::NOT_FOUND));
    QCOMPARE(grid->RowOf(int(a)), -1);
    QVERIFY(grid->RowOf(int(b)) >= 0); // not deleted by this dialog
}

void MapDialogsTest::mapTreeWantsAMap()
{
    PageSaid said;
    clearMaps();
    const long long site = addMap(0, m_plan, "Site");
    const long long spot = addSpot(site, m_cam, CHN_TYPE_VIDEO, 0, 0, "Door");
    const long long wing = addMap(site, m_plan, "Wing");
    MapRelation tree;
    tree.InitModel();
    QTreeWidgetItem* siteItem = tree.ItemOf(site);
    QVERIFY(siteItem);
    // Both elements are listed under the map, the spot ahead of the zone.
    QCOMPARE(siteItem->childCount(), 2);
    QCOMPARE(siteItem->child(0)->data(0, MapRelation::kIdRole).toLongLong(), spot);
    QCOMPARE(siteItem->child(1)->data(0, MapRelation::kIdRole).toLongLong(), wing);

    QTest::mouseClick(tree.DeleteButton(), Qt::LeftButton);
    QCOMPARE(said.last(), QStringLiteral("Please select a map first."));
    tree.Tree()->setCurrentItem(tree.ItemOf(spot));
    QTest::mouseClick(tree.EditButton(), Qt::LeftButton);
    // The text is the same for both refusals, so the count proves that the second click spoke too.
    QCOMPARE(said.pops.size(), 2);
    QCOMPARE(said.last(), QStringLiteral("Please select a map first."));

    QSignalSpy opened(&tree, &MapRelation::sel_map);
    emit tree.Tree()->itemClicked(tree.ItemOf(wing), 0);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toLongLong(), wing);

    tree.Tree()->setCurrentItem(tree.ItemOf(wing));
    // The answer is left at its default here, which has to stand for yes, as the zone is expected
    // to be gone.
    QTest::mouseClick(tree.DeleteButton(), Qt::LeftButton);
    QCOMPARE(said.questions.last(),
             QStringLiteral("Deleting the map will also remove all the items on it. Continue?"));
    CEmapPointBean left;
    QCOMPARE(lib()->EmapGetElement(wing, left), int(SvcErr::NOT_FOUND));
    // The spot lies beside the deleted zone, not on it, and must survive.
    QCOMPARE(lib()->EmapGetElement(spot, left), 0);
    clearMaps();
}

void MapDialogsTest::mapTreeOrdersSiblings_data()
{
    // Elements made under one map in this order ("cam", "alarm" spots or
    // "map" zones), and the names the tree lists under it.
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QStringList>("listed");
    // The two kinds are sorted apart: Lobby and Zulu as spots, then Annex and Basement as maps,
    // though Annex would come first by name alone.
    QTest::newRow("spots before maps")
        << QStringList{"map:Annex", "cam:Zulu", "map:Basement", "cam:Lobby"}
        << QStringList{"Lobby", "Zulu", "Annex", "Basement"};
    QTest::newRow("spot kinds share one order")
        << QStringList{"cam:Yard", "alarm:Bell", "cam:Hall"} << QStringList{"Bell", "Hall", "Yard"};
    // A plain comparison of character codes would put Exit before entry, since capitals have the
    // lower codes.
    QTest::newRow("letters without regard to case")
        << QStringList{"cam:entry", "cam:Exit", "cam:Door"} << QStringList{"Door", "entry", "Exit"};
    // The readings are lu and zhong, so the order is G, L, Z; by code point 中 would stand before
    // 路.
    QTest::newRow("characters by their reading")
        << QStringList{QStringLiteral("cam:中"), QStringLiteral("cam:路"), "cam:Gate"}
        << QStringList{"Gate", QStringLiteral("路"), QStringLiteral("中")};
}

void MapDialogsTest::mapTreeOrdersSiblings()
{
    QFETCH(QStringList, made);
    QFETCH(QStringList, listed);
    // Readings for the Chinese names.
    QTemporaryDir module;
    QVERIFY(QDir(module.path()).mkpath(QStringLiteral("res")));
    QVERIFY(QFile::copy(QStringLiteral(HALVERN_FIXTURES_DIR "/unihan_readings_small.txt"),
                        module.filePath(QStringLiteral("res/Unihan_Readings.txt"))));
    // Kept so that the variable can be put back at the end; it is changed for the whole process,
    // not just for this test.
    const QByteArray oldModule = qgetenv("HALVERN_MODULE_DIR");
    qputenv("HALVERN_MODULE_DIR", QFile::encodeName(module.path() + QLatin1Char('/')));
    // Called after each change of the variable, here and at the end, so that readings held from
    // the former folder do not serve the next one.
    PinyinManager::Release();
    std::list<CChannelBean> inputs;
    QCOMPARE(lib()->DevGetChannelList(deviceNamed("NVR 01"), CHANNEL_TYPE_ALARM_IN, 0, inputs), 0);
    // The "alarm" rows link their spot to the first of these inputs, so the list must have one.
    QVERIFY(!inputs.empty());

    clearMaps();
    // Made as Depot, Site, Annex and expected as Annex, Depot, Site: the top level is sorted too,
    // not kept in the order of creation.
    const long long depot = addMap(0, m_plan, "Depot");
    const long long site = addMap(0, m_plan, "Site");
    const long long annex = addMap(0, m_plan, "Annex");
    for (const QString& spec : made) {
        const QString kind = spec.section(QLatin1Char(':'), 0, 0);
        const std::string name = spec.section(QLatin1Char(':'), 1).toStdString();
        if (kind == QLatin1String("map"))
            addMap(site, m_plan, name);
        else if (kind == QLatin1String("alarm"))
            addSpot(site, inputs.front().chnId, CHN_TYPE_ALARM_IN, 0, 0, name);
        else
            addSpot(site, m_cam, CHN_TYPE_VIDEO, 0, 0, name);
    }
    MapRelation tree;
    tree.InitModel();
    QTreeWidget* view = tree.Tree();
    QCOMPARE(view->topLevelItemCount(), 3);
    QCOMPARE(view->topLevelItem(0)->data(0, MapRelation::kIdRole).toLongLong(), annex);
    QCOMPARE(view->topLevelItem(1)->data(0, MapRelation::kIdRole).toLongLong(), depot);
    QTreeWidgetItem* siteItem = tree.ItemOf(site);
    QCOMPARE(siteItem, view->topLevelItem(2));
    QStringList names;
    for (int i = 0; i < siteItem->childCount(); ++i)
        names << siteItem->child(i)->text(0);
    QCOMPARE(names, listed);

    clearMaps();
    qputenv("HALVERN_MODULE_DIR", oldModule);
    PinyinManager::Release();
}

void MapDialogsTest::sideTreeOffersFourKinds()
{
    MapTreeWdt side;
    QList<SIDEBAR_BTN_E> shown;
    // Walks the kinds by number, so the list comes out in the order of the enumeration, whatever
    // the order of the buttons on the bar.
    for (int k = SIDEBAR_BTN_GROUP; k <= SIDEBAR_BTN_ALARMOUTPUT; ++k)
        if (side.SideBar()->Info(SIDEBAR_BTN_E(k)).visible)
            shown << SIDEBAR_BTN_E(k);
    QCOMPARE(shown, (QList<SIDEBAR_BTN_E>{SIDEBAR_BTN_GROUP, SIDEBAR_BTN_ALARMINPUT,
                                          SIDEBAR_BTN_DEVICE, SIDEBAR_BTN_ALARMOUTPUT}));
    QCOMPARE(side.SideBar()->CurrentKind(), SIDEBAR_BTN_GROUP);
    QCOMPARE(side.Tree()->Types(), QList<CHN_TYPE_E>{CHN_TYPE_VIDEO});
    HalvernTest::SignalCount filter(&side, &MapTreeWdt::filter_map);
    side.slotSidebarClick(SIDEBAR_BTN_ALARMINPUT);
    QCOMPARE(filter.count(), 1);
    QCOMPARE(side.Tree()->Types(),
             (QList<CHN_TYPE_E>{CHN_TYPE_ALARM_IN, CHN_TYPE_ACCESS_ALARM_IN}));
    // This kind is not among the four offered, so choosing it must leave the filter alone: the
    // count stays at 1.
    side.slotSidebarClick(SIDEBAR_BTN_VIEW);
    QCOMPARE(filter.count(), 1);
}

void MapDialogsTest::selectedItemsListKeepsTheTicked()
{
    QList<CEmapPointBean> elements;
    for (int i = 0; i < 3; ++i) {
        CEmapPointBean e;
        e.lId = 40 + i;
        e.strName = "Element " + std::to_string(i);
        e.nType = i == 0 ? 1 : 0;
        // Element 0 is a map, 1 has a channel that exists and 2 one that does not; just the last
        // is expected to come without an icon.
        e.lLinkId = i == 1 ? m_cam : 987654321; // the last one's channel is gone
        elements << e;
    }
    {
        MapSelList dlg(elements);
        QCOMPARE(dlg.List()->count(), 3);
        QVERIFY(!dlg.List()->item(0)->icon().isNull());
        QVERIFY(!dlg.List()->item(1)->icon().isNull());
        QVERIFY(dlg.List()->item(2)->icon().isNull());
        QTest::mouseClick(dlg.LiveButton(), Qt::LeftButton);
        QCOMPARE(dlg.Action(), int(MapSelList::LIVE_VIEW));
        // Nothing was unticked, so the list must start with its items ticked.
        QCOMPARE(dlg.Ids(), (QList<int>{40, 41, 42}));
    }
    {
        MapSelList dlg(elements);
        dlg.List()->item(1)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(dlg.PlaybackButton(), Qt::LeftButton);
        QCOMPARE(dlg.Action(), int(MapSelList::PLAYBACK));
        QCOMPARE(dlg.Ids(), (QList<int>{40, 42}));
    }
    {
        MapSelList dlg(elements);
        dlg.List()->item(0)->setCheckState(Qt::Unchecked);
        // Cancelling drops the change made to the ticks: the ids are the full set again, and the
        // action says that nothing was chosen.
        dlg.reject();
        QCOMPARE(dlg.Action(), int(MapSelList::NONE));
        QCOMPARE(dlg.Ids(), (QList<int>{40, 41, 42}));
    }
    MapSelList none({});
    QTest::mouseClick(none.LiveButton(), Qt::LeftButton);
    QVERIFY(none.Ids().isEmpty());
}

void MapDialogsTest::dialogsShowTheirTitles_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("title");
    QTest::newRow("picture management") << 0 << "Picture Management";
    QTest::newRow("map") << 1 << "Add Map";
    QTest::newRow("hot spot") << 2 << "Hot Spot Info";
    QTest::newRow("map resource wizard") << 3 << "Add Map Resource";
}

void MapDialogsTest::dialogsShowTheirTitles()
{
    QFETCH(int, which);
    QFETCH(QString, title);
    CEmapPointBean zone;
    zone.nType = 1;
    CEmapPointBean spot;
    spot.lLinkId = m_cam;
    // The pointer deletes the dialog before the function ends. A child takes itself off its parent
    // when destroyed, so the parent does not delete it again.
    std::unique_ptr<DialogEx> dlg;
    switch (which) {
    case 0: dlg = std::make_unique<MapPicDlg>(&m_host); break;
    case 1: dlg = std::make_unique<MapZoneEdit>(zone, &m_host); break;
    case 2: dlg = std::make_unique<MapPointEdit>(spot, &m_host); break;
    default: dlg = std::make_unique<MapDeviceAddEdit>(zone, deviceNamed("NVR 01"), &m_host); break;
    }
    // show() returns at once, where exec() would wait for an operator; the title is read while the
    // dialog is up.
    dlg->show();
    QCOMPARE(dlg->Title()->GetTitle(), title);
    dlg->reject();
}

// The test class is declared in this source file, so moc's output has to be included after it for
// the meta-object to be built.
HALVERN_TEST_MAIN(MapDialogsTest)
#include "tst_map_dialogs.moc"
