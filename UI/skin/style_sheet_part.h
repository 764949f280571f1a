#pragma once

// The part of a style sheet that can style one window. Qt parses the whole
// application sheet (some 700 rules) before it polishes the first widget, so
// a window shown at the start (the login dialog) waits for every page's rules;
// under its part it looks the same and shows sooner, and the whole sheet
// follows once it is painted.

#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

// A sheet read into its rules, once for the parts of any window: the start
// reads them on its warm-up thread while the GUI thread builds the login
// dialog, whose part is then only a match of selectors against its widgets.
class StyleSheetRules
{
public:
    explicit StyleSheetRules(const QString& sheet = QString());

    const QString& Sheet() const { return m_sheet; }

private:
    friend QString StyleSheetPartFor(const StyleSheetRules& rules, const QWidget* window);

    struct Rule
    {
        QString text; // the selectors and the block, comments left out
        QStringList selectors;
    };
    QString m_sheet;
    QVector<Rule> m_rules;
    bool m_readable = false; // else every part is the whole sheet
};

// The rules of sheet, in their order, whose selectors can match window or a
// widget in it as the window is now: a selector is kept unless its last
// compound names a type that no widget is (or derives from) or an id that no
// widget has. Comments go; a text it cannot read comes back whole.
QString StyleSheetPartFor(const QString& sheet, const QWidget* window);
QString StyleSheetPartFor(const StyleSheetRules& rules, const QWidget* window);
