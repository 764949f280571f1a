#pragma once

// The channels played recently, as the library keeps them, under one
// "History" folder, with a search box and a button that clears the history.
// A double click plays a channel again. The panel keeps no list of its own.

#include "svc_types.h"

#include <QModelIndex>
#include <QWidget>

#include <list>

class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

namespace Ui {
class HistoryPanel;
}

class HistoryPanel : public QWidget
{
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget* parent = nullptr);
    ~HistoryPanel() override;

    void GetHistoryList(std::list<CHN_ID>& channels);
    void Refresh();

    TreeModel* Model() const { return m_model; }
    TreeViewEx* TreeView() const { return m_tree; }
    QPushButton* ClearButton() const { return m_delAll; }

signals:
    void play_live(CHN_ID channel);

public slots:
    void AddHistoryItems(std::list<CHN_ID>& channels);
    void DelAllRecords();
    void OnTreeItemDoubleClicked(const QModelIndex& index);
    void OnFilter(QString keyword);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::HistoryPanel* ui;
    QPushButton* m_delAll = nullptr;
    SearchEdit* m_search = nullptr;
    TreeViewEx* m_tree = nullptr;
    TreeModel* m_model = nullptr;
};
