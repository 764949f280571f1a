#pragma once

// The pop-up in which the operator picks the layout of a screen: one button
// per offered built-in layout, an optional "M*N" button, and the custom
// layouts with their Edit button. It announces the choice and keeps none.

#include "video/layout_manager.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Ui {
class PlayCtrl_Layout;
}

// One built-in choice: a skinned button (picture chosen by its object name)
// above its label.
class GridItemWidget : public QWidget
{
public:
    GridItemWidget(const QString& text, const QString& buttonObjectName);

    QVBoxLayout* m_layout = nullptr;
    QPushButton* m_button = nullptr;
    QLabel* m_label = nullptr;
};

// One custom layout: its cell pattern as icon above its pane count.
class GridCustomWidget : public QWidget
{
    Q_OBJECT

public:
    GridCustomWidget(unsigned paneCount, const QIcon& icon, int layoutId);

    QVBoxLayout* m_layout = nullptr;
    QPushButton* m_button = nullptr;
    QLabel* m_label = nullptr;
    int m_layoutId = -1;

signals:
    void customlayout_clicked(quint32 id);

public slots:
    void OnCustomCliked();
};

class PlayCtrlLayout : public QWidget
{
    Q_OBJECT

public:
    // Every stored custom layout, in storage order.
    using CustomList = std::function<QList<CCustomLayout>()>;

    PlayCtrlLayout(QWidget* parent, bool showCustom);
    ~PlayCtrlLayout() override;

    // The built-in layouts the Default section offers; 21 adds "M*N".
    void SetLayoutList(QList<int> list);
    // Where the stored custom layouts come from: the library unless an owner
    // (or a test) gives another source.
    void SetCustomLayoutSource(CustomList source) { m_customSource = std::move(source); }
    // The custom-layout editor lives with the live-view pages, above this
    // folder: the page that provides it registers how to run it modally.
    // Without one, Edit only closes the pop-up.
    using EditorRunner = std::function<void(QWidget* parent)>;
    static void SetCustomLayoutEditor(EditorRunner runner);

signals:
    void OnClickLayout(VIDEO_LAYOUT_E id);

public slots:
    void OnClickBtn(VIDEO_LAYOUT_E id);
    void OnBtnMNClicked() { OnClickBtn(21); }
    void OnBtn1Clicked() { OnClickBtn(0); }
    void OnBtn2Clicked() { OnClickBtn(1); }
    void OnBtn3Clicked() { OnClickBtn(2); }
    void OnBtn4_1Clicked() { OnClickBtn(3); }
    void OnBtn4_2Clicked() { OnClickBtn(4); }
    void OnBtn5_1Clicked() { OnClickBtn(6); }
    void OnBtn5_2Clicked() { OnClickBtn(7); }
    void OnBtn6Clicked() { OnClickBtn(8); }
    void OnBtn7Clicked() { OnClickBtn(9); }
    void OnBtn8Clicked() { OnClickBtn(10); }
    void OnBtn9Clicked() { OnClickBtn(11); }
    void OnBtn10_1Clicked() { OnClickBtn(12); }
    void OnBtn10_2Clicked() { OnClickBtn(13); }
    void OnBtn13Clicked() { OnClickBtn(14); }
    void OnBtn16Clicked() { OnClickBtn(15); }
    void OnBtn17Clicked() { OnClickBtn(16); }
    void OnBtn25Clicked() { OnClickBtn(17); }
    void OnBtn32Clicked() { OnClickBtn(18); }
    void OnBtn36Clicked() { OnClickBtn(19); }
    void OnBtn64Clicked() { OnClickBtn(20); }
    void OnBtnCustomLayoutClicked(quint32 id);
    void OnBtnCustomEditClicked();

public:
    // For the owner's tests and placement.
    GridItemWidget* MNItem() const { return m_mnItem; }
    GridItemWidget* EditItem() const { return m_editItem; }
    const QMap<int, GridItemWidget*>& Items() const { return m_items; }
    QList<GridCustomWidget*> CustomButtons() const;
    QWidget* CustomSection() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct CustomRecord
    {
        int id = -1;
        GridCustomWidget* widget = nullptr;
    };

    void BuildLayoutButtons();
    void RefreshCustomLayouts();
    void ArrangeCustomButtons();
    void MakeCustomLayoutIcon(CCustomLayout& record);

    Ui::PlayCtrl_Layout* ui;
    GridItemWidget* m_mnItem = nullptr;
    GridItemWidget* m_editItem = nullptr;
    QMap<int, GridItemWidget*> m_items;
    QList<CustomRecord*> m_custom;
    bool m_showCustom = false;
    CustomList m_customSource;
};
