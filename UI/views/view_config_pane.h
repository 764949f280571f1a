#pragma once

// One window of a view being edited: it shows the resource it holds ("Live:"
// or "Sequence:" and a name), takes channels and sequence resources dropped
// from the dialog's trees, offers a close button under the mouse and reports
// every change to the dialog. It plays no video.

#include "svc_beans_view.h"

#include <QList>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QMimeData;
class QPushButton;

namespace Ui {
class ViewConfigPane;
}

class ViewConfigPane : public QWidget
{
    Q_OBJECT
public:
    explicit ViewConfigPane(QWidget* parent = nullptr);
    ~ViewConfigPane() override;

    void SetRes(const CViewRes& res);
    const CViewRes& Res() const { return resource; }
    bool IsBound() const { return bound; }
    void SetBound(bool on);
    void SetSelected(bool on);
    bool IsSelected() const { return selected; }
    int GetNumber() const { return number; }
    void SetNumber(int n) { number = n; }
    QString Text() const { return text; }
    QPushButton* CloseButton() const { return closeBtn; }

    // What a drop of this data would do: the channel ids (several = batch),
    // or a sequence resource id; false when the data carries neither.
    static bool ReadDrop(const QMimeData* data, QList<CHN_ID>& channels, long long& patrolId);
    // Acts on dropped data as a drop on the window does; false when ignored.
    bool DropData(const QMimeData* data);

signals:
    void bind_res(ViewConfigPane* pane, CViewRes res);
    void sel_pane(ViewConfigPane* pane);
    void del_res(CViewRes res);
    void batch_add(QList<CHN_ID>& channels, int streamType, int number);

public slots:
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RefreshText();
    void RefreshLook();

    QString text;
    CViewRes resource;
    bool selected = false;
    int number = 0;
    bool bound = false;
    Ui::ViewConfigPane* ui;
    QFrame* frame;
    QLabel* label;
    QPushButton* closeBtn;
};
