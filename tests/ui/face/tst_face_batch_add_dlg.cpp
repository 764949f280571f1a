// Batch add of face pictures: the picked files' size rules, the three-wide
// grid that renumbers its cards and keeps their check marks, completing the
// persons in the member dialog, the refusals of OK, the 16-face limit of a
// library in use, and the worker adding every person to every chosen library
// from the page's "Batch Add".

#include "face/face_lib_form.h"
#include "face/face_lib_list.h"
#include "face/face_lib_list_dlg.h"
#include "face_pictures.h"
#include "face_site.h"
#include "imports/face_batch_add_dlg.h"
#include "imports/face_lib_member_dlg.h"
#include "imports/face_show_pictrue_wdt.h"
#include "library_events.h"
#include "page_said.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/pic_table_widget.h"

#include "../../../svc/src/face_hooks.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace FaceTest;

class FaceBatchAddDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pickedFileRules();
    void gridRenumbersAndKeepsMarks();
    void completingPersonsInTheMemberDialog();
    void okRefusals();
    void limitOfALibraryInUse();
    void addsToEveryChosenLibrary();
    void batchAddFromThePage();
    void refusedCardsAreNamed();
    void cleanupTestCase();

private:
    QString file(const QString& name, int size)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(HalvernTest::pictureOfSize(size));
        return path;
    }
    QStringList files(int count)
    {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << file(QStringLiteral("f%1.jpg").arg(i), 12000 + i);
        return out;
    }
    static FaceShowPictrueWdt* card(const FaceBatchAdddlg& d, int position)
    {
        return dynamic_cast<FaceShowPictrueWdt*>(d.Grid()->cellWidget(position / 3, position % 3));
    }
    // Names and ID numbers, each number new: a library holds one person per
    // number.
    static void complete(FaceBatchAdddlg& d)
    {
        static int serial = 100;
        for (int i = 0; i < d.FaceCount(); ++i) {
            d.Face(i).name = "Person " + std::to_string(i);
            d.Face(i).idNo = std::to_string(serial++);
        }
    }
    template<typename Dialog> void whenOpen(std::function<void(Dialog&)> act)
    {
        QTimer::singleShot(0, this, [act] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible()) {
                    act(*d);
                    return;
                }
        });
    }

    QTemporaryDir m_dir;
    COMMON_ID m_lib1 = -1;
    COMMON_ID m_lib2 = -1;
};

void FaceBatchAddDlgTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(startSite());
    m_lib1 = addLib(deviceNamed("Camera 01"), QStringLiteral("First"));
    m_lib2 = addLib(deviceNamed("Camera 02"), QStringLiteral("Second"));
    QVERIFY(m_lib1 > 0 && m_lib2 > 0);
}

void FaceBatchAddDlgTest::pickedFileRules()
{
    FaceBatchAdddlg dialog;
    QList<COMMON_ID> libs{m_lib1};
    dialog.SetTargetLibs(libs);
    QVERIFY(!dialog.SelectAll()->CheckBox()->isEnabled());
    HalvernTest::PageSaid said;
    dialog.AddPictureFiles({file("small.jpg", 10239), file("least.jpg", 10240),
                            file("most.jpg", 524288), file("large.jpg", 524289),
                            m_dir.filePath(QStringLiteral("gone.jpg"))});
    QCOMPARE(dialog.FaceCount(), 2);
    QCOMPARE(said.pops.size(), 3);
    QCOMPARE(said.pops.at(0).second, QStringLiteral("The imported image is too small."));
    QCOMPARE(said.pops.at(1).second, QStringLiteral("The imported image is too large."));
    QCOMPARE(said.pops.at(2).second, QStringLiteral("The imported image is too small."));
    QCOMPARE(dialog.Face(0).picture.path, QStringLiteral("least.jpg"));
    QVERIFY(dialog.Face(0).name.empty()); // the file name is no person's name
    QVERIFY(dialog.SelectAll()->CheckBox()->isEnabled());
    dialog.AddPictureFiles({});
    QCOMPARE(dialog.FaceCount(), 2);
}

void FaceBatchAddDlgTest::gridRenumbersAndKeepsMarks()
{
    FaceBatchAdddlg dialog;
    QList<COMMON_ID> libs{m_lib1};
    dialog.SetTargetLibs(libs);
    dialog.AddPictureFiles(files(7));
    QCOMPARE(dialog.Grid()->rowCount(), 3);
    QVERIFY(dialog.Grid()->cellWidget(2, 0) && !dialog.Grid()->cellWidget(2, 1));
    card(dialog, 3)->GetCheckBox()->click();
    const QString fourth = dialog.Face(3).picture.path;

    QTest::mouseClick(card(dialog, 1)->DeleteButton(), Qt::LeftButton);
    QCOMPARE(dialog.FaceCount(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(card(dialog, i)->GetKey(), qint64(i));
    QCOMPARE(dialog.Face(2).picture.path, fourth);
    QVERIFY(card(dialog, 2)->GetCheckBox()->isChecked());
    QVERIFY(!dialog.SelectAll()->IsChecked());

    // New cards come unchecked; Select All and Delete act on the marks.
    dialog.AddPictureFiles({file("extra.jpg", 15000)});
    QVERIFY(card(dialog, 2)->GetCheckBox()->isChecked());
    QVERIFY(!card(dialog, 6)->GetCheckBox()->isChecked());
    dialog.SelectAll()->CheckBox()->click();
    QVERIFY(card(dialog, 6)->GetCheckBox()->isChecked());
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    QCOMPARE(dialog.FaceCount(), 0);
    QVERIFY(!dialog.SelectAll()->CheckBox()->isEnabled());
    HalvernTest::PageSaid said;
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    QCOMPARE(said.last(), QStringLiteral("Please select at least one image."));
}

void FaceBatchAddDlgTest::completingPersonsInTheMemberDialog()
{
    FaceBatchAdddlg dialog;
    QList<COMMON_ID> libs{m_lib1};
    dialog.SetTargetLibs(libs);
    dialog.AddPictureFiles(files(2));
    bool nextEnabledOnFirst = false;
    bool nextEnabledOnLast = true;
    whenOpen<FaceLibMemberDlg>([&](FaceLibMemberDlg& d) {
        nextEnabledOnFirst = d.NextButton()->isEnabled();
        d.NameEdit()->setText(QStringLiteral("Ann"));
        d.IdNoEdit()->setText(QStringLiteral("11"));
        d.NextButton()->click();
        nextEnabledOnLast = d.NextButton()->isEnabled();
        d.NameEdit()->setText(QStringLiteral("Ben"));
        d.IdNoEdit()->setText(QStringLiteral("22"));
        d.OkButton()->click();
    });
    QTest::mouseClick(card(dialog, 0)->EditButton(), Qt::LeftButton);
    QVERIFY(nextEnabledOnFirst);
    QVERIFY(!nextEnabledOnLast);
    QCOMPARE(dialog.Face(0).name, std::string("Ann"));
    QCOMPARE(dialog.Face(1).idNo, std::string("22"));
    QCOMPARE(card(dialog, 0)->NameLabel()->text(), QStringLiteral("Ann"));
    QCOMPARE(card(dialog, 1)->IdLabel()->text(), QStringLiteral("22"));
}

void FaceBatchAddDlgTest::okRefusals()
{
    FaceBatchAdddlg dialog;
    QList<COMMON_ID> libs{m_lib1};
    dialog.SetTargetLibs(libs);
    dialog.show();
    HalvernTest::PageSaid said;
    dialog.OkButton()->click();
    QCOMPARE(said.questions.last(), QStringLiteral("Please select images."));
    dialog.AddPictureFiles(files(2));
    dialog.Face(0).name = "Named";
    dialog.Face(0).idNo = "1";
    dialog.Face(1).name = "No ID";
    dialog.OkButton()->click();
    QCOMPARE(said.questions.last(), QStringLiteral("Please complete personnel info."));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.FaceCount(), 2);
    QCOMPARE(memberCount(m_lib1), 0);
}

void FaceBatchAddDlgTest::limitOfALibraryInUse()
{
    const COMMON_ID watched = addLib(deviceNamed("Camera 01"), QStringLiteral("Watched"));
    CFaceTaskInfo task;
    task.libIds = {watched};
    QCOMPARE(svc::storeFaceTask(HalvernTest::firstChannelOf("Camera 01"), task), 0);
    FaceBatchAdddlg dialog;
    QList<COMMON_ID> libs{m_lib2, watched};
    dialog.SetTargetLibs(libs);
    HalvernTest::PageSaid said;
    dialog.AddPictureFiles(files(17));
    QCOMPARE(said.questions.last(), QStringLiteral("Up to 16 faces are allowed at a time."));
    QCOMPARE(dialog.FaceCount(), 0);
    dialog.AddPictureFiles(files(16));
    QCOMPARE(dialog.FaceCount(), 16);
    // Without a library in use there is no limit.
    libs = {m_lib2};
    dialog.SetTargetLibs(libs);
    dialog.AddPictureFiles(files(17));
    QCOMPARE(dialog.FaceCount(), 17);
}

void FaceBatchAddDlgTest::addsToEveryChosenLibrary()
{
    const COMMON_ID a = addLib(deviceNamed("Camera 01"), QStringLiteral("To A"));
    const COMMON_ID b = addLib(deviceNamed("Camera 02"), QStringLiteral("To B"));
    const int everyone = memberCount(SvcFaceLibs::kRootLibraryId);
    FaceBatchAdddlg dialog;
    QList<COMMON_ID> libs{a, b};
    dialog.SetTargetLibs(libs);
    dialog.AddPictureFiles(files(3));
    complete(dialog);
    HalvernTest::PageSaid said;
    dialog.OkButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QTRY_COMPARE(memberCount(b), 3);
    QCOMPARE(memberCount(a), 3);
    HalvernTest::deliverLibraryEvents();
    QVERIFY(said.pops.isEmpty()); // all added: nothing to say
    // Three persons, each in both libraries, not three per library.
    QCOMPARE(memberCount(SvcFaceLibs::kRootLibraryId), everyone + 3);
    auto personsOf = [](COMMON_ID lib) {
        CAlarmQueryCond all;
        unsigned int total = 0;
        QList<CFaceInfo> faces;
        HalvernTest::lib()->FaceQueryLib(lib, all, total, faces);
        QSet<long long> ids;
        for (const CFaceInfo& f : faces)
            ids << f.id;
        return ids;
    };
    QCOMPARE(personsOf(a).size(), 3);
    QCOMPARE(personsOf(a), personsOf(b));

    // A second batch handed over at once does not replace the first one.
    const COMMON_ID c = addLib(deviceNamed("Camera 01"), QStringLiteral("To C"));
    libs = {c};
    dialog.SetTargetLibs(libs);
    dialog.AddPictureFiles(files(2));
    complete(dialog);
    dialog.OkButton()->click();
    libs = {c};
    dialog.SetTargetLibs(libs);
    dialog.AddPictureFiles(files(3));
    complete(dialog);
    for (int i = 0; i < 3; ++i)
        dialog.Face(i).name = "Later " + std::to_string(i);
    dialog.OkButton()->click();
    QTRY_COMPARE(memberCount(c), 5);

    // Reopened, the dialog is empty again.
    dialog.SetTargetLibs(libs);
    QCOMPARE(dialog.FaceCount(), 0);
    QCOMPARE(dialog.Grid()->rowCount(), 0);
}

void FaceBatchAddDlgTest::batchAddFromThePage()
{
    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("From page"));
    FaceLibForm form;
    emit form.LibList()->query_lib(lib);
    QList<COMMON_ID> preChecked;
    whenOpen<FaceLibListDlg>([&](FaceLibListDlg& choose) {
        choose.GetCheckedLibIds(preChecked);
        whenOpen<FaceBatchAdddlg>([this](FaceBatchAdddlg& batch) {
            batch.AddPictureFiles(files(2));
            complete(batch);
            batch.OkButton()->click();
        });
        choose.OkButton()->click();
    });
    QTest::mouseClick(form.BatchAddButton(), Qt::LeftButton);
    QCOMPARE(preChecked, QList<COMMON_ID>{lib});
    QTRY_COMPARE(memberCount(lib), 2);
    QTRY_COMPARE(form.Members().size(), 2);

    // The chooser without a library checked refuses OK.
    FaceLibListDlg none(-1);
    none.show();
    HalvernTest::PageSaid said;
    none.OkButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please select at least one face library."));
    QVERIFY(none.isVisible());
}

// Regression: a card refused for its ID No. was dropped with only "Result: 1
// succeeded, 1 failed.": two cards of one number are refused in the dialog,
// which keeps them; a number the library already holds is named with its
// person and reason.
void FaceBatchAddDlgTest::refusedCardsAreNamed()
{
    const COMMON_ID lib = addLib(deviceNamed("Camera 01"), QStringLiteral("Taken numbers"));
    FaceBatchAdddlg dialog;
    QList<COMMON_ID> libs{lib};
    dialog.SetTargetLibs(libs);
    dialog.AddPictureFiles(files(3));
    complete(dialog);
    dialog.Face(2).idNo = dialog.Face(0).idNo;
    const QString twice = QString::fromStdString(dialog.Face(0).idNo);
    HalvernTest::PageSaid said;
    dialog.show();
    dialog.OkButton()->click();
    QCOMPARE(said.questions.last(),
             QStringLiteral("Cards 1 and 3 have the same ID No. %1.").arg(twice));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.FaceCount(), 3);
    QCOMPARE(memberCount(lib), 0);

    // Mended on its card, the batch goes; a later batch that repeats a number
    // the library holds names the refused person.
    dialog.Face(2).idNo = "taken-" + dialog.Face(2).idNo;
    dialog.OkButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QTRY_COMPARE(memberCount(lib), 3);
    dialog.SetTargetLibs(libs);
    dialog.AddPictureFiles(files(2));
    complete(dialog);
    dialog.Face(1).name = "Repeated";
    dialog.Face(1).idNo = twice.toStdString();
    said.pops.clear();
    dialog.OkButton()->click();
    QTRY_COMPARE(said.pops.size(), 2);
    QCOMPARE(said.pops.at(0).second, QStringLiteral("Result: 1 succeeded, 1 failed."));
    QCOMPARE(said.pops.at(1).second,
             QStringLiteral("Repeated (ID No. %1) was not added: The ID number already exists.")
                 .arg(twice));
    QCOMPARE(memberCount(lib), 4);
}

void FaceBatchAddDlgTest::cleanupTestCase()
{
    stopSite();
}

HALVERN_TEST_MAIN(FaceBatchAddDlgTest)
#include "tst_face_batch_add_dlg.moc"
