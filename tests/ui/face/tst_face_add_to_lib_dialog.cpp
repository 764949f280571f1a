// Adding a snapshot to face libraries: the two pages and their buttons, the
// required fields, the ID number's characters, the person record the page
// builds, custom attribute placement, picture scaling, and OK with no
// library, a library in use, a failing library and success.

#include "face/face_add_to_lib_dialog.h"
#include "face/face_add_to_lib_snap_info.h"
#include "face/face_config_sel_lib.h"
#include "face/face_lib_list.h"
#include "face_site.h"
#include "imports/custom_label.h"
#include "message_answerer.h"
#include "skin/style_sheet.h"
#include "widgets/clicked_label.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include "../../../svc/src/face_hooks.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

using namespace FaceTest;
using HalvernTest::child;

class FaceAddToLibDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesAndButtons();
    void requiredFields_data();
    void requiredFields();
    void idNumberCharacters_data();
    void idNumberCharacters();
    void personRecord();
    void customAttributePlacement();
    void pictureScaling_data();
    void pictureScaling();
    void placeholderWithoutPicture();
    void okWithoutLibrary();
    void okOnLibraryInUse();
    void okStopsAtFailingLibrary();
    void okSucceeds();
    void snapshotLabelOpensTheDialog();
    void cleanupTestCase();

private:
    static CPicFile snapshot(const QString& path = QStringLiteral("snap.jpg"))
    {
        CPicFile pic;
        pic.path = path;
        pic.bytes = jpeg(120, 160);
        return pic;
    }
    static void fill(QWidget* page, const QString& name, const QString& idNo)
    {
        child<CustomEdit>(page, "oName")->setText(name);
        child<CustomEdit>(page, "oIdNo")->setText(idNo);
    }
    static QPushButton* button(FaceAddToLibDialog& dlg, const char* name)
    {
        // Buttons are renamed after the form is built; find them by text.
        auto* frame = child<QFrame>(&dlg, "FaceBottomFrame");
        for (QPushButton* b : frame->findChildren<QPushButton*>())
            if (b->text() == QLatin1String(name))
                return b;
        qFatal("no button %s", name);
        return nullptr;
    }
    // Person page filled, Next pressed, the libraries checked. Each person
    // gets an ID number of its own: a library holds one person per number.
    void toLibraries(FaceAddToLibDialog& dlg, const QList<qint64>& libs)
    {
        static int serial = 0;
        fill(dlg.PersonPage(), QStringLiteral("Eve"), QStringLiteral("X%1").arg(++serial));
        dlg.slotBtnNextClicked();
        dlg.LibraryPage()->LibTree()->show();
        dlg.LibraryPage()->LibTree()->SetCheckedLibIds(libs);
    }

    QWidget m_host;
    COMMON_ID m_a = -1;   // Camera 01
    COMMON_ID m_b = -1;   // Camera 01, in use
    COMMON_ID m_c = -1;   // Camera 01, in use
    COMMON_ID m_off = -1; // Camera 02, whose face detection is switched off
};

void FaceAddToLibDialogTest::initTestCase()
{
    QVERIFY(startSite());
    const DEV_ID cam1 = deviceNamed("Camera 01");
    m_a = addLib(cam1, QStringLiteral("A"));
    m_b = addLib(cam1, QStringLiteral("B"));
    m_c = addLib(cam1, QStringLiteral("C"));
    m_off = addLib(deviceNamed("Camera 02"), QStringLiteral("Off"));
    CFaceTaskInfo task;
    task.libIds = {m_b, m_c};
    QCOMPARE(svc::storeFaceTask(SvcMakeChannelId(cam1, 1), task), 0);

    // Attributes 1, 2, 3 and 5 enabled, 4 not.
    std::list<CCustomProperty> props;
    for (int id : {1, 2, 3, 4, 5}) {
        CCustomProperty p;
        p.id = id;
        p.enabled = id == 4 ? 0 : 1;
        p.name = "Attr" + std::to_string(id);
        props.push_back(p);
    }
    QCOMPARE(lib()->InitCustomProperty(props), 0);
    m_host.resize(300, 200);
    m_host.show();
}

void FaceAddToLibDialogTest::pagesAndButtons()
{
    FaceAddToLibDialog dlg(snapshot(), &m_host);
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Add To Face Lib"));
    auto* stack = dlg.findChild<QStackedWidget*>();
    QPushButton* pre = button(dlg, "Previous");
    QPushButton* next = button(dlg, "Next");
    QPushButton* ok = button(dlg, "OK");
    QPushButton* cancel = button(dlg, "Cancel");
    QCOMPARE(pre->objectName(), QStringLiteral("btnStep1"));
    QCOMPARE(ok->objectName(), QStringLiteral("btnOkSmall"));
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(!pre->isVisible() && next->isVisible() && !ok->isVisible() && cancel->isVisible());
    QVERIFY(next->isDefault());

    // A refused Next stays on the person page.
    resetPop(&m_host);
    next->click();
    QCOMPARE(stack->currentIndex(), 0);

    fill(dlg.PersonPage(), QStringLiteral("Eve"), QStringLiteral("X1"));
    next->click();
    QCOMPARE(stack->currentIndex(), 1);
    QVERIFY(pre->isVisible() && !next->isVisible() && ok->isVisible() && cancel->isVisible());
    QVERIFY(ok->isDefault());
    dlg.LibraryPage()->LibTree()->SetCheckedLibIds({m_a});

    pre->click();
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(!pre->isVisible() && next->isVisible() && !ok->isVisible());
    next->click();
    QList<qint64> ids;
    dlg.LibraryPage()->GetSelectedLibIds(ids);
    QCOMPARE(ids, QList<qint64>({m_a})); // checks are kept

    cancel->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(memberCount(m_a), 0);
}

void FaceAddToLibDialogTest::requiredFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("idNo");
    QTest::addColumn<QString>("warning");
    QTest::newRow("nothing") << ""
                             << ""
                             << "Please enter a name.";
    QTest::newRow("no name") << ""
                             << "A1"
                             << "Please enter a name.";
    QTest::newRow("no ID number") << "Eve"
                                  << ""
                                  << "Please enter an ID number.";
    QTest::newRow("blank name passes") << "   "
                                       << "A1"
                                       << "";
}

void FaceAddToLibDialogTest::requiredFields()
{
    QFETCH(QString, name);
    QFETCH(QString, idNo);
    QFETCH(QString, warning);
    resetPop(&m_host);
    FaceAddToLibSnapInfo page(snapshot());
    fill(&page, name, idNo);
    CFaceInfo face;
    face.attributes[9] = "stale";
    QCOMPARE(page.GetFaceInfo(face), warning.isEmpty());
    QCOMPARE(popText(), warning);
    QVERIFY(!face.attributes.count(9));
}

void FaceAddToLibDialogTest::idNumberCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("letters and digits") << "Ab12cD"
                                        << "Ab12cD";
    QTest::newRow("punctuation and blanks") << "A-1 b.2"
                                            << "A1b2";
    QTest::newRow("non-ASCII letters") << QString::fromUtf8("Zé9ß") << "Z9";
    QTest::newRow("stops at 19") << "ABCDEFGHIJ0123456789XY"
                                 << "ABCDEFGHIJ012345678";
}

void FaceAddToLibDialogTest::idNumberCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    FaceAddToLibSnapInfo page(snapshot());
    page.show();
    auto* edit = child<CustomEdit>(&page, "oIdNo");
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(edit->text(), kept);
}

void FaceAddToLibDialogTest::personRecord()
{
    FaceAddToLibSnapInfo page(snapshot(QString()));
    fill(&page, QStringLiteral("Eve"), QStringLiteral("X1"));
    CFaceInfo face;
    face.id = 77;
    QVERIFY(page.GetFaceInfo(face));
    QCOMPARE(face.id, 0LL);
    QCOMPARE(face.gender, 0);
    QCOMPARE(face.birth, std::string("2000-01-01"));
    QCOMPARE(face.idType, 0);
    QCOMPARE(face.idNo, std::string("X1"));
    // Without a snapshot path the picture is named after the person, and
    // keeps that name when the person is renamed.
    QCOMPARE(face.picture.path, QStringLiteral("Eve"));
    QCOMPARE(face.picture.bytes, snapshot().bytes);

    auto* combo = child<CustomBaseComboBox>(&page, "comboIdType");
    QCOMPARE(combo->count(), 4);
    combo->setCurrentIndex(3);
    child<QRadioButton>(&page, "radioFemale")->setChecked(true);
    child<CustomEdit>(&page, "oName")->setText(QStringLiteral("Eva"));
    child<CustomEdit>(&page, "oCity")->setText(QStringLiteral("Oslo"));
    QVERIFY(page.GetFaceInfo(face));
    QCOMPARE(face.idType, 99);
    QCOMPARE(face.gender, 2);
    QCOMPARE(face.name, std::string("Eva"));
    QCOMPARE(face.city, std::string("Oslo"));
    QCOMPARE(face.picture.path, QStringLiteral("Eve"));
    // Enabled attributes are sent, also when empty; the disabled one is not.
    QCOMPARE(int(face.attributes.size()), 4);
    QVERIFY(!face.attributes.count(4));
    QCOMPARE(face.attributes[1], std::string());
}

void FaceAddToLibDialogTest::customAttributePlacement()
{
    FaceAddToLibSnapInfo page(snapshot());
    auto* grid = child<QGridLayout>(&page, "gridLayout");
    auto cell = [grid](QWidget* w) {
        int row = -1, column = -1, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rs, &cs);
        return QPoint(column, row);
    };
    struct Expect
    {
        int number;
        QPoint label;
    };
    const Expect expected[] = {{1, {1, 5}}, {2, {4, 5}}, {3, {1, 6}}, {5, {4, 6}}};
    for (const Expect& e : expected) {
        const QByteArray n = QByteArray::number(e.number);
        auto* label = child<QLabel>(&page, ("lab_custom" + n).constData());
        auto* edit = child<QLineEdit>(&page, ("edit_custom" + n).constData());
        QCOMPARE(label->text(), QStringLiteral("Attr%1").arg(e.number));
        QCOMPARE(cell(label), e.label);
        QCOMPARE(cell(edit), e.label + QPoint(1, 0));
        QVERIFY(!label->isHidden() && !edit->isHidden());
    }
    QVERIFY(child<QLabel>(&page, "lab_custom4")->isHidden());
    QVERIFY(child<QLineEdit>(&page, "edit_custom4")->isHidden());
}

void FaceAddToLibDialogTest::pictureScaling_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("landscape") << QSize(320, 240) << QSize(158, 118);
    QTest::newRow("portrait") << QSize(240, 320) << QSize(141, 188);
    QTest::newRow("frame ratio") << QSize(160, 190) << QSize(158, 188);
}

void FaceAddToLibDialogTest::pictureScaling()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    CPicFile pic;
    pic.bytes = jpeg(picture.width(), picture.height());
    FaceAddToLibSnapInfo page(pic);
    auto* label = child<ClickedLabel>(&page, "labelPic");
    QVERIFY(!label->clickable);
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), shown);
    QCOMPARE(FaceAddToLibSnapInfo::ScalePicture(QPixmap(), 186).isNull(), true);
}

void FaceAddToLibDialogTest::placeholderWithoutPicture()
{
    CPicFile pic;
    pic.bytes = "not a picture";
    FaceAddToLibSnapInfo page(pic);
    const QPixmap placeholder(StyleSheet::GetInstance()->GetStyle(601));
    QVERIFY(!placeholder.isNull());
    QCOMPARE(child<ClickedLabel>(&page, "labelPic")->pixmap(Qt::ReturnByValue).size(),
             FaceAddToLibSnapInfo::ScalePicture(placeholder, 186).size());
    // The person still carries the snapshot's bytes as they are.
    child<CustomEdit>(&page, "oName")->setText(QStringLiteral("Eve"));
    child<CustomEdit>(&page, "oIdNo")->setText(QStringLiteral("X1"));
    CFaceInfo face;
    QVERIFY(page.GetFaceInfo(face));
    QCOMPARE(face.picture.bytes, pic.bytes);
}

void FaceAddToLibDialogTest::okWithoutLibrary()
{
    resetPop(&m_host);
    FaceAddToLibDialog dlg(snapshot(), &m_host);
    dlg.show();
    toLibraries(dlg, {});
    dlg.slotBtnOKClicked();
    QCOMPARE(popText(), QStringLiteral("Please select at least one face library."));
    QVERIFY(dlg.isVisible());
}

void FaceAddToLibDialogTest::okOnLibraryInUse()
{
    FaceAddToLibDialog dlg(snapshot(), &m_host);
    dlg.show();
    toLibraries(dlg, {m_b, m_c});
    {
        HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
        dlg.slotBtnOKClicked();
        QCOMPARE(no.texts.size(), 1);
        QVERIFY(no.texts.first().startsWith(QLatin1String("This library is already in use")));
        QCOMPARE(no.buttons.first(), QStringLiteral("Yes|No"));
    }
    QVERIFY(dlg.isVisible());
    QCOMPARE(memberCount(m_b) + memberCount(m_c), 0);

    // Asked once for both; Yes adds to both.
    HalvernTest::MessageAnswerer yes;
    dlg.slotBtnOKClicked();
    QCOMPARE(yes.texts.size(), 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(memberCount(m_b), 1);
    QCOMPARE(memberCount(m_c), 1);
}

void FaceAddToLibDialogTest::okStopsAtFailingLibrary()
{
    resetPop(&m_host);
    FaceAddToLibDialog dlg(snapshot(), &m_host);
    dlg.show();
    toLibraries(dlg, {m_a, m_off});
    // The libraries lie on two cameras: the one added to last refuses while
    // its camera's face detection is off.
    QList<qint64> order;
    dlg.LibraryPage()->GetSelectedLibIds(order);
    QCOMPARE(order.size(), 2);
    const COMMON_ID first = order.first();
    const COMMON_ID failing = order.last();
    const DEV_ID failingCam = SvcDeviceOfLibrary(failing);
    QVERIFY(failingCam != SvcDeviceOfLibrary(first));
    CDevSmartStatus kept;
    QCOMPARE(lib()->FaceGetDevSmartStatus(failingCam, kept), 0);
    CDevSmartStatus off;
    off.functions = {3};
    QCOMPARE(lib()->FaceSetDevSmartStatus(failingCam, off), 0);
    const int before = memberCount(first);
    const int persons = memberCount(SvcFaceLibs::kRootLibraryId);

    QPushButton* ok = button(dlg, "OK");
    ok->click();
    QVERIFY(dlg.isVisible());
    const QString refusal = popText();
    QVERIFY(!refusal.isEmpty());
    QVERIFY(refusal != QLatin1String("Imported successfully."));
    // The library before the failing one keeps the person.
    QCOMPARE(memberCount(first), before + 1);
    QCOMPARE(memberCount(failing), 0);

    // OK again while the second still refuses: the first is not added to twice.
    resetPop(&m_host);
    ok->click();
    QVERIFY(dlg.isVisible());
    QCOMPARE(popText(), refusal);
    QCOMPARE(memberCount(first), before + 1);

    // Once the second accepts, OK completes the add with the same person.
    QCOMPARE(lib()->FaceSetDevSmartStatus(failingCam, kept), 0);
    resetPop(&m_host);
    ok->click();
    QCOMPARE(popText(), QStringLiteral("Imported successfully."));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(memberCount(first), before + 1);
    QCOMPARE(memberCount(failing), 1);
    QCOMPARE(memberCount(SvcFaceLibs::kRootLibraryId), persons + 1);
}

void FaceAddToLibDialogTest::okSucceeds()
{
    const int before = memberCount(m_a);
    resetPop(&m_host);
    FaceAddToLibDialog dlg(snapshot(), &m_host);
    dlg.show();
    toLibraries(dlg, {m_a});
    dlg.slotBtnOKClicked();
    QCOMPARE(popText(), QStringLiteral("Imported successfully."));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(memberCount(m_a), before + 1);
}

void FaceAddToLibDialogTest::snapshotLabelOpensTheDialog()
{
    // Source type 2 in face mode: the add button opens the dialog over the
    // label, with the label's picture as the person's face.
    CustomLabel* label = new CustomLabel(&m_host);
    label->SetSourceType(2);
    label->SetAccessMode(false);
    const CPicFile pic = snapshot(QStringLiteral("label.jpg"));
    label->SetPicFile(pic);
    QWidget* parent = nullptr;
    CFaceInfo face;
    bool opened = false;
    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<FaceAddToLibDialog*>(w);
            if (!dlg || !dlg->isVisible())
                continue;
            opened = true;
            parent = dlg->parentWidget();
            fill(dlg->PersonPage(), QStringLiteral("Lee"), QStringLiteral("L1"));
            dlg->PersonPage()->GetFaceInfo(face);
            dlg->reject();
        }
    });
    child<CustomBtn>(label, "PicAddSnapToLibBtn")->click();
    QVERIFY(opened);
    QCOMPARE(parent, static_cast<QWidget*>(label));
    QCOMPARE(face.picture.path, pic.path);
    QCOMPARE(face.picture.bytes, pic.bytes);
    delete label;
}

void FaceAddToLibDialogTest::cleanupTestCase()
{
    stopSite();
}

HALVERN_TEST_MAIN(FaceAddToLibDialogTest)
#include "tst_face_add_to_lib_dialog.moc"
