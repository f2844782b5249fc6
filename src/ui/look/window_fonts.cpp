// SPDX-License-Identifier: MIT
#include "ui/look/window_fonts.h"

#include "platform/qt/qt_conversions.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

namespace {

constexpr auto measuredFamily = "MS Sans Serif"; // the face the layout was measured for
constexpr auto metricCompatibleFamily = "Liberation Sans";

// The preferred face is named only where it is installed: for a family fontconfig lacks, Qt
// resolves the name as an alias and works out its whole fallback list, over a third of the
// start-up's work. Looking the name up in the list of installed families (QFontDatabase::hasFamily
// would resolve the alias too) costs nothing beyond filling the font database, which the first
// caption needs anyway.
QFont withFamily(const QString& preferred)
{
    QFont font;
    const QString standIn = QString::fromLatin1(metricCompatibleFamily);
    const bool installed = QFontDatabase::families().contains(preferred, Qt::CaseInsensitive);
    font.setFamilies(installed ? QStringList { preferred, standIn } : QStringList { standIn });
    // Systems with neither face get their ordinary sans-serif.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont dialogFont()
{
    QFont font = withFamily(QString::fromLatin1(measuredFamily));
    font.setPointSize(8);
    return font;
}

QFont describedFont(const FontSpec& described)
{
    QFont font = withFamily(platform::qt::toQString(described.family));
    font.setPointSize(described.pointSize);
    font.setBold(described.bold);
    return font;
}

} // namespace ui
