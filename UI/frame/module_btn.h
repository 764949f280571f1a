#pragma once

// A module button of the home page, and the texts of every module button and
// page: names, descriptions and tab titles, translated in the ModuleBtn context.

#include "frame/frame_types.h"

#include <QToolButton>

class ModuleBtn : public QToolButton
{
    Q_OBJECT
public:
    explicit ModuleBtn(int button, QWidget* parent = nullptr);

    int GetBtnId() const { return m_nBtn; }

    // Empty text (and a log line) for a value that names no button or page.
    static QString GetBtnName(int button);
    static QString GetBtnDesc(int button);
    static QString GetPageTitle(int page);

private:
    int m_nBtn;
};
