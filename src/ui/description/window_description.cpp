// SPDX-License-Identifier: MIT
#include "ui/description/window_description.h"

namespace ui {

namespace {

using form::QuorvellForm;

// One range for all three channel bars: 0 to 255, starting at 0. Both changes are 1, so the page
// keys that ChannelBar maps to page steps move a channel by the same single step as the arrow
// keys.
constexpr SliderRange channelRange {
    .minimum = 0, .maximum = 255, .smallChange = 1, .largeChange = 1, .value = 0
};
constexpr FontSpec fieldFont { .family = "MS Sans Serif", .pointSize = 12, .bold = true };
constexpr ColorSpec captionColor = ColorSpec::system(highlightTextColor);
// Written to match channelRange's minimum and maximum; change both together.
constexpr std::string_view channelValues = "0 to 255";

// Read-only because the field shows a result rather than taking input; the copy label hrxTEXT
// names it through copies.
constexpr ControlDescription txtHex { .name = "txtHex",
    .kind = ControlKind::TextBox,
    .rect = { 1200, 1800, 1575, 375 },
    .tabIndex = 8,
    .font = fieldFont,
    .readOnly = true,
    .accessible
    = { .name = "Hex code", .description = "Red, green and blue as hexadecimal pairs" } };

constexpr ControlDescription txtRGB { .name = "txtRGB",
    .kind = ControlKind::TextBox,
    .rect = { 1200, 1320, 1575, 375 },
    .tabIndex = 7,
    .font = fieldFont,
    .readOnly = true,
    .accessible
    = { .name = "RGB value", .description = "Red, green and blue, each from 0 to 255" } };

constexpr ControlDescription scrB { .name = "scrB",
    .kind = ControlKind::ScrollBar,
    .rect = { 360, 840, 2535, 255 },
    .tabIndex = 2,
    .range = channelRange,
    .accessible = { .name = "Blue", .description = channelValues } };

constexpr ControlDescription scrG { .name = "scrG",
    .kind = ControlKind::ScrollBar,
    .rect = { 360, 480, 2535, 255 },
    .tabIndex = 1,
    .range = channelRange,
    .accessible = { .name = "Green", .description = channelValues } };

// The tab indexes run 0 for red, 1 for green and 2 for blue, whatever order the declarations or
// the controls array follow.
constexpr ControlDescription scrR { .name = "scrR",
    .kind = ControlKind::ScrollBar,
    .rect = { 360, 120, 2535, 255 },
    .tabIndex = 0,
    .range = channelRange,
    .accessible = { .name = "Red", .description = channelValues } };

// No caption is given here. announcesCaption lets a screen reader hear whatever text the label is
// given later. pressable, together with the Press rows in events, gives assistive technology the
// same action as a click.
constexpr ControlDescription About { .name = "About",
    .kind = ControlKind::Label,
    .rect = { 120, 2280, 3375, 255 },
    .tabIndex = 11,
    .foreColor = captionColor,
    .accessible
    = { .name = "Notice", .description = "Shows or hides the notice", .announcesCaption = true },
    .pressable = true };

// The copy labels are named by what they do rather than by their captions' bars and arrows.
constexpr ControlDescription rgbTEXT { .name = "rgbTEXT",
    .kind = ControlKind::Label,
    .rect = { 120, 1440, 1095, 255 },
    .tabIndex = 10,
    .caption = "RGB | Copy ->",
    .foreColor = captionColor,
    .toolTip = "Click to copy RGB",
    .accessible = { .name = "Copy RGB" },
    .pressable = true,
    .copies = &txtRGB };

constexpr ControlDescription hrxTEXT { .name = "hrxTEXT",
    .kind = ControlKind::Label,
    .rect = { 120, 1920, 1095, 255 },
    .tabIndex = 9,
    .caption = "HEX | Copy ->",
    .foreColor = captionColor,
    .toolTip = "Click to copy HEX",
    .accessible = { .name = "Copy hex code" },
    .pressable = true,
    .copies = &txtHex };

// labels ties each letter to the bar it stands beside.
constexpr ControlDescription lblB { .name = "lblB",
    .kind = ControlKind::Label,
    .rect = { 120, 840, 255, 255 },
    .tabIndex = 6,
    .caption = "B",
    .foreColor = ColorSpec::packed(0x00FF0000),
    .labels = &scrB };

constexpr ControlDescription lblG { .name = "lblG",
    .kind = ControlKind::Label,
    .rect = { 120, 480, 255, 255 },
    .tabIndex = 5,
    .caption = "G",
    .foreColor = ColorSpec::packed(0x0000C000),
    .labels = &scrG };

constexpr ControlDescription lblR { .name = "lblR",
    .kind = ControlKind::Label,
    .rect = { 120, 120, 255, 255 },
    .tabIndex = 4,
    .caption = "R",
    .foreColor = ColorSpec::packed(0x000000FF),
    .labels = &scrR };

// An opaque, bordered swatch with no caption; describedByColor has its description follow the
// colour it shows rather than fixed text.
constexpr ControlDescription lblColor { .name = "lblColor",
    .kind = ControlKind::Label,
    .rect = { 3000, 120, 975, 975 },
    .tabIndex = 3,
    .opaque = true,
    .border = true,
    .accessible = { .name = "Colour swatch", .describedByColor = true } };

// Shared by the six channel-bar rows in events.
constexpr std::string_view updateColor = "update the colour";

// Each control is listed once, in no particular order. formControls reaches the same descriptions
// by name rather than through this array.
constexpr const ControlDescription* controls[] = { &txtHex, &txtRGB, &scrB, &scrG, &scrR, &About,
    &rgbTEXT, &hrxTEXT, &lblB, &lblG, &lblR, &lblColor };

// Each row binds a control, or nullptr for the window itself, and a notification to a form
// procedure, with its purpose in plain words. Each bar has both Change and Scroll rows: ChannelBar
// emits scrolled while its thumb is dragged and changed otherwise, so the colour follows a drag as
// well as a key press or a click.
constexpr EventRow events[] = {
    { nullptr, Notification::Load, form::procedure("Form_Load"), "set up the window" },
    { &scrR, Notification::Change, form::procedure("scrR_Change"), updateColor },
    { &scrR, Notification::Scroll, form::procedure("scrR_Scroll"), updateColor },
    { &scrG, Notification::Change, form::procedure("scrG_Change"), updateColor },
    { &scrG, Notification::Scroll, form::procedure("scrG_Scroll"), updateColor },
    { &scrB, Notification::Change, form::procedure("scrB_Change"), updateColor },
    { &scrB, Notification::Scroll, form::procedure("scrB_Scroll"), updateColor },
    { &rgbTEXT, Notification::Click, form::procedure("rgbTEXT_Click"), "copy the RGB text" },
    { &hrxTEXT, Notification::Click, form::procedure("hrxTEXT_Click"), "copy the HEX code" },
    { &About, Notification::Click, form::procedure("About_Click"), "show or hide the notice" },
    // A screen reader's press of a pressable label runs what its click runs.
    { &rgbTEXT, Notification::Press, form::procedure("rgbTEXT_Click"), "copy the RGB text" },
    { &hrxTEXT, Notification::Press, form::procedure("hrxTEXT_Click"), "copy the HEX code" },
    { &About, Notification::Press, form::procedure("About_Click"), "show or hide the notice" },
};

constexpr WindowDescription description {
    .caption = "Quorvell Tintwell " TINTWELL_VERSION,
    .clientWidth = 4200,
    .clientHeight = 2550,
    .picture = ":/tintwell/background.jpg",
    .icon = ":/tintwell/icon32.png",
    .minimizeButton = true,
    .maximizeButton = false,
    .controls = controls,
    .events = events,
};

} // namespace

// The description has static storage, so the returned reference stays valid for the whole run of
// the program.
const WindowDescription& quorvellFormDescription()
{
    return description;
}

// Each widget is looked up in built by the same description object it was built from, so built
// must already hold a widget for each of the twelve descriptions. The clipboard source is passed
// through to the form as given.
form::FormControls formControls(BuiltControls& built, platform::IClipboardSource& clipboard)
{
    return {
        .txtHex = built.textBox(txtHex),
        .txtRGB = built.textBox(txtRGB),
        .scrB = built.scrollBar(scrB),
        .scrG = built.scrollBar(scrG),
        .scrR = built.scrollBar(scrR),
        .About = built.label(About),
        .rgbTEXT = built.label(rgbTEXT),
        .hrxTEXT = built.label(hrxTEXT),
        .lblB = built.label(lblB),
        .lblG = built.label(lblG),
        .lblR = built.label(lblR),
        .lblColor = built.label(lblColor),
        .clipboard = clipboard,
    };
}

} // namespace ui
