/*
 * Sorts the given points by channel type into three lists and builds a batch tab for each list
 * that is not empty. An action signalled by the camera or alarm-input tab is stored and accepts
 * the dialog; GetSelectedChannels() then uses the stored action to decide which tab's ticks to
 * return. The tabs belong to the dialog, so the ticks must be read while it still exists. After a
 * rejection the action still has its initial value, MAP_BATCH_LIVE, so the result of exec() has to
 * be checked first.
 */
#include "emap/map_select_rect.h"

#include "widgets/custom_btn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

MapSelectRect::MapSelectRect(QList<CEmapPointBean>& points, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("MapSelectRect"));
    resize(625, 450);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(30); // the title bar lies over it
    auto* tabFrame = new QFrame(this);
    tabFrame->setObjectName(QStringLiteral("frame_2"));
    tabFrame->setFrameShape(QFrame::StyledPanel);
    tabFrame->setFrameShadow(QFrame::Raised);
    auto* tabLayout = new QVBoxLayout(tabFrame);
    tabLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    tabLayout->setSpacing(0);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(tabFrame);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    tabLayout->addWidget(m_tabs);
    layout->addWidget(tabFrame, 1);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("TopBorderFrame"));
    bottom->setFrameShape(QFrame::StyledPanel);
    bottom->setFrameShadow(QFrame::Raised);
    bottom->setFixedHeight(50);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setObjectName(QStringLiteral("horizontalLayout"));
    bottomLayout->setSpacing(0);
    bottomLayout->setContentsMargins(0, 8, 10, 8);
    // The stretch takes the free width and pushes Close to the right edge.
    bottomLayout->addStretch(1);
    auto* close = new CustomComBtn(bottom);
    close->setObjectName(QStringLiteral("oCancelBtn"));
    close->setMinimumSize(82, 25);
    close->setFixedHeight(25);
    close->setText(tr("Close"));
    bottomLayout->addWidget(close);
    layout->addWidget(bottom);
    setWindowTitle(tr("Select Operation"));
    SetTitle(windowTitle());

    QList<CChannelBean> cameras;
    QList<CChannelBean> alarmIns;
    QList<CChannelBean> alarmOuts;
    for (const CEmapPointBean& p : points) {
        // The tabs work on channels, so a point is reduced to type, linked channel id and name;
        // the id that comes back from a tab is therefore p.lLinkId, not the element's own lId.
        CChannelBean c;
        c.type = p.nChnType;
        c.chnId = p.lLinkId;
        c.name = p.strName;
        switch (p.nChnType) {
        case CHN_TYPE_VIDEO: cameras.append(c); break;
        case CHN_TYPE_ALARM_IN: alarmIns.append(c); break;
        case CHN_TYPE_ALARM_OUT: alarmOuts.append(c); break;
        default: break; // no action of this dialog applies to it
        }
    }
    m_tabs->clear();
    // A tab exists for a kind that has at least one point, so the tab pointers may be null and tab
    // indexes are not fixed: without cameras, Alarm Input is at index 0.
    if (!cameras.isEmpty()) {
        m_cameras = new BatchProcessWdt(cameras, m_tabs);
        m_tabs->addTab(m_cameras, tr("Video Channel"));
        connect(m_cameras, &BatchProcessWdt::sigBatchProcessAction, this,
                &MapSelectRect::slotSyncBatchProcessAction);
    }
    if (!alarmIns.isEmpty()) {
        m_alarmIns = new BatchProcessWdt(alarmIns, m_tabs);
        m_tabs->addTab(m_alarmIns, tr("Alarm Input"));
        connect(m_alarmIns, &BatchProcessWdt::sigBatchProcessAction, this,
                &MapSelectRect::slotSyncBatchProcessAction);
    }
    if (!alarmOuts.isEmpty()) {
        // Its buttons act on the outputs themselves; the dialog stays open.
        m_alarmOuts = new BatchProcessWdt(alarmOuts, m_tabs);
        m_tabs->addTab(m_alarmOuts, tr("Alarm Output"));
    }
    connect(close, &QPushButton::clicked, this, &MapSelectRect::slotCancelBtnClicked);
}

MapSelectRect::~MapSelectRect() = default;

QList<CHN_ID> MapSelectRect::GetSelectedChannels() const
{
    BatchProcessWdt* tab = nullptr;
    // The numbers are values of MAP_BATCH_ACTION_E and have to follow that enum if it is
    // renumbered. A value without a case, such as 5, leaves tab null and gives an empty list, and
    // so does a tab that was not built.
    switch (int(m_action)) {
    case 0:
    case 1:
    case 2: tab = m_cameras; break;
    case 3:
    case 4: tab = m_alarmOuts; break;
    case 6: tab = m_alarmIns; break;
    default: break;
    }
    QList<CHN_ID> out;
    if (tab)
        for (qint64 id : tab->Model()->GetCheckedIds())
            out.append(id);
    return out;
}

void MapSelectRect::slotSyncBatchProcessAction(MAP_BATCH_ACTION_E action)
{
    // Stored before accept(), since the caller reads the action once exec() has returned.
    m_action = action;
    accept();
}

void MapSelectRect::slotCancelBtnClicked()
{
    reject();
}

#include "moc_map_select_rect.cpp"
