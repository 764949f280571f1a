// Renaming a group through its name dialog: a new name is taken, the same
// name (letter case aside) and Cancel leave the group as it is.

#include "test_env.h"
#include "when_open.h"

#include "dialogs/group_info.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Each row of askNewName_data runs askNewName once, with the old name fixed at "Front Gate" and
// only the typed text and the pressed button varying.
class TestGroupInfo : public QObject
{
    Q_OBJECT

private slots:
    void askNewName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("new name") << "Lobby"
                                  << "oOkBtn" << true;
        QTest::newRow("same name") << "Front Gate"
                                   << "oOkBtn" << false;
        QTest::newRow("only the case changed") << "FRONT gate"
                                               << "oOkBtn" << false;
        QTest::newRow("cancelled") << "Lobby"
                                   << "oCancelBtn" << false;
    }
    // AskNewName blocks while its dialog is open, so the answer is set up before the call and acts
    // on the open GroupInfo; the checks run once the call has returned.
    void askNewName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(bool, renamed);
        QString offered;
        HalvernTest::WhenOpen<GroupInfo> answer([&](GroupInfo* dlg) {
            auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"));
            auto* press = dlg->findChild<QPushButton*>(button);
            // A missing child must still end the dialog, or AskNewName would not return. Rejecting
            // leaves offered empty, so the row fails at a check below.
            if (!edit || !press) {
                dlg->reject();
                return;
            }
            // Read before setText overwrites it: the dialog must open with the old name already in
            // its edit.
            offered = edit->text();
            edit->setText(typed);
            press->click();
        });
        QString name;
        QCOMPARE(GroupInfo::AskNewName(nullptr, QStringLiteral("Front Gate"), name), renamed);
        QVERIFY(answer.opened);
        QCOMPARE(offered, QStringLiteral("Front Gate"));
        if (renamed)
            QCOMPARE(name, typed);
    }
};

HALVERN_TEST_MAIN(TestGroupInfo)
#include "tst_group_info.moc"
