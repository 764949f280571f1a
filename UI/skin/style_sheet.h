#pragma once

// StyleSheet is the client's style registry: it maps an integer style id to a
// style-sheet text, a colour text or a picture path of the current skin (White
// or Black) with the installation's custom colours filled in, so that one skin
// switch changes every widget that asks it for its look.

#include "common/std_string_conv.h"
#include "style_ids.h"

#include <QColor>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <map>
#include <string>

class CCustomMainColor;
struct StyleSet;

// The colours and text of one module (home-page button) of the skin.
struct ModuleColor
{
    // Default-constructed colours are invalid and the text is null.
    QColor color1;
    QColor color2;
    QColor color3;
    QString text;
};

class StyleSheet
{
public:
    enum { MODULE_COLOR_COUNT = 25 };

    // The registry; built from the skin record on the first call.
    static StyleSheet* GetInstance();
    // The registry built from record now: made on the first call (built
    // once), rebuilt in place after.
    static StyleSheet* BuiltFrom(const CCustomMainColor& record);

    // Reads the skin record from the service library and (re)builds the
    // registry in place.
    void Init();
    // Builds from a given skin record; Init() passes the library's record.
    void Build(const CCustomMainColor& record);

    // The text of a style id; "" when the id is not registered. Run-time
    // pictures ("res/...") come back as absolute paths under the module folder.
    QString GetStyle(int id) const;
    // The colour named by the id's text; invalid when unregistered or no colour.
    QColor GetColor(int id) const;
    // The picture files (compiled-in pictures left out) the registered texts
    // name, each once.
    QStringList PictureFiles() const;
    // Replaces every "$Key$" whose Key is a colour key of the skin by its value.
    void ReplaceColorKeys(QString& text) const;
    // The module colours of index 0 to 24; null for any other index.
    ModuleColor* GetModuleColor(int index);

    StyleSheet(const StyleSheet&) = delete;
    StyleSheet& operator=(const StyleSheet&) = delete;

private:
    friend class StyleSheetTest; // builds registries of its own

    StyleSheet() = default;
    ~StyleSheet() = default;

    void InsertSet(const StyleSet& set);
    void ApplyModuleColors(const std::map<std::string, std::string>& values);

    QMap<int, QString> m_styles;
    // "$CustomColorN$" and the colour that takes its place.
    QVector<QPair<QString, QString>> m_colorKeys;
    ModuleColor m_moduleColors[MODULE_COLOR_COUNT];
};
