// SPDX-License-Identifier: MIT
#include "support/color_schemes.h"

#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

namespace testing_support {

namespace {

// qt6ct 0.7's stock schemes (its colors/*.conf), active, inactive and disabled colours, one per
// colour role in QPalette's order.
struct SchemeText {
    // The scheme's name, used as the ColorScheme name in colorSchemes' result.
    const char* name;
    // Colours for the Active group, separated by a comma and a space. Entry i is assigned to
    // colour role i by fromScheme.
    const char* active;
    // Same layout as active, for the Inactive group.
    const char* inactive;
    // Same layout as active, for the Disabled group.
    const char* disabled;
};

// The table's order fixes the order of the schemes in colorSchemes' result, after the fusion
// entry.
const SchemeText qt6ctTexts[] = {
    { "airy",
        "#ff000000, #ffdcdcdc, #ffdcdcdc, #ff5e5c5b, #ff646464, #ffe1e1e1, #ff000000, "
        "#ff0a0a0a, #ff0a0a0a, #ffc8c8c8, #ffffffff, #ffe7e4e0, #ff0986d3, #ff0a0a0a, "
        "#ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, #ff646464, #ff050505, #80000000",
        "#ff323232, #ffb4b4b4, #ffdcdcdc, #ff5e5c5b, #ff646464, #ffe1e1e1, #ff323232, "
        "#ff323232, #ff323232, #ff969696, #ffc8c8c8, #ffe7e4e0, #ff0986d3, #ff323232, "
        "#ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, #ff646464, #ff323232, #80000000",
        "#ffffffff, #ff424245, #ffdcdcdc, #ff5e5c5b, #ff646464, #ffe1e1e1, #ff808080, "
        "#ffffffff, #ff808080, #ff969696, #ffc8c8c8, #ffe7e4e0, #ff0986d3, #ff808080, "
        "#ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, #ff646464, #ffffffff, #80000000" },
    { "darker",
        "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, "
        "#ffffffff, #ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, "
        "#ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff",
        "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, "
        "#ffffffff, #ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, "
        "#ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff",
        "#ff808080, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff808080, "
        "#ffffffff, #ff808080, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #ff808080, "
        "#ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff" },
    { "dusk",
        "#ff000000, #ff7f7f7f, #ffffffff, #ffcbc7c4, #ff7f7f7f, #ffb8b5b2, #ff000000, "
        "#ffffffff, #ff000000, #ff7f7f7f, #ff7f7f7f, #ff707070, #ff308cc6, #ffffffff, "
        "#ff0000ff, #ffff00ff, #ff7f7f7f, #ff000000, #ff7f7f7f, #ff000000, #80000000",
        "#ff000000, #ff7f7f7f, #ffffffff, #ffcbc7c4, #ff7f7f7f, #ffb8b5b2, #ff000000, "
        "#ffffffff, #ff000000, #ff7f7f7f, #ff7f7f7f, #ff707070, #ff308cc6, #ffffffff, "
        "#ff0000ff, #ffff00ff, #ff7f7f7f, #ff000000, #ff7f7f7f, #ff000000, #80000000",
        "#ffbebebe, #ff7f7f7f, #ffffffff, #ffcbc7c4, #ff7f7f7f, #ffb8b5b2, #ffbebebe, "
        "#ffffffff, #ffbebebe, #ff7f7f7f, #ff7f7f7f, #ffb1aeab, #ff7f7f7f, #ffffffff, "
        "#ff0000ff, #ffff00ff, #ff7f7f7f, #ff000000, #ff7f7f7f, #ff000000, #80000000" },
    { "ia_ora",
        "#ff000000, #ffeff3f7, #ffffffff, #ffe9e7e3, #ffc7cbce, #ffa0a0a4, #ff000000, "
        "#ffffffff, #ff000000, #ffeff3f7, #ffeff3f7, #ffb8bbbe, #ff4965ae, #ffffffff, "
        "#ff0000ff, #ffff00ff, #ffeff3f7, #ff000000, #ffffffdc, #ff000000, #80000000",
        "#ff000000, #ffeff3f7, #ffffffff, #ffe9e7e3, #ffc7cbce, #ffa0a0a4, #ff000000, "
        "#ffffffff, #ff000000, #ffeff3f7, #ffeff3f7, #ffb8bbbe, #ff4965ae, #ffffffff, "
        "#ff0000ff, #ffff00ff, #ffeff3f7, #ff000000, #ffffffdc, #ff000000, #80000000",
        "#ff808080, #ffeff3f7, #ffffffff, #ffe9e7e3, #ffc7cbce, #ffa0a0a4, #ff808080, "
        "#ffffffff, #ff808080, #ffeff3f7, #ffeff3f7, #ffb8bbbe, #ff4965ae, #ff808080, "
        "#ff0000ff, #ffff00ff, #ffeff3f7, #ff000000, #ffffffdc, #ff000000, #80000000" },
    { "sand",
        "#ff000000, #ffffffdc, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff000000, "
        "#ff000000, #ff000000, #ffffffdc, #ffffffdc, #ffe7e4e0, #ff5f5b5d, #fff9f9f9, "
        "#ff0986d3, #ffa70b06, #ffffffdc, #ff000000, #ff3f3f36, #ff000000, #80000000",
        "#ff000000, #ffffffdc, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff000000, "
        "#ff000000, #ff000000, #ffffffdc, #ffffffdc, #ffe7e4e0, #ff5f5b5d, #fff9f9f9, "
        "#ff0986d3, #ffa70b06, #ffffffdc, #ff000000, #ff3f3f36, #ff000000, #80000000",
        "#ff4a4947, #ffffffdc, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff4a4947, "
        "#ff4a4947, #ff4a4947, #ffffffdc, #ffffffdc, #ffe7e4e0, #ff5f5b5d, #fff9f9f9, "
        "#ff0986d3, #ffa70b06, #ffffffdc, #ff000000, #ff3f3f36, #ff000000, #80000000" },
    { "simple",
        "#ff000000, #ffefebe7, #ffffffff, #ffcbc7c4, #ff9f9d9a, #ffb8b5b2, #ff000000, "
        "#ffffffff, #ff000000, #ffffffff, #ffefebe7, #ffb1aeab, #ff308cc6, #ffffffff, "
        "#ff0000ff, #ffff0000, #fff7f5f3, #ff000000, #ffffffdc, #ff000000, #80000000",
        "#ff000000, #ffefebe7, #ffffffff, #ffcbc7c4, #ff9f9d9a, #ffb8b5b2, #ff000000, "
        "#ffffffff, #ff000000, #ffffffff, #ffefebe7, #ffb1aeab, #ff308cc6, #ffffffff, "
        "#ff0000ff, #ffff0000, #fff7f5f3, #ff000000, #ffffffdc, #ff000000, #80000000",
        "#ffbebebe, #ffefebe7, #ffffffff, #ffcbc7c4, #ff9f9d9a, #ffb8b5b2, #ffbebebe, "
        "#ffffffff, #ffbebebe, #ffefebe7, #ffefebe7, #ffb1aeab, #ff9f9d9a, #ffffffff, "
        "#ff0000ff, #ffff0000, #fff7f5f3, #ff000000, #ffffffdc, #ff000000, #80000000" },
    { "waves",
        "#ffb0b0b0, #ff010b2c, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffb0b0b0, "
        "#ffb0b0b0, #ffb0b0b0, #ff010b2c, #ff010b2c, #ffb0b0b0, #ff302f2e, #ffb0b0b0, "
        "#ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, #ff0a0a0a, #ffffffff, #80b0b0b0",
        "#ffb0b0b0, #ff010b2c, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffb0b0b0, "
        "#ffb0b0b0, #ffb0b0b0, #ff010b2c, #ff010b2c, #ffb0b0b0, #ff302f2e, #ffb0b0b0, "
        "#ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, #ff0a0a0a, #ffffffff, #80b0b0b0",
        "#ff808080, #ff010b2c, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff808080, "
        "#ff808080, #ff808080, #ff00071d, #ff00071d, #ffb0b0b0, #ff00071d, #ff808080, "
        "#ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, #ff0a0a0a, #ffffffff, #80b0b0b0" },
};

// Builds a palette from a scheme's three group strings, so each string must list its colours in
// QPalette::ColorRole order. Roles without an entry keep the default QPalette's colour.
QPalette fromScheme(const SchemeText& scheme)
{
    QPalette palette;
    // The lambda writes into palette by reference. Each call sets only the group it is given, so
    // the three groups stay independent.
    const auto fill = [&palette](QPalette::ColorGroup group, const char* text) {
        // Splits on exactly a comma followed by a space. A string using a bare comma would yield
        // one entry holding two colours, which QColor::fromString reads as an invalid colour.
        const QStringList colors = QString::fromLatin1(text).split(QStringLiteral(", "));
        // The role bound keeps a longer list from being cast past the last colour role, so extra
        // entries are ignored.
        for (int role = 0; role < colors.size() && role < QPalette::NColorRoles; ++role)
            palette.setColor(
                group, static_cast<QPalette::ColorRole>(role), QColor::fromString(colors[role]));
    };
    // Active, Inactive and Disabled are filled separately, so a scheme keeps whatever differences
    // its strings have between the groups.
    fill(QPalette::Active, scheme.active);
    fill(QPalette::Inactive, scheme.inactive);
    fill(QPalette::Disabled, scheme.disabled);
    return palette;
}

// Five #RRGGBB strings for QColor::fromString, covering the roles fromDesktop sets explicitly.
struct DesktopColors {
    const char* window;
    const char* text;
    const char* base;
    const char* highlight;
    const char* highlightedText;
};

// Qt derives every role from the window colour, given as both button and window colour. The text
// roles, base and highlight pair are then overridden. setColor without a group sets all groups, so
// disabled text gets the same colour as active text.
QPalette fromDesktop(const DesktopColors& colors)
{
    const QColor window = QColor::fromString(colors.window);
    QPalette palette(window, window);
    // WindowText, Text and ButtonText share one colour, so labels, fields and buttons draw their
    // text alike.
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(role, QColor::fromString(colors.text));
    palette.setColor(QPalette::Base, QColor::fromString(colors.base));
    palette.setColor(QPalette::Highlight, QColor::fromString(colors.highlight));
    palette.setColor(QPalette::HighlightedText, QColor::fromString(colors.highlightedText));
    return palette;
}

} // namespace

// Returns the fusion palette first, then each table scheme in table order, then the light and dark
// desktops. Each call builds new palettes.
std::vector<ColorScheme> colorSchemes()
{
    std::vector<ColorScheme> schemes;
    // QStyleFactory::create returns a new style owned by the caller, which is deleted once its
    // standard palette has been copied out.
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    schemes.push_back({ QStringLiteral("fusion"), fusion->standardPalette() });
    delete fusion;
    for (const SchemeText& scheme : qt6ctTexts)
        schemes.push_back({ QString::fromLatin1(scheme.name), fromScheme(scheme) });
    // A light and a dark desktop, with the colours of KDE Plasma's Breeze and Breeze Dark.
    schemes.push_back({ QStringLiteral("light_desktop"),
        fromDesktop({ "#eff0f1", "#232629", "#fcfcfc", "#3daee9", "#fcfcfc" }) });
    schemes.push_back({ QStringLiteral("dark_desktop"),
        fromDesktop({ "#31363b", "#eff0f1", "#232629", "#3daee9", "#eff0f1" }) });
    return schemes;
}

} // namespace testing_support
