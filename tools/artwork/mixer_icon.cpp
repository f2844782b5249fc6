// SPDX-License-Identifier: CC0-1.0
//
// The icon is described once, in a 256 x 256 design grid, as a few simple
// shapes stacked bottom to top:
//
//   tile   - rounded square
//   discs  - red, green and blue circles
//   lenses - where two discs overlap: yellow, magenta, cyan
//   centre - where all three overlap: white
//
// Each later layer exactly covers the overlap it stands for, so the stack
// looks like additive mixing without any blending. Every edge is a circular
// arc or a straight line, so the same description is painted with QPainter
// and written out as SVG arc commands.

#include "mixer_icon.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTextStream>

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace artwork {
namespace {

constexpr double kGrid = 256.0;

// Tile.
const QRectF kTile(8.0, 8.0, 240.0, 240.0);
constexpr double kTileRadius = 48.0;
const QColor kTileTop(42, 54, 108);
const QColor kTileBottom(14, 20, 50);
const QColor kTileFlat(26, 34, 76);
constexpr double kRimWidth = 4.0;
constexpr int kRimAlpha = 40; // white, over the tile

// Discs: equal circles on the corners of an upright triangle. The mix point
// sits a little above the tile centre so the three discs together are
// centred vertically.
constexpr double kDiscRadius = 64.0;
constexpr double kSpread = 40.0; // mix point to each disc centre
const QPointF kMixPoint(128.0, 118.0);

const QColor kRed(232, 48, 62);
const QColor kGreen(42, 196, 92);
const QColor kBlue(46, 104, 238);
const QColor kYellow(250, 222, 64);
const QColor kMagenta(214, 66, 208);
const QColor kCyan(60, 210, 234);
const QColor kWhite(255, 255, 255);

QPointF discCentre(double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return kMixPoint + QPointF(kSpread * std::cos(a), -kSpread * std::sin(a));
}

// Red upper left, green upper right, blue at the bottom.
const QPointF kRedCentre = discCentre(150.0);
const QPointF kGreenCentre = discCentre(30.0);
const QPointF kBlueCentre = discCentre(270.0);

// One step of an outline: a circular arc of kDiscRadius around `centre`,
// from the current point to `end`. Every arc in this icon is shorter than a
// half circle, which is what lets the direction be derived from the two end
// points alone.
struct ArcTo {
    QPointF centre;
    QPointF end;
};

struct Outline {
    QPointF start;
    std::vector<ArcTo> arcs;
};

// The two points where discs around `a` and `b` cross: first the one nearer
// the mix point (inside the third disc), then the outer one.
std::pair<QPointF, QPointF> crossings(QPointF a, QPointF b)
{
    const QPointF mid = (a + b) / 2.0;
    const QPointF ab = b - a;
    const double d = std::hypot(ab.x(), ab.y());
    const double h = std::sqrt(kDiscRadius * kDiscRadius - d * d / 4.0);
    const QPointF normal(-ab.y() / d * h, ab.x() / d * h);
    const QPointF p = mid + normal;
    const QPointF q = mid - normal;
    const QPointF dp = p - kMixPoint;
    const QPointF dq = q - kMixPoint;
    if (dp.x() * dp.x() + dp.y() * dp.y() <= dq.x() * dq.x() + dq.y() * dq.y())
        return { p, q };
    return { q, p };
}

// Overlap of two discs: one arc of each, between their crossing points.
Outline lens(QPointF a, QPointF b)
{
    const auto [inner, outer] = crossings(a, b);
    return { inner, { { a, outer }, { b, inner } } };
}

// Overlap of all three discs: bounded by the inner crossing points, each
// side an arc of the disc that both of its corners lie on.
Outline centre()
{
    const QPointF rg = crossings(kRedCentre, kGreenCentre).first;
    const QPointF gb = crossings(kGreenCentre, kBlueCentre).first;
    const QPointF br = crossings(kBlueCentre, kRedCentre).first;
    return { rg, { { kGreenCentre, gb }, { kBlueCentre, br }, { kRedCentre, rg } } };
}

struct Layer {
    Outline outline;
    QColor color;
};

std::array<Layer, 4> mixLayers()
{
    return { {
        { lens(kRedCentre, kGreenCentre), kYellow },
        { lens(kRedCentre, kBlueCentre), kMagenta },
        { lens(kGreenCentre, kBlueCentre), kCyan },
        { centre(), kWhite },
    } };
}

// Angle of `p` seen from `c`, in QPainterPath's convention: degrees,
// counter-clockwise on screen.
double screenAngle(QPointF c, QPointF p)
{
    return std::atan2(-(p.y() - c.y()), p.x() - c.x()) * 180.0 / std::numbers::pi;
}

// Signed sweep, in degrees, of the short arc from `from` to `to`.
double shortSweep(QPointF c, QPointF from, QPointF to)
{
    double sweep = screenAngle(c, to) - screenAngle(c, from);
    while (sweep > 180.0)
        sweep -= 360.0;
    while (sweep <= -180.0)
        sweep += 360.0;
    return sweep;
}

QPainterPath toPainterPath(const Outline& outline)
{
    QPainterPath path(outline.start);
    QPointF at = outline.start;
    for (const ArcTo& arc : outline.arcs) {
        const QRectF box(arc.centre.x() - kDiscRadius, arc.centre.y() - kDiscRadius,
            2.0 * kDiscRadius, 2.0 * kDiscRadius);
        path.arcTo(box, screenAngle(arc.centre, at), shortSweep(arc.centre, at, arc.end));
        at = arc.end;
    }
    path.closeSubpath();
    return path;
}

// Numbers for the SVG text: two decimals at most, no trailing zeros.
QString num(double v)
{
    QString s = QString::number(v, 'f', 2);
    while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString toSvgPathData(const Outline& outline)
{
    QString d = QStringLiteral("M%1 %2").arg(num(outline.start.x()), num(outline.start.y()));
    QPointF at = outline.start;
    for (const ArcTo& arc : outline.arcs) {
        // SVG's sweep flag 1 turns clockwise on screen, which is a negative
        // sweep in QPainterPath's terms. The large-arc flag is always 0.
        const int sweepFlag = shortSweep(arc.centre, at, arc.end) < 0.0 ? 1 : 0;
        d += QStringLiteral(" A%1 %1 0 0 %2 %3 %4")
                 .arg(num(kDiscRadius))
                 .arg(sweepFlag)
                 .arg(num(arc.end.x()), num(arc.end.y()));
        at = arc.end;
    }
    return d + QStringLiteral("Z");
}

QRectF rimRect()
{
    const double inset = kRimWidth / 2.0;
    return kTile.adjusted(inset, inset, -inset, -inset);
}

QLinearGradient tileGradient()
{
    QLinearGradient g(0.0, kTile.top(), 0.0, kTile.bottom());
    g.setColorAt(0.0, kTileTop);
    g.setColorAt(1.0, kTileBottom);
    return g;
}

// Colour part way from `a` (t = 0) to `b` (t = 1).
QColor blend(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The 16 colours of the palette icon. Besides the drawing's own flat colours
// there are in-between shades so that the discs' curved edges still look
// smooth at 32 pixels.
constexpr int kTransparentEntry = 0;
constexpr int kTileEntry = 1;
constexpr int kRimEntry = 15;

QList<QRgb> iconPalette()
{
    return {
        qRgba(0, 0, 0, 0), // kTransparentEntry: the surround
        kTileFlat.rgb(), // kTileEntry
        kRed.rgb(), kGreen.rgb(), kBlue.rgb(), kYellow.rgb(), kMagenta.rgb(), kCyan.rgb(),
        kWhite.rgb(), blend(kTileFlat, kRed, 0.5).rgb(), // disc edges against the tile
        blend(kTileFlat, kGreen, 0.5).rgb(), blend(kTileFlat, kBlue, 0.5).rgb(),
        blend(kRed, kYellow, 0.5).rgb(), // lens edges
        blend(kGreen, kCyan, 0.5).rgb(), blend(kBlue, kMagenta, 0.5).rgb(),
        blend(kTileFlat, QColor(170, 190, 255), 0.3).rgb(), // kRimEntry: tile rim, never matched
    };
}

// Nearest palette entry other than transparency and the rim, judged with a weighting that roughly
// follows how strongly the eye responds to each channel.
int nearestOpaqueEntry(QRgb px, const QList<QRgb>& palette)
{
    int best = 1;
    long bestDistance = -1;
    for (int i = 1; i < palette.size(); ++i) {
        if (i == kRimEntry)
            continue;
        const long dr = qRed(px) - qRed(palette[i]);
        const long dg = qGreen(px) - qGreen(palette[i]);
        const long db = qBlue(px) - qBlue(palette[i]);
        const long distance = 3 * dr * dr + 6 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

QImage renderMixerIcon(int size, TileStyle style)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / kGrid, size / kGrid);
        p.setPen(Qt::NoPen);

        if (style == TileStyle::Shaded) {
            p.setBrush(tileGradient());
            p.drawRoundedRect(kTile, kTileRadius, kTileRadius);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 255, 255, kRimAlpha), kRimWidth));
            const double r = kTileRadius - kRimWidth / 2.0;
            p.drawRoundedRect(rimRect(), r, r);
            p.setPen(Qt::NoPen);
        } else {
            p.setBrush(kTileFlat);
            p.drawRoundedRect(kTile, kTileRadius, kTileRadius);
        }

        const std::pair<QPointF, QColor> discs[]
            = { { kRedCentre, kRed }, { kGreenCentre, kGreen }, { kBlueCentre, kBlue } };
        for (const auto& [c, color] : discs) {
            p.setBrush(color);
            p.drawEllipse(c, kDiscRadius, kDiscRadius);
        }
        for (const Layer& layer : mixLayers()) {
            p.setBrush(layer.color);
            p.drawPath(toPainterPath(layer.outline));
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage renderPaletteIcon32()
{
    const QImage source = renderMixerIcon(32, TileStyle::Flat);
    const QList<QRgb> palette = iconPalette();

    QImage icon(32, 32, QImage::Format_Indexed8);
    icon.setColorTable(palette);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb px = source.pixel(x, y);
            // Half-covered pixels on the tile's rounded corners become either
            // tile or transparent; a palette icon has no partial alpha.
            const int index = qAlpha(px) < 128 ? 0 : nearestOpaqueEntry(px, palette);
            icon.setPixel(x, y, uint(index));
        }
    }

    // Give the tile a crisp one-pixel rim: tile pixels that touch the
    // transparent surround (or the image edge) take the lighter rim colour,
    // so the icon stays distinct on dark panels.
    const QImage plain = icon;
    auto isOutside = [&plain](int x, int y) {
        return x < 0 || y < 0 || x >= 32 || y >= 32 || plain.pixelIndex(x, y) == kTransparentEntry;
    };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (plain.pixelIndex(x, y) != kTileEntry)
                continue;
            if (isOutside(x - 1, y) || isOutside(x + 1, y) || isOutside(x, y - 1)
                || isOutside(x, y + 1))
                icon.setPixel(x, y, uint(kRimEntry));
        }
    }
    return icon;
}

QString mixerIconSvg()
{
    auto hex = [](QColor c) { return c.name(QColor::HexRgb); };

    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!-- SPDX-License-Identifier: CC0-1.0 -->\n"
        << "<!-- Written by tools/artwork/make_artwork; edit the generator, not this file. -->\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\""
        << " viewBox=\"0 0 256 256\">\n"
        << "  <title>Tintwell</title>\n"
        << "  <defs>\n"
        << "    <linearGradient id=\"tile\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\""
        << num(kTile.top()) << "\" x2=\"0\" y2=\"" << num(kTile.bottom()) << "\">\n"
        << "      <stop offset=\"0\" stop-color=\"" << hex(kTileTop) << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << hex(kTileBottom) << "\"/>\n"
        << "    </linearGradient>\n"
        << "  </defs>\n";

    out << "  <rect x=\"" << num(kTile.x()) << "\" y=\"" << num(kTile.y()) << "\" width=\""
        << num(kTile.width()) << "\" height=\"" << num(kTile.height()) << "\" rx=\""
        << num(kTileRadius) << "\" fill=\"url(#tile)\"/>\n";
    const QRectF rim = rimRect();
    out << "  <rect x=\"" << num(rim.x()) << "\" y=\"" << num(rim.y()) << "\" width=\""
        << num(rim.width()) << "\" height=\"" << num(rim.height()) << "\" rx=\""
        << num(kTileRadius - kRimWidth / 2.0) << "\" fill=\"none\" stroke=\"#ffffff\""
        << " stroke-opacity=\"" << num(kRimAlpha / 255.0) << "\" stroke-width=\"" << num(kRimWidth)
        << "\"/>\n";

    const std::pair<QPointF, QColor> discs[]
        = { { kRedCentre, kRed }, { kGreenCentre, kGreen }, { kBlueCentre, kBlue } };
    for (const auto& [c, color] : discs)
        out << "  <circle cx=\"" << num(c.x()) << "\" cy=\"" << num(c.y()) << "\" r=\""
            << num(kDiscRadius) << "\" fill=\"" << hex(color) << "\"/>\n";
    for (const Layer& layer : mixLayers())
        out << "  <path d=\"" << toSvgPathData(layer.outline) << "\" fill=\"" << hex(layer.color)
            << "\"/>\n";

    out << "</svg>\n";
    return svg;
}

} // namespace artwork
