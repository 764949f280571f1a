#pragma once

// A small frameless, translucent tip that shows a text in a painted box, with
// or without a pointer under it, sizes itself to its text and hides when the
// pointer enters it. Its owner places, shows and hides it.

#include <QWidget>

class QLabel;

enum TIP_KIND_E { TIP_ARROW_CENTER = 0, TIP_ARROW_LEFT = 1, TIP_PLAIN = 2, TIP_MULTI_LINE = 3 };

class CommonTipWdt : public QWidget
{
    Q_OBJECT

public:
    CommonTipWdt(int kind, bool textShown, QWidget* parent = nullptr);
    ~CommonTipWdt() override;

    void SetText(const QString& text);
    void SetTextVisible(bool visible);

    QLabel* Label() const { return pLabel; }
    int LineCount() const { return nLineCount; }
    int TextWidth() const { return nTextWidth; }
    // The box and the pointer as painted, in tip coordinates.
    QRect BoxRect() const;
    QPolygon PointerPolygon() const;

protected:
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Layout();

    int nKind;
    QLabel* pLabel = nullptr;
    bool bTextShown;
    int nTextWidth = 0;
    int nLineCount = 0;
};
