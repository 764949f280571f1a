#pragma once

// The client side of the e-map's picture store: a grid of picture tiles with
// an "Add Picture" tile last (MapPicManage), embedded by the map dialogs to
// pick one picture and by "Picture Management" (MapPicDlg) to delete several.

#include "dialogs/dialog_ex.h"
#include "dialogs/modal_runner.h"

#include <QListWidgetItem>
#include <QStringList>
#include <QWidget>

class CustomIconBtn;
class QLabel;
class QListWidget;

class PicListItem : public QListWidgetItem
{
public:
    explicit PicListItem(int picId)
        : QListWidgetItem(nullptr, 0)
        , m_picId(picId)
    {}
    int PicId() const { return m_picId; }

private:
    int m_picId;
};

class MapPicItemWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MapPicItemWdt(QWidget* parent = nullptr);
    void SetPicInfo(const QString& path, const QString& name);
    QSize PicSize() const { return QSize(m_width, m_height); }
    QString Name() const;

private:
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    int m_width = 0;
    int m_height = 0;
};

// The add-picture tile; other pages' dialogs use it with a text and a frame
// name of their own and connect pressAddPic.
class MapPicAdd : public QWidget
{
    Q_OBJECT
public:
    explicit MapPicAdd(QWidget* parent = nullptr);
    void SetText(const QString& text);
    void SetFrameName(const QString& name);
    QString Text() const;
    // The tile's add picture.
    const QLabel* Icon() const { return m_icon; }

signals:
    void pressAddPic();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* m_frame = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_label = nullptr;
};

class MapPicManage : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxFileBytes = 20971520;
    static constexpr int kMaxNameChars = 64;

    // Asks for the picture files.
    ModalRunner& Modal() { return m_modal; }

    explicit MapPicManage(QWidget* parent = nullptr);

    void InitPicList(int picId);
    int GetCurPicId() const;
    void GetSelPicIds(QList<int>& ids) const;
    void SetMultiSelect();
    void RemovePicItem(int picId);
    QListWidget* List() const { return m_list; }
    // The row of the picture, -1 when none; the add tile is the last row.
    int RowOf(int picId) const;

public slots:
    void onItemClicked(QListWidgetItem* item);

private:
    void AddTile(int row, int id, const QString& path, const QString& name);
    void Import();
    void Relayout();

    QListWidget* m_list = nullptr;
    QStringList m_thumbs;
    ModalRunner m_modal;
};

class MapPicDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit MapPicDlg(QWidget* parent = nullptr);
    MapPicManage* Pictures() const { return m_pics; }
    CustomIconBtn* DeleteButton() const { return m_del; }

public slots:
    void on_btnDel_clicked();
    void on_okBtn_clicked();

private:
    MapPicManage* m_pics = nullptr;
    CustomIconBtn* m_del = nullptr;
};
