/*
 * Defines the constructor and destructor of the delegate base, adding no behaviour to
 * QStyledItemDelegate.
 */
#include "widgets/parent_delegate.h"

ParentDelegate::ParentDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

ParentDelegate::~ParentDelegate() = default;

#include "moc_parent_delegate.cpp"
