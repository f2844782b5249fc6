// SPDX-License-Identifier: MIT
#include "ui/form_window.h"

#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_label.h"
#include "platform/qt/qt_scroll_bar.h"
#include "platform/qt/qt_string.h"
#include "platform/qt/qt_text_box.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/channel_bar.h"
#include "ui/click_label.h"
#include "ui/failure_dialog.h"
#include "ui/fixed_size_window_guard.h"
#include "ui/window_fonts.h"

#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

QRect toPixels(const TwipRect& rect)
{
    return { rect.left / twipsPerPixel, rect.top / twipsPerPixel, rect.width / twipsPerPixel,
        rect.height / twipsPerPixel };
}

QColor resolve(const ColourSpec& colour, const QPalette& palette)
{
    switch (colour.source) {
    case ColourSpec::Source::Packed:
        return platform::qt::toQColor(colour.value);
    case ColourSpec::Source::System:
        if (colour.value == highlightTextColour)
            return palette.color(QPalette::HighlightedText);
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

QWidget* makeLabel(const ControlDescription& description, QWidget* parent)
{
    auto* label = new ClickLabel(parent);
    label->setText(platform::qt::toQString(description.caption));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, resolve(description.foreColour, palette));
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

QWidget* makeTextBox(const ControlDescription&, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // The program never reads what is typed, so typing is refused; selecting and copying stay.
    edit->setReadOnly(true);
    return edit;
}

} // namespace

struct FormWindow::Operations {
    platform::qt::QtTextBox txtHex;
    platform::qt::QtTextBox txtRGB;
    platform::qt::QtScrollBar scrB;
    platform::qt::QtScrollBar scrG;
    platform::qt::QtScrollBar scrR;
    platform::qt::QtLabel About;
    platform::qt::QtLabel rgbTEXT;
    platform::qt::QtLabel hrxTEXT;
    platform::qt::QtLabel lblB;
    platform::qt::QtLabel lblG;
    platform::qt::QtLabel lblR;
    platform::qt::QtLabel lblColor;
};

FormWindow::FormWindow(const WindowDescription& description, ReportFailure report)
    : m_picturePath(platform::qt::toQString(description.picture))
    , m_dispatch(report ? std::move(report) : failureDialog(this))
{
    setWindowTitle(platform::qt::toQString(description.caption));
    setFont(dialogFont());
    setWindowIcon(windowIconFrom(platform::qt::toQString(description.icon)));
    setFixedSize(description.clientWidth / twipsPerPixel, description.clientHeight / twipsPerPixel);
    // Fixed size: a title with minimize and close, and no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    FixedSizeWindowGuard::install(*this); // Wayland's title bar offers maximise all the same

    installAccessibleInterfaces(); // before the labels exist
    buildControls(description);
    describeControls(*this);

    auto bar = [this](const char* name) {
        return platform::qt::QtScrollBar(name, &control<QScrollBar>(name));
    };
    auto label
        = [this](const char* name) { return platform::qt::QtLabel(name, &control<QLabel>(name)); };
    auto textBox = [this](const char* name) {
        return platform::qt::QtTextBox(name, &control<QLineEdit>(name));
    };
    m_operations = std::make_unique<Operations>(Operations { textBox("txtHex"), textBox("txtRGB"),
        bar("scrB"), bar("scrG"), bar("scrR"), label("About"), label("rgbTEXT"), label("hrxTEXT"),
        label("lblB"), label("lblG"), label("lblR"), label("lblColor") });
    auto& ops = *m_operations;
    m_form = std::make_unique<form::QuorvellForm>(form::FormControls { ops.txtHex, ops.txtRGB,
        ops.scrB, ops.scrG, ops.scrR, ops.About, ops.rgbTEXT, ops.hrxTEXT, ops.lblB, ops.lblG,
        ops.lblR, ops.lblColor, platform::qt::clipboardSource() });

    bindEventMap();
}

FormWindow::~FormWindow() = default;

void FormWindow::buildControls(const WindowDescription& description)
{
    // Built in the order of their tab positions, so a screen reader walking the window meets
    // them in that order, and later controls (the copy labels) lie above earlier ones (the
    // fields they overlap by a pixel).
    std::vector<const ControlDescription*> tabOrder;
    for (const ControlDescription& described : description.controls)
        tabOrder.push_back(&described);
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
        [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });

    QWidget* previousFocus = nullptr;
    for (const ControlDescription* described : tabOrder) {
        QWidget* widget = nullptr;
        switch (described->kind) {
        case ControlKind::ScrollBar:
            widget = makeScrollBar(*described, this);
            break;
        case ControlKind::Label:
            widget = makeLabel(*described, this);
            break;
        case ControlKind::TextBox:
            widget = makeTextBox(*described, this);
            break;
        }
        widget->setObjectName(platform::qt::toQString(described->name));
        widget->setGeometry(toPixels(described->rect));
        widget->setToolTip(platform::qt::toQString(described->toolTip));
        if (!described->font.family.empty())
            widget->setFont(describedFont(described->font));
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

void FormWindow::bindEventMap()
{
    using Procedure = void (form::QuorvellForm::*)();
    auto bindBar = [this](const char* name, const char* changeName, Procedure change,
                       const char* scrollName, Procedure scrolling) {
        auto& bar = control<ChannelBar>(name);
        connect(&bar, &ChannelBar::changed, this, [this, changeName, change] {
            m_dispatch.run(changeName, [&] { (form().*change)(); });
        });
        connect(&bar, &ChannelBar::scrolled, this, [this, scrollName, scrolling] {
            m_dispatch.run(scrollName, [&] { (form().*scrolling)(); });
        });
    };
    auto bindClick = [this](const char* name, const char* procedureName, Procedure procedure) {
        connect(&control<ClickLabel>(name), &ClickLabel::clicked, this,
            [this, procedureName, procedure] {
                m_dispatch.run(procedureName, [&] { (form().*procedure)(); });
            });
    };

    bindBar("scrR", "scrR_Change", &form::QuorvellForm::scrR_Change, "scrR_Scroll",
        &form::QuorvellForm::scrR_Scroll);
    bindBar("scrG", "scrG_Change", &form::QuorvellForm::scrG_Change, "scrG_Scroll",
        &form::QuorvellForm::scrG_Scroll);
    bindBar("scrB", "scrB_Change", &form::QuorvellForm::scrB_Change, "scrB_Scroll",
        &form::QuorvellForm::scrB_Scroll);
    bindClick("rgbTEXT", "rgbTEXT_Click", &form::QuorvellForm::rgbTEXT_Click);
    bindClick("hrxTEXT", "hrxTEXT_Click", &form::QuorvellForm::hrxTEXT_Click);
    bindClick("About", "About_Click", &form::QuorvellForm::About_Click);
}

void FormWindow::load()
{
    m_dispatch.run("Form_Load", [this] { form().Form_Load(); });
}

QWidget* FormWindow::findControl(std::string_view name) const
{
    auto found = m_controls.find(name);
    if (found == m_controls.end())
        throw std::logic_error("the window has no control named " + std::string(name));
    return found->second;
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
