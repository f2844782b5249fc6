// SPDX-License-Identifier: MIT
#include "ui/accessibility/accessibility.h"

#include "color/color_format.h"
#include "platform/qt/qt_conversions.h"
#include "ui/accessibility/click_label_accessible.h"
#include "ui/accessibility/value_field_accessible.h"
#include "ui/description/window_description.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/copy_news.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>

namespace ui {

namespace {

// The class of the main window, as installAccessibleInterfaces was told it.
const QMetaObject* mainWindowClass = nullptr;

// The program's windows as a screen reader lists them: the main window is a frame with the
// window's title; the copy news and the announcer are notifications named by what they say,
// which screen readers speak when they start showing.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    if (mainWindowClass && className == QLatin1String(mainWindowClass->className())) {
        auto* window = object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
        return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
    }
    if (className == QLatin1String(CopyNews::staticMetaObject.className())) {
        auto* bubble = qobject_cast<CopyNews*>(object);
        return bubble ? new QAccessibleWidget(bubble, QAccessible::Notification) : nullptr;
    }
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        auto* announcer = qobject_cast<Announcer*>(object);
        return announcer ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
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
            describeColor(m_swatch.palette().color(QPalette::Window)));
    }

    QWidget& m_swatch;
};

} // namespace

QString describeColor(const QColor& color)
{
    const auto pair
        = [](int channel) { return color::hexPair(static_cast<color::Channel>(channel)); };
    const std::string code
        = color::hexCode(pair(color.red()), pair(color.green()), pair(color.blue()));
    return QStringLiteral("Red %1, green %2, blue %3 (%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(platform::qt::toQString(code));
}

void installAccessibleInterfaces(const QMetaObject& mainWindow)
{
    [[maybe_unused]] static const bool installed = [&mainWindow] {
        mainWindowClass = &mainWindow;
        QAccessible::installFactory(&ClickLabelAccessible::create);
        QAccessible::installFactory(&ValueFieldAccessible::create);
        QAccessible::installFactory(&windowAccessible);
        return true;
    }();
}

void describeForAssistiveTechnology(QWidget& control, const ControlDescription& row)
{
    // A fixed accessible name would stop QLabel from announcing caption changes, such as the
    // notice's, so a label's name comes from ClickLabelAccessible.
    if (!qobject_cast<QLabel*>(&control) && !row.accessible.name.empty())
        control.setAccessibleName(platform::qt::toQString(row.accessible.name));
    if (!row.accessible.description.empty())
        control.setAccessibleDescription(platform::qt::toQString(row.accessible.description));
    if (row.accessible.describedByColor)
        new SwatchDescription(control);
}

void relateLabels(QWidget& window, std::span<const ControlDescription* const> controls)
{
    for (const ControlDescription* row : controls) {
        if (!row->labels)
            continue;
        auto* label = window.findChild<QLabel*>(
            platform::qt::toQString(row->name), Qt::FindDirectChildrenOnly);
        auto* named = window.findChild<QWidget*>(
            platform::qt::toQString(row->labels->name), Qt::FindDirectChildrenOnly);
        if (label && named)
            label->setBuddy(named);
    }
}

} // namespace ui
