/*
 * Builds the shared buttons and filtered tree for a derived panel and translates rows into item
 * ids. The constructor creates nothing: the derived panel calls BuildButtons and BuildList, and
 * BuildList must run before the tree, the filter or the destructor is used. OnFilter remembers the
 * keyword, so FilterAgain can apply it after a refill.
 */
#include "wall/wall_list_panel.h"

#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>

WallListPanel::WallListPanel(QWidget* parent)
    : QWidget(parent)
{}

WallListPanel::~WallListPanel()
{
    // The view outlives this body, as a child widget, so it lets go of the model before the model
    // is deleted.
    treeView->setModel(nullptr);
    delete m_model;
}

// Defined here because the conversion to QPushButton needs the full button class, which the header
// only declares.
QPushButton* WallListPanel::AddButton() const
{
    return btnAdd;
}

QPushButton* WallListPanel::EditButton() const
{
    return btnEdit;
}

QPushButton* WallListPanel::DeleteButton() const
{
    return btnDel;
}

void WallListPanel::BuildButtons(QWidget* holder, int disabledPicture)
{
    auto* bar = new QHBoxLayout(holder);
    bar->setSpacing(20);
    bar->setContentsMargins(20, 5, 20, 5);
    bar->addStretch();
    auto makeButton = [&](const char* name, int picture, const QString& tip) {
        auto* b = new CustomTranPicBtn(holder);
        b->setObjectName(QLatin1String(name));
        // Each button takes three consecutive pictures: Add uses 12, 13 and 14, and Edit starts at
        // 15.
        b->SetPictures(picture, picture + 1, disabledPicture != -1 ? disabledPicture : picture + 2);
        b->setToolTip(tip);
        bar->addWidget(b);
        return b;
    };
    // The tips under the scene panel's context, which holds their translations.
    btnAdd = makeButton("btnAdd", 12, QCoreApplication::translate("WallScenePanel", "Add"));
    btnEdit = makeButton("btnEdit", 15, QCoreApplication::translate("WallScenePanel", "Edit"));
    btnDel = makeButton("btnDel", 18, QCoreApplication::translate("WallScenePanel", "Delete"));
}

void WallListPanel::BuildList(QBoxLayout* box)
{
    // The box must already belong to a widget, or the search field and tree are created without a
    // parent.
    QWidget* panel = box->parentWidget();
    oSearchEdit = new SearchEdit(panel);
    oSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    oSearchEdit->SetInGroup(true);
    box->addWidget(oSearchEdit);
    treeView = new TreeViewEx(panel);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setFrameShape(QFrame::NoFrame);
    treeView->setTabKeyNavigation(false);
    treeView->setDragDropOverwriteMode(false);
    treeView->setProperty("showDropIndicator", false);
    treeView->setRootIsDecorated(true);
    box->addWidget(treeView);
    m_model = new TreeModel(treeView, false);
    treeView->setModel(m_model);
    treeView->setItemDelegate(new TreeItemDelegate(false, false, treeView));
    treeView->SetDragEnabled(true, true, false);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &WallListPanel::OnFilter);
}

void WallListPanel::OnFilter(QString keyword)
{
    m_keyword = keyword;
    m_model->Filter(keyword);
}

void WallListPanel::FilterAgain()
{
    if (!m_keyword.isEmpty())
        m_model->Filter(m_keyword);
}

qint64 WallListPanel::IdOf(const QModelIndex& index, qint64 missing) const
{
    TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return missing;
    bool ok = false;
    const qint64 id = item->bean.id.toLongLong(&ok);
    // An id that is no number, such as "x1", gives 0, while "42" gives 42.
    return ok ? id : 0;
}

qint64 WallListPanel::CurrentId() const
{
    TreeItem* item = treeView->CurrentItem();
    if (!item)
        return -1;
    bool ok = false;
    const qint64 id = item->bean.id.toLongLong(&ok);
    return ok ? id : 0;
}

QString WallListPanel::RowName(int number, const QString& name)
{
    // The name is inserted last, so a "%1" inside it stays as typed. Number 3 with "Main" gives "3
    // Main", number 0 just "Main".
    return number != 0 ? QStringLiteral("%1 %2").arg(number).arg(name) : name;
}

#include "moc_wall_list_panel.cpp"
