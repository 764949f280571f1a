#pragma once

// The photo strip of a visitor: up to six JPEG thumbnails, each removable by
// the close button over it and made the major photo by a double-click, then
// the add tile. The file bytes are kept as read; the host gets them back as
// CPicFile records with the major photo's position.

#include "dialogs/modal_runner.h"

#include "svc_beans_core.h"

#include <QByteArray>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QWidget>

class MapPicAdd;
class QHBoxLayout;
class QPushButton;

class CloseBtnLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CloseBtnLabel(QWidget* parent = nullptr);

    QByteArray bytes;
    bool closable = true;
    bool doubleClickable = true;

    QPushButton* CloseButton() const { return m_close; }

signals:
    void sig_close(CloseBtnLabel* label);
    void sig_doubleclicked(CloseBtnLabel* label);

public slots:
    void OnBtnCloseClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPushButton* m_close = nullptr;
};

class ImageAddWdt : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxPictures = 6;
    static constexpr qint64 kMaxFileBytes = 524288;

    explicit ImageAddWdt(QWidget* parent = nullptr);
    ~ImageAddWdt() override;

    void GetPictures(QList<CPicFile>& pictures, quint32& major) const;
    void SetPictures(const QList<CPicFile>& pictures, quint32 major);
    void ClearPictures();
    void SetReadOnly();

    // The photos in row order and the major one (null when none).
    QList<CloseBtnLabel*> Labels() const;
    CloseBtnLabel* MajorLabel() const { return m_major; }
    MapPicAdd* AddTile() const { return m_add; }

    // Asks for the pictures.
    ModalRunner& Modal() { return m_modal; }

signals:
    void sig_setmajorpic(QByteArray bytes);
    void sig_remove_majorpic();

public slots:
    void OnAddImageClicked();
    void OnRemovePic(CloseBtnLabel* label);
    void OnDoubleClickPic(CloseBtnLabel* label);

private:
    CloseBtnLabel* AddPicture(const QByteArray& bytes);

    QHBoxLayout* m_row = nullptr;
    MapPicAdd* m_add = nullptr;
    CloseBtnLabel* m_major = nullptr;
    bool m_readOnly = false;
    ModalRunner m_modal;
};
