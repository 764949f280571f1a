#include "frame/menu_wdt.h"

#include "common_util.h"
#include "frame/custom_form.h"
#include "frame/frame_types.h"
#include "frame/ini_store.h"
#include "frame/module_btn.h"
#include "frame/window_state.h"
#include "service_manager.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMap>
#include <QScrollArea>
#include <QVBoxLayout>

MenuWdt::MenuWdt(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MenuWdt"));
    setWindowTitle(tr("MenuWdt"));
    resize(376, 398);

    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* mainFrame = new QFrame(this);
    mainFrame->setObjectName(QStringLiteral("mainMenuFrame"));
    mainFrame->setFrameShape(QFrame::StyledPanel);
    mainFrame->setFrameShadow(QFrame::Raised);
    outer->addWidget(mainFrame);
    auto* frameLayout = new QHBoxLayout(mainFrame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    m_pScroll = new QScrollArea(mainFrame);
    m_pScroll->setObjectName(QStringLiteral("menuScrollArea"));
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frameLayout->addWidget(m_pScroll);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("menuAreaWdt"));
    content->setGeometry(0, 0, 371, 393);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(14, 14, 14, 14);

    m_pTileFrame = new DropFrame(content);
    m_pTileFrame->setObjectName(QStringLiteral("menuFrame"));
    m_pTileFrame->setFrameShape(QFrame::StyledPanel);
    m_pTileFrame->setFrameShadow(QFrame::Raised);
    contentLayout->addWidget(m_pTileFrame);
    auto* tileColumn = new QVBoxLayout(m_pTileFrame);
    tileColumn->setObjectName(QStringLiteral("verticalLayout"));
    tileColumn->setSpacing(0);
    tileColumn->setContentsMargins(0, 0, 0, 0);
    auto* tileRow = new QHBoxLayout;
    tileRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    tileRow->setSpacing(0);
    tileRow->setContentsMargins(0, 0, 0, 0);
    tileColumn->addLayout(tileRow);
    m_pGrid = new QGridLayout;
    m_pGrid->setObjectName(QStringLiteral("gridMenu"));
    m_pGrid->setHorizontalSpacing(14);
    m_pGrid->setVerticalSpacing(14);
    tileRow->addLayout(m_pGrid);
    m_pScroll->setWidget(content);

    m_pGroup = new QButtonGroup(this);
    for (int id = 1; id < PAGE_BTN_COUNT; ++id) {
        m_tiles[id] = new IconBtn(PAGE_BTN_E(id), this);
        m_tiles[id]->SetMenuMode(true);
        m_tiles[id]->hide();
        m_pGroup->addButton(m_tiles[id], id);
    }
    LoadButtons();
    LayoutButtons();
}

MenuWdt::~MenuWdt() = default;

IconBtn* MenuWdt::Tile(int button) const
{
    return (button >= 1 && button < PAGE_BTN_COUNT) ? m_tiles[button] : nullptr;
}

void MenuWdt::Refresh()
{
    LoadButtons();
    LayoutButtons();
}

void MenuWdt::LoadButtons()
{
    // The layout the home page saved, in the group of the last login by address.
    CStartupParam startup;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::STARTUP, &startup);
    const QString group = WindowState::UserGroup(QString::fromUtf8(startup.server.c_str()),
                                                 QString::fromUtf8(startup.user.c_str()));
    const QString path = CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
    QList<int> common;
    QList<int> base;
    CustomForm::ReadBtnLayout(IniStore::ReadText(path, group, QStringLiteral("Common_btn")),
                              IniStore::ReadText(path, group, QStringLiteral("Base_btn")),
                              common, base);
    CustomForm::SplitBtnLayout(common, base, m_common, m_basic, m_smart);
}

void MenuWdt::LayoutButtons()
{
    for (IconBtn* tile : m_tiles) {
        if (!tile)
            continue;
        tile->hide();
        m_pGrid->removeWidget(tile);
    }
    int position = 0;
    for (const QList<int>* list : {&m_common, &m_basic, &m_smart}) {
        for (int id : *list) {
            IconBtn* tile = Tile(id);
            if (!tile)
                continue;
            tile->show();
            tile->setFixedSize(kTileWidth, kTileHeight);
            m_pGrid->addWidget(tile, position / kColumns, position % kColumns);
            ++position;
        }
    }
}

QList<int> MenuWdt::ShownButtons() const
{
    QMap<int, int> byPosition;
    for (int i = 0; i < m_pGrid->count(); ++i) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        m_pGrid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (auto* tile = qobject_cast<IconBtn*>(m_pGrid->itemAt(i)->widget()))
            byPosition.insert(row * kColumns + column, tile->GetBtnId());
    }
    return byPosition.values();
}
