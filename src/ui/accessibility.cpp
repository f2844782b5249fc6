// SPDX-License-Identifier: MIT
#include "ui/accessibility.h"

#include "color/color_format.h"
#include "platform/qt/qt_string.h"
#include "ui/click_label_accessible.h"
#include "ui/copy_confirmation.h"
#include "ui/form_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <array>

namespace ui {

namespace {

constexpr std::string_view channelRange = "0 to 255";

constexpr std::array<AccessibleText, 9> accessibleTexts { {
    { .control = "scrR", .name = "Red", .description = channelRange },
    { .control = "scrG", .name = "Green", .description = channelRange },
    { .control = "scrB", .name = "Blue", .description = channelRange },
    // Described by its colour, which SwatchDescription keeps current.
    { .control = "lblColor", .name = "Colour swatch" },
    { .control = "txtRGB",
        .name = "RGB value",
        .description = "Red, green and blue, each from 0 to 255" },
    { .control = "txtHex",
        .name = "Hex code",
        .description = "Red, green and blue as hexadecimal pairs" },
    // Named by what they do rather than by their captions' bars and arrows, and described by
    // the text a press would copy.
    { .control = "rgbTEXT", .name = "Copy RGB", .pressable = true, .copies = "txtRGB" },
    { .control = "hrxTEXT", .name = "Copy hex code", .pressable = true, .copies = "txtHex" },
    { .control = "About",
        .name = "Notice",
        .description = "Shows or hides the notice",
        .pressable = true },
} };

// The program's two windows as a screen reader lists them: the main window is a frame with the
// window's title, and the copy confirmation a tooltip named by its news.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(FormWindow::staticMetaObject.className())) {
        auto* window = qobject_cast<FormWindow*>(object);
        return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
    }
    if (className == QLatin1String(CopyConfirmation::staticMetaObject.className())) {
        auto* bubble = qobject_cast<CopyConfirmation*>(object);
        return bubble ? new QAccessibleWidget(bubble, QAccessible::ToolTip) : nullptr;
    }
    return nullptr;
}

// Every new colour reaches the swatch as a new palette, so rewriting the description on each
// palette change keeps it current whichever procedure painted the swatch. Setting it also tells
// assistive technology that the description changed, so a screen reader's copy does not go stale.
class SwatchDescription : public QObject {
public:
    explicit SwatchDescription(QWidget& swatch)
        : QObject(&swatch)
        , m_swatch(swatch)
    {
        swatch.installEventFilter(this);
        update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_swatch && event->type() == QEvent::PaletteChange)
            update();
        return false;
    }

private:
    void update()
    {
        m_swatch.setAccessibleDescription(
            describeColour(m_swatch.palette().color(QPalette::Window)));
    }

    QWidget& m_swatch;
};

} // namespace

const AccessibleText* accessibleTextFor(std::string_view control)
{
    auto found = std::find_if(accessibleTexts.begin(), accessibleTexts.end(),
        [control](const AccessibleText& text) { return text.control == control; });
    return found == accessibleTexts.end() ? nullptr : &*found;
}

QString describeColour(const QColor& colour)
{
    const auto pair
        = [](int channel) { return color::hexPair(static_cast<color::Channel>(channel)); };
    const std::string code
        = color::hexCode(pair(colour.red()), pair(colour.green()), pair(colour.blue()));
    return QStringLiteral("Red %1, green %2, blue %3 (%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(platform::qt::toQString(code));
}

void installAccessibleInterfaces()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&ClickLabelAccessible::create);
        QAccessible::installFactory(&windowAccessible);
        return true;
    }();
}

void describeControls(FormWindow& window)
{
    for (const AccessibleText& text : accessibleTexts) {
        QWidget& widget = window.control<QWidget>(text.control);
        // A label is named by ClickLabelAccessible from its caption. A fixed accessible name
        // would also stop QLabel from announcing caption changes, such as the notice's.
        if (!qobject_cast<QLabel*>(&widget))
            widget.setAccessibleName(platform::qt::toQString(text.name));
        if (!text.description.empty())
            widget.setAccessibleDescription(platform::qt::toQString(text.description));
    }
    new SwatchDescription(window.control<QWidget>("lblColor"));
}

} // namespace ui
