/*
 * Sends one or more channels to a chosen pane of a video wall, from a dialog that stays open for
 * repeated plays. Reset fills the combo boxes and loads the first wall through the static helpers
 * of WallSelectDlg; picking another wall reloads the canvas through OnSelWall. The mode decides
 * which controls show and what OK does, and OK asks the canvas for its current pane at the moment
 * it is pressed. Because Reset empties the channel list, a caller sets the mode first and the
 * channels after it.
 */
#include "wall/wall_select.h"

#include "dialogs/page_messages.h"
#include "skin/stream_type_text.h"
#include "skin/txt_rc.h"
#include "wall/wall_scene.h"
#include "wall/wall_select_dlg.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"

#include "service_manager.h"
#include "svc_codes.h"
#include "svc_errors.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QVBoxLayout>

WallSelect::WallSelect(int mode, QWidget* parent)
    : DialogEx(parent)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("WallSelect"));
    setWindowTitle(tr("Play To Video Wall"));
    SetTitle(tr("Play To Video Wall"));
    setWindowModality(Qt::ApplicationModal);
    resize(713, 616);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(11, DialogEx::kTitleHeight + 11, 11, 11);
    outer->setSpacing(6);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    auto* wallLabel = new QLabel(tr("Video Wall"), this);
    wallLabel->setObjectName(QStringLiteral("label"));
    m_walls = new CustomBaseComboBox(this);
    m_walls->setObjectName(QStringLiteral("cbxWall"));
    m_walls->setMinimumWidth(200);
    m_walls->setView(new QListView(m_walls));
    grid->addWidget(wallLabel, 0, 0);
    grid->addWidget(m_walls, 0, 1);
    grid->setColumnStretch(2, 1);
    m_streamLabel = new QLabel(tr("Stream Type"), this);
    m_streamLabel->setObjectName(QStringLiteral("lab_Stream"));
    m_streams = new CustomBaseComboBox(this);
    m_streams->setObjectName(QStringLiteral("cbxStream"));
    m_streams->setView(new QListView(m_streams));
    grid->addWidget(m_streamLabel, 1, 0);
    grid->addWidget(m_streams, 1, 1);
    auto* modeRow = new QHBoxLayout;
    modeRow->setSpacing(6);
    m_modeLabel = new QLabel(tr("Mode"), this);
    m_modeLabel->setObjectName(QStringLiteral("lab_Model"));
    m_modeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_toScreen = new QRadioButton(tr("Play on Screen"), this);
    m_toScreen->setObjectName(QStringLiteral("rdo_toScreen"));
    m_toWall = new QRadioButton(tr("Play on Wall"), this);
    m_toWall->setObjectName(QStringLiteral("rdo_toWall"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_toScreen);
    modes->addButton(m_toWall);
    modeRow->addWidget(m_modeLabel);
    modeRow->addWidget(m_toScreen);
    modeRow->addWidget(m_toWall);
    grid->addLayout(modeRow, 1, 2);
    outer->addLayout(grid);

    m_scene = new WallScene(true, this);
    m_scene->setObjectName(QStringLiteral("oWallArea"));
    m_scene->nWorkMode = 0;
    m_scene->setContextMenuPolicy(Qt::NoContextMenu);
    outer->addWidget(m_scene, 1);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch();
    m_ok = new CustomMainBtn(this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setText(tr("Play To Video Wall"));
    auto* close = new CustomComBtn(this);
    close->setObjectName(QStringLiteral("btnCancel"));
    close->setText(tr("Close"));
    row->addWidget(m_ok);
    row->addWidget(close);
    row->addStretch();
    outer->addLayout(row);
    connect(m_ok, &QPushButton::clicked, this, &WallSelect::on_btnOK_clicked);
    connect(close, &QPushButton::clicked, this, &WallSelect::on_btnCancel_clicked);
    // QComboBox emits activated only when the operator chooses an entry, so setCurrentIndex in
    // Reset loads no wall and Reset has to call OnSelWall itself. Choosing the entry already shown
    // emits it too, which reads that wall's scene again.
    connect(m_walls, qOverload<int>(&QComboBox::activated), this, &WallSelect::OnSelWall);
    // Comes last because Reset uses the combo boxes, the radio buttons and the canvas without
    // checking that they exist.
    Reset();
}

void WallSelect::SetMultiChannel(int mode)
{
    m_mode = mode;
    Reset();
}

// The list survives OK, so the same channels can be played on one pane after another until
// SetMultiChannel or Reset empties it.
void WallSelect::SetChannels(const QList<CHN_ID>& channels)
{
    m_channels = channels;
}

void WallSelect::Reset()
{
    m_walls->clear();
    for (const CVideoWallInfo& wall : WallSelectDlg::OfferedWalls())
        m_walls->addItem(QString::fromStdString(wall.strName), QVariant::fromValue(wall.lWallId));
    if (m_walls->count() > 0) {
        m_walls->setCurrentIndex(0);
        OnSelWall(0);
    } else {
        m_walls->setCurrentIndex(-1);
    }
    m_streams->clear();
    // The item data is the stream code that GetStream hands to the play calls; the text is for
    // display only.
    for (int stream : {int(SVC_ANY_STREAM), 0, 1, 2})
        m_streams->addItem(StreamTypeText(stream), stream);
    m_streams->setCurrentIndex(0);
    m_toWall->setChecked(true);
    // Mode 0 shows the stream box alone, mode 1 adds the two radio buttons, and any other mode
    // shows neither, since OK then only records the pane.
    const bool streams = m_mode == 0 || m_mode == 1;
    m_streamLabel->setVisible(streams);
    m_streams->setVisible(streams);
    for (QWidget* w : {static_cast<QWidget*>(m_modeLabel), static_cast<QWidget*>(m_toScreen),
                       static_cast<QWidget*>(m_toWall)})
        w->setVisible(m_mode == 1);
    // The earlier choice goes together with the channels: GetSelectedPane returns null until the
    // next OK that finds a pane.
    m_pane = nullptr;
    m_channels.clear();
}

int WallSelect::GetStream() const
{
    return m_streams->currentData().toInt();
}

bool WallSelect::IsPlayOnScreen() const
{
    return m_toScreen->isChecked();
}

void WallSelect::OnSelWall(int)
{
    const long long wallId = m_walls->currentData().toLongLong();
    if (const int rc = WallSelectDlg::ShowWall(m_scene, wallId))
        PageMessages::ShowError(rc);
}

void WallSelect::on_btnOK_clicked()
{
    // Stored before the mode is looked at, so that OK makes the pane available through
    // GetSelectedPane even in a mode that plays nothing.
    m_pane = m_scene->HasWall() ? m_scene->GetCurPane() : nullptr;
    if (!m_pane) {
        PageMessages::ShowPop(1, tr("Please select a window that is bound to a decoding channel."));
        return;
    }
    if (m_channels.isEmpty() || (m_mode != 0 && m_mode != 1))
        return;
    // The map offers its channels whatever the operator may watch: the wall
    // shows nothing without the live right.
    if (CServiceManager::GetInstance()->SessionQueryUserPermission(SvcRight::LIVE_VIEW) == 0) {
        PageMessages::ShowError(SvcErr::NO_PERMISSION);
        return;
    }
    // One channel mode plays the first entry only: of a list of three, the other two are ignored.
    if (m_mode == 0) {
        m_pane->PlayLive(m_channels.first(), GetStream(), 0);
        return;
    }
    // BatchPlay works on a copy, so m_channels is unchanged for the next pane.
    QList<CHN_ID> channels = m_channels;
    m_pane->BatchPlay(channels, GetStream(), IsPlayOnScreen());
}

void WallSelect::on_btnCancel_clicked()
{
    close();
}

void WallSelect::showEvent(QShowEvent* event)
{
    DialogEx::showEvent(event);
    activateWindow();
    SetDefaultButton(m_ok);
}

#include "moc_wall_select.cpp"
