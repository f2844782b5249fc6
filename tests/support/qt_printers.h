// SPDX-License-Identifier: MIT
#pragma once

// How GoogleTest prints the Qt values tests compare, so that a failure reads as a person reads
// the values: a QString as its text in quotes (not its bytes), a QColor as its channels, a QRect
// as its corner and size, a QPoint as its coordinates. Lists of them (QStringList,
// std::vector<QString>) print element by element through these.
//
// The build gives this header, before anything else, to every file of every target that links the
// test main of Qt (tintwell::qt_test_main): the window and platform test programs and the window
// fixture. Each comparison of these types instantiates GoogleTest's printer, and every
// instantiation in a program must see the same overloads; the support libraries those programs
// also link compare nothing with GoogleTest.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& color, std::ostream* os)
{
    if (!color.isValid()) {
        *os << "QColor(invalid)";
        return;
    }
    const QColor rgb = color.toRgb();
    *os << "QColor(red " << rgb.red() << ", green " << rgb.green() << ", blue " << rgb.blue();
    if (rgb.alpha() != 255)
        *os << ", alpha " << rgb.alpha();
    *os << ')';
}

inline void PrintTo(const QPoint& point, std::ostream* os)
{
    *os << "QPoint(" << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << "QRect(left " << rect.left() << ", top " << rect.top() << ", " << rect.width() << " x "
        << rect.height() << ')';
}

QT_END_NAMESPACE
