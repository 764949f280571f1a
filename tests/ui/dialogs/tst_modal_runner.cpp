// The modal runner: a dialog or a file question is answered by the runner's
// own answer, else by the process-wide one, else by the real dialog.

#include "test_env.h"
#include "when_open.h"

#include "dialogs/modal_runner.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

class TestModalRunner : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        ModalRunner::Process().AnswerDialogs(nullptr);
        ModalRunner::Process().AnswerFiles(nullptr);
    }

    // Who answers, by which answers are given: "own" (the runner's),
    // "process" (the process-wide one), "dialog" (the real dialog, accepted
    // once it shows).
    void dialogsAreAnsweredInOrder_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("process");
        QTest::addColumn<QString>("answeredBy");
        QTest::newRow("none") << false << false << "dialog";
        QTest::newRow("process") << false << true << "process";
        QTest::newRow("own") << true << false << "own";
        QTest::newRow("both") << true << true << "own";
    }
    void dialogsAreAnsweredInOrder()
    {
        QFETCH(bool, own);
        QFETCH(bool, process);
        QFETCH(QString, answeredBy);
        QStringList answered;
        ModalRunner runner;
        if (own)
            runner.AnswerDialogs([&](QDialog&) {
                answered << QStringLiteral("own");
                return 7;
            });
        if (process)
            ModalRunner::Process().AnswerDialogs([&](QDialog&) {
                answered << QStringLiteral("process");
                return 8;
            });
        QDialog dialog;
        HalvernTest::WhenOpen<QDialog> accept([&](QDialog* d) {
            answered << QStringLiteral("dialog");
            d->accept();
        });
        const int result = runner.Run(dialog);
        QCOMPARE(answered, QStringList{answeredBy});
        QCOMPARE(result, answeredBy == "own" ? 7 : answeredBy == "process" ? 8 : 1);
        QCOMPARE(accept.opened, answeredBy == "dialog");

        // The process runner asks its own answer only.
        answered.clear();
        QDialog other;
        HalvernTest::WhenOpen<QDialog> reject([&](QDialog* d) {
            answered << QStringLiteral("dialog");
            d->reject();
        });
        ModalRunner::Process().Run(other);
        QCOMPARE(answered, QStringList{process ? "process" : "dialog"});
    }

    // The question a page asks reaches the answer whole; the runner's answer
    // is taken before the process-wide one, and none chosen is "".
    void fileQuestionsCarryWhatTheDialogShows()
    {
        QList<ModalRunner::FileQuestion> asked;
        QStringList answer{QStringLiteral("/tmp/a.jpg"), QStringLiteral("/tmp/b.jpg")};
        ModalRunner::Process().AnswerFiles([&](const ModalRunner::FileQuestion& q) {
            asked << q;
            return answer;
        });
        ModalRunner runner;
        QWidget parent;
        QCOMPARE(runner.OpenFiles(&parent, QStringLiteral("Pick"), QStringLiteral("/tmp"),
                                  QStringLiteral("Images (*.jpg)")),
                 answer);
        QCOMPARE(runner.OpenFile(nullptr, QStringLiteral("One")), answer.first());
        QString filter = QStringLiteral("untouched");
        QCOMPARE(runner.SaveFile(nullptr, QStringLiteral("Save"), QStringLiteral("/tmp/x.csv"),
                                 QStringLiteral("CSV (*.csv)"), &filter),
                 answer.first());
        QCOMPARE(filter, QStringLiteral("untouched"));
        QCOMPARE(runner.Folder(nullptr, QStringLiteral("Where")), answer.first());
        QCOMPARE(asked.size(), 4);
        QCOMPARE(asked[0].kind, ModalRunner::FileQuestion::OPEN_FILES);
        QCOMPARE(asked[0].parent, &parent);
        QCOMPARE(asked[0].title, QStringLiteral("Pick"));
        QCOMPARE(asked[0].start, QStringLiteral("/tmp"));
        QCOMPARE(asked[0].filter, QStringLiteral("Images (*.jpg)"));
        QCOMPARE(asked[1].kind, ModalRunner::FileQuestion::OPEN_FILE);
        QCOMPARE(asked[2].kind, ModalRunner::FileQuestion::SAVE_FILE);
        QCOMPARE(asked[2].start, QStringLiteral("/tmp/x.csv"));
        QCOMPARE(asked[3].kind, ModalRunner::FileQuestion::FOLDER);
        QVERIFY(asked[3].options.testFlag(QFileDialog::ShowDirsOnly));

        runner.AnswerFiles([](const ModalRunner::FileQuestion&) { return QStringList(); });
        QCOMPARE(runner.OpenFile(nullptr, QStringLiteral("Cancelled")), QString());
        QCOMPARE(asked.size(), 4);
        // Cleared, the runner hands the question on again.
        runner.AnswerFiles(nullptr);
        QCOMPARE(runner.Folder(nullptr, QStringLiteral("Again")), answer.first());
        QCOMPARE(asked.size(), 5);
    }

    // Without answers the Qt file dialog opens and its choice comes back,
    // with the filter picked in it.
    void withoutAnswersTheFileDialogAsks()
    {
        QTemporaryDir dir;
        // A new name: an existing one would ask whether to replace it.
        const QString path = QDir(dir.path()).filePath(QStringLiteral("chosen.xlsx"));
        HalvernTest::WhenOpen<QFileDialog> choose([&](QFileDialog* d) {
            d->selectNameFilter(QStringLiteral("Workbook (*.xlsx)"));
            d->selectFile(path);
            // As OK does: the file dialog's own check of the name runs.
            static_cast<QDialog*>(d)->accept();
        });
        ModalRunner runner;
        QString picked;
        const QString chosen = runner.SaveFile(nullptr, QStringLiteral("Save"), dir.path(),
                                               QStringLiteral("CSV (*.csv);;Workbook (*.xlsx)"),
                                               &picked);
        QVERIFY(choose.opened);
        QCOMPARE(chosen, path);
        QCOMPARE(picked, QStringLiteral("Workbook (*.xlsx)"));

        HalvernTest::WhenOpen<QFileDialog> cancel([](QFileDialog* d) { d->reject(); });
        QCOMPARE(runner.OpenFiles(nullptr, QStringLiteral("Open"), dir.path()), QStringList());
        QVERIFY(cancel.opened);
    }
};

HALVERN_TEST_MAIN(TestModalRunner)
#include "tst_modal_runner.moc"
