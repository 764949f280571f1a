/*
 * Hands the parent to WaitTaskWidget with both its flags fixed.
 */
#include "app/page_form.h"

PageForm::PageForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{}

#include "moc_page_form.cpp"
