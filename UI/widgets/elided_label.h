#pragma once

// A label of one line in room that a design fixes: it asks its layout for
// the width of its whole text, takes less when there is less, and then shows
// the text cut at its right end with the whole text in its tool tip.

#include <QLabel>
#include <QString>

class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    ~ElidedLabel() override;

    void SetWholeText(const QString& text);
    const QString& WholeText() const { return m_whole; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Elide();

    QString m_whole;
};
