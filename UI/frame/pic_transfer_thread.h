#pragma once

// Brings the thumbnail folder into line with the library's picture folder:
// every picture without a thumbnail gets one, and thumbnails whose picture is
// gone are removed. Runs never overlap: each holds the shared mutex throughout.

#include "common/thumbnail_size.h"

#include <QThread>

class QMutex;

class PicTransferThread : public QThread
{
    Q_OBJECT
public:
    PicTransferThread(QMutex* mutex, QObject* parent);

    // Picture and thumbnail folders (ending with a separator); by default the
    // library's folders.
    void SetFolders(const QString& pictures, const QString& thumbnails);

protected:
    void run() override;

private:
    QMutex* m_pMutex;
    QString m_strPicDir;
    QString m_strLitDir;
};
