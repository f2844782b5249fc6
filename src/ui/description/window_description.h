// SPDX-License-Identifier: MIT
#pragma once

// The stored description of the main window, one row per control and one row per notification.
// A control's row holds everything the window knows of it: kind, place, caption, colours, font,
// tooltip, tab position, range, what a screen reader is told, whether a click runs a procedure,
// and which field a copy label copies. The event map's rows bind a trigger (a control's
// notification, a screen reader's press of a label, a key sequence) to one of the window module's
// procedures (a row of form::procedures, which owns their names) and say in the user's words what
// that procedure does; one action may have several rows, one per trigger. The window is built from
// these tables; what it adds itself is the behaviour common to all controls of a kind
// (ChannelBar, ClickLabel, ValueField), the font the layout was measured for (window_fonts.h) and
// what delivers each kind of trigger (the binding table, connectTrigger in dispatch.h).
// Places and sizes are in twips (1/1440 inch, 15 to a pixel at 96 dots per inch); colours are
// packed 0x00BBGGRR values or indices into the system scheme.

#include "form/form_controls.h"
#include "form/quorvell_form.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

inline constexpr int twipsPerPixel = 15;

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

enum class ControlKind { ScrollBar, Label, TextBox };

struct ColorSpec {
    enum class Source { Default, Packed, System };
    Source source = Source::Default;
    std::uint32_t value = 0;

    static constexpr ColorSpec packed(std::uint32_t bgr) { return { Source::Packed, bgr }; }
    static constexpr ColorSpec system(std::uint32_t index) { return { Source::System, index }; }
};

// System colour 14: text drawn on the highlight, white under the default scheme.
inline constexpr std::uint32_t highlightTextColor = 14;

struct FontSpec {
    std::string_view family; // empty: the window's default font
    int pointSize = 0;
    bool bold = false;
};

struct SliderRange {
    int minimum = 0;
    int maximum = 0;
    int smallChange = 0;
    int largeChange = 0;
    int value = 0;
};

// What assistive technology is told about a control beyond what it shows.
struct AccessibleText {
    // A label's name only while its caption is empty, unless the label copies a field: then it
    // is always the name. Other controls: always.
    std::string_view name = {};
    // Empty: the tooltip, if any. A copy label is described by the text it would copy, and a
    // swatch by its colour.
    std::string_view description = {};
    bool describedByColor = false;
    // A label whose caption a click changes tells a screen reader the new caption, or that it
    // is hidden when the caption went empty.
    bool announcesCaption = false;
};

struct ControlDescription {
    std::string_view name;
    ControlKind kind;
    TwipRect rect;
    int tabIndex;
    std::string_view caption = {};
    ColorSpec foreColor = {};
    bool opaque = false;
    bool border = false;
    FontSpec font = {};
    std::string_view toolTip = {};
    SliderRange range = {};
    bool readOnly = false; // a text box the user can select in but not type into
    AccessibleText accessible = {};
    // A label whose click runs a procedure, which a screen reader may press as a button: its
    // Press row runs the same procedure.
    bool pressable = false;
    const ControlDescription* copies = nullptr; // the field a copy label copies, for screen readers
    // The control a label names for screen readers (a bar's letter), which then takes its
    // accessible name from that control's row.
    const ControlDescription* labels = nullptr;
};

// What starts a row's action. Load: the window, once, before it is first shown. Change, Scroll:
// a bar's value moved (Scroll while its thumb is dragged). Click: the primary mouse button
// pressed and released on a label. Press: a screen reader's press action on a pressable label,
// which comes without real input. Keys: a key sequence typed anywhere in the window.
enum class Notification { Load, Change, Scroll, Click, Press, Keys };

struct Trigger {
    Notification notification;
    // Keys: the sequence in QKeySequence's portable text ("Ctrl+R"); empty for every other kind.
    std::string_view keys = {};

    // A row names any kind but Keys by the kind alone: { &scrR, Notification::Change, ... }.
    constexpr Trigger(Notification kind) // NOLINT(google-explicit-constructor)
        : notification(kind)
    {
    }
    // A key sequence typed anywhere in the window: { &hrxTEXT, Trigger::keySequence("Ctrl+H"), ...
    static constexpr Trigger keySequence(std::string_view sequence)
    {
        Trigger trigger(Notification::Keys);
        trigger.keys = sequence;
        return trigger;
    }
};

struct EventRow {
    // The control whose trigger it is, below which the news of a copy it makes shows; nullptr:
    // the window itself. A key sequence is the window's whatever control its row names.
    const ControlDescription* control;
    Trigger trigger;
    const form::Procedure* procedure; // a row of form::procedures
    std::string_view userAction; // what the procedure does, in the user's words
};

struct WindowDescription {
    std::string_view caption;
    int clientWidth; // twips
    int clientHeight; // twips
    std::string_view picture; // resource path
    std::string_view icon; // resource path
    bool minimizeButton;
    bool maximizeButton;
    std::span<const ControlDescription* const> controls;
    std::span<const EventRow> events;
};

const WindowDescription& quorvellFormDescription();

// The operations of a built window's controls, found by their rows.
class BuiltControls {
public:
    virtual platform::IScrollBar& scrollBar(const ControlDescription& row) = 0;
    virtual platform::ILabel& label(const ControlDescription& row) = 0;
    virtual platform::ITextBox& textBox(const ControlDescription& row) = 0;

protected:
    ~BuiltControls() = default;
};

// What the window module reaches: each control's operations, by the name of its row.
form::FormControls formControls(BuiltControls& built, platform::IClipboardSource& clipboard);

} // namespace ui
