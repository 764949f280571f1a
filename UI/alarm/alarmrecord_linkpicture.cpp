/*
 * Fetches the pictures of one alarm and shows them three to a page. A request enters through the
 * tab pane's open_picture signal and goes on to the grid, which saves the pictures as files in its
 * temporary folder and gives each panel the whole list of paths with an index into it. The panels
 * read their file from disk as they paint, so the files must stay as long as they are shown. Each
 * panel zooms, saves and goes full screen by itself, and in full screen it pages through the list
 * without moving the grid's page.
 */
#include "alarm/alarmrecord_linkpicture.h"

#include "common/client_log.h"
#include "dialogs/pop_info.h"
#include "skin/txt_err_code.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_sys_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <list>

namespace {

// The paging code below also counts on three panels through the plain numbers 2 and 3, so a change
// here has to be carried there.
constexpr int kPerPage = 3;
// The grids' picture folders in the data folder: this prefix and six letters.
const char kFolderPrefix[] = "alarm-pictures-";
constexpr double kZoomStep = 0.5;
constexpr double kZoomMax = 5.0;
constexpr double kZoomMin = 1.0;

// The style is set on the panel but matches its child frame by object name, so only the border
// frame takes it.
const char* const kNormalStyle = "#PictureFrame{border:1px solid #666666;}";
const char* const kSelectedStyle = "#PictureFrame{border:2px solid #FF9933;}";

// The first arg fills all four %1 places, which makes the button a fixed square, and the second
// puts the picture in %2.
QString ButtonStyle(int size, const char* picture)
{
    return QStringLiteral("QPushButton {max-height:%1px;min-height:%1px;max-width:%1px;"
                          "min-width:%1px;background-image:url(%2);background-repeat:no-repeat;"
                          "background-position:center;border:0px;} "
                          "QPushButton:hover {background-color: #62A8F6;}")
        .arg(size)
        .arg(QLatin1String(picture));
}

// The callers pass kind 0 for a failure, 1 for "No image." and 2 for a saved picture; only the
// last also hands over the folder and the file.
void linkPictureNotice(int kind, const QString& text, const QString& folder = QString(),
                       const QString& file = QString())
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kind, text, folder, -1, file));
}

} // namespace

// ---------------------------------------------------------------- panel

AlarmRecordLinkPicturePanel::AlarmRecordLinkPicturePanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordLinkPicturePanel"));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // The border that marks the selected window lies over the painted
    // picture; presses and hovering go through it to the panel.
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("PictureFrame"));
    m_pFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pToolbar = new QWidget(this);
    m_pToolbar->setObjectName(QStringLiteral("AlarmRecordLinkPictureCtrl"));
    auto* bar = new QHBoxLayout(m_pToolbar);
    bar->setSpacing(3);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addStretch(1);
    // Each button joins the bar as it is made, so the order of the calls below is the order from
    // left to right.
    auto make = [this, bar](const char* name) {
        auto* b = new QPushButton(m_pToolbar);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
        return b;
    };
    m_pZoomIn = make("btnZoomin");
    m_pZoomOut = make("btnZoomout");
    m_pPrev = make("btnPrev");
    m_pPage = new QLabel(m_pToolbar);
    m_pPage->setObjectName(QStringLiteral("PicturePage"));
    bar->addWidget(m_pPage);
    m_pNext = make("btnNext");
    m_pSave = make("btnSave");
    m_pFull = make("btnFullscreen");
    bar->addStretch(1);
    // Sets the style and visibility of every button and of the page label, so it can run only
    // after all of them exist.
    StyleToolbar(false);
    m_pZoomIn->setToolTip(tr("Zoom In"));
    m_pZoomOut->setToolTip(tr("Zoom Out"));
    m_pSave->setToolTip(tr("Save"));
    m_pFull->setToolTip(tr("Full Screen"));
    m_pToolbar->hide();
    connect(m_pZoomIn, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnZoomInPicture);
    connect(m_pZoomOut, &QPushButton::clicked, this,
            &AlarmRecordLinkPicturePanel::OnZoomOutPicture);
    connect(m_pSave, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnSavePicture);
    connect(m_pFull, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnFullScreen);
    connect(m_pPrev, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnPrev);
    connect(m_pNext, &QPushButton::clicked, this, &AlarmRecordLinkPicturePanel::OnNext);
}

// Takes the whole list, not just one file, so that full screen can page through all of the
// record's pictures. m_nOwn stays at the panel's place in the grid while m_nCurrent moves with the
// paging. An index outside the list only takes the picture off the panel.
void AlarmRecordLinkPicturePanel::SetPicture(const QStringList& files, int index)
{
    if (index >= 0 && !files.isEmpty() && index < files.size()) {
        m_files = files;
        m_nOwn = m_nCurrent = index;
        m_dZoom = kZoomMin;
        m_bHasPicture = true;
    } else {
        m_bHasPicture = false;
    }
    update();
}

void AlarmRecordLinkPicturePanel::ClearPicture()
{
    m_bHasPicture = false;
    m_files.clear();
    m_nOwn = m_nCurrent = 0;
    update();
}

void AlarmRecordLinkPicturePanel::OnZoomInPicture()
{
    if (!m_bHasPicture)
        return;
    // The zoom goes 1.0, 1.5 and so on up to 5.0 and stays there: from 4.0 the sum 4.5 is not
    // above 4.5 and is used as it is, from 4.5 the sum 5.0 is above it and becomes kZoomMax.
    m_dZoom = m_dZoom + kZoomStep > kZoomMax - kZoomStep ? kZoomMax : m_dZoom + kZoomStep;
    update();
}

void AlarmRecordLinkPicturePanel::OnZoomOutPicture()
{
    if (!m_bHasPicture)
        return;
    // The mirror of zooming in: 2.0 gives 1.5, then 1.5 gives 1.0, and 1.0 stays 1.0.
    m_dZoom = m_dZoom - kZoomStep < kZoomMin + kZoomStep ? kZoomMin : m_dZoom - kZoomStep;
    update();
}

bool AlarmRecordLinkPicturePanel::OnSavePicture()
{
    if (!m_bHasPicture || m_nCurrent >= m_files.size())
        return false;
    CSnapshotParam param;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::SNAPSHOT, &param);
    QString folder = param.folder;
    // The name is appended directly, so the folder needs its closing slash. An empty setting stays
    // empty, because a lone slash would point to the root; the test below then reports a failure.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString source = m_files.at(m_nCurrent);
    // Saves the picture on screen, which in full screen may be another than the panel's own. The
    // grid's file name is kept: 12_500_3_0.jpg is saved as 12_500_3_0.jpg.
    const QString name = QFileInfo(source).baseName() + QStringLiteral(".jpg");
    const QString destination = folder + name;
    // A copy that did not happen is reported as such, never as saved.
    if (folder.isEmpty() || !QDir().mkpath(folder) || QFile::exists(destination)
        || !QFile::copy(source, destination)) {
        linkPictureNotice(0, tr("Failed to save the image (%1).").arg(name));
        return false;
    }
    linkPictureNotice(2, tr("Image saved successfully (%1).").arg(name), folder, destination);
    return true;
}

void AlarmRecordLinkPicturePanel::UpdatePageText()
{
    m_pPage->setText(QStringLiteral("%1/%2").arg(m_nCurrent + 1).arg(m_files.size()));
}

void AlarmRecordLinkPicturePanel::StyleToolbar(bool fullScreen)
{
    // The full screen's buttons are larger, and only it pages through the
    // record's pictures.
    const int size = fullScreen ? 40 : 24;
    m_pToolbar->setFixedHeight(size);
    m_pZoomIn->setStyleSheet(ButtonStyle(size, ":/piccommon/play_ctrl/zoom_in_normal.png"));
    m_pZoomOut->setStyleSheet(ButtonStyle(size, ":/piccommon/play_ctrl/zoom_out_normal.png"));
    m_pPrev->setStyleSheet(ButtonStyle(size, ":/piccommon/play_ctrl/previous_normal.png"));
    m_pNext->setStyleSheet(ButtonStyle(size, ":/piccommon/play_ctrl/next_normal.png"));
    m_pSave->setStyleSheet(ButtonStyle(size, ":/piccommon/play_ctrl/save_normal.png"));
    m_pFull->setStyleSheet(
        ButtonStyle(size, fullScreen ? ":/piccommon/play_ctrl/exit_full_screen_normal.png"
                                     : ":/piccommon/play_ctrl/full_screen_normal.png"));
    // In the grid the paging buttons stay hidden, since there the grid's own bar turns the pages.
    m_pPrev->setVisible(fullScreen);
    m_pNext->setVisible(fullScreen);
    m_pPage->setVisible(fullScreen);
}

void AlarmRecordLinkPicturePanel::OnFullScreen()
{
    if (!m_bHasPicture)
        return;
    const bool entering = !m_bFullScreen;
    if (entering) {
        // Changing the window flags hides the widget, so a show call has to follow in both
        // branches. Qt::Window lifts the panel out of the grid into a window of its own, and
        // Qt::SubWindow puts it back.
        setWindowFlags(Qt::Window);
        setWindowModality(Qt::WindowModal);
        showFullScreen();
        StyleToolbar(true);
        m_pToolbar->show();
        UpdatePageText();
    } else {
        setWindowFlags(Qt::SubWindow);
        showNormal();
        StyleToolbar(false);
        // Paging in full screen may have moved on to another picture; back in the grid the panel
        // shows the one its place on the page stands for.
        m_nCurrent = m_nOwn;
    }
    m_dZoom = kZoomMin;
    m_bFullScreen = entering;
    UpdateToolTips(entering);
    update();
}

void AlarmRecordLinkPicturePanel::UpdateToolTips(bool fullScreen)
{
    m_pFull->setToolTip(fullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

void AlarmRecordLinkPicturePanel::OnPrev()
{
    // Paging stops at both ends of the list and does not wrap around.
    if (!m_bHasPicture || m_nCurrent <= 0)
        return;
    --m_nCurrent;
    UpdatePageText();
    // Each picture starts unzoomed, whatever the zoom of the one before.
    m_dZoom = kZoomMin;
    update();
}

void AlarmRecordLinkPicturePanel::OnNext()
{
    if (!m_bHasPicture || m_nCurrent + 1 >= m_files.size())
        return;
    ++m_nCurrent;
    UpdatePageText();
    m_dZoom = kZoomMin;
    update();
}

void AlarmRecordLinkPicturePanel::mousePressEvent(QMouseEvent*)
{
    // The panel does not mark itself as selected; the grid does, because it must also unmark the
    // others.
    emit mousePressSignal(m_nWinIndex);
}

void AlarmRecordLinkPicturePanel::keyReleaseEvent(QKeyEvent* event)
{
    if (m_bFullScreen && event->key() == Qt::Key_Escape)
        OnFullScreen();
}

void AlarmRecordLinkPicturePanel::enterEvent(QEvent*)
{
    // A panel without a picture has nothing to zoom or save, so its toolbar stays hidden.
    if (m_bHasPicture)
        m_pToolbar->show();
}

void AlarmRecordLinkPicturePanel::leaveEvent(QEvent*)
{
    m_pToolbar->hide();
}

void AlarmRecordLinkPicturePanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x0F, 0x17, 0x21));
    if (m_bHasPicture && m_nCurrent < m_files.size()) {
        // The file is loaded anew at each paint. One that can't be read leaves just the dark
        // background; the placeholder face is for a panel without a picture.
        const QPixmap pixmap(m_files.at(m_nCurrent));
        if (!pixmap.isNull()) {
            const int w = pixmap.width();
            const int h = pixmap.height();
            // Zooming enlarges the picture and then cuts a piece of its original size from the
            // middle. A 400 x 300 picture at zoom 2.0 grows to 800 x 600, and the piece starts at
            // (200, 150), so half of its width and height remains visible. At zoom 1.0 the piece
            // is the whole picture.
            const QPixmap scaled = pixmap.scaled(int(m_dZoom * w), int(m_dZoom * h),
                                                 Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const QRect source(int((scaled.width() - w) * 0.5), int((scaled.height() - h) * 0.5), w,
                               h);
            // The piece is stretched to the panel's size, so its proportions follow the panel.
            painter.drawPixmap(QRect(0, 0, width(), height()), scaled, source);
        }
    } else {
        painter.eraseRect(rect());
        const QPixmap fail(QStringLiteral(":/piccommon/face/face_unknown_snap.png"));
        painter.drawPixmap((width() - fail.width()) / 2, (height() - fail.height()) / 2, fail);
    }
    QWidget::paintEvent(event);
}

void AlarmRecordLinkPicturePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pFrame->setGeometry(rect());
    // Asks the window state and not m_bFullScreen, which OnFullScreen sets only after
    // showFullScreen, when the resize may already have come.
    const int h = (windowState() & Qt::WindowFullScreen) ? 40 : 24;
    m_pToolbar->setFixedSize(width(), h);
    // The bar ends 5 pixels above the lower edge: in a panel 200 high, the 24 pixel bar starts at
    // 171.
    m_pToolbar->move(1, height() - h - 5);
}

// ---------------------------------------------------------------- grid

AlarmRecordLinkPicture::AlarmRecordLinkPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordLinkPicture"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QFrame(this);
    toolbar->setObjectName(QStringLiteral("PanelCtrl"));
    auto* bar = new QHBoxLayout(toolbar);
    bar->setSpacing(5);
    bar->setContentsMargins(0, 2, 0, 2);
    m_pCount = new QLabel(toolbar);
    m_pCount->setObjectName(QStringLiteral("lblPic"));
    bar->addWidget(m_pCount);
    bar->addStretch(1);
    m_pPrev = new QPushButton(toolbar);
    m_pPrev->setObjectName(QStringLiteral("PrevPage"));
    m_pPrev->setFixedSize(14, 28);
    m_pPageLabel = new QLabel(toolbar);
    m_pPageLabel->setObjectName(QStringLiteral("lblPage"));
    m_pNext = new QPushButton(toolbar);
    m_pNext->setObjectName(QStringLiteral("NextPage"));
    m_pNext->setFixedSize(14, 28);
    bar->addWidget(m_pPrev);
    bar->addWidget(m_pPageLabel);
    bar->addWidget(m_pNext);
    layout->addWidget(toolbar);
    auto* pictures = new QVBoxLayout;
    pictures->setSpacing(1);
    layout->addLayout(pictures, 1);
    for (int i = 0; i < kPerPage; ++i) {
        m_panels[i] = new AlarmRecordLinkPicturePanel(this);
        // The index comes back in mousePressSignal and tells SetSelWin which panel was pressed.
        m_panels[i]->SetWinIndex(i);
        m_panels[i]->setStyleSheet(QString::fromLatin1(kNormalStyle));
        pictures->addWidget(m_panels[i], 1);
        connect(m_panels[i], &AlarmRecordLinkPicturePanel::mousePressSignal, this,
                &AlarmRecordLinkPicture::SetSelWin);
    }
    connect(m_pPrev, &QPushButton::clicked, this, &AlarmRecordLinkPicture::PrevPageBtnClickedSlot);
    connect(m_pNext, &QPushButton::clicked, this, &AlarmRecordLinkPicture::NextPageBtnClickedSlot);
    // One folder per grid: another grid removing its own never takes these
    // pictures away.
    m_pTemp = std::make_unique<QTemporaryDir>(CCommonUtil::GetDefaultDataPath()
                                              + QString::fromLatin1(kFolderPrefix)
                                              + QStringLiteral("XXXXXX"));
    m_pCount->setText(tr("Total 0 image(s)"));
    m_pPageLabel->setText(tr("Page 1"));
    UpdatePageButtons();
}

// Destroying m_pTemp deletes the folder with all the pictures in it.
AlarmRecordLinkPicture::~AlarmRecordLinkPicture() = default;

// Removes folders that grids of earlier runs left behind. It goes by the name alone and would take
// a living grid's folder too, so it has to run before the first grid is made. Symbolic links are
// left out.
void AlarmRecordLinkPicture::RemoveLeftoverFolders()
{
    QDir data(CCommonUtil::GetDefaultDataPath());
    const QStringList left = data.entryList({QString::fromLatin1(kFolderPrefix) + QLatin1Char('*')},
                                            QDir::Dirs | QDir::NoSymLinks);
    for (const QString& name : left)
        QDir(data.filePath(name)).removeRecursively();
}

// Empty when the temporary folder could not be made; OnOpenPicture then saves nothing.
QString AlarmRecordLinkPicture::Folder() const
{
    return m_pTemp && m_pTemp->isValid() ? m_pTemp->path() : QString();
}

QString AlarmRecordLinkPicture::CountText() const
{
    return m_pCount->text();
}

QString AlarmRecordLinkPicture::PageText() const
{
    return m_pPageLabel->text();
}

void AlarmRecordLinkPicture::ResetCtrl()
{
    m_pCount->setText(tr("Total 0 image(s)"));
    m_pPageLabel->setText(tr("Page 1"));
    // The list must be empty before UpdatePageButtons runs, which then disables both paging
    // buttons.
    m_files.clear();
    m_nLast = 0;
    for (AlarmRecordLinkPicturePanel* p : m_panels) {
        p->setStyleSheet(QString::fromLatin1(kNormalStyle));
        p->ClearPicture();
    }
    UpdatePageButtons();
}

void AlarmRecordLinkPicture::OnOpenPicture(qint64 sourceId, N_TIME_T alarmTime, int type,
                                           int subType)
{
    // Clearing comes first, so that a failed query leaves an empty grid and not the pictures of
    // the alarm before.
    ResetCtrl();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CAlarmSnapshotPic> list;
    const int rc = svc->AlarmFindAlarmSnapShotURL(sourceId, int(alarmTime), type, subType, list);
    if (rc == 0) {
        QStringList files;
        int i = 0;
        for (const CAlarmSnapshotPic& pic : list) {
            // The path goes to the library without a suffix, and the saved file is then listed
            // under that path plus .jpg.
            const QString path =
                Folder()
                + QStringLiteral("/%1_%2_%3_%4").arg(sourceId).arg(alarmTime).arg(type).arg(i);
            if (!Folder().isEmpty() && svc->AlarmSaveSnapshotFile(pic.address, path) == 0)
                files << path + QStringLiteral(".jpg");
            // Counts failed pictures too, so a name keeps its place in the answer: if the second
            // of three fails, the files end in _0.jpg and _2.jpg.
            ++i;
        }
        ShowFiles(files);
        emit open_link_picture();
    } else if (rc == SvcErr::NO_RESULT || rc == SvcErr::NO_MATCH) {
        // An alarm without pictures still answers with the signal, besides the notice. Any other
        // error gives only its text and no signal.
        emit open_link_picture();
        linkPictureNotice(1, tr("No image."));
    } else {
        linkPictureNotice(0, TxtErrCode::GetInstance()->GetErrText(rc));
    }
    UpdatePageButtons();
}

void AlarmRecordLinkPicture::ShowFiles(const QStringList& files)
{
    // Nothing to show leaves the grid as ResetCtrl set it.
    if (files.isEmpty())
        return;
    m_files = files;
    // m_nLast is the index of the last picture on the page, and all paging is worked out from it:
    // 7 files give 2, 2 files give 1. Panels after it are not touched here, so the grid must have
    // been reset before.
    m_nLast = qMin(int(files.size()), kPerPage) - 1;
    m_pCount->setText(tr("Total %1 image(s)").arg(files.size()));
    m_pPageLabel->setText(tr("Page 1"));
    for (int p = 0; p <= m_nLast; ++p)
        m_panels[p]->SetPicture(m_files, p);
    UpdatePageButtons();
}

void AlarmRecordLinkPicture::SetPageLabel()
{
    // Rounds up to whole pages: m_nLast 2 gives (3 + 2) / 3 = 1, and a seventh picture alone on
    // its page, m_nLast 6, gives (7 + 2) / 3 = 3.
    m_pPageLabel->setText(tr("Page %1").arg((m_nLast + 1 + kPerPage - 1) / kPerPage));
}

void AlarmRecordLinkPicture::PrevPageBtnClickedSlot()
{
    if (m_files.isEmpty() || m_nLast <= 2)
        return;
    // Takes off as many pictures as the current page holds. With 7 files the last page holds one,
    // so m_nLast goes from 6 to 5, and from there a full page takes it to 2. A page before another
    // is always full, so all three panels get a picture.
    const int r = (m_nLast + 1) % kPerPage;
    m_nLast -= r != 0 ? r : kPerPage;
    SetPageLabel();
    for (int p = 0; p < kPerPage; ++p)
        m_panels[p]->SetPicture(m_files, m_nLast - 2 + p);
    UpdatePageButtons();
}

void AlarmRecordLinkPicture::NextPageBtnClickedSlot()
{
    const int count = m_files.size();
    const int rest = count - m_nLast - 1;
    if (rest <= 0)
        return;
    // The last page may hold fewer than three. With 7 files and m_nLast 2, four remain and the
    // step is 3; at 5 one remains, the step is 1 and the other two panels are cleared.
    const int step = qMin(rest, kPerPage);
    m_panels[0]->SetPicture(m_files, m_nLast + 1);
    if (step < 2) {
        m_panels[1]->ClearPicture();
        m_panels[2]->ClearPicture();
    } else {
        m_panels[1]->SetPicture(m_files, m_nLast + 2);
        if (step == 3)
            m_panels[2]->SetPicture(m_files, m_nLast + 3);
        else
            m_panels[2]->ClearPicture();
    }
    // Moved only after the panels are set, since their indexes count from the old value.
    m_nLast += step;
    SetPageLabel();
    UpdatePageButtons();
}

void AlarmRecordLinkPicture::UpdatePageButtons()
{
    const int count = m_files.size();
    m_pPrev->setEnabled(count > 0 && m_nLast > 2);
    // Index of the first picture on the last page: 7 files give 7 - 1 = 6, and 6 files give 6 - 3
    // = 3. "Next" is enabled as long as m_nLast lies before it.
    const int lastPageStart = count - (count % kPerPage != 0 ? count % kPerPage : kPerPage);
    m_pNext->setEnabled(count > kPerPage && m_nLast < lastPageStart);
}

void AlarmRecordLinkPicture::SetSelWin(int window)
{
    // As unsigned, a negative index turns into a very large number, so one comparison catches both
    // ends of the range.
    if (unsigned(window) >= unsigned(kPerPage)) {
        UiLog(3, "UI/alarmrecord_linkpicture", __LINE__,
              QStringLiteral("Invalid win [%1]").arg(window));
        return;
    }
    // All borders go back to normal first, which leaves one panel marked at most.
    for (AlarmRecordLinkPicturePanel* p : m_panels)
        p->setStyleSheet(QString::fromLatin1(kNormalStyle));
    m_panels[window]->setStyleSheet(QString::fromLatin1(kSelectedStyle));
}

// ---------------------------------------------------------------- tab pane

AlarmRecordLinkAction::AlarmRecordLinkAction(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordLinkAction"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_pTabs);
    m_pGrid = new AlarmRecordLinkPicture(m_pTabs);
    m_pTabs->addTab(m_pGrid, tr("Image"));
    // The pane only passes signals on, in both directions, so its owner connects to the pane and
    // needs no access to the grid.
    connect(this, &AlarmRecordLinkAction::open_picture, m_pGrid,
            &AlarmRecordLinkPicture::OnOpenPicture);
    connect(m_pGrid, &AlarmRecordLinkPicture::open_link_picture, this,
            &AlarmRecordLinkAction::open_link_action);
    connect(this, &AlarmRecordLinkAction::ResetCtrlSignal, m_pGrid,
            &AlarmRecordLinkPicture::ResetCtrl);
}

#include "moc_alarmrecord_linkpicture.cpp"
