// SPDX-License-Identifier: MIT
#pragma once

// A ClickLabel as assistive technology sees it. A label whose click runs a procedure is a
// button with a press action; pressing it emits the label's pressed(), which the event map binds
// to the same procedure as the click, delivered through the same binding. Any other label stays
// static text. A copy label is named by what it does ("Copy RGB") and described by the text it
// would copy. A label that names a control (a bar's letter) takes that control's name ("Red" for
// "R") and tells screen readers which control it labels. Any other label's name is its caption;
// while the caption is empty (the hidden notice, the swatch) the name from the label's row stands
// in, so no control goes unnamed.

#include <QAccessibleWidget>

namespace ui {

class ClickLabel;

class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label);

    // The factory for QAccessible::installFactory: this interface for a ClickLabel, nothing
    // for any other object.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;

private:
    ClickLabel& label() const;
    bool pressable() const;
};

} // namespace ui
