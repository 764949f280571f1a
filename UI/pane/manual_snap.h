#pragma once

// Review of snapshots before they are kept: every snapshot a pane takes while
// the dialog runs becomes a card with a thumbnail; the operator saves chosen
// cards into a folder as BMP or JPEG or copies one to the clipboard. Closing
// the dialog removes the snapshot files it received (and their JPEG copies):
// a snapshot survives only as a saved copy.

#include "dialogs/dialog_ex.h"

#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QTableWidget;

class ManualSnapItem : public QWidget
{
    Q_OBJECT

public:
    explicit ManualSnapItem(const QString& path, QWidget* parent = nullptr);

    QCheckBox* CheckBox() const { return m_check; }
    QString SnapshotPath() const { return m_snapPath; }
    QString JpegPath() const { return m_jpegPath; }
    QString CurrentPath() const { return m_curPath; }

signals:
    void Checked_Changed(int state);

public slots:
    void CheckedChanged(int state);
    void SetPicFormat(int format);
    // Copies the current file into the folder (an existing file there is
    // kept). The success pop-up comes only once the copy is there; a copy
    // that fails shows an error instead.
    bool SavePic(const QString& folder);
    void on_btnsave_clicked();
    void on_btncopy_clicked();
    void DeleteOriginalImage();

private:
    QCheckBox* m_check = nullptr;
    QString m_snapPath;
    QString m_jpegPath;
    QString m_curPath;
    int m_format = 1;
    QFrame* m_frame = nullptr;
    QLabel* m_pic = nullptr;
    QLabel* m_folderLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
};

class ManualSnap : public DialogEx
{
    Q_OBJECT

public:
    // format: 1 JPEG, 0 BMP; any other value checks neither (cards save JPEG).
    explicit ManualSnap(int format, QWidget* parent = nullptr);

    const QList<ManualSnapItem*>& Items() const { return m_items; }
    QTableWidget* Table() const { return m_table; }
    QCheckBox* SelectAll() const { return m_selectAll; }
    QRadioButton* JpegButton() const { return m_jpeg; }
    QRadioButton* BmpButton() const { return m_bmp; }

signals:
    void start_Snap();

public slots:
    void OnGetSnapItem(QString& path);
    void OnSetSelectAll(int state);
    void CheckSelectAll(int state);
    void on_btnsaveselected_clicked();
    void OnSetItemFormat(bool);
    void DeletePicture();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<ManualSnapItem*> m_items;
    int m_row = 0;
    int m_column = 0;
    QString m_folder;
    QTableWidget* m_table = nullptr;
    QCheckBox* m_selectAll = nullptr;
    QRadioButton* m_jpeg = nullptr;
    QRadioButton* m_bmp = nullptr;
};
