#include "frame/custom_form.h"

#include "common_util.h"
#include "frame/ini_store.h"
#include "frame/module_btn.h"
#include "frame/module_rights.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kFirstBtn = 1;
constexpr int kLastBtn = 24;

QList<int> parseBtns(const QString& text)
{
    QList<int> values;
    if (text.isEmpty())
        return values;
    for (const QString& part : text.split(QLatin1Char('_')))
        values << part.toInt();   // 0 when it does not convert: dropped below
    return values;
}

QString joinBtns(const QList<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char('_'));
}

QString configPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

QGridLayout* addSection(QVBoxLayout* page, const QString& title, const QString& name)
{
    auto* label = new QLabel(title);
    label->setObjectName(name + QStringLiteral("Title"));
    page->addWidget(label);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    // Tiles keep their size and start at the left, however few they are.
    auto* row = new QHBoxLayout;
    row->addLayout(grid);
    row->addStretch(1);
    page->addLayout(row);
    return grid;
}

} // namespace

CustomForm::CustomForm(QWidget* parent)
    : PageForm(parent)
    , m_pCommonGroup(new QButtonGroup(this))
    , m_pBasicGroup(new QButtonGroup(this))
    , m_pSmartGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("CustomForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    m_pCommonGrid = addSection(layout, tr("Common"), QStringLiteral("Common"));
    m_pBasicGrid = addSection(layout, tr("Basic Function"), QStringLiteral("Basic"));
    m_pSmartGrid = addSection(layout, tr("Smart Function"), QStringLiteral("Smart"));
    layout->addStretch(1);
    DefaultBtnLayout(m_savedCommon, m_savedBase);
}

void CustomForm::DefaultBtnLayout(QList<int>& common, QList<int>& base)
{
    common = {1, 2, 4, 10, 3, 11, 7, 16, 14};
    base.clear();
    for (int b = kFirstBtn; b <= kLastBtn; ++b)
        if (!common.contains(b))
            base << b;
}

void CustomForm::FillMissingBtns(QList<int>& common, QList<int>& base)
{
    for (int b = kFirstBtn; b <= kLastBtn; ++b)
        if (!common.contains(b) && !base.contains(b))
            base << b;
}

bool CustomForm::IsSmartBtn(int button)
{
    return button == 11 || button == 14 || button == 20 || button == 23;
}

void CustomForm::ReadBtnLayout(const QString& commonText, const QString& baseText,
                               QList<int>& common, QList<int>& base)
{
    common.clear();
    base.clear();
    for (int b : parseBtns(commonText))
        if (b >= kFirstBtn && b <= kLastBtn && !common.contains(b))
            common << b;
    for (int b : parseBtns(baseText))
        if (b >= kFirstBtn && b <= kLastBtn && !common.contains(b) && !base.contains(b))
            base << b;
    if (common.isEmpty() && base.isEmpty())
        DefaultBtnLayout(common, base);
    else
        FillMissingBtns(common, base);
}

void CustomForm::LoadBtnLayout(const QString& group)
{
    const QString path = configPath();
    ReadBtnLayout(IniStore::ReadText(path, group, QStringLiteral("Common_btn")),
                  IniStore::ReadText(path, group, QStringLiteral("Base_btn")), m_savedCommon,
                  m_savedBase);
    rebuildButtons();
}

void CustomForm::SaveBtnLayout(const QString& group) const
{
    QString base = joinBtns(m_basic);
    if (!m_basic.isEmpty() && !m_smart.isEmpty())
        base += QLatin1Char('_');
    base += joinBtns(m_smart);
    IniStore::WriteValues(configPath(), group,
                          {{QStringLiteral("Common_btn"), joinBtns(m_common)},
                           {QStringLiteral("Base_btn"), base}});
}

void CustomForm::RefreshPage()
{
    rebuildButtons();
}

void CustomForm::AdjustToWindow(bool maximized, int width, int)
{
    const int columns = (maximized || width > 1600) ? 6 : 5;
    if (columns != m_nColumns) {
        m_nColumns = columns;
        rebuildButtons();
    }
}

void CustomForm::SplitBtnLayout(const QList<int>& common, const QList<int>& base,
                                QList<int>& commonOut, QList<int>& basicOut,
                                QList<int>& smartOut)
{
    commonOut.clear();
    basicOut.clear();
    smartOut.clear();
    for (int b : base)
        if (ModuleRights::ButtonAllowed(b))
            (IsSmartBtn(b) ? smartOut : basicOut) << b;
    for (int b : common)
        if (ModuleRights::ButtonAllowed(b))
            commonOut << b;
}

void CustomForm::rebuildButtons()
{
    SplitBtnLayout(m_savedCommon, m_savedBase, m_common, m_basic, m_smart);
    const struct {
        QButtonGroup* group;
        QGridLayout* grid;
        const QList<int>* buttons;
    } areas[] = {{m_pCommonGroup, m_pCommonGrid, &m_common},
                 {m_pBasicGroup, m_pBasicGrid, &m_basic},
                 {m_pSmartGroup, m_pSmartGrid, &m_smart}};
    for (const auto& area : areas) {
        for (QAbstractButton* b : area.group->buttons()) {
            area.group->removeButton(b);
            delete b;
        }
        int i = 0;
        for (int id : *area.buttons) {
            auto* button = new ModuleBtn(id, this);
            button->setToolTip(ModuleBtn::GetBtnDesc(id));
            button->setMinimumSize(180, 100);
            area.group->addButton(button, id);
            area.grid->addWidget(button, i / m_nColumns, i % m_nColumns);
            ++i;
        }
    }
}
