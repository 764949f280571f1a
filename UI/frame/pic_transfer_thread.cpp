#include "frame/pic_transfer_thread.h"

#include "common_util.h"

#include <QFile>
#include <QImage>
#include <QMutexLocker>

PicTransferThread::PicTransferThread(QMutex* mutex, QObject* parent)
    : QThread(parent)
    , m_pMutex(mutex)
    , m_strPicDir(CCommonUtil::GetPicTempDir())
    , m_strLitDir(CCommonUtil::GetLitPicTempDir())
{}

void PicTransferThread::SetFolders(const QString& pictures, const QString& thumbnails)
{
    m_strPicDir = pictures;
    m_strLitDir = thumbnails;
}

void PicTransferThread::run()
{
    QMutexLocker lock(m_pMutex);
    QStringList pictures;
    QStringList thumbs;
    CCommonUtil::FindPicFilesInDir(m_strPicDir, pictures);
    CCommonUtil::FindPicFilesInDir(m_strLitDir, thumbs);

    for (const QString& name : pictures) {
        if (thumbs.removeAll(name) > 0)
            continue; // an existing thumbnail is kept as it is
        QImage image(m_strPicDir + name);
        if (image.isNull())
            continue;
        int w = 0;
        int h = 0;
        fitThumbnailSize(image.width(), image.height(), w, h);
        if (w < 1 || h < 1) {
            w = kThumbW;
            h = kThumbH;
        }
        image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(m_strLitDir + name);
    }
    for (const QString& orphan : thumbs)
        QFile::remove(m_strLitDir + orphan);
}

#include "moc_pic_transfer_thread.cpp"
