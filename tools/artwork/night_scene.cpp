// SPDX-License-Identifier: CC0-1.0
//
// The background sits behind the window's captions (coloured channel letters
// on the left, two label lines below them and a notice line along the bottom),
// so the whole picture stays dark. Bright detail - the stars and the moon - is
// kept out of the places where text is drawn.

#include "night_scene.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace artwork {
namespace {

// Fixed seeds keep every run identical. Random numbers are taken straight from
// std::mt19937, whose output sequence is fixed by the C++ standard; the
// standard distributions are not, so they are avoided.
constexpr std::uint32_t kStarSeed = 0x7a11u;
constexpr std::uint32_t kGrainSeed = 0x5eedu;

class Random {
public:
    explicit Random(std::uint32_t seed)
        : engine_(seed)
    {
    }

    // Uniform in [0, 1).
    double unit() { return engine_() / 4294967296.0; }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    std::uint32_t raw() { return engine_(); }

private:
    std::mt19937 engine_;
};

// Moon placement, upper right, well away from all captions.
const QPointF kMoonCentre(234.0, 36.0);
constexpr double kMoonRadius = 11.0;

// Places where captions are drawn, widened by a few pixels so that no star
// (nor its soft glow) touches a letter.
const QRectF kTextAreas[] = {
    QRectF(0.0, 0.0, 34.0, 82.0), // channel letters R, G, B
    QRectF(0.0, 84.0, 100.0, 86.0), // copy labels and the lower left
    QRectF(0.0, 146.0, 280.0, 24.0), // notice line
};

// Distant ridge: a low, wide range of hills.
double farRidge(double x)
{
    return 126.0 + 6.5 * std::sin(x * 0.021 + 0.6) + 3.5 * std::sin(x * 0.049 + 2.1)
        + 1.4 * std::sin(x * 0.13 + 0.3);
}

// Near ridge: closer, darker, gently rolling.
double nearRidge(double x)
{
    return 143.0 + 4.5 * std::sin(x * 0.027 + 4.0) + 2.5 * std::sin(x * 0.072 + 1.2)
        + 1.0 * std::sin(x * 0.19);
}

// Closed shape under `ridge`, from the left edge to the right edge.
template <typename Ridge> QPainterPath hillShape(Ridge ridge)
{
    QPainterPath path;
    path.moveTo(-1.0, kSceneHeight + 1.0);
    for (double x = -1.0; x <= kSceneWidth + 1.0; x += 0.5)
        path.lineTo(x, ridge(x));
    path.lineTo(kSceneWidth + 1.0, kSceneHeight + 1.0);
    path.closeSubpath();
    return path;
}

void paintSky(QPainter& p)
{
    // Almost black at the top, so the channel letters keep their contrast,
    // warming to a deep blue towards the horizon.
    QLinearGradient sky(0.0, 0.0, 0.0, 150.0);
    sky.setColorAt(0.00, QColor(3, 5, 16));
    sky.setColorAt(0.45, QColor(6, 10, 30));
    sky.setColorAt(0.80, QColor(13, 24, 60));
    sky.setColorAt(1.00, QColor(22, 38, 84));
    p.fillRect(QRectF(0, 0, kSceneWidth, kSceneHeight), sky);

    // A faint glow low in the sky on the moon's side.
    QRadialGradient glow(QPointF(205.0, 128.0), 110.0);
    glow.setColorAt(0.0, QColor(40, 62, 120, 70));
    glow.setColorAt(1.0, QColor(40, 62, 120, 0));
    p.fillRect(QRectF(0, 0, kSceneWidth, kSceneHeight), glow);
}

struct Star {
    QPointF pos;
    double brightness; // 0..1
    double warmth; // 0 = bluish white, 1 = warm white
};

bool isFreeSpot(const QPointF& pt, const std::vector<Star>& stars)
{
    for (const QRectF& area : kTextAreas)
        if (area.contains(pt))
            return false;
    // Stay above the hills, with a little clear sky in between.
    if (pt.y() > farRidge(pt.x()) - 5.0)
        return false;
    const QPointF fromMoon = pt - kMoonCentre;
    if (std::hypot(fromMoon.x(), fromMoon.y()) < kMoonRadius + 7.0)
        return false;
    // Keep stars apart so they scatter rather than clump.
    for (const Star& s : stars) {
        const QPointF d = pt - s.pos;
        if (d.x() * d.x() + d.y() * d.y() < 7.0 * 7.0)
            return false;
    }
    return true;
}

std::vector<Star> scatterStars()
{
    Random rng(kStarSeed);
    std::vector<Star> stars;
    constexpr int kWanted = 58;
    for (int attempt = 0; attempt < 4000 && int(stars.size()) < kWanted; ++attempt) {
        const QPointF pt(rng.between(2.0, kSceneWidth - 2.0), rng.between(2.0, 130.0));
        // Every attempt takes the same four numbers, accepted or not, so a
        // change to the keep-out rules only moves the stars it affects.
        const double b = rng.unit();
        const double warmth = rng.unit();
        if (!isFreeSpot(pt, stars))
            continue;
        // Squaring makes most stars faint and only a few bright.
        stars.push_back({ pt, 0.25 + 0.75 * b * b, warmth });
    }
    return stars;
}

void paintStars(QPainter& p)
{
    const QColor cool(188, 204, 255);
    const QColor warm(255, 238, 212);
    for (const Star& s : scatterStars()) {
        QColor c;
        c.setRgbF(float(cool.redF() + (warm.redF() - cool.redF()) * s.warmth),
            float(cool.greenF() + (warm.greenF() - cool.greenF()) * s.warmth),
            float(cool.blueF() + (warm.blueF() - cool.blueF()) * s.warmth));

        // The brightest few get a soft halo.
        if (s.brightness > 0.7) {
            QRadialGradient halo(s.pos, 3.0);
            QColor inner = c;
            inner.setAlphaF(0.18f);
            QColor outer = c;
            outer.setAlphaF(0.0f);
            halo.setColorAt(0.0, inner);
            halo.setColorAt(1.0, outer);
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(s.pos, 3.0, 3.0);
        }

        c.setAlphaF(float(s.brightness));
        const double r = 0.35 + 0.45 * s.brightness;
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(s.pos, r, r);
    }
}

void paintMoon(QPainter& p)
{
    // Wide, very faint halo.
    QRadialGradient halo(kMoonCentre, 40.0);
    halo.setColorAt(0.0, QColor(150, 160, 200, 40));
    halo.setColorAt(0.35, QColor(110, 125, 180, 16));
    halo.setColorAt(1.0, QColor(110, 125, 180, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(kMoonCentre, 40.0, 40.0);

    // The unlit part of the disc is just visible against the sky and hides
    // anything behind it.
    QPainterPath disc;
    disc.addEllipse(kMoonCentre, kMoonRadius, kMoonRadius);
    p.setBrush(QColor(16, 22, 44));
    p.drawPath(disc);

    // Crescent lit from the lower right: the disc minus a slightly larger
    // disc shifted up and to the left.
    QPainterPath shadow;
    shadow.addEllipse(kMoonCentre + QPointF(-5.0, -3.5), kMoonRadius * 1.02, kMoonRadius * 1.02);
    QLinearGradient light(kMoonCentre + QPointF(-6, -6), kMoonCentre + QPointF(8, 8));
    light.setColorAt(0.0, QColor(196, 192, 168));
    light.setColorAt(1.0, QColor(232, 226, 196));
    p.setBrush(light);
    p.drawPath(disc.subtracted(shadow));
}

void paintTrees(QPainter& p, QColor color)
{
    // A small stand of firs on the near ridge, right of the labels.
    struct Tree {
        double x;
        double height;
    };
    const Tree trees[] = { { 168.0, 9.0 }, { 174.5, 12.5 }, { 180.0, 8.0 }, { 246.0, 7.0 },
        { 251.5, 10.5 }, { 257.0, 13.5 }, { 263.0, 9.5 }, { 268.0, 6.5 } };
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (const Tree& t : trees) {
        const double base = nearRidge(t.x) + 1.5;
        const double half = t.height * 0.28;
        QPainterPath fir;
        // Three stacked tiers give the silhouette a fir's ragged outline.
        for (int tier = 0; tier < 3; ++tier) {
            const double top = base - t.height + tier * t.height * 0.26;
            const double bottom = top + t.height * 0.5;
            const double w = half * (0.6 + 0.3 * tier);
            fir.moveTo(t.x, top);
            fir.lineTo(t.x + w, bottom);
            fir.lineTo(t.x - w, bottom);
            fir.closeSubpath();
        }
        fir.addRect(QRectF(t.x - 0.5, base - t.height * 0.3, 1.0, t.height * 0.3 + 1.0));
        p.drawPath(fir.simplified());
    }
}

void paintHills(QPainter& p)
{
    QLinearGradient far(0.0, 112.0, 0.0, 150.0);
    far.setColorAt(0.0, QColor(14, 24, 52));
    far.setColorAt(1.0, QColor(8, 14, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(far);
    p.drawPath(hillShape(farRidge));

    const QColor nearColor(4, 7, 17);
    p.setBrush(nearColor);
    p.drawPath(hillShape(nearRidge));
    paintTrees(p, nearColor);
}

// Adds +-1 of noise per channel. Without it the slow sky gradient shows visible
// steps once the image is stored as JPEG.
void addGrain(QImage& image)
{
    Random rng(kGrainSeed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(rng.raw() % 3u) - 1;
            const QRgb px = line[x];
            line[x] = qRgb(std::clamp(qRed(px) + n, 0, 255), std::clamp(qGreen(px) + n, 0, 255),
                std::clamp(qBlue(px) + n, 0, 255));
        }
    }
}

} // namespace

QImage renderNightScene(int scale)
{
    QImage image(kSceneWidth * scale, kSceneHeight * scale, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        paintSky(p);
        paintStars(p);
        paintMoon(p);
        paintHills(p);
    }
    addGrain(image);
    return image;
}

} // namespace artwork
