/*
 * Wraps its text in a paragraph of fixed line height and, for a fitted text, searches for the
 * longest beginning that the box holds, again after each resize.
 */
#include "custom_height_label.h"

#include <QMouseEvent>

CustomHeightLabel::CustomHeightLabel(QWidget* parent)
    : QLabel(parent)
{}

CustomHeightLabel::~CustomHeightLabel() = default;

void CustomHeightLabel::SetLineHeight(int pixels)
{
    nLineHeight = pixels;
}

void CustomHeightLabel::SetText(const QString& text)
{
    // The text is inserted last, so a "%1" inside it is not taken for a placeholder.
    setText(QStringLiteral("<p style= \"line-height:%1px\"> %2").arg(nLineHeight).arg(text));
}

void CustomHeightLabel::SetFittedText(const QString& text)
{
    sFittedText = text;
    bFitted = true;
    Fit();
}

bool CustomHeightLabel::Fits() const
{
    return heightForWidth(width()) <= height();
}

void CustomHeightLabel::Fit()
{
    bCut = false;
    SetText(sFittedText);
    setToolTip(QString());
    // Before the first layout the label has no box to fit into.
    if (sFittedText.isEmpty() || height() <= 1 || width() <= 1 || Fits())
        return;
    const QChar ellipsis(0x2026);
    int fits = 0;
    int tooLong = sFittedText.size();
    // The beginning of length fits is taken to fit, the one of length tooLong is not. With 10
    // characters and room for 6, it tries 5, 7 and 6.
    while (tooLong - fits > 1) {
        const int mid = (fits + tooLong) / 2;
        SetText(sFittedText.left(mid).trimmed() + ellipsis);
        if (Fits())
            fits = mid;
        else
            tooLong = mid;
    }
    QString shown = sFittedText.left(fits);
    // End at a word where the text has words and the cut leaves most of it.
    const int space = shown.lastIndexOf(QLatin1Char(' '));
    // "Hello wonderful world" cut at 18 becomes "Hello wonderful…"; cut at 12, the space is too
    // early and "Hello wonder…" stays.
    if (space > fits / 2 && fits < sFittedText.size() && !sFittedText.at(fits).isSpace())
        shown.truncate(space);
    SetText(shown.trimmed() + ellipsis);
    setToolTip(sFittedText);
    bCut = true;
}

void CustomHeightLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (bFitted)
        Fit();
}

void CustomHeightLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    if (rect().contains(p))
        emit sigLabelClicked();
}

#include "moc_custom_height_label.cpp"
