#include "frame/menu_wdt.h"

#include "common/ini_store.h"
#include "common_util.h"
#include "frame/custom_form.h"
#include "frame/frame_types.h"
#include "frame/module_btn.h"
#include "frame/window_state.h"
#include "service_manager.h"

#include "ui_menu_wdt.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QMap>
#include <QScrollArea>

MenuWdt::MenuWdt(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MenuWdt)
{
    ui->setupUi(this);
    ui->gridMenu->setHorizontalSpacing(14);
    ui->gridMenu->setVerticalSpacing(14);
    ui->menuScrollArea->setFrameShape(QFrame::NoFrame);
    ui->menuScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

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

MenuWdt::~MenuWdt()
{
    delete ui;
}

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
                              IniStore::ReadText(path, group, QStringLiteral("Base_btn")), common,
                              base);
    CustomForm::SplitBtnLayout(common, base, m_common, m_basic, m_smart);
}

void MenuWdt::LayoutButtons()
{
    for (IconBtn* tile : m_tiles) {
        if (!tile)
            continue;
        tile->hide();
        ui->gridMenu->removeWidget(tile);
    }
    int position = 0;
    for (const QList<int>* list : {&m_common, &m_basic, &m_smart}) {
        for (int id : *list) {
            IconBtn* tile = Tile(id);
            if (!tile)
                continue;
            tile->show();
            tile->setFixedSize(kTileWidth, kTileHeight);
            ui->gridMenu->addWidget(tile, position / kColumns, position % kColumns);
            ++position;
        }
    }
}

QList<int> MenuWdt::ShownButtons() const
{
    QMap<int, int> byPosition;
    for (int i = 0; i < ui->gridMenu->count(); ++i) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        ui->gridMenu->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (auto* tile = qobject_cast<IconBtn*>(ui->gridMenu->itemAt(i)->widget()))
            byPosition.insert(row * kColumns + column, tile->GetBtnId());
    }
    return byPosition.values();
}

QGridLayout* MenuWdt::Grid() const
{
    return ui->gridMenu;
}

QScrollArea* MenuWdt::ScrollArea() const
{
    return ui->menuScrollArea;
}

#include "moc_menu_wdt.cpp"
