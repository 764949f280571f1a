#pragma once

// The Maintenance settings page: exports the whole configuration into a
// package file and imports one, which the client applies at its next start.

#include <QWidget>

namespace Ui {
class sysConfig_Maintenance;
} // namespace Ui

class sysConfig_Maintenance : public QWidget
{
    Q_OBJECT
public:
    explicit sysConfig_Maintenance(QWidget* parent = nullptr);
    ~sysConfig_Maintenance() override;

    // The chosen name with ".zip" unless it ends so already (case matters).
    static QString WithZipSuffix(const QString& path);

public slots:
    void on_btnImport_clicked();
    void on_btnExport_clicked();

private:
    Ui::sysConfig_Maintenance* ui;
};
