#pragma once

// The picture label of face snapshots: while the pointer is over it, a
// half-transparent bar along its bottom edge offers to add the person in the
// snapshot to a library, either through the library dialogs or, for the
// source types whose owner handles it, by handing the request to the owner.

#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QLabel>

class CustomBtn;

class CustomLabel : public QLabel
{
    Q_OBJECT

public:
    // Height of the hover bar in pixels.
    static constexpr int kBarHeight = 30;

    // The face libraries' add flow for a snapshot; the face folder, which
    // sits above this one, registers it when the client library loads.
    using FaceLibFlow = void (*)(const CPicFile& picture, QWidget* owner);
    static void SetFaceLibFlow(FaceLibFlow flow);

    // Adds a person to access libraries: a stored person is edited in the
    // person dialog; a new one is collected there, then added to the
    // libraries chosen in the selection dialog, whose "Previous" comes back.
    static void AddAccessPerson(QWidget* owner, CFaceInfo& person);

    explicit CustomLabel(QWidget* parent = nullptr);
    ~CustomLabel() override;

    void SetPicFile(const CPicFile& picture);
    void SetSourceType(int sourceType);
    void SetPicSize(int width, int height);
    void SetAccessMode(bool access);

    int SourceType() const { return m_nSourceType; }
    bool AccessMode() const { return m_bAccessMode; }
    int PicWidth() const { return m_nPicWidth; }
    int PicHeight() const { return m_nPicHeight; }
    const CPicFile& PicFile() const { return m_picFile; }

signals:
    void sigBtnAddFaceToLibClick(CPicFile& picture);
    void sigBtnAddFaceToLibClick(CFaceInfo& person);

public slots:
    void slotAddFaceToLib();
    // Access terminals: the person dialog, then for a new person the library
    // dialog, whose previous step comes back here with the entries so far.
    void slotAddFaceToLib(CFaceInfo& person);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CPicFile m_picFile;
    CustomBtn* m_pBtnAdd = nullptr;
    QWidget* m_pBarWdt = nullptr;
    int m_nSourceType = 0;
    int m_nPicWidth = 0;
    int m_nPicHeight = 0;
    bool m_bAccessMode = false;
};
