// SPDX-License-Identifier: MIT
#include "ui/accessibility/click_label_accessible.h"

#include "platform/qt/qt_conversions.h"
#include "ui/description/window_description.h"
#include "ui/widgets/click_label.h"

#include <QLineEdit>

namespace ui {

ClickLabelAccessible::ClickLabelAccessible(ClickLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QAccessibleInterface* ClickLabelAccessible::create(const QString& className, QObject* object)
{
    // Qt asks every factory about every class an object derives from, so most calls end here.
    if (className != QLatin1String(ClickLabel::staticMetaObject.className()))
        return nullptr;
    auto* label = qobject_cast<ClickLabel*>(object);
    return label ? new ClickLabelAccessible(label) : nullptr;
}

ClickLabel& ClickLabelAccessible::label() const
{
    return *static_cast<ClickLabel*>(widget());
}

bool ClickLabelAccessible::pressable() const
{
    return label().row().pressable;
}

QAccessible::Role ClickLabelAccessible::role() const
{
    return pressable() ? QAccessible::Button : QAccessible::StaticText;
}

QString ClickLabelAccessible::text(QAccessible::Text kind) const
{
    const ControlDescription& row = label().row();
    if (kind == QAccessible::Description && row.copies) {
        // What a press would copy, read when asked, so it is never stale.
        const auto* field = label().parentWidget()->findChild<QLineEdit*>(
            platform::qt::toQString(row.copies->name), Qt::FindDirectChildrenOnly);
        return field ? field->text() : QString();
    }
    if (kind != QAccessible::Name)
        return QAccessibleWidget::text(kind);
    if (row.copies)
        return platform::qt::toQString(row.accessible.name);
    if (row.labels)
        return platform::qt::toQString(row.labels->accessible.name);
    QString name = label().accessibleName();
    if (name.isEmpty())
        name = label().text();
    if (name.isEmpty())
        name = platform::qt::toQString(row.accessible.name);
    return name;
}

QStringList ClickLabelAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // First, so it is the default action of assistive technology that activates by index 0.
    if (pressable() && label().isEnabled())
        names.prepend(pressAction());
    return names;
}

void ClickLabelAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && pressable() && label().isEnabled()) {
        label().press();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> ClickLabelAccessible::relations(
    QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    // The labelled control answers the other way round itself: Qt finds a sibling label whose
    // buddy it is.
    if (match & QAccessible::Labelled) {
        if (QWidget* named = label().buddy()) {
            if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(named))
                found.append({ control, QAccessible::Labelled });
        }
    }
    return found;
}

} // namespace ui
