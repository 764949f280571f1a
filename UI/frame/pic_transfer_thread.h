#pragma once

// Brings the thumbnail folder into line with the library's picture folder:
// every picture without a thumbnail gets one, and thumbnails whose picture is
// gone are removed. Runs never overlap: each holds the shared mutex throughout.

#include <QThread>

class QMutex;

// The thumbnail size of a w x h picture: within 168 x 105, aspect ratio kept,
// never enlarged.
void fitThumbnailSize(int width, int height, int& outWidth, int& outHeight);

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
