#pragma once

// The number dialogs of the keyboard tables: one entry's keyboard number (and
// a camera's stream). The dialog checks the typed number against the numbers
// in use and hands the edited row back by its signal just before it accepts;
// the table stores it through the library.

#include "keyboard/keyboard_kind.h"

#include "dialogs/dialog_ex.h"

namespace Ui {
class KeyboardNumberDlg;
}

class KeyboardNumberDlg : public DialogEx
{
    Q_OBJECT
public:
    KeyboardNumberDlg(KeyboardKind kind, QWidget* parent);
    ~KeyboardNumberDlg() override;

    // numbersInUse: the number of every entry of the table, this one's too.
    void SetCurrentInfo(const NetKBRow& row, const QList<int>& numbersInUse);

signals:
    void sendCurrentInfo(const NetKBRow& row);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::KeyboardNumberDlg* ui;
    KeyboardKind m_kind;
    NetKBRow m_row;
    QList<int> m_inUse;
};

class KeyboardCamModifyDlg : public KeyboardNumberDlg
{
    Q_OBJECT
public:
    explicit KeyboardCamModifyDlg(QWidget* parent = nullptr);
};

class KeyboardWallModDlg : public KeyboardNumberDlg
{
    Q_OBJECT
public:
    explicit KeyboardWallModDlg(QWidget* parent = nullptr);
};

class KeyboardSeqResModDlg : public KeyboardNumberDlg
{
    Q_OBJECT
public:
    explicit KeyboardSeqResModDlg(QWidget* parent = nullptr);
};
