#pragma once

// The pickers of the keyboard tables: a checkable tree of the cameras, video
// walls or sequence resources that have no keyboard number yet. OK numbers
// the checked ones through the library and accepts only when it agreed.

#include "keyboard/keyboard_kind.h"

#include "dialogs/dialog_ex.h"

#include <QSet>

namespace Ui {
class KeyboardPickDlg;
}

class TreeItem;
class TreeModel;
class TreeViewEx;

class KeyboardPickDlg : public DialogEx
{
    Q_OBJECT
public:
    KeyboardPickDlg(KeyboardKind kind, QWidget* parent);
    ~KeyboardPickDlg() override;

    TreeModel* Model() const { return m_model; }
    TreeViewEx* View() const;
    // The node kind of the items the picker numbers.
    int ItemKind() const;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnFilter(const QString& keyword);

private:
    void RefreshTree();
    void AddDeviceCameras(const QSet<qint64>& numbered, const QSet<qint64>& lowIds);
    void AddGroupCameras(const QSet<qint64>& numbered, const QSet<qint64>& lowIds);
    void AddWalls();
    void AddSequences();

    Ui::KeyboardPickDlg* ui;
    KeyboardKind m_kind;
    TreeModel* m_model = nullptr;
};

class Keyboard_Device_Dlg : public KeyboardPickDlg
{
    Q_OBJECT
public:
    explicit Keyboard_Device_Dlg(QWidget* parent = nullptr);
};

class Keyboard_Wall_Dlg : public KeyboardPickDlg
{
    Q_OBJECT
public:
    explicit Keyboard_Wall_Dlg(QWidget* parent = nullptr);
};

class Keyboard_SeqRes_Dlg : public KeyboardPickDlg
{
    Q_OBJECT
public:
    explicit Keyboard_SeqRes_Dlg(QWidget* parent = nullptr);
};
