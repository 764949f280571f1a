#pragma once

// The pictures the library keeps for an alarm, beside an alarm list: the
// "Image" tab pane, its grid of three pictures a page, and the panel that
// paints one picture, zooms into its centre, saves a copy into the snapshot
// folder and shows it full screen. Each grid downloads into a temporary
// folder of its own under the data folder, removed with the grid.

#include "svc_types.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QTemporaryDir;

class AlarmRecordLinkPicturePanel : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkPicturePanel(QWidget* parent = nullptr);

    void SetWinIndex(int index) { m_nWinIndex = index; }
    void SetPicture(const QStringList& files, int index);
    void ClearPicture();

    bool HasPicture() const { return m_bHasPicture; }
    double Zoom() const { return m_dZoom; }
    int CurrentIndex() const { return m_nCurrent; }
    bool IsFullScreen() const { return m_bFullScreen; }
    QWidget* Toolbar() const { return m_pToolbar; }

signals:
    void mousePressSignal(int window);

public slots:
    void OnZoomInPicture();
    void OnZoomOutPicture();
    // Copies the picture into the snapshot folder; true when it was saved.
    bool OnSavePicture();
    void OnFullScreen();
    void UpdateToolTips(bool fullScreen);
    void OnPrev();
    void OnNext();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdatePageText();
    // The toolbar's height, its buttons' pictures and the paging parts for
    // the full screen or the panel.
    void StyleToolbar(bool fullScreen);

    QFrame* m_pFrame = nullptr;
    QWidget* m_pToolbar = nullptr;
    QPushButton* m_pZoomIn = nullptr;
    QPushButton* m_pZoomOut = nullptr;
    QPushButton* m_pPrev = nullptr;
    QLabel* m_pPage = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pFull = nullptr;
    QStringList m_files;
    int m_nOwn = 0;
    int m_nCurrent = 0;
    bool m_bHasPicture = false;
    double m_dZoom = 1.0;
    bool m_bFullScreen = false;
    int m_nWinIndex = -1;
};

class AlarmRecordLinkPicture : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkPicture(QWidget* parent = nullptr);
    ~AlarmRecordLinkPicture() override;

    const QStringList& Files() const { return m_files; }
    int LastShown() const { return m_nLast; }
    QString Folder() const;
    AlarmRecordLinkPicturePanel* Panel(int i) const { return m_panels[i]; }
    QString CountText() const;
    QString PageText() const;
    QPushButton* PrevButton() const { return m_pPrev; }
    QPushButton* NextButton() const { return m_pNext; }
    // Shows downloaded picture files from the first page on.
    void ShowFiles(const QStringList& files);
    // Removes the picture folders a client that was killed left in the data
    // folder; only at start, before any grid makes its own.
    static void RemoveLeftoverFolders();

signals:
    void open_link_picture();

public slots:
    void OnOpenPicture(qint64 sourceId, N_TIME_T alarmTime, int type, int subType);
    void ResetCtrl();
    void SetSelWin(int window);
    void PrevPageBtnClickedSlot();
    void NextPageBtnClickedSlot();
    void UpdatePageButtons();

private:
    void SetPageLabel();

    QLabel* m_pCount = nullptr;
    QLabel* m_pPageLabel = nullptr;
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;
    AlarmRecordLinkPicturePanel* m_panels[3] = {nullptr, nullptr, nullptr};
    QStringList m_files;
    int m_nLast = 0;
    std::unique_ptr<QTemporaryDir> m_pTemp;
};

class AlarmRecordLinkAction : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkAction(QWidget* parent = nullptr);

    AlarmRecordLinkPicture* Grid() const { return m_pGrid; }

signals:
    void open_picture(qint64 sourceId, N_TIME_T alarmTime, int type, int subType);
    void open_link_action();
    void ResetCtrlSignal();

private:
    QTabWidget* m_pTabs = nullptr;
    AlarmRecordLinkPicture* m_pGrid = nullptr;
};
