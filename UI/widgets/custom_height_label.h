#pragma once

// A label that shows its text as one rich-text paragraph with a fixed line
// height and reports a click released on it. A fitted text is cut to what the
// label's box holds, so that no line shows only in part.

#include <QLabel>

class CustomHeightLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CustomHeightLabel(QWidget* parent = nullptr);
    ~CustomHeightLabel() override;

    // Takes effect with the next SetText.
    void SetLineHeight(int pixels);
    void SetText(const QString& text);
    // As SetText, but where the whole text needs more room than the label has
    // it is cut and ends in an ellipsis, and the whole text becomes the tool
    // tip. The text is fitted again whenever the label changes size.
    void SetFittedText(const QString& text);
    bool IsTextCut() const { return bCut; }
    // The whole text last given to SetFittedText.
    const QString& FittedText() const { return sFittedText; }

signals:
    void sigLabelClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();
    bool Fits() const;

    int nLineHeight = 24;
    QString sFittedText;
    bool bFitted = false;
    bool bCut = false;
};
