#include "style_sheet.h"

#include "common/module_paths.h"

#include "style_sheet_part.h"
#include "style_table.h"

#include "service_manager.h"
#include "svc_sys_config.h"

#include <QHash>
#include <QMetaObject>
#include <QSet>
#include <QStringList>
#include <QWidget>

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

StyleSheet* StyleSheet::BuiltFrom(const CCustomMainColor& record)
{
    if (!g_instance) {
        initPictureResources();
        g_instance = new StyleSheet();
    }
    g_instance->Build(record);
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
    // The keys as they stand in a text, made once for the ~800 styles below
    // and every sheet and picture after them.
    m_colorKeys.clear();
    m_colorKeys.reserve(int(record.colorKeys.size()));
    for (const auto& key : record.colorKeys)
        m_colorKeys.append({QStringLiteral("$%1$").arg(QString::fromStdString(key.first)),
                            QString::fromStdString(key.second)});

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
    if (!text.contains(QLatin1Char('$')))
        return;
    for (const auto& key : m_colorKeys)
        text.replace(key.first, key.second, Qt::CaseSensitive);
}

ModuleColor* StyleSheet::GetModuleColor(int index)
{
    if (index < 0 || index >= MODULE_COLOR_COUNT)
        return nullptr;
    return &m_moduleColors[index];
}

// ---- the part of a sheet that styles one window (style_sheet_part.h) ------

namespace {

struct SheetPartNames
{
    // Every class name of every widget, as Qt's selectors read them.
    QSet<QString> types;
    // The class names of the widgets of each object name.
    QHash<QString, QSet<QString>> idTypes;
};

void sheetPartCollect(const QWidget* w, SheetPartNames& names)
{
    // A type selector matches the class and its bases; Qt writes a
    // namespace's "::" as "--" in selectors.
    QSet<QString> own;
    for (const QMetaObject* mo = w->metaObject(); mo; mo = mo->superClass())
        own.insert(
            QString::fromLatin1(mo->className()).replace(QLatin1Char(':'), QLatin1Char('-')));
    names.types.unite(own);
    if (!w->objectName().isEmpty())
        names.idTypes[w->objectName()].unite(own);
}

bool sheetPartIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-')
           || c.unicode() > 127;
}

// The text without its comments; false when a comment or a string does not end.
bool sheetPartStripComments(const QString& in, QString& out)
{
    out.reserve(in.size());
    const int n = in.size();
    // Copied in runs between comments: the sheet is some 100,000 characters
    // and is cut before the login dialog shows.
    int from = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = in.at(i);
        if (c == QLatin1Char('/') && i + 1 < n && in.at(i + 1) == QLatin1Char('*')) {
            const int end = in.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return false;
            out += in.midRef(from, i - from);
            out += QLatin1Char(' ');
            i = end + 1;
            from = i + 1;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A quoted text stays as it is, comment marks and all.
            const int end = in.indexOf(c, i + 1);
            if (end < 0)
                return false;
            i = end;
        }
    }
    out += in.midRef(from);
    return true;
}

// Hands visit(i, c) every character of text outside brackets and quotes.
template<typename Visit> void sheetPartScanTopLevel(const QString& text, Visit visit)
{
    int depth = 0;
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('[') || c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(']') || c == QLatin1Char(')')) {
            --depth;
        } else if (depth == 0) {
            visit(i, c);
        }
    }
}

// The selectors of a rule, split at the commas outside brackets and quotes.
QStringList sheetPartSelectors(const QString& text)
{
    QStringList parts;
    int start = 0;
    sheetPartScanTopLevel(text, [&](int i, QChar c) {
        if (c == QLatin1Char(',')) {
            parts << text.mid(start, i - start).trimmed();
            start = i + 1;
        }
    });
    parts << text.mid(start).trimmed();
    return parts;
}

// Whether the last compound of selector (what the styled widget itself must
// be) can match a widget of names.
bool sheetPartMayMatch(const QString& selector, const SheetPartNames& names)
{
    // The last compound starts after the last combinator outside brackets.
    int start = 0;
    sheetPartScanTopLevel(selector, [&start](int i, QChar c) {
        if (c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('+') || c == QLatin1Char('~'))
            start = i + 1;
    });
    const QString compound = selector.mid(start);
    int i = 0;
    const int n = compound.size();
    while (i < n && sheetPartIdentChar(compound.at(i)))
        ++i;
    const QString type = compound.left(i);
    if (!type.isEmpty() && !names.types.contains(type))
        return false;
    int depth = 0;
    for (; i < n; ++i) {
        const QChar c = compound.at(i);
        if (c == QLatin1Char('[') || c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(']') || c == QLatin1Char(')'))
            --depth;
        if (c != QLatin1Char('#') || depth != 0)
            continue;
        int end = i + 1;
        while (end < n && sheetPartIdentChar(compound.at(end)))
            ++end;
        // A widget of that name, of that type where one is named.
        const auto named = names.idTypes.constFind(compound.mid(i + 1, end - i - 1));
        if (named == names.idTypes.constEnd() || (!type.isEmpty() && !named->contains(type)))
            return false;
        i = end - 1;
    }
    return true;
}

} // namespace

StyleSheetRules::StyleSheetRules(const QString& sheet)
    : m_sheet(sheet)
{
    QString text;
    if (!sheetPartStripComments(sheet, text))
        return;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const int open = text.indexOf(QLatin1Char('{'), i);
        if (open < 0) {
            if (!text.midRef(i).trimmed().isEmpty())
                return; // declarations outside a rule
            break;
        }
        // The block ends at its matching brace, quotes skipped.
        int depth = 1;
        int close = open + 1;
        QChar quote;
        for (; close < n && depth > 0; ++close) {
            const QChar c = text.at(close);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('{')) {
                ++depth;
            } else if (c == QLatin1Char('}')) {
                --depth;
            }
        }
        if (depth != 0)
            return;
        const QString selectors = text.mid(i, open - i).trimmed();
        m_rules.append(
            {selectors + text.midRef(open, close - open), sheetPartSelectors(selectors)});
        i = close;
    }
    m_readable = true;
}

QString StyleSheetPartFor(const QString& sheet, const QWidget* window)
{
    return window ? StyleSheetPartFor(StyleSheetRules(sheet), window) : sheet;
}

QString StyleSheetPartFor(const StyleSheetRules& rules, const QWidget* window)
{
    if (!window || !rules.m_readable)
        return rules.m_sheet;
    SheetPartNames names;
    sheetPartCollect(window, names);
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (const QWidget* w : children)
        sheetPartCollect(w, names);

    QString part;
    for (const StyleSheetRules::Rule& rule : rules.m_rules) {
        for (const QString& s : rule.selectors) {
            if (sheetPartMayMatch(s, names)) {
                part += rule.text;
                part += QLatin1Char('\n');
                break;
            }
        }
    }
    return part;
}
