#pragma once

// A label that shows its text as one rich-text paragraph with a fixed line
// height and reports a click released on it.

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

signals:
    void sigLabelClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int nLineHeight = 24;
};
