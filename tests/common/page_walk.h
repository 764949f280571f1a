#pragma once

// What an operator sees on a page or in a dialog, checked the way a new user
// meets it: every visible button shows a text or a picture (an icon, or a
// picture of the skin's style sheet that actually loads); every label,
// button, combo box, edit, tab, table heading and shown cell shows its whole
// text in the room it has (a text cut with its whole text in its tool tip is
// a fault too, except in a label made to cut, ElidedLabel; the walks' list
// names the other places where a design fixes the room); every picture is
// drawn at its own aspect and whole; and a page in another language shows
// no English text its language file translates.
//
// PageWalk then clicks the page's buttons and checks, then closes, every
// window they open (modal dialogs run their own loop: a timer reaches them),
// down to the windows their own buttons open; a click that opens nothing,
// says nothing and changes nothing on its window is a fault of its own.

#include "library_events.h"
#include "picture_strip.h"
#include "service_manager.h"
#include "video/video_play.h"
#include "video/video_play_widget.h"
#include "widgets/elided_label.h"
#include "widgets/model_ex.h"
#include "widgets/show_picture_widget.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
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
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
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

// A widget made to cut its text: a label of one line in room a design
// fixes, with its whole text in its tool tip. Any other widget that cuts
// has room to find, or is on the walk's list with its reason.
inline bool cutsByDesign(const QWidget* w, const QString& tip)
{
    const auto* e = qobject_cast<const ElidedLabel*>(w);
    return e && !tip.isEmpty() && tip == e->WholeText();
}

// What a text cut to its room hides shows only to a pointer that rests on
// it: where the text is not cut by design, that is a fault of its own.
inline QString onlyInTip(const QString& cut)
{
    return cut + QStringLiteral(", whole only in its tool tip");
}

// An elided text: without its whole text in the tool tip what it hides is
// lost; with it, it passes only where the widget cuts by design.
inline QString elidedCut(const QWidget* w, const QString& shown, const QString& tip)
{
    if (!isElided(shown) || cutsByDesign(w, tip))
        return QString();
    if (tip.trimmed().isEmpty())
        return QStringLiteral(
                   "cut text: %1 \"%2\" is elided without its whole text in the tool tip")
            .arg(widgetPath(w), shown);
    return onlyInTip(QStringLiteral("cut text: %1 \"%2\" is elided").arg(widgetPath(w), shown));
}

inline QString cutMessage(const QWidget* w, const QString& text, int need, int room)
{
    return QStringLiteral("cut text: %1 \"%2\" needs %3 px, has %4")
        .arg(widgetPath(w), text, QString::number(need), QString::number(room));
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
            .arg(widgetPath(l), plain, QString::number(needH), QString::number(shown.height()));
    return elidedCut(l, plain, l->toolTip());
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
    return elidedCut(b, text, b->toolTip());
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
    if (need <= room + 1)
        return QString();
    // An edit scrolls its text: the whole text in its tool tip (a path, say)
    // still hides what the operator reads.
    if (e->toolTip() == text)
        return onlyInTip(cutMessage(e, text, need, room));
    return cutMessage(e, text, need, room);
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
        if (need <= r.width() + 1)
            continue;
        const bool tipWhole = bar->tabToolTip(i) == text && bar->elideMode() != Qt::ElideNone;
        out << (tipWhole ? onlyInTip(cutMessage(bar, text, need, r.width()))
                         : cutMessage(bar, text, need, r.width()));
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

// ---- cut cells and headings --------------------------------------------------

// What a cell shows: its text, or the text the record lists paint of their
// own role.
inline QString cellText(const QModelIndex& i)
{
    const QString shown = i.data(Qt::DisplayRole).toString();
    return shown.isEmpty() ? i.data(ModelEx::TEXT_ROLE).toString() : shown;
}

// Whether resting the pointer on the cell shows its whole text.
inline bool cellTipWhole(QAbstractItemView* view, const QModelIndex& i, const QString& text)
{
    if (i.data(Qt::ToolTipRole).toString() == text)
        return true;
    const QPoint at = view->visualRect(i).center();
    QHelpEvent rest(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &rest);
    bool whole = QToolTip::isVisible() && QToolTip::text() == text;
    if (!whole && view->viewport()->hasMouseTracking()) {
        // Trees that show a row's name as the pointer moves over it.
        QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        whole = QToolTip::isVisible() && QToolTip::text() == text;
    }
    QToolTip::hideText();
    return whole;
}

// The room the view's painting leaves a cell's text: the record lists
// indent their own role's text by 20 pixels; the style puts the others
// beside the check box and the picture, inside the focus frame's margin.
inline int cellRoom(const QAbstractItemView* view, const QModelIndex& i, const QRect& cell)
{
    if (i.data(Qt::DisplayRole).toString().isEmpty())
        return cell.width() - 20;
    const QStyle* style = view->style();
    int room = cell.width()
               - 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    if (i.data(Qt::CheckStateRole).isValid())
        room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view) + 4;
    const QVariant picture = i.data(Qt::DecorationRole);
    if (picture.isValid() && !picture.value<QIcon>().isNull())
        room -= view->iconSize().isValid() ? view->iconSize().width() + 4 : 20;
    return room;
}

// The headings of a horizontal header that its sections cut.
inline QStringList cutHeadings(QHeaderView* header)
{
    QStringList out;
    const QAbstractItemModel* m = header->model();
    if (!m || header->orientation() != Qt::Horizontal || !onScreen(header))
        return out;
    const QFontMetrics fm(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int s = 0; s < header->count(); ++s) {
        if (header->isSectionHidden(s) || header->sectionSize(s) <= 0)
            continue;
        const QString text = m->headerData(s, Qt::Horizontal).toString().trimmed();
        if (text.isEmpty())
            continue;
        int need = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            need = qMax(need, fm.horizontalAdvance(line));
        need += 2 * margin;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == s)
            need += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header)
                    + margin;
        if (need > header->sectionSize(s) + 1)
            out << QStringLiteral("cut text: %1 heading \"%2\" needs %3 px, has %4")
                       .arg(widgetPath(header), text, QString::number(need),
                            QString::number(header->sectionSize(s)));
    }
    return out;
}

// The shown cells of a table, list or tree that their column cuts without
// the whole text in the tool tip, and the headings their header cuts.
inline QStringList cutCells(QAbstractItemView* view)
{
    QStringList out;
    if (!onScreen(view) || !view->model())
        return out;
    if (auto* table = qobject_cast<QTableView*>(view);
        table && !table->horizontalHeader()->isHidden())
        out << cutHeadings(table->horizontalHeader());
    if (auto* tree = qobject_cast<QTreeView*>(view); tree && !tree->isHeaderHidden())
        out << cutHeadings(tree->header());
    const QRect shown = view->viewport()->rect();
    const QAbstractItemModel* m = view->model();
    QModelIndex row = view->indexAt(QPoint(1, 1));
    for (int n = 0; row.isValid() && n < 60; ++n) {
        const QRect rowRect = view->visualRect(row);
        if (rowRect.top() > shown.bottom())
            break;
        for (int c = 0; c < m->columnCount(row.parent()); ++c) {
            const QModelIndex i = row.sibling(row.row(), c);
            const QRect cell = view->visualRect(i);
            if (cell.isEmpty() || view->indexWidget(i))
                continue;
            const QString text = cellText(i);
            if (text.trimmed().isEmpty() || text.contains(QLatin1Char('\n')))
                continue;
            QFont font = view->font();
            if (const QVariant f = i.data(Qt::FontRole); f.isValid())
                font = f.value<QFont>();
            const int need = QFontMetrics(font).horizontalAdvance(text);
            const int room = cellRoom(view, i, cell);
            if (need <= room + 1)
                continue;
            const QString cut = QStringLiteral("cut text: %1 cell \"%2\" needs %3 px, has %4")
                                    .arg(widgetPath(view), text, QString::number(need),
                                         QString::number(room));
            // A column of long free text (names, remarks) may cut by design:
            // the walk's list names those columns.
            out << (cellTipWhole(view, i, text) ? onlyInTip(cut)
                                                : cut + QStringLiteral(" and no tool tip"));
        }
        if (auto* tree = qobject_cast<QTreeView*>(view))
            row = tree->indexBelow(row);
        else
            row = row.sibling(row.row() + 1, row.column());
    }
    return out;
}

inline QStringList cutCellsIn(QWidget* root)
{
    QStringList out;
    for (QAbstractItemView* v : root->findChildren<QAbstractItemView*>())
        if (v->window() == root->window() && !qobject_cast<QHeaderView*>(v)
            && !v->inherits("QComboBoxListView"))
            out << cutCells(v);
    return out;
}

// ---- rule 3: pictures at their own aspect -------------------------------------

// Whether a width-to-height ratio differs from another by more than the
// rounding of a scaled picture (two pixels on its shorter side).
inline bool otherAspect(const QSizeF& drawn, const QSizeF& picture)
{
    if (drawn.isEmpty() || picture.isEmpty())
        return false;
    const double a = drawn.width() / drawn.height();
    const double b = picture.width() / picture.height();
    const double slack = 2.0 / qMin(drawn.width(), drawn.height());
    return qAbs(a - b) / b > qMax(0.03, slack);
}

inline QString aspectMessage(const QWidget* w, const QSizeF& drawn, const QSize& picture)
{
    return QStringLiteral("picture: %1 draws a %2 x %3 picture in %4 x %5")
        .arg(widgetPath(w))
        .arg(picture.width())
        .arg(picture.height())
        .arg(qRound(drawn.width()))
        .arg(qRound(drawn.height()));
}

// Pictures drawn at another aspect than their own, or cut by their label:
// labels that scale their picture to their size, and the widgets that draw
// pictures and video of their own, which tell what they drew (see
// PageWalk::pictureWidgets).
inline QStringList labelPictures(QWidget* root)
{
    QStringList out;
    QList<QLabel*> labels = root->findChildren<QLabel*>();
    if (auto* self = qobject_cast<QLabel*>(root))
        labels.prepend(self);
    for (QLabel* l : labels) {
        if (!onScreen(l) || l->window() != root->window())
            continue;
        const QPixmap p = l->pixmap(Qt::ReturnByValue);
        if (p.isNull())
            continue;
        const QSize picture = p.size() / p.devicePixelRatio();
        const QRect box = l->contentsRect();
        if (l->hasScaledContents()) {
            if (otherAspect(box.size(), picture))
                out << aspectMessage(l, box.size(), picture);
        } else if (picture.width() > box.width() + 2 || picture.height() > box.height() + 2) {
            out << QStringLiteral("picture: %1 cuts its %2 x %3 picture to %4 x %5")
                       .arg(widgetPath(l))
                       .arg(picture.width())
                       .arg(picture.height())
                       .arg(box.width())
                       .arg(box.height());
        }
    }
    return out;
}

// The panes the library draws a camera's picture into: the simulated
// cameras' picture carries a strip along its bottom edge that reads only
// when the picture is shown whole, and the picture is drawn at the
// proportions of the frame the library delivered unless the pane's display
// ratio is Stretch.
inline QStringList panePictures(QWidget* root)
{
    QStringList out;
    for (VideoPlay* pane : root->findChildren<VideoPlay*>()) {
        if (!onScreen(pane) || pane->window() != root->window()
            || pane->GetStatusInfo()->nPlaying == 0)
            continue;
        QWidget* area = QWidget::find(reinterpret_cast<WId>(pane->GetHwnd()));
        CVideoData frame;
        if (!area || !onScreen(area)
            || CServiceManager::GetInstance()->AvGetVideoData(pane->GetHwnd(), frame) != 0
            || frame.nValid == 0 || frame.nWidth <= 0 || frame.nHeight <= 0)
            continue;
        const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QSize size(frame.nWidth, frame.nHeight);
        if (!readPictureStrip(shown).valid) {
            out << QStringLiteral("picture: %1 cuts its %2 x %3 picture (its bottom strip does "
                                  "not read whole)")
                       .arg(widgetPath(area))
                       .arg(size.width())
                       .arg(size.height());
            continue;
        }
        const QRect picture = pictureInside(shown);
        if (otherAspect(picture.size(), size))
            out << aspectMessage(area, picture.size(), size)
                       + (pane->GetStatusInfo()->nDisplayRatio == 0
                              ? QStringLiteral(" (display ratio Stretch)")
                              : QString());
    }
    return out;
}

// The picture areas (stretched unless told to keep the aspect) and the
// video panes (as the pane's display-ratio choice draws them), by what
// they say they drew.
inline QStringList drawnPictures(QWidget* root)
{
    QStringList out = labelPictures(root) + panePictures(root);
    for (CShowPictureWidget* w : root->findChildren<CShowPictureWidget*>()) {
        if (!onScreen(w) || w->window() != root->window() || !w->HasPicture())
            continue;
        const QSize picture = w->Picture().size();
        if (otherAspect(w->ShownSize(), picture))
            out << aspectMessage(w, w->ShownSize(), picture)
                       + (w->KeepsAspectRatio() ? QString() : QStringLiteral(" (stretched)"));
    }
    for (VideoPlayWidget* w : root->findChildren<VideoPlayWidget*>()) {
        if (!onScreen(w) || w->window() != root->window() || w->FrameSize().isEmpty()
            || w->Picture().isNull() || w->IsZoomed())
            continue;
        const QSizeF drawn = w->SourceRect().size() * w->ZoomFactor();
        const QRectF on(w->DrawOffset(), drawn);
        int mode = 0;
        w->GetFitMode(&mode);
        if (otherAspect(drawn, w->FrameSize()))
            out << aspectMessage(w, drawn, w->FrameSize())
                       + (mode == 0 ? QStringLiteral(" (display ratio Stretch)") : QString());
        else if (!QRectF(w->rect()).adjusted(-2, -2, 2, 2).contains(on))
            out << QStringLiteral("picture: %1 cuts its %2 x %3 picture drawn at %4, %5 %6 x %7")
                       .arg(widgetPath(w))
                       .arg(w->FrameSize().width())
                       .arg(w->FrameSize().height())
                       .arg(on.x())
                       .arg(on.y())
                       .arg(on.width())
                       .arg(on.height());
    }
    return out;
}

// ---- rule 4: no English where the text table has the Chinese -------------------

// The English texts the language file translates, as a walk in that
// language should never show them: whole texts, and texts with place
// holders as patterns.
struct TranslatedTexts
{
    QSet<QString> whole;
    QList<QRegularExpression> patterns;

    bool isEmpty() const { return whole.isEmpty(); }
    bool has(const QString& text) const
    {
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        if (!latin.match(text).hasMatch())
            return false;
        if (whole.contains(text))
            return true;
        for (const QRegularExpression& p : patterns)
            if (p.match(text).hasMatch())
                return true;
        return false;
    }
};

inline TranslatedTexts translatedTexts(const QString& tsFile)
{
    TranslatedTexts out;
    QFile f(tsFile);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    static const QRegularExpression placeHolder(QStringLiteral("%(\\d|n)"));
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{3}"));
    QXmlStreamReader xml(&f);
    QString source;
    QSet<QString> patterns;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText().trimmed();
            continue;
        }
        if (xml.name() != QLatin1String("translation"))
            continue;
        const QString chinese = xml.readElementText().trimmed();
        if (chinese.isEmpty() || chinese == source || source.isEmpty())
            continue;
        if (!source.contains(placeHolder)) {
            out.whole.insert(withoutMnemonic(source));
            continue;
        }
        QString bare = source;
        bare.remove(placeHolder);
        if (letters.match(bare).hasMatch())
            patterns.insert(source);
    }
    for (const QString& source : qAsConst(patterns)) {
        QString pattern = QRegularExpression::escape(withoutMnemonic(source));
        pattern.replace(QRegularExpression(QStringLiteral("%(\\d|n)")), QStringLiteral(".+"));
        out.patterns << QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'));
    }
    return out;
}

// The texts the operator reads on the window, each with where it shows:
// its title, labels, buttons and their tool tips, tabs, group titles,
// choices, the hints of empty edits, and the headings and shown cells of
// its tables and trees.
inline QList<QPair<QString, const QWidget*>> shownTexts(QWidget* root)
{
    QList<QPair<QString, const QWidget*>> out;
    auto add = [&out](const QString& text, const QWidget* w) {
        QString t = text.trimmed();
        if (Qt::mightBeRichText(t)) {
            QTextDocument doc;
            doc.setHtml(t);
            t = doc.toPlainText().trimmed();
        }
        if (!t.isEmpty())
            out << qMakePair(withoutMnemonic(t), w);
    };
    if (root->isWindow())
        add(root->windowTitle(), root);
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!onScreen(w) || w->window() != root->window())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            add(l->text(), l);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            add(b->text(), b);
            add(b->toolTip(), b);
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    add(t->tabText(i), t);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            add(g->title(), g);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                add(c->itemText(i), c);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->text().isEmpty())
                add(e->placeholderText(), e);
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            const QAbstractItemModel* m = v->model();
            if (!m || qobject_cast<QHeaderView*>(v) || v->inherits("QComboBoxListView"))
                continue;
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                add(m->headerData(c, Qt::Horizontal).toString(), v);
            QModelIndex row = v->indexAt(QPoint(1, 1));
            for (int n = 0; row.isValid() && n < 60; ++n) {
                if (v->visualRect(row).top() > v->viewport()->height())
                    break;
                for (int c = 0; c < m->columnCount(row.parent()); ++c)
                    add(cellText(row.sibling(row.row(), c)), v);
                if (auto* tree = qobject_cast<QTreeView*>(v))
                    row = tree->indexBelow(row);
                else
                    row = row.sibling(row.row() + 1, row.column());
            }
        }
    }
    return out;
}

inline QStringList englishTexts(QWidget* root, const TranslatedTexts& translated)
{
    QStringList out;
    if (translated.isEmpty())
        return out;
    for (const auto& shown : shownTexts(root))
        if (translated.has(shown.first))
            out << QStringLiteral(
                       "English text: %1 shows \"%2\", which the language file translates")
                       .arg(widgetPath(shown.second), shown.first);
    return out;
}

// ---- a button that does nothing and says nothing --------------------------------

// What the operator sees of a window, in short: which widgets show, where,
// and what they show. A click that leaves it the same, opens no window and
// says nothing did nothing the operator can tell.
inline QByteArray lookOf(QWidget* window)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << window->windowTitle() << window->geometry();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        s << quintptr(w) << w->geometry() << w->isEnabled() << w->styleSheet().size()
          << w->property("state").toString() << w->hasFocus();
        if (auto* l = qobject_cast<QLabel*>(w))
            s << l->text() << l->pixmap(Qt::ReturnByValue).cacheKey();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            s << b->text() << b->isChecked() << b->icon().cacheKey() << b->toolTip();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            s << c->currentIndex() << c->count() << c->currentText();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            s << e->text();
        else if (auto* t = qobject_cast<QTabBar*>(w))
            s << t->currentIndex() << t->count();
        else if (auto* st = qobject_cast<QStackedWidget*>(w))
            s << st->currentIndex();
        else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            const QAbstractItemModel* m = v->model();
            s << (m ? m->rowCount(v->rootIndex()) : -1) << v->currentIndex().row()
              << v->currentIndex().column()
              << (v->selectionModel() ? v->selectionModel()->selectedIndexes().size() : 0);
            if (m && m->rowCount(v->rootIndex()) > 0)
                s << cellText(m->index(0, 0, v->rootIndex()));
        } else if (w->inherits("QAbstractSpinBox") || w->inherits("QAbstractSlider"))
            s << w->property("value").toString() << w->property("text").toString();
    }
    return out;
}

// The look of every window shown, tool tips aside.
inline QByteArray lookOfWindows()
{
    QByteArray out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::WindowType_Mask) != Qt::ToolTip)
            out += lookOf(w);
    return out;
}

// Whether anything but the button itself is painted anew while it lives,
// in its window or another: a click whose effect shows repaints what it
// changed.
class PaintsBeside : public QObject
{
public:
    PaintsBeside(QWidget* button, bool* painted)
        : m_button(button)
        , m_painted(painted)
    {
        qApp->installEventFilter(this);
    }
    ~PaintsBeside() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (*m_painted || e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!m_button || w == m_button || m_button->isAncestorOf(w)
            || (w->windowFlags() & Qt::WindowType_Mask) == Qt::ToolTip)
            return false;
        if (w->window() != m_button->window()) {
            *m_painted = true;
            return false;
        }
        QWidget* window = w->window();
        QRegion region = static_cast<QPaintEvent*>(e)->region().translated(
            w->mapTo(window, QPoint(0, 0)));
        region -= QRect(m_button->mapTo(window, QPoint(0, 0)), m_button->size());
        if (!region.isEmpty())
            *m_painted = true;
        return false;
    }

private:
    QPointer<QWidget> m_button;
    bool* m_painted;
};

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
    // The English texts the walk's language translates (empty in English).
    TranslatedTexts translated;
    // How many messages and questions the pages said so far, to tell a
    // click that said something.
    std::function<int()> said;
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
        const QStringList found = blanks + cutTexts(root) + cutCellsIn(root) + drawnPictures(root)
                                  + englishTexts(root, translated);
        for (const QString& f : found)
            note(f);
    }

    void note(const QString& fault)
    {
        if (!m_seen.contains(fault)) {
            m_seen.insert(fault);
            faults << fault;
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
                                 .arg(dir, widgetName(root->window()).replace('#', '_'),
                                      QStringLiteral("%1").arg(++shotCount(), 4, 10,
                                                               QLatin1Char('0')));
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
    // As the operator clicks: pressed and released by the mouse in its
    // middle (some buttons act on the press).
    static void pressAndRelease(const QPointer<QAbstractButton>& b)
    {
        const QPoint middle = b->rect().center();
        QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, middle);
        if (b)
            QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, middle);
    }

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
            ++m_opened;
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
            const QByteArray before = lookOfWindows();
            const int saidBefore = said ? said() : 0;
            const int openedBefore = m_opened;
            bool painted = false;
            {
                PaintsBeside paints(b, &painted);
                act([&] { pressAndRelease(b); }, depth, -1, &entries);
            }
            if (b && root->isVisible() && m_opened == openedBefore && !painted
                && (!said || said() == saidBefore) && lookOfWindows() == before)
                note(QStringLiteral("silent button: %1 \"%2\" (tool tip \"%3\") opens nothing, "
                                    "says nothing and changes nothing")
                         .arg(widgetPath(b), withoutMnemonic(b->text()), b->toolTip()));
            // Each entry of the menu the button opens, one click each.
            for (int i = 0; i < entries && b && onScreen(b) && b->isEnabled(); ++i) {
                ++clicks;
                act([&] { pressAndRelease(b); }, depth, i);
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
    int m_opened = 0;
};

} // namespace HalvernTest
