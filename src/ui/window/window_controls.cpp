// SPDX-License-Identifier: MIT
#include "ui/window/window_controls.h"

#include "platform/qt/qt_conversions.h"
#include "ui/accessibility/accessibility.h"
#include "ui/look/readable_color.h"
#include "ui/look/window_fonts.h"
#include "ui/widgets/channel_bar.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/value_field.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace ui {

namespace {

// A caption's colour. The fixed colours are kept as they are; a system colour is the scheme's,
// made to read on the picture behind the caption: schemes choose their highlighted-text colour
// for their own highlight, not for this picture.
QColor resolve(const ColorSpec& color, const QPalette& palette, const LuminanceRange& behind)
{
    switch (color.source) {
    case ColorSpec::Source::Packed:
        return platform::qt::toQColor(color.value);
    case ColorSpec::Source::System:
        if (color.value == highlightTextColor)
            return readableOn(
                palette.color(QPalette::HighlightedText), behind, textContrast, faintestStroke);
        throw std::invalid_argument("unsupported system colour " + std::to_string(color.value));
    case ColorSpec::Source::Default:
        break;
    }
    return palette.color(QPalette::WindowText);
}

ChannelBar* makeScrollBar(const ControlDescription& description, QWidget* parent)
{
    auto* bar = new ChannelBar(parent);
    bar->setRange(description.range.minimum, description.range.maximum);
    bar->setSingleStep(description.range.smallChange);
    bar->setPageStep(description.range.largeChange);
    bar->setValue(description.range.value);
    return bar;
}

// background: the window's picture in device pixels at the density it is drawn at (scale).
ClickLabel* makeLabel(
    const ControlDescription& description, QWidget* parent, const QImage& background, int scale)
{
    auto* label = new ClickLabel(description, parent);
    label->setText(platform::qt::toQString(description.caption));
    QPalette palette = label->palette();
    LuminanceRange behind;
    if (description.foreColor.source == ColorSpec::Source::System) {
        const QRectF rect(toPixels(description.rect));
        behind = luminanceRange(
            background, QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect());
    }
    palette.setColor(QPalette::WindowText, resolve(description.foreColor, palette, behind));
    label->setPalette(palette);
    // A transparent label paints nothing but its text over the window's picture.
    label->setAutoFillBackground(description.opaque);
    if (description.border) {
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        label->setLineWidth(1);
    }
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

ValueField* makeTextBox(const ControlDescription& description, QWidget* parent)
{
    auto* field = new ValueField(parent);
    field->setReadOnly(description.readOnly);
    return field;
}

} // namespace

QRect toPixels(const TwipRect& rect)
{
    return { rect.left / twipsPerPixel, rect.top / twipsPerPixel, rect.width / twipsPerPixel,
        rect.height / twipsPerPixel };
}

WindowControls::WindowControls(
    const WindowDescription& description, QWidget& window, const QImage& background, int scale)
{
    // Built in the order of their tab positions, so a screen reader walking the window meets
    // them in that order, and later controls (the copy labels) lie above earlier ones (the
    // fields they overlap by a pixel).
    std::vector<const ControlDescription*> tabOrder(
        description.controls.begin(), description.controls.end());
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
        [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });

    QWidget* previousFocus = nullptr;
    for (const ControlDescription* described : tabOrder) {
        QWidget& widget = build(*described, window, background, scale);
        // Keyboard focus visits the controls that take it in the same order, starting with the
        // first; labels never take it.
        if (widget.focusPolicy() == Qt::NoFocus)
            continue;
        if (previousFocus)
            QWidget::setTabOrder(previousFocus, &widget);
        else
            widget.setFocus(Qt::OtherFocusReason);
        previousFocus = &widget;
    }
    relateLabels(window, description.controls);
}

QWidget& WindowControls::build(
    const ControlDescription& row, QWidget& window, const QImage& background, int scale)
{
    const std::string name(row.name);
    QWidget* widget = nullptr;
    switch (row.kind) {
    case ControlKind::ScrollBar: {
        ChannelBar* bar = makeScrollBar(row, &window);
        m_scrollBars.try_emplace(&row, name, bar);
        widget = bar;
        break;
    }
    case ControlKind::Label: {
        ClickLabel* label = makeLabel(row, &window, background, scale);
        m_labels.try_emplace(&row, name, label);
        widget = label;
        break;
    }
    case ControlKind::TextBox: {
        ValueField* field = makeTextBox(row, &window);
        m_textBoxes.try_emplace(&row, name, field);
        widget = field;
        break;
    }
    }
    widget->setObjectName(platform::qt::toQString(row.name));
    widget->setGeometry(toPixels(row.rect));
    widget->setToolTip(platform::qt::toQString(row.toolTip));
    if (!row.font.family.empty())
        widget->setFont(describedFont(row.font));
    describeForAssistiveTechnology(*widget, row);
    m_widgets.emplace(name, widget);
    return *widget;
}

QWidget& WindowControls::find(std::string_view name) const
{
    auto found = m_widgets.find(name);
    if (found == m_widgets.end())
        throw std::logic_error("the window has no control named " + std::string(name));
    return *found->second;
}

platform::IScrollBar& WindowControls::scrollBar(const ControlDescription& row)
{
    return m_scrollBars.at(&row);
}

platform::ILabel& WindowControls::label(const ControlDescription& row)
{
    return m_labels.at(&row);
}

platform::ITextBox& WindowControls::textBox(const ControlDescription& row)
{
    return m_textBoxes.at(&row);
}

} // namespace ui
