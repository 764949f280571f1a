#include "style_sheet.h"

#include "common/module_paths.h"

#include "style_table.h"

#include "service_manager.h"
#include "svc_sys_config.h"

#include <QStringList>

namespace {

StyleSheet* g_instance = nullptr;

// A part with "#" is read as RRGGBB hex after its first character and is always
// opaque (alpha digits are dropped); any other part is a colour name.
QColor decodeModulePart(const QString& part)
{
    QColor color;
    if (!part.contains(QLatin1Char('#'))) {
        color.setNamedColor(part);
        return color;
    }
    bool ok = false;
    const QRgb rgb = part.mid(1).toUInt(&ok, 16);
    return QColor(ok ? rgb : QRgb(0));
}

} // namespace

// The pictures are compiled into the static client library; their resources
// register only when something pulls them in, so the registry does.
static void initPictureResources()
{
    Q_INIT_RESOURCE(piccommon);
    Q_INIT_RESOURCE(picwhite);
    Q_INIT_RESOURCE(picblack);
    Q_INIT_RESOURCE(picframe);
}

StyleSheet* StyleSheet::GetInstance()
{
    if (!g_instance) {
        initPictureResources();
        g_instance = new StyleSheet();
        g_instance->Init();
    }
    return g_instance;
}

void StyleSheet::Init()
{
    // A failed read leaves the record's defaults, which still name a skin.
    CCustomMainColor record;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::MAIN_COLOR, &record);
    Build(record);
}

void StyleSheet::Build(const CCustomMainColor& record)
{
    m_colorKeys = record.colorKeys;

    // The map is not emptied: a rebuild keeps ids that only the previous skin
    // registered, and the skin set overrides the common set where both name an id.
    InsertSet(StyleTable::Common());
    const bool white = record.skinName == "White";
    const bool black = !white && record.skinName == "Black";
    if (white)
        InsertSet(StyleTable::White());
    else if (black)
        InsertSet(StyleTable::Black());

    const QString picToken = QStringLiteral(":/$pic$/");
    const QString picFolder = white ? QStringLiteral(":/picwhite/") : QStringLiteral(":/picblack/");
    for (auto it = m_styles.begin(); it != m_styles.end(); ++it) {
        ReplaceColorKeys(it.value());
        if (white || black)
            it.value().replace(picToken, picFolder);
        // The table names run-time pictures as "res/..."; a widget must find
        // them whatever the working directory is.
        it.value() = ModulePaths::Resolve(it.value());
    }

    ApplyModuleColors(record.moduleColors);
}

void StyleSheet::InsertSet(const StyleSet& set)
{
    for (int i = 0; i < set.count; ++i)
        m_styles.insert(set.entries[i].id, QString::fromUtf8(set.entries[i].text));
}

void StyleSheet::ApplyModuleColors(const std::map<std::string, std::string>& values)
{
    for (int i = 0; i < MODULE_COLOR_COUNT; ++i) {
        const auto it = values.find("ModuleColor" + ToStdString(i));
        if (it == values.end())
            continue;
        const QStringList parts = QString::fromUtf8(it->second.c_str()).split(QLatin1Char(','));
        ModuleColor& module = m_moduleColors[i];
        for (int part = 0; part < parts.size() && part < 4; ++part) {
            switch (part) {
            case 0: module.color1 = decodeModulePart(parts[part]); break;
            case 1: module.color2 = decodeModulePart(parts[part]); break;
            case 2: module.color3 = decodeModulePart(parts[part]); break;
            default: module.text = parts[part]; break;
            }
        }
    }
}

QString StyleSheet::GetStyle(int id) const
{
    const auto it = m_styles.constFind(id);
    return it != m_styles.constEnd() ? it.value() : QString(QLatin1String(""));
}

QStringList StyleSheet::PictureFiles() const
{
    QStringList files;
    for (const QString& text : m_styles)
        files += ModulePaths::Pictures(text);
    files.removeDuplicates();
    return files;
}

QColor StyleSheet::GetColor(int id) const
{
    QColor color;
    color.setNamedColor(GetStyle(id));
    return color;
}

void StyleSheet::ReplaceColorKeys(QString& text) const
{
    for (const auto& key : m_colorKeys) {
        const QString pattern = QStringLiteral("$%1$").arg(QString::fromStdString(key.first));
        text.replace(pattern, QString::fromStdString(key.second), Qt::CaseSensitive);
    }
}

ModuleColor* StyleSheet::GetModuleColor(int index)
{
    if (index < 0 || index >= MODULE_COLOR_COUNT)
        return nullptr;
    return &m_moduleColors[index];
}
