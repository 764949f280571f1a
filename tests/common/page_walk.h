#pragma once

// What an operator sees on a page or in a dialog, checked the way a new user
// meets it: every visible button shows a text or a picture (an icon, or a
// picture of the skin's style sheet that actually loads), and every label,
// button, combo box, edit and tab shows its whole text in the room it has,
// unless it is elided with the whole text in its tool tip.
//
// PageWalk then clicks the page's buttons and checks, then closes, every
// window they open (modal dialogs run their own loop: a timer reaches them),
// down to the windows their own buttons open.

#include "library_events.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

namespace HalvernTest {

// ---- where a widget is, for the messages ---------------------------------

inline QString widgetName(const QWidget* w)
{
    const QString name = w->objectName();
    return name.isEmpty()
               ? QString::fromLatin1(w->metaObject()->className())
               : QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + name;
}

// The widget's window and the named widgets above it: "FaceForm > bar > btnScreen1".
inline QString widgetPath(const QWidget* w)
{
    QStringList parts{widgetName(w)};
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->isWindow()) {
            parts.prepend(widgetName(p));
            break;
        }
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            parts.prepend(p->objectName());
    }
    // Only the nearest few names: enough to find the widget.
    while (parts.size() > 5)
        parts.removeAt(1);
    return parts.join(QStringLiteral(" > "));
}

// The part of the widget (its own coordinates) that its parents leave on
// screen. Inside a scroll area's viewport it is the widget's part its
// parents in the scrolled content leave: what the viewport hides can be
// scrolled into view.
inline QRect unclippedRect(const QWidget* w)
{
    QRect clip = w->rect();
    QPoint offset(0, 0);
    const QWidget* c = w;
    while (!c->isWindow() && c->parentWidget()) {
        offset += c->pos();
        const QWidget* parent = c->parentWidget();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent)
            break;
        clip &= QRect(-offset, parent->size());
        c = parent;
    }
    return clip;
}

// Visible to the operator: shown, with some of it inside its window.
inline bool onScreen(const QWidget* w)
{
    return w->isVisible() && w->width() > 0 && w->height() > 0 && !unclippedRect(w).isEmpty();
}

// ---- rule 1: no blank button ----------------------------------------------

inline bool iconLoads(const QAbstractButton* b)
{
    if (b->icon().isNull())
        return false;
    const QSize size = b->iconSize().isValid() ? b->iconSize() : QSize(16, 16);
    return size.width() > 0 && size.height() > 0 && !b->icon().pixmap(size).isNull();
}

// Whether a style sheet that reaches the button gives it a border image: the
// only picture whose removal takes away more than the picture (the border it
// replaces), so it is taken away only where a rule names it.
inline bool namesBorderImage(const QAbstractButton* b)
{
    QStringList sheets{qApp->styleSheet()};
    for (const QWidget* w = b; w; w = w->parentWidget())
        sheets << w->styleSheet();
    static const QRegularExpression rule(QStringLiteral(R"(([^{}]*)\{([^}]*)\})"));
    for (const QString& sheet : sheets) {
        if (!sheet.contains(QLatin1String("border-image")))
            continue;
        if (!sheet.contains(QLatin1Char('{')))
            return true; // the widget's own declarations
        auto it = rule.globalMatch(sheet);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (!m.captured(2).contains(QLatin1String("border-image")))
                continue;
            const QString selectors = m.captured(1);
            if (!b->objectName().isEmpty()
                && QRegularExpression(QLatin1Char('#') + QRegularExpression::escape(b->objectName())
                                      + QStringLiteral("\\b"))
                       .match(selectors)
                       .hasMatch())
                return true;
            for (const QMetaObject* mo = b->metaObject(); mo; mo = mo->superClass())
                if (QRegularExpression(QStringLiteral("(^|[\\s,>])")
                                       + QLatin1String(mo->className())
                                       + QStringLiteral("([\\s,:#\\[.]|$)"))
                        .match(selectors)
                        .hasMatch())
                    return true;
        }
    }
    return false;
}

// Whether a picture of a style sheet shows on the button in its present
// state: its look changes when every picture a sheet could give it fails to
// load (a url that does not load draws nothing, so the looks are the same).
// The button's own sheet beats every inherited rule, whatever their order.
inline bool sheetPictureDrawn(QAbstractButton* b)
{
    const QImage with = b->grab().toImage();
    const QString own = b->styleSheet();
    static const QRegularExpression url(QStringLiteral(R"(url\([^)]*\))"));
    QString without = own;
    without.replace(url, QStringLiteral("url(:/no-picture)"));
    if (!without.trimmed().isEmpty() && !without.contains(QLatin1Char('{')))
        without = QStringLiteral("* { ") + without + QStringLiteral(" }");
    without += QStringLiteral(
        "\n* { image: url(:/no-picture); background-image: url(:/no-picture); }");
    if (namesBorderImage(b))
        without += QStringLiteral("\n* { border-image: url(:/no-picture); }");
    b->setStyleSheet(without);
    const QImage bare = b->grab().toImage();
    b->setStyleSheet(own);
    return !with.isNull() && with != bare;
}

// A label or picture laid over the button shows for it (a module button's
// picture and name are labels of its own).
inline bool childShowsSomething(const QAbstractButton* b)
{
    for (const QLabel* l : b->findChildren<QLabel*>()) {
        if (!l->isVisible())
            continue;
        if (!l->text().trimmed().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull() || l->movie())
            return true;
    }
    return false;
}

// A legend's colour mark: a frameless button of one colour, unlike the
// ground around it (a blank button is the ground's colour, or framed).
inline bool colourMark(QAbstractButton* b)
{
    const QImage face = b->grab().toImage();
    if (face.isNull())
        return false;
    const QRgb colour = face.pixel(0, 0);
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (face.pixel(x, y) != colour)
                return false;
    QWidget* parent = b->parentWidget();
    if (!parent)
        return true;
    const QRect g = b->geometry();
    const QPoint beside = g.left() > 2 ? QPoint(g.left() - 2, g.center().y())
                                       : QPoint(g.right() + 2, g.center().y());
    const QImage ground = parent->grab(QRect(beside, QSize(1, 1))).toImage();
    if (ground.isNull())
        return true;
    const QColor a(colour), c(ground.pixel(0, 0));
    return qAbs(a.red() - c.red()) + qAbs(a.green() - c.green()) + qAbs(a.blue() - c.blue()) > 60;
}

// Push and tool buttons that show neither a text nor a picture; check boxes
// and radio buttons show their mark.
inline bool isBlankButton(QAbstractButton* b)
{
    // The corner of a table (Qt's own, it selects all) draws no picture.
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)
        || b->inherits("QTableCornerButton"))
        return false;
    if (!b->text().trimmed().isEmpty() || iconLoads(b) || childShowsSomething(b))
        return false;
    if (b->inherits("QToolButton") && b->property("arrowType").toInt() != Qt::NoArrow)
        return false;
    return !sheetPictureDrawn(b) && !colourMark(b);
}

// What decides whether a button is blank: a button checked again in the
// same look is not drawn twice (a sheet set on a button is slow under the
// skin's large sheet).
inline QString blankKey(const QAbstractButton* b)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7x%8|%9")
        .arg(quintptr(b))
        .arg(b->objectName())
        .arg(b->isChecked())
        .arg(b->isEnabled())
        .arg(b->property("state").toString())
        .arg(b->icon().cacheKey())
        .arg(b->width())
        .arg(b->height())
        .arg(qHash(b->styleSheet()));
}

inline QStringList blankButtons(QWidget* root, QHash<QString, bool>* known = nullptr)
{
    QStringList out;
    QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
    if (auto* self = qobject_cast<QAbstractButton*>(root))
        buttons.prepend(self);
    for (QAbstractButton* b : buttons) {
        if (!onScreen(b) || b->window() != root->window())
            continue;
        bool blank = false;
        const QString key = known ? blankKey(b) : QString();
        if (known && known->contains(key)) {
            blank = known->value(key);
        } else {
            blank = isBlankButton(b);
            if (known)
                known->insert(key, blank);
        }
        if (blank)
            out << QStringLiteral("blank button: %1 (tool tip \"%2\")")
                       .arg(widgetPath(b), b->toolTip());
    }
    return out;
}

// ---- rule 2: no cut text ----------------------------------------------------

inline QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Cut by QFontMetrics::elidedText, which ends on "…" (a text of its own
// that ends on "...", "Browse...", says that more follows).
inline bool isElided(const QString& shown)
{
    return shown.contains(QChar(0x2026));
}

// An elided text whose whole text the tool tip shows.
inline bool elidedWithTip(const QString& shown, const QString& tip)
{
    return isElided(shown) && !tip.trimmed().isEmpty();
}

// A text elided without its whole text in the tool tip: what it hides is lost.
inline QString elidedWithoutTip(const QWidget* w, const QString& shown, const QString& tip)
{
    if (!isElided(shown) || !tip.trimmed().isEmpty())
        return QString();
    return QStringLiteral("cut text: %1 \"%2\" is elided without its whole text in the tool tip")
        .arg(widgetPath(w), shown);
}

inline QString cutMessage(const QWidget* w, const QString& text, int need, int room)
{
    return QStringLiteral("cut text: %1 \"%2\" needs %3 px, has %4")
        .arg(widgetPath(w), text)
        .arg(need)
        .arg(room);
}

inline QString cutLabel(const QLabel* l)
{
    const QString text = l->text();
    if (text.trimmed().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull() || l->movie())
        return QString();
    // The label lays its text out inside its margin, but draws it over the
    // margin where it does not fit: only its own edges and its parents cut.
    const QRect box = l->contentsRect();
    const int m = l->margin();
    const QRect cr = box.adjusted(m, m, -m, -m);
    const QRect shown = box & unclippedRect(l);
    if (shown.isEmpty())
        return QString();
    const bool rich = l->textFormat() == Qt::RichText
                      || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QString plain = text;
    int needW = 0, needH = 0;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        plain = doc.toPlainText();
        if (l->wordWrap())
            doc.setTextWidth(cr.width());
        needW = qCeil(doc.idealWidth());
        needH = qCeil(doc.size().height());
    } else {
        const QFontMetrics fm(l->font());
        int flags = Qt::TextShowMnemonic;
        if (l->wordWrap())
            flags |= Qt::TextWordWrap;
        const QRect need = fm.boundingRect(QRect(0, 0, cr.width(), 100000), flags, text);
        needW = need.width();
        needH = need.height();
    }
    const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int roomW = 0;
    if (align & Qt::AlignRight)
        roomW = cr.right() - shown.left() + 1;
    else if (align & Qt::AlignHCenter)
        roomW = 2 * qMin(cr.center().x() - shown.left(), shown.right() - cr.center().x()) + 1;
    else
        roomW = shown.right() - cr.left() + 1;
    if (needW > roomW + 1)
        return cutMessage(l, plain, needW, roomW);
    // A line of text cut off at the bottom (one pixel of the descent may go).
    if (needH > shown.height() + 2)
        return QStringLiteral("cut text: %1 \"%2\" needs %3 px high, has %4")
            .arg(widgetPath(l), plain)
            .arg(needH)
            .arg(shown.height());
    return elidedWithoutTip(l, plain, l->toolTip());
}

inline QString cutButton(QAbstractButton* b)
{
    const QString text = withoutMnemonic(b->text());
    if (text.trimmed().isEmpty())
        return QString();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(b))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(b))
        element = QStyle::SE_RadioButtonContents;
    else if (auto* push = qobject_cast<QPushButton*>(b)) {
        if (push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (push->menu())
            opt.features |= QStyleOptionButton::HasMenu;
    } else {
        return QString(); // a tool button lays itself out
    }
    const QRect cr = b->style()->subElementRect(element, &opt, b);
    const QFontMetrics fm(b->font());
    int need = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        need = qMax(need, fm.horizontalAdvance(line));
    if (element == QStyle::SE_PushButtonContents && iconLoads(b))
        need += b->iconSize().width() + 4;
    const QRect clip = unclippedRect(b);
    const int room = qMin(cr.width(), (cr & clip).width());
    if (need > room + 1)
        return cutMessage(b, text, need, room);
    return elidedWithoutTip(b, text, b->toolTip());
}

inline QString cutCombo(QComboBox* c)
{
    if (c->isEditable() || c->count() == 0)
        return QString(); // its edit is checked as an edit
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = false;
    opt.frame = c->hasFrame();
    opt.currentText = c->currentText();
    opt.currentIcon = c->itemIcon(c->currentIndex());
    opt.iconSize = c->iconSize();
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                   QStyle::SC_ComboBoxEditField, c);
    const QRect clip = unclippedRect(c);
    const int room = qMin(field.width(), (field & clip).width());
    const QFontMetrics fm(c->font());
    // The choices the operator can make show whole once chosen.
    for (int i = 0; i < c->count(); ++i) {
        const QString text = c->itemText(i);
        int need = fm.horizontalAdvance(text);
        if (!c->itemIcon(i).isNull())
            need += c->iconSize().width() + 4;
        if (need > room + 1)
            return cutMessage(c, text, need, room);
    }
    return QString();
}

inline QString cutEdit(QLineEdit* e)
{
    const QString text = e->displayText();
    if (text.trimmed().isEmpty())
        return QString();
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e)
                                  : 0;
    QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    r = r.marginsRemoved(e->textMargins());
    const QRect clip = unclippedRect(e);
    // The edit keeps two pixels free on either side of its text.
    const int room = qMin(r.width(), (r & clip).width()) - 4;
    const int need = QFontMetrics(e->font()).horizontalAdvance(text);
    // An edit scrolls its text; one that cannot show it whole names it in
    // its tool tip (a path, say).
    if (need > room + 1 && e->toolTip() != text)
        return cutMessage(e, text, need, room);
    return QString();
}

// A tab bar's initStyleOption is protected: reached through a pointer to
// QTabBar's member, taken where it is accessible (the bar itself is no
// TabBarOptions, so it is not cast to one).
struct TabBarOptions : QTabBar
{
    static void of(const QTabBar* bar, QStyleOptionTab* opt, int index)
    {
        void (QTabBar::*init)(QStyleOptionTab*, int) const = &TabBarOptions::initStyleOption;
        (bar->*init)(opt, index);
    }
};

inline QStringList cutTabs(QTabBar* bar)
{
    QStringList out;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QString text = withoutMnemonic(bar->tabText(i));
        if (text.trimmed().isEmpty())
            continue;
        QStyleOptionTab opt;
        TabBarOptions::of(bar, &opt, i);
        const QRect r = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
        const int need = QFontMetrics(bar->font()).horizontalAdvance(text);
        const bool tipWhole = !bar->tabToolTip(i).isEmpty() && bar->elideMode() != Qt::ElideNone;
        if (need > r.width() + 1 && !tipWhole)
            out << cutMessage(bar, text, need, r.width());
    }
    return out;
}

// Whether the layout holds the widget, directly or in a layout inside it.
inline bool layoutHolds(QLayout* layout, const QWidget* w)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && layoutHolds(item->layout(), w)))
            return true;
    }
    return false;
}

inline bool showsText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().trimmed().isEmpty();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return !b->text().trimmed().isEmpty();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w)
           || w->inherits("QAbstractSpinBox");
}

// Laid-out neighbours drawn over each other: a layout squeezed below what its
// widgets need puts one over the next, and the one below loses its text.
inline QStringList overlaps(QWidget* root)
{
    QStringList out;
    QList<QWidget*> parents = root->findChildren<QWidget*>();
    parents.prepend(root);
    for (QWidget* parent : parents) {
        if (!parent->layout() || !onScreen(parent) || parent->window() != root->window())
            continue;
        QList<QWidget*> kids;
        for (QWidget* w : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (onScreen(w) && !w->isWindow() && layoutHolds(parent->layout(), w))
                kids << w;
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j) {
                const QRect both = kids[i]->geometry() & kids[j]->geometry();
                if (both.width() > 1 && both.height() > 1
                    && (showsText(kids[i]) || showsText(kids[j])))
                    out << QStringLiteral("cut text: %1 and %2 lie over each other")
                               .arg(widgetPath(kids[i]), widgetName(kids[j]));
            }
    }
    return out;
}

inline QStringList cutTexts(QWidget* root)
{
    QStringList out = overlaps(root);
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!onScreen(w) || w->window() != root->window())
            continue;
        QString fault;
        if (auto* l = qobject_cast<QLabel*>(w))
            fault = cutLabel(l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            fault = cutButton(b);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            fault = cutCombo(c);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            fault = cutEdit(e);
        else if (auto* t = qobject_cast<QTabBar*>(w))
            out << cutTabs(t);
        if (!fault.isEmpty())
            out << fault;
    }
    return out;
}

// ---- the English texts of the Chinese ones ----------------------------------

// The source text of each translation of a language file, so that a walk in
// Chinese can tell a button by its English text.
inline QHash<QString, QString> sourcesOfTranslations(const QString& tsFile)
{
    QHash<QString, QString> out;
    QFile f(tsFile);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            out.insert(xml.readElementText(), source);
    }
    return out;
}

// ---- the walk -----------------------------------------------------------------

class PageWalk
{
public:
    // The English source of each Chinese text, for a walk in Chinese.
    QHash<QString, QString> english;
    // Whether a button may be clicked at a depth (0: the page's own buttons).
    std::function<bool(QAbstractButton*, int)> mayClick = [this](QAbstractButton* b, int depth) {
        return harmless(b, depth);
    };
    // Windows opened at this depth are checked but their buttons not clicked.
    int maxDepth = 2;
    QStringList faults;
    QStringList windows;
    int clicks = 0;

    qint64 checkMs = 0;
    qint64 blankMs = 0;
    void check(QWidget* root)
    {
        QElapsedTimer t;
        t.start();
        struct Add
        {
            qint64& to;
            QElapsedTimer& t;
            ~Add() { to += t.elapsed(); }
        } add{checkMs, t};
        QElapsedTimer b;
        b.start();
        const QStringList blanks = blankButtons(root, &m_blank);
        blankMs += b.elapsed();
        for (const QString& f : blanks + cutTexts(root))
            if (!m_seen.contains(f)) {
                m_seen.insert(f);
                faults << f;
            }
    }

    // Checks the root in each state of its tab widgets and stacks, and
    // clicks the buttons each state shows, checking what they open.
    void walk(QWidget* root, int depth = 0)
    {
        deliverLibraryEvents();
        check(root);
        shoot(root);
        if (depth < maxDepth)
            clickAll(root, depth);
        for (const QPointer<QTabWidget>& tabs : pointers(root->findChildren<QTabWidget*>())) {
            if (!tabs || !onScreen(tabs))
                continue;
            const int was = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                deliverLibraryEvents();
                check(root);
                shoot(root);
                if (depth < maxDepth)
                    clickAll(root, depth);
            }
            if (tabs)
                tabs->setCurrentIndex(was);
        }
        for (const QPointer<QStackedWidget>& stack :
             pointers(root->findChildren<QStackedWidget*>())) {
            if (!stack || !onScreen(stack) || qobject_cast<QTabWidget*>(stack->parentWidget()))
                continue;
            const int was = stack->currentIndex();
            for (int i = 0; i < stack->count(); ++i) {
                if (!stack || i == was)
                    continue;
                stack->setCurrentIndex(i);
                deliverLibraryEvents();
                check(root);
                if (depth < maxDepth)
                    clickAll(root, depth);
            }
            if (stack)
                stack->setCurrentIndex(was);
        }
        deliverLibraryEvents();
    }

    static bool harmlessText(const QString& english)
    {
        static const QRegularExpression words(
            QStringLiteral("\\b(delete|remove|clear|reset|restore|default|reboot|restart|format|"
                           "upgrade|update|log ?out|exit|quit|unbind|sign ?out|test|factory|"
                           "initiali[sz]e|full screen|switch user|lock)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        return !words.match(english).hasMatch();
    }

    // HALVERN_WALK_SHOTS names a folder for a picture of each window and
    // tab the walk checks, to look at what it found.
    void shoot(QWidget* root)
    {
        const QString dir = qEnvironmentVariable("HALVERN_WALK_SHOTS");
        if (dir.isEmpty())
            return;
        const QString name = QStringLiteral("%1/%2_%3.png")
                                 .arg(dir, widgetName(root->window()).replace('#', '_'))
                                 .arg(++shotCount(), 4, 10, QLatin1Char('0'));
        root->window()->grab().save(name);
    }

    // What the walk never clicks: what deletes, resets, restarts, leaves or
    // sends something out; in a dialog, what closes or saves it (the walk
    // closes it itself).
    bool harmless(QAbstractButton* b, int depth) const
    {
        static const QRegularExpression names(
            QStringLiteral("del|remove|clear|reset|restore|default|reboot|restart|format|"
                           "upgrade|logout|exit|quit|unbind|test|factory|full_?screen"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression closing(
            QStringLiteral("^(ok|cancel|close|save|apply|confirm|yes|no|finish|done|submit)$"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression closingNames(QStringLiteral("close|ok$|cancel|save"),
                                                     QRegularExpression::CaseInsensitiveOption);
        const QString text = withoutMnemonic(b->text()).trimmed();
        const QString source = english.value(text, text);
        const QString tip = english.value(b->toolTip(), b->toolTip());
        if (names.match(b->objectName()).hasMatch() || !harmlessText(source) || !harmlessText(tip))
            return false;
        if (depth > 0
            && (closing.match(source).hasMatch() || closingNames.match(b->objectName()).hasMatch()))
            return false;
        return true;
    }

private:
    template<class T> static QList<QPointer<T>> pointers(const QList<T*>& list)
    {
        QList<QPointer<T>> out;
        for (T* t : list)
            out << QPointer<T>(t);
        return out;
    }

    static QSet<QWidget*> shownWindows()
    {
        QSet<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                out.insert(w);
        return out;
    }

    static bool ignoredWindow(QWidget* w)
    {
        // Tool tips, and the file and colour dialogs of Qt itself.
        return w->inherits("QTipLabel") || qobject_cast<QFileDialog*>(w)
               || w->inherits("QColorDialog") || w->inherits("QFontDialog")
               || (w->windowFlags() & Qt::WindowType_Mask) == Qt::ToolTip;
    }

    static void closeWindow(QWidget* w)
    {
        QPointer<QWidget> watch(w);
        if (auto* menu = qobject_cast<QMenu*>(w))
            menu->hide();
        else if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else
            w->close();
        if (watch && watch->isVisible())
            watch->hide();
    }

    // A window the walk opened: checked, walked one level deeper, closed.
    void handle(QWidget* w, int depth, QSet<QWidget*>& handled)
    {
        handled.insert(w);
        if (!ignoredWindow(w)) {
            windows << widgetName(w);
            QPointer<QWidget> watch(w);
            // A message box is read, not answered: the walk closes it.
            if (qobject_cast<QMenu*>(w) || w->inherits("MyMessagBox"))
                check(w);
            else
                walk(w, depth);
            if (!watch)
                return;
        }
        closeWindow(w);
    }

    // The entries of a menu the walk may choose.
    QList<QAction*> menuChoices(QMenu* menu) const
    {
        QList<QAction*> out;
        for (QAction* a : menu->actions()) {
            const QString text = withoutMnemonic(a->text()).trimmed();
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || a->menu()
                || text.isEmpty() || !harmlessText(english.value(text, text)))
                continue;
            out << a;
        }
        return out;
    }

    // Does what the operator does (a click), with a timer of this level
    // that reaches the modal windows and menus it opens inside its own loop
    // (a timer is not called again while its own call runs). A menu it
    // opens is read and closed, or, with pick, has that entry chosen;
    // *entries gets the number of entries of the first menu.
    void act(const std::function<void()>& doIt, int depth, int pick = -1, int* entries = nullptr)
    {
        const QSet<QWidget*> before = shownWindows();
        QSet<QWidget*> handled;
        bool firstMenu = true;
        auto onWindow = [&](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu) {
                handle(w, depth + 1, handled);
                return;
            }
            handled.insert(w);
            const QList<QAction*> choices = menuChoices(menu);
            const bool choose = firstMenu && pick >= 0 && pick < choices.size();
            if (firstMenu && entries)
                *entries = choices.size();
            firstMenu = false;
            if (!choose) {
                menu->hide();
                return;
            }
            // Chosen by the keyboard, so that the menu's own loop returns the
            // entry; from a timer of its own, so that this level's timer
            // reaches what the choice opens.
            QPointer<QAction> chosen = choices.at(pick);
            QTimer::singleShot(0, menu, [menu, chosen] {
                if (!chosen)
                    return;
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            });
        };
        QTimer catcher;
        QObject::connect(&catcher, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !before.contains(w) && !handled.contains(w)
                    && QApplication::activeModalWidget() == w) {
                    onWindow(w);
                    return;
                }
            if (QWidget* popup = QApplication::activePopupWidget();
                popup && !before.contains(popup) && !handled.contains(popup))
                onWindow(popup);
        });
        catcher.start(20);
        doIt();
        catcher.stop();
        deliverLibraryEvents();
        // What the action opened beside the window (not modal).
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.contains(w) && !handled.contains(w))
                onWindow(w);
    }

    void clickAll(QWidget* root, int depth)
    {
        for (const QPointer<QAbstractButton>& b :
             pointers(root->findChildren<QAbstractButton*>())) {
            if (!b || m_clicked.contains(b.data()) || !onScreen(b) || !b->isEnabled()
                || b->window() != root->window() || qobject_cast<QCheckBox*>(b.data())
                || qobject_cast<QRadioButton*>(b.data()) || !mayClick(b, depth))
                continue;
            m_clicked.insert(b.data());
            int entries = 0;
            ++clicks;
            act([&] { b->click(); }, depth, -1, &entries);
            // Each entry of the menu the button opens, one click each.
            for (int i = 0; i < entries && b && onScreen(b) && b->isEnabled(); ++i) {
                ++clicks;
                act([&] { b->click(); }, depth, i);
            }
            if (root->isVisible())
                check(root);
            else
                return; // the click closed the window
        }
    }

    static int& shotCount()
    {
        static int count = 0;
        return count;
    }

    QSet<QString> m_seen;
    QSet<QAbstractButton*> m_clicked;
    QHash<QString, bool> m_blank;
};

} // namespace HalvernTest
