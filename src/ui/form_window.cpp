// SPDX-License-Identifier: MIT
#include "ui/form_window.h"

#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_conversions.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/channel_bar.h"
#include "ui/click_label.h"
#include "ui/copy_confirmation.h"
#include "ui/failure_dialog.h"
#include "ui/fixed_size_window_guard.h"
#include "ui/readable_colour.h"
#include "ui/value_field.h"
#include "ui/window_fonts.h"

#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

namespace ui {

namespace {

QRect toPixels(const TwipRect& rect)
{
    return { rect.left / twipsPerPixel, rect.top / twipsPerPixel, rect.width / twipsPerPixel,
        rect.height / twipsPerPixel };
}

// A caption's colour. The fixed colours are kept as they are; a system colour is the scheme's,
// made to read on the picture behind the caption: schemes choose their highlighted-text colour
// for their own highlight, not for this picture.
QColor resolve(const ColourSpec& colour, const QPalette& palette, const LuminanceRange& behind)
{
    switch (colour.source) {
    case ColourSpec::Source::Packed:
        return platform::qt::toQColor(colour.value);
    case ColourSpec::Source::System:
        if (colour.value == highlightTextColour)
            return readableOn(
                palette.color(QPalette::HighlightedText), behind, textContrast, faintestStroke);
        throw std::invalid_argument("unsupported system colour " + std::to_string(colour.value));
    case ColourSpec::Source::Default:
        break;
    }
    return palette.color(QPalette::WindowText);
}

QWidget* makeScrollBar(const ControlDescription& description, QWidget* parent)
{
    auto* bar = new ChannelBar(parent);
    bar->setRange(description.range.minimum, description.range.maximum);
    bar->setSingleStep(description.range.smallChange);
    bar->setPageStep(description.range.largeChange);
    bar->setValue(description.range.value);
    return bar;
}

// background: the window's picture at the density it is drawn at.
QWidget* makeLabel(
    const ControlDescription& description, QWidget* parent, const QPixmap& background)
{
    auto* label = new ClickLabel(description, parent);
    label->setText(platform::qt::toQString(description.caption));
    QPalette palette = label->palette();
    LuminanceRange behind;
    if (description.foreColour.source == ColourSpec::Source::System) {
        const qreal scale = background.devicePixelRatio();
        const QRectF rect(toPixels(description.rect));
        behind = luminanceRange(background.toImage(),
            QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect());
    }
    palette.setColor(QPalette::WindowText, resolve(description.foreColour, palette, behind));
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

QWidget* makeTextBox(const ControlDescription& description, QWidget* parent)
{
    auto* field = new ValueField(parent);
    field->setReadOnly(description.readOnly);
    return field;
}

Qt::WindowFlags frameFlags(const WindowDescription& description)
{
    // A fixed frame: a title with close, and the minimize and maximize buttons the description
    // asks for.
    Qt::WindowFlags flags
        = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, description.minimizeButton);
    flags.setFlag(Qt::WindowMaximizeButtonHint, description.maximizeButton);
    return flags;
}

} // namespace

// The Qt operations of each control, made once its widget exists, found by the control's row.
struct FormWindow::QtAdapters {
    std::map<const ControlDescription*, platform::qt::QtScrollBar> scrollBars;
    std::map<const ControlDescription*, platform::qt::QtLabel> labels;
    std::map<const ControlDescription*, platform::qt::QtTextBox> textBoxes;
};

FormWindow::FormWindow(const WindowDescription& description, ReportFailure report)
    : m_picturePath(platform::qt::toQString(description.picture))
    , m_dispatch(report ? std::move(report) : failureDialog(this))
    , m_adapters(std::make_unique<QtAdapters>())
{
    setWindowTitle(platform::qt::toQString(description.caption));
    setFont(dialogFont());
    setWindowIcon(windowIconFrom(platform::qt::toQString(description.icon)));
    setFixedSize(description.clientWidth / twipsPerPixel, description.clientHeight / twipsPerPixel);
    setWindowFlags(frameFlags(description));
    FixedSizeWindowGuard::install(*this); // Wayland's title bar offers maximise all the same
    // The layout is fixed and its captions are English: a right-to-left session (-reverse, or
    // an Arabic or Hebrew locale) would mirror the bars and their keys but not the places.
    setLayoutDirection(Qt::LeftToRight);

    installAccessibleInterfaces(
        staticMetaObject); // before the window's first accessible interface is made
    buildControls(description);
    m_form = std::make_unique<form::QuorvellForm>(
        formControls(*this, platform::qt::clipboardSource()));
    m_confirmation = new CopyConfirmation(*this);
    bindEventMap(description);
}

FormWindow::~FormWindow() = default;

void FormWindow::buildControls(const WindowDescription& description)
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
        QWidget* widget = nullptr;
        switch (described->kind) {
        case ControlKind::ScrollBar:
            widget = makeScrollBar(*described, this);
            m_adapters->scrollBars.try_emplace(
                described, std::string(described->name), static_cast<QScrollBar*>(widget));
            break;
        case ControlKind::Label:
            widget = makeLabel(*described, this, picture());
            m_adapters->labels.try_emplace(
                described, std::string(described->name), static_cast<QLabel*>(widget));
            break;
        case ControlKind::TextBox:
            widget = makeTextBox(*described, this);
            m_adapters->textBoxes.try_emplace(
                described, std::string(described->name), static_cast<QLineEdit*>(widget));
            break;
        }
        widget->setObjectName(platform::qt::toQString(described->name));
        widget->setGeometry(toPixels(described->rect));
        widget->setToolTip(platform::qt::toQString(described->toolTip));
        if (!described->font.family.empty())
            widget->setFont(describedFont(described->font));
        describeForAssistiveTechnology(*widget, *described);
        m_controls.emplace(std::string(described->name), widget);

        // Keyboard focus visits the controls that take it in the same order, starting with the
        // first; labels never take it.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previousFocus)
            setTabOrder(previousFocus, widget);
        else
            widget->setFocus(Qt::OtherFocusReason);
        previousFocus = widget;
    }
}

void FormWindow::bindEventMap(const WindowDescription& description)
{
    for (const EventRow& row : description.events) {
        QWidget& control = row.control ? *findControl(row.control->name) : *this;
        const bool connected = connectNotification(
            row.notification, control, *this, [this, &row, &control] { deliver(row, control); });
        // The one notification no signal delivers is load, which load() delivers.
        if (!connected)
            m_load = &row;
    }
}

void FormWindow::deliver(const EventRow& row, const QWidget& control)
{
    platform::qt::QtClipboard& clipboard = platform::qt::clipboardSource().qtClipboard();
    // A copy made outside a notification (by a test, say) is not this one's to confirm.
    (void)clipboard.takeCopied();
    if (!dispatch(row))
        return; // a failed copy is reported instead
    // A procedure that copied says so beside its control, with the text the clipboard took.
    const std::optional<QString> copied = clipboard.takeCopied();
    if (!copied)
        return;
    const auto* label = qobject_cast<const ClickLabel*>(&control);
    const bool withInput = !label || !label->pressedWithoutInput();
    m_confirmation->confirm(
        *copied, control, withInput || platform::qt::checksCopiesWithoutInput());
}

bool FormWindow::dispatch(const EventRow& row)
{
    return m_dispatch.run(
        row.procedure->name, row.userAction, [&] { (form().*row.procedure->run)(); });
}

void FormWindow::start()
{
    load();
    show();
}

void FormWindow::load()
{
    if (m_load)
        dispatch(*m_load);
}

QWidget* FormWindow::findControl(std::string_view name) const
{
    auto found = m_controls.find(name);
    if (found == m_controls.end())
        throw std::logic_error("the window has no control named " + std::string(name));
    return found->second;
}

platform::IScrollBar& FormWindow::scrollBar(const ControlDescription& row)
{
    return m_adapters->scrollBars.at(&row);
}

platform::ILabel& FormWindow::label(const ControlDescription& row)
{
    return m_adapters->labels.at(&row);
}

platform::ITextBox& FormWindow::textBox(const ControlDescription& row)
{
    return m_adapters->textBoxes.at(&row);
}

const QPixmap& FormWindow::picture()
{
    // Only the drawing for the window's density is decoded, once; it is decoded again only if
    // the window moves to a screen of the other kind.
    const int scale = devicePixelRatioF() > 1 ? 2 : 1;
    if (scale != m_pictureScale) {
        m_picture = readImage(scale == 1 ? m_picturePath : atDoubleDensity(m_picturePath));
        m_picture.setDevicePixelRatio(scale);
        m_pictureScale = scale;
    }
    return m_picture;
}

void FormWindow::paintEvent(QPaintEvent*)
{
    // Drawn at the top-left, one picture pixel per device pixel at densities 1 and 2; the
    // picture covers exactly the client area. Other densities scale the sharper drawing smoothly.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, picture());
}

} // namespace ui
