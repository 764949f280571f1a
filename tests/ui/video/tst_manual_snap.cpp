// The Manual Snapshot dialog: cards three to a row, select all, formats,
// saving (the first copy stays; a failed copy is an error, never a success),
// and closing, which removes the received pictures and their folder when
// nothing else is left in it.

#include "pop_reader.h"
#include "test_env.h"

#include "dialogs/pop_info.h"
#include "pane/manual_snap.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

namespace {

struct Shown
{
    int type;
    QString text;
};

} // namespace

class TestManualSnap : public QObject
{
    Q_OBJECT

    QWidget host;
    QList<Shown> shown;
    QObject context;
    int serial = 0;

    // A snapshot picture as the library leaves it: <base>/<channel>/<name>.bmp
    QString makeSnapshot(const QString& folder, const QString& name = QString())
    {
        QDir().mkpath(folder);
        const QString path = folder
                             + (name.isEmpty() ? QStringLiteral("snap%1.bmp").arg(++serial) : name);
        QImage img(64, 36, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        img.save(path, "BMP");
        return path;
    }

    void resetPops()
    {
        HalvernTest::resetPop(&host);
        shown.clear();
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &context, [this](PopMsg& msg) {
            shown.append({msg.type, msg.text});
        });
    }
    QList<Shown> allPops()
    {
        while (PopInfo::GetInstance()->QueuedCount() > 0)
            PopInfo::GetInstance()->OnTimeout();
        return shown;
    }

private slots:
    void initTestCase() { host.resize(800, 600); }
    void cleanupTestCase() { PopInfo::Release(); }

    // Seven cards fill three rows; closing removes both files of every card
    // and the folder, which is then empty.
    void cardsAndClosing()
    {
        const QString folder = HalvernTest::dataDir() + QStringLiteral("Snapshot/Cam1/");
        ManualSnap dialog(0);
        QStringList files;
        for (int i = 0; i < 7; ++i) {
            QString path = makeSnapshot(folder);
            dialog.OnGetSnapItem(path);
        }
        QString missing = folder + QStringLiteral("gone.bmp");
        dialog.OnGetSnapItem(missing);
        QCOMPARE(dialog.Items().size(), 7);
        QCOMPARE(dialog.Table()->rowCount(), 3);
        QVERIFY(dialog.Table()->cellWidget(2, 0) != nullptr);
        QVERIFY(dialog.Table()->cellWidget(2, 1) == nullptr);
        for (ManualSnapItem* item : dialog.Items()) {
            files << item->SnapshotPath() << item->JpegPath();
            QVERIFY(QFile::exists(item->JpegPath()));
        }
        dialog.reject();
        for (const QString& f : files)
            QVERIFY2(!QFile::exists(f), qPrintable(f));
        QVERIFY(!QDir(folder).exists());
    }

    // The folder stays when something else is in it.
    void closingKeepsForeignFiles()
    {
        const QString folder = HalvernTest::dataDir() + QStringLiteral("Snapshot/Cam2/");
        ManualSnap dialog(1);
        QString path = makeSnapshot(folder);
        dialog.OnGetSnapItem(path);
        const QString other = makeSnapshot(folder, QStringLiteral("other.bmp"));
        dialog.reject();
        QVERIFY(QFile::exists(other));
        QVERIFY(!QFile::exists(path));
    }

    // Select All checks the cards there; unchecking one card unchecks Select
    // All and leaves the others; formats switch what a card saves.
    void selectionAndFormat()
    {
        const QString folder = HalvernTest::dataDir() + QStringLiteral("Snapshot/Cam3/");
        ManualSnap dialog(5);
        QVERIFY(!dialog.JpegButton()->isChecked() && !dialog.BmpButton()->isChecked());
        for (int i = 0; i < 3; ++i) {
            QString path = makeSnapshot(folder);
            dialog.OnGetSnapItem(path);
        }
        QVERIFY(dialog.Items()[0]->CurrentPath().endsWith(".jpg"));
        dialog.SelectAll()->setChecked(true);
        for (ManualSnapItem* item : dialog.Items())
            QVERIFY(item->CheckBox()->isChecked());
        QString late = makeSnapshot(folder);
        dialog.OnGetSnapItem(late);
        QVERIFY(!dialog.Items().last()->CheckBox()->isChecked());
        QVERIFY(dialog.SelectAll()->isChecked());
        dialog.Items()[0]->CheckBox()->setChecked(false);
        QVERIFY(!dialog.SelectAll()->isChecked());
        QVERIFY(dialog.Items()[1]->CheckBox()->isChecked());

        dialog.BmpButton()->setChecked(true);
        QVERIFY(dialog.Items()[0]->CurrentPath().endsWith(".bmp"));
        dialog.JpegButton()->setChecked(true);
        QVERIFY(dialog.Items()[0]->CurrentPath().endsWith(".jpg"));
        dialog.reject();
    }

    // Saving: the success pop-up follows a copy that is there; saving again
    // keeps the first file; a folder that refuses the copy gives an error
    // and no success. Fault guarded: success was announced before (and
    // whether or not) the copy was made.
    void saving()
    {
        const QString folder = HalvernTest::dataDir() + QStringLiteral("Snapshot/Cam4/");
        const QString target = HalvernTest::dataDir() + QStringLiteral("kept/");
        QDir().mkpath(target);
        ManualSnap dialog(0);
        QString path = makeSnapshot(folder, QStringLiteral("a$b.bmp"));
        dialog.OnGetSnapItem(path);
        ManualSnapItem* card = dialog.Items().first();
        resetPops();
        QVERIFY(card->SavePic(target));
        const QString copy = target + QStringLiteral("a$b.bmp");
        QVERIFY(QFile::exists(copy));
        const QDateTime first = QFileInfo(copy).lastModified();
        QVERIFY(card->SavePic(target));
        QCOMPARE(QFileInfo(copy).lastModified(), first);
        QList<Shown> pops = allPops();
        QCOMPARE(pops.size(), 2);
        QCOMPARE(pops[0].type, 2);
        QCOMPARE(pops[0].text, QStringLiteral("Snapshot succeeded (a $b.bmp)."));

        // No folder: only a log line.
        resetPops();
        QVERIFY(!card->SavePic(target + QStringLiteral("missing")));
        QVERIFY(allPops().isEmpty());

        if (QFileInfo(QStringLiteral("/")).isWritable())
            QSKIP("running as a user who may write everywhere");
        const QString locked = HalvernTest::dataDir() + QStringLiteral("locked/");
        QDir().mkpath(locked);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        resetPops();
        QVERIFY(!card->SavePic(locked));
        pops = allPops();
        QCOMPARE(pops.size(), 1);
        QCOMPARE(pops[0].type, 0);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        dialog.reject();
    }

    // A missing JPEG copy cannot be saved: an error, not a success.
    void failedCopyIsAnError()
    {
        const QString folder = HalvernTest::dataDir() + QStringLiteral("Snapshot/Cam5/");
        const QString target = HalvernTest::dataDir() + QStringLiteral("kept5/");
        QDir().mkpath(target);
        ManualSnap dialog(1);
        QString path = makeSnapshot(folder);
        dialog.OnGetSnapItem(path);
        ManualSnapItem* card = dialog.Items().first();
        QVERIFY(QFile::remove(card->JpegPath()));
        resetPops();
        QVERIFY(!card->SavePic(target));
        const QList<Shown> pops = allPops();
        QCOMPARE(pops.size(), 1);
        QCOMPARE(pops[0].type, 0);
        QVERIFY(QDir(target).entryList(QDir::Files).isEmpty());
        dialog.reject();
    }
};

HALVERN_TEST_MAIN(TestManualSnap)
#include "tst_manual_snap.moc"
