#pragma once

// Pictures of the simulated face cameras and face terminals: generated faces
// (one look per identity, small changes per capture), the scene a face was
// captured in, and a small perceptual comparison of two face pictures. Same
// arguments give the same bytes.

#include <QByteArray>
#include <QImage>

#include <array>

namespace svc {

// The face of a generated identity as one capture saw it.
QImage drawFace(unsigned int identity, unsigned int variation);
// A stored face picture as one capture saw it: slightly lighter or darker,
// shifted a little, with some sensor noise. A null image for undecodable bytes.
QImage varyFace(const QByteArray& stored, unsigned int variation);
QByteArray faceJpeg(const QImage& face);

// The scene picture of a capture: the face placed at a box drawn with seed.
QByteArray drawScene(const QByteArray& faceBytes, unsigned int seed);
// That box in ten-thousandths of the scene (left, top, width, height).
void sceneBox(unsigned int seed, int box[4]);

// A face picture reduced for comparison; valid only for a decodable picture.
struct FacePrint
{
    static constexpr int kSide = 12;
    std::array<float, kSide * kSide * 3> v{};
    bool valid = false;
};
FacePrint facePrint(const QByteArray& jpeg);
FacePrint facePrint(const QImage& image);
// Similarity in percent, 0 when either print is invalid.
int faceSimilarity(const FacePrint& a, const FacePrint& b);

} // namespace svc
