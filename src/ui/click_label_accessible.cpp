// SPDX-License-Identifier: MIT
#include "ui/click_label_accessible.h"

#include "platform/qt/qt_string.h"
#include "ui/accessibility.h"
#include "ui/click_label.h"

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
    // Looked up on every call: the object name is given after the label is made.
    const AccessibleText* text = accessibleTextFor(label().objectName().toStdString());
    return text && text->pressable;
}

QAccessible::Role ClickLabelAccessible::role() const
{
    return pressable() ? QAccessible::Button : QAccessible::StaticText;
}

QString ClickLabelAccessible::text(QAccessible::Text kind) const
{
    const AccessibleText* described = accessibleTextFor(label().objectName().toStdString());
    const bool copies = described && !described->copies.empty();
    if (kind == QAccessible::Description && copies) {
        // What a press would copy, read when asked, so it is never stale.
        const auto* field = label().parentWidget()->findChild<QLineEdit*>(
            platform::qt::toQString(described->copies), Qt::FindDirectChildrenOnly);
        return field ? field->text() : QString();
    }
    if (kind != QAccessible::Name)
        return QAccessibleWidget::text(kind);
    if (copies)
        return platform::qt::toQString(described->name);
    QString name = label().accessibleName();
    if (name.isEmpty())
        name = label().text();
    if (name.isEmpty() && described)
        name = platform::qt::toQString(described->name);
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
        emit label().clicked();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

} // namespace ui
