#pragma once

// The keyboard page of the device management: the camera, video-wall and
// sequence-resource number tables as tabs.

#include <QWidget>

namespace Ui {
class KeyboardWidget;
}

class KeyboardNumberCfg;
class QTabWidget;

class KeyboardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KeyboardWidget(QWidget* parent = nullptr);
    ~KeyboardWidget() override;

    QTabWidget* Tabs() const;
    KeyboardNumberCfg* Table(int tab) const;

private:
    Ui::KeyboardWidget* ui;
};
