#pragma once

#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;

// A check box with a text label beside it and a 64-bit value attached; a
// click on the label does not toggle the box.
class CustomCheck : public QWidget
{
    Q_OBJECT
public:
    explicit CustomCheck(QWidget* parent = nullptr);
    ~CustomCheck() override;

    void SetChecked(bool checked);
    bool IsChecked() const;
    void SetText(const QString& text);
    void SetTextAndData(const QString& text, quint64 value);
    void SetEnabled(bool enabled);
    QCheckBox* CheckBox() const;
    QLabel* Label() const;

    // Read directly by the widget's users.
    quint64 m_ulData = ~quint64(0);

signals:
    void clicked();
    void clicked(bool checked);
    void toggled(bool checked);

private:
    struct Form;
    Form* m_pForm = nullptr;
};

// A check box centred in its cell, for table cells.
class CustomCenterCheck : public QWidget
{
    Q_OBJECT
public:
    explicit CustomCenterCheck(QWidget* parent = nullptr);
    ~CustomCenterCheck() override;

    void SetChecked(bool checked);
    bool IsChecked() const;
    void setCheckMinimumSize(const QSize& size);
    void setCheckMaximumSize(const QSize& size);
    void setTristate(bool tristate);
    bool isTristate() const;
    void setCheckState(Qt::CheckState state);
    Qt::CheckState checkState() const;
    QCheckBox* CheckBox() const { return m_pCheck; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void clicked(bool checked);
    void toggled(bool checked);

private:
    QHBoxLayout* m_pLayout = nullptr;
    QCheckBox* m_pCheck = nullptr;
};
