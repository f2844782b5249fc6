// SPDX-License-Identifier: MIT
#pragma once

// Reference pictures as the oracle of how the window looks. A picture drawn by a test is compared
// pixel for pixel with one kept in tests/ui/reference, which a person looked at before it was
// committed. On a difference the drawn picture and a picture of the difference go into the build
// folder, and the message names where they are and which controls' rectangles hold differing
// pixels. Only tools/reference_pictures.sh makes new references, by setting
// TINTWELL_MAKE_REFERENCE_PICTURES=1 for one run of the picture tests.

#include <QImage>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

namespace testing_support {

struct NamedRect {
    std::string name;
    QRect rect; // logical pixels, window coordinates
};

struct PictureComparison {
    bool same = false;
    std::string message;
};

// "start@2x.png" for the state "start" drawn at device pixel ratio 2.
QString pictureName(const char* state, double devicePixelRatio);

bool makingReferences();
bool writeReference(const QString& name, const QImage& drawn);

PictureComparison compareWithReference(
    const QString& name, const QImage& drawn, const std::vector<NamedRect>& controls);

} // namespace testing_support
