// SPDX-License-Identifier: MIT
// What a screen reader reads from the window through Qt's accessibility interfaces: every control
// is named, also with the notice hidden; each bar's letter labels its bar; the bars report and
// take their value; the fields read as one run of text, any piece of it exactly, each character
// boxed where it is drawn and none at a point outside the field; the swatch's description
// follows its colour; the copy labels and the notice are buttons whose press action runs the same
// procedure as a click.

#include "support/expected_outputs.h"
#include "support/user_texts.h"
#include "ui/widgets/copy_news.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing_support::expectedOutputs;
using testing_support::ExpectedOutputs;
using testing_support::qtText;
using testing_support::StartedWindow;
namespace expected = testing_support::expected;

class Accessibility : public StartedWindow {
protected:
    QWidget& widget(const char* control) { return window().control<QWidget>(control); }

    QAccessibleInterface& accessible(const char* control)
    {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget(control));
        if (!found)
            throw std::logic_error(std::string(control) + " has no accessible interface");
        return *found;
    }
    QString name(const char* control) { return accessible(control).text(QAccessible::Name); }
    QString description(const char* control)
    {
        return accessible(control).text(QAccessible::Description);
    }
    QAccessibleValueInterface& value(const char* control)
    {
        QAccessibleValueInterface* found = accessible(control).valueInterface();
        if (!found)
            throw std::logic_error(std::string(control) + " reports no value");
        return *found;
    }
    QStringList actions(const char* control)
    {
        QAccessibleActionInterface* found = accessible(control).actionInterface();
        return found ? found->actionNames() : QStringList();
    }
    void press(const char* control)
    {
        QAccessibleActionInterface* found = accessible(control).actionInterface();
        if (!found)
            throw std::logic_error(std::string(control) + " has no actions");
        found->doAction(QAccessibleActionInterface::pressAction());
    }
};

struct Exposed {
    std::string control;
    QAccessible::Role role;
};

// Every control of the description with the role its row gives it: a label a screen reader may
// press (one with a Press row) is a button, any other label static text, a bar a scroll bar, a
// field editable text.
std::vector<Exposed> exposedControls()
{
    std::vector<Exposed> exposed;
    for (const ui::ControlDescription* control : ui::quorvellFormDescription().controls) {
        QAccessible::Role role = QAccessible::StaticText;
        if (control->kind == ui::ControlKind::ScrollBar)
            role = QAccessible::ScrollBar;
        else if (control->kind == ui::ControlKind::TextBox)
            role = QAccessible::EditableText;
        else if (testing_support::eventRow(*control, ui::Notification::Press))
            role = QAccessible::Button;
        exposed.push_back({ std::string(control->name), role });
    }
    return exposed;
}

void PrintTo(const Exposed& e, std::ostream* os)
{
    *os << e.control;
}

class ExposedControls : public Accessibility, public testing::WithParamInterface<Exposed> { };

// The names and descriptions, whole, are those the user-texts table writes out.
TEST_P(ExposedControls, HaveTheirRoleNameDescriptionAndActions)
{
    const Exposed& e = GetParam();
    const char* control = e.control.c_str();
    const auto& texts = testing_support::controlTextsAtStart(e.control);
    EXPECT_EQ(accessible(control).role(), e.role);
    EXPECT_EQ(name(control).toStdString(), texts.accessibleName);
    EXPECT_EQ(description(control).toStdString(), texts.accessibleDescription);
    // Exactly the buttons can be pressed; nothing else offers the action.
    EXPECT_EQ(actions(control).contains(QAccessibleActionInterface::pressAction()),
        e.role == QAccessible::Button);
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ExposedControls, testing::ValuesIn(exposedControls()),
    [](const auto& testCase) { return testCase.param.control; });

TEST_F(Accessibility, EveryControlIsNamedAlsoWithTheNoticeHidden)
{
    press("About");
    ASSERT_EQ(caption("About"), "");
    for (const ui::ControlDescription* control : ui::quorvellFormDescription().controls) {
        const std::string controlName(control->name);
        SCOPED_TRACE(controlName);
        EXPECT_FALSE(name(controlName.c_str()).isEmpty());
    }
    EXPECT_EQ(name("About"), qtText(expected::hiddenNoticeName));
}

TEST_F(Accessibility, ReadsTheControlsInTabOrder)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window());
    ASSERT_NE(root, nullptr);
    QStringList names;
    for (int i = 0; i < root->childCount(); ++i)
        names << root->child(i)->text(QAccessible::Name);
    QStringList inTabOrder;
    for (std::string_view text : { expected::redName, expected::greenName, expected::blueName,
             expected::swatchName, expected::redName, expected::greenName, expected::blueName,
             expected::rgbFieldName, expected::hexFieldName, expected::hexCopyName,
             expected::rgbCopyName, expected::notice })
        inTabOrder << qtText(text);
    EXPECT_EQ(names, inTabOrder);
}

struct Letter {
    const char* letter;
    const char* bar;
    std::string_view caption;
    std::string_view name;
};

void PrintTo(const Letter& l, std::ostream* os)
{
    *os << l.letter;
}

class LetterLabels : public Accessibility, public testing::WithParamInterface<Letter> { };

TEST_P(LetterLabels, TieEachLetterToItsBarUnderTheBarsName)
{
    const Letter& l = GetParam();
    QAccessibleInterface& letter = accessible(l.letter);
    QAccessibleInterface& bar = accessible(l.bar);
    const auto labelled = letter.relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.front().first->object(), bar.object());
    const auto labels = bar.relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), letter.object());
    // The letter still shows its caption; a screen reader reads it as the bar's name, the same
    // as the bar's own, so the bar's name and role are read once, not after the letter.
    EXPECT_EQ(caption(l.letter), qtText(l.caption));
    EXPECT_EQ(name(l.letter), qtText(l.name));
    EXPECT_EQ(name(l.bar), qtText(l.name));
}

INSTANTIATE_TEST_SUITE_P(ThreeBars, LetterLabels,
    testing::Values(Letter { "lblR", "scrR", expected::redLetter, expected::redName },
        Letter { "lblG", "scrG", expected::greenLetter, expected::greenName },
        Letter { "lblB", "scrB", expected::blueLetter, expected::blueName }),
    [](const auto& testCase) { return std::string(testCase.param.letter); });

TEST_F(Accessibility, OtherLabelsLabelNothing)
{
    int others = 0;
    for (const ui::ControlDescription* control : ui::quorvellFormDescription().controls) {
        if (control->kind != ui::ControlKind::Label || control->labels)
            continue;
        const std::string name(control->name);
        SCOPED_TRACE(name);
        ++others;
        EXPECT_TRUE(accessible(name.c_str()).relations(QAccessible::Labelled).isEmpty());
    }
    EXPECT_GT(others, 0);
}

struct FieldText {
    const char* field;
    std::string_view value;
};

void PrintTo(const FieldText& f, std::ostream* os)
{
    *os << f.field;
}

class FieldTexts : public Accessibility, public testing::WithParamInterface<FieldText> { };

TEST_P(FieldTexts, ReadAsOneRunEachCharacterWhereItIsDrawn)
{
    const FieldText& f = GetParam();
    QAccessibleInterface& field = accessible(f.field);
    QAccessibleTextInterface* text = field.textInterface();
    ASSERT_NE(text, nullptr);
    const QString value = qtText(f.value);
    ASSERT_EQ(text->characterCount(), value.size());
    EXPECT_EQ(text->text(0, text->characterCount()), value);
    EXPECT_TRUE(field.state().readOnly);
    EXPECT_FALSE(field.state().editable);

    // Every offset lies in the one run of the whole value, so a screen reader that reads run
    // by run reads the value whole.
    for (int offset = 0; offset <= text->characterCount(); ++offset) {
        SCOPED_TRACE(offset);
        int start = -2;
        int end = -2;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, value.size());
    }

    // Each character's box is where Qt's own line edit puts it: the point a quarter into the
    // box is nearest the caret place before that character.
    int previousRight = std::numeric_limits<int>::min();
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        SCOPED_TRACE(offset);
        const QRect box = text->characterRect(offset);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_GE(box.left(), previousRight);
        previousRight = box.right();
        const QPoint quarter(box.left() + box.width() / 4, box.center().y());
        EXPECT_EQ(text->offsetAtPoint(quarter), offset);
    }
    EXPECT_TRUE(text->characterRect(text->characterCount()).isEmpty());

    // The selection is the field's.
    window().control<QLineEdit>(f.field).selectAll();
    int start = -1;
    int end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, value.size());
}

// A point outside the field is at no character, however close to its edge; just inside its
// corners are the first and the last caret places.
TEST_P(FieldTexts, APointOutsideTheFieldIsAtNoCharacter)
{
    const FieldText& f = GetParam();
    QAccessibleTextInterface* text = accessible(f.field).textInterface();
    ASSERT_NE(text, nullptr);
    const QWidget& field = widget(f.field);
    const QRect onScreen(field.mapToGlobal(QPoint(0, 0)), field.size());
    const QPoint middle = onScreen.center();
    for (const QPoint outside : { QPoint(onScreen.left() - 1, middle.y()),
             QPoint(onScreen.right() + 1, middle.y()), QPoint(middle.x(), onScreen.top() - 1),
             QPoint(middle.x(), onScreen.bottom() + 1), onScreen.topLeft() - QPoint(1, 1),
             onScreen.bottomRight() + QPoint(1, 1), QPoint(-5000, -5000) }) {
        SCOPED_TRACE(testing::Message() << outside.x() << ", " << outside.y());
        EXPECT_EQ(text->offsetAtPoint(outside), -1);
    }
    EXPECT_EQ(text->offsetAtPoint(onScreen.topLeft()), 0);
    EXPECT_EQ(text->offsetAtPoint(onScreen.bottomRight()), text->characterCount());
}

// A piece that does not start at the value's beginning is exactly the characters from its
// first offset up to its second: any piece, and, character by character, the one at, before
// and after each offset, as a screen reader reviews a field.
TEST_P(FieldTexts, GiveExactlyThePieceAskedForWhereverItStarts)
{
    const std::string value(GetParam().value);
    QAccessibleTextInterface* text = accessible(GetParam().field).textInterface();
    ASSERT_NE(text, nullptr);
    const int count = static_cast<int>(value.size());
    ASSERT_EQ(text->characterCount(), count);
    for (int start = 0; start <= count; ++start)
        for (int end = start; end <= count; ++end)
            EXPECT_EQ(text->text(start, end).toStdString(),
                value.substr(
                    static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)))
                << "from " << start << " to " << end;

    // ask(&start, &end) gives a piece of one character and where it starts and ends.
    const auto expectCharacter = [&](int at, const auto& ask) {
        int start = -3;
        int end = -3;
        const QString piece = ask(&start, &end);
        EXPECT_EQ(piece.toStdString(), value.substr(static_cast<std::size_t>(at), 1));
        EXPECT_EQ(start, at);
        EXPECT_EQ(end, at + 1);
    };
    for (int at = 0; at < count; ++at) {
        SCOPED_TRACE(at);
        expectCharacter(at, [&](int* start, int* end) {
            return text->textAtOffset(at, QAccessible::CharBoundary, start, end);
        });
        expectCharacter(at, [&](int* start, int* end) {
            return text->textBeforeOffset(at + 1, QAccessible::CharBoundary, start, end);
        });
        if (at > 0)
            expectCharacter(at, [&](int* start, int* end) {
                return text->textAfterOffset(at - 1, QAccessible::CharBoundary, start, end);
            });
    }
}

// The box around each character, where a magnifier draws it, to the pixel: worked out from the
// field's font and the way a Fusion line edit lays out its line, not read from the field. The
// frame takes 1 pixel on each side and QLineEdit keeps 2 more at the left and right of its
// line; the line, as tall as the font, is centred in what the frame leaves, an odd pixel left
// over going above it. Each box starts where the characters before it end and ends where
// they and it end.
TEST_P(FieldTexts, BoxEachCharacterToThePixel)
{
    constexpr int frame = 1;
    constexpr int lineMargin = 2;
    const FieldText& f = GetParam();
    QAccessibleTextInterface* text = accessible(f.field).textInterface();
    ASSERT_NE(text, nullptr);
    const QWidget& field = widget(f.field);
    const QPoint corner = field.mapToGlobal(QPoint(0, 0));
    const QFontMetrics metrics(field.font());
    const QString value = qtText(f.value);
    const int inside = field.height() - 2 * frame;
    const int top = corner.y() + frame + (inside - metrics.height() + 1) / 2;
    for (int at = 0; at < value.size(); ++at) {
        SCOPED_TRACE(at);
        const int left
            = corner.x() + frame + lineMargin + metrics.horizontalAdvance(value.left(at));
        const int right
            = corner.x() + frame + lineMargin + metrics.horizontalAdvance(value.left(at + 1));
        EXPECT_EQ(text->characterRect(at), QRect(left, top, right - left, metrics.height()));
    }
    EXPECT_EQ(text->characterRect(-1), QRect());
    EXPECT_EQ(text->characterRect(static_cast<int>(value.size())), QRect());
}
INSTANTIATE_TEST_SUITE_P(TwoFields, FieldTexts,
    testing::Values(
        FieldText { "txtRGB", expected::startTriple }, FieldText { "txtHex", expected::startCode }),
    [](const auto& testCase) { return std::string(testCase.param.field); });

// The piece of a field's value before, at or after an offset, as a screen reader asks for it
// while it reads by character, word or line. Worked out by hand for the start colour: a hex
// code is a '#', which begins no word, and one word; a triple is one word, since a comma
// between digits joins them; a sentence or a line is the whole value. An offset of -1 is the
// end of the value, -2 the caret; past the end there is no piece. The piece's text is the
// field's value from start to end (none for -1). A question of these once made the window stop
// answering for good (the word at the '#', the word after the last).
enum class Side { Before, At, After };

struct TextPiece {
    const char* field;
    QAccessible::TextBoundaryType boundary;
    Side side;
    int offset;
    int start;
    int end;
};

void PrintTo(const TextPiece& p, std::ostream* os)
{
    const char* sides[] = { "before", "at", "after" };
    *os << p.field << " boundary " << p.boundary << ' ' << sides[static_cast<int>(p.side)] << ' '
        << p.offset;
}

// "txtHexWordAt0", "txtHexCharAtMinus2": the field, the boundary, the side, the offset.
std::string pieceName(const testing::TestParamInfo<TextPiece>& info)
{
    const TextPiece& piece = info.param;
    const char* boundaryNames[] = { "Char", "Word", "Sentence", "Paragraph", "Line", "None" };
    const char* sideNames[] = { "Before", "At", "After" };
    const std::string offset
        = piece.offset < 0 ? "Minus" + std::to_string(-piece.offset) : std::to_string(piece.offset);
    return std::string(piece.field) + boundaryNames[piece.boundary]
        + sideNames[static_cast<int>(piece.side)] + offset;
}

class FieldPieces : public Accessibility, public testing::WithParamInterface<TextPiece> { };

TEST_P(FieldPieces, AreTheCharactersWordsAndLinesAroundTheOffset)
{
    const TextPiece& p = GetParam();
    // The caret two characters in, for the questions about the caret (-2).
    window().control<QLineEdit>(p.field).setCursorPosition(2);
    QAccessibleTextInterface* text = accessible(p.field).textInterface();
    ASSERT_NE(text, nullptr);
    int start = -3;
    int end = -3;
    QString piece;
    switch (p.side) {
    case Side::Before:
        piece = text->textBeforeOffset(p.offset, p.boundary, &start, &end);
        break;
    case Side::At:
        piece = text->textAtOffset(p.offset, p.boundary, &start, &end);
        break;
    case Side::After:
        piece = text->textAfterOffset(p.offset, p.boundary, &start, &end);
        break;
    }
    const QString value = qtText(
        std::string_view(p.field) == "txtHex" ? expected::startCode : expected::startTriple);
    EXPECT_EQ(piece, p.start < 0 ? QString() : value.mid(p.start, p.end - p.start));
    EXPECT_EQ(start, p.start);
    EXPECT_EQ(end, p.end);
}

constexpr auto Char = QAccessible::CharBoundary;
constexpr auto Word = QAccessible::WordBoundary;
constexpr auto Sentence = QAccessible::SentenceBoundary;
constexpr auto Line = QAccessible::LineBoundary;

INSTANTIATE_TEST_SUITE_P(StartColor, FieldPieces,
    testing::Values( //
        TextPiece { "txtHex", Word, Side::At, 0, 0, 1 },
        TextPiece { "txtHex", Word, Side::At, 1, 1, 7 },
        TextPiece { "txtHex", Word, Side::At, 6, 1, 7 },
        TextPiece { "txtHex", Word, Side::At, 7, 7, 7 },
        TextPiece { "txtHex", Word, Side::At, -1, 7, 7 },
        TextPiece { "txtHex", Word, Side::At, -2, 1, 7 },
        TextPiece { "txtHex", Word, Side::After, 0, 1, 7 },
        TextPiece { "txtHex", Word, Side::After, 3, 7, 7 },
        TextPiece { "txtHex", Word, Side::Before, 0, 0, 0 },
        TextPiece { "txtHex", Word, Side::Before, 3, 0, 1 },
        TextPiece { "txtHex", Word, Side::Before, 7, 1, 7 },
        TextPiece { "txtHex", Char, Side::At, 0, 0, 1 },
        TextPiece { "txtHex", Char, Side::At, 6, 6, 7 },
        TextPiece { "txtHex", Char, Side::At, -2, 2, 3 },
        TextPiece { "txtHex", Char, Side::Before, 1, 0, 1 },
        TextPiece { "txtHex", Char, Side::After, 6, 7, 7 },
        TextPiece { "txtHex", Line, Side::At, 0, 0, 7 },
        TextPiece { "txtHex", Word, Side::At, 8, -1, -1 },
        TextPiece { "txtRGB", Word, Side::At, 0, 0, 9 },
        TextPiece { "txtRGB", Word, Side::At, 5, 0, 9 },
        TextPiece { "txtRGB", Word, Side::After, 0, 9, 9 },
        TextPiece { "txtRGB", Word, Side::Before, 9, 0, 9 },
        TextPiece { "txtRGB", Char, Side::At, 2, 2, 3 },
        TextPiece { "txtRGB", Sentence, Side::At, 4, 0, 9 },
        TextPiece { "txtRGB", Line, Side::At, 9, 9, 9 },
        TextPiece { "txtRGB", Line, Side::Before, 9, 0, 9 },
        TextPiece { "txtRGB", Line, Side::At, -3, -1, -1 }),
    pieceName);

TEST_F(Accessibility, TheWindowIsAFrameNamedByItsTitle)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Window);
    EXPECT_EQ(root->text(QAccessible::Name), qtText(expected::title));
}

struct Channel {
    const char* bar;
    int channel; // 0 red, 1 green, 2 blue

    int start() const
    {
        return std::array { expected::startRed, expected::startGreen,
            expected::startBlue }[static_cast<std::size_t>(channel)];
    }
    // The start colour's triple with this channel at 200.
    std::string tripleAt200() const
    {
        std::array colour { expected::startRed, expected::startGreen, expected::startBlue };
        colour[static_cast<std::size_t>(channel)] = 200;
        return expectedOutputs(colour[0], colour[1], colour[2]).triple;
    }
};

void PrintTo(const Channel& c, std::ostream* os)
{
    *os << c.bar;
}

class ChannelValues : public Accessibility, public testing::WithParamInterface<Channel> { };

TEST_P(ChannelValues, ReportTheBarAndSettingOneRunsItsChange)
{
    const Channel& c = GetParam();
    EXPECT_EQ(value(c.bar).minimumValue().toInt(), 0);
    EXPECT_EQ(value(c.bar).maximumValue().toInt(), 255);
    EXPECT_EQ(value(c.bar).currentValue().toInt(), c.start());

    // Moved by a key, as a user would: the interface reads the bar, not a copy.
    widget(c.bar).setFocus();
    QTest::keyClick(window().windowHandle(), Qt::Key_End);
    EXPECT_EQ(value(c.bar).currentValue().toInt(), 255);

    // Set by assistive technology: the bar moves and its change procedure updates the outputs.
    value(c.bar).setCurrentValue(200);
    EXPECT_EQ(bar(c.bar).value(), 200);
    EXPECT_EQ(value(c.bar).currentValue().toInt(), 200);
    EXPECT_EQ(fieldText("txtRGB"), qtText(c.tripleAt200()));
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(ThreeBars, ChannelValues,
    testing::Values(Channel { "scrR", 0 }, Channel { "scrG", 1 }, Channel { "scrB", 2 }),
    [](const auto& testCase) { return std::string(testCase.param.bar); });

TEST_F(Accessibility, SwatchDescriptionFollowsEveryChange)
{
    value("scrG").setCurrentValue(200);
    EXPECT_EQ(description("lblColor"), qtText(testing_support::swatchDescription(20, 200, 142)));

    // While a thumb is dragged, the scroll procedure repaints the swatch at every step.
    const QPoint thumb = partOf("scrB", QStyle::SC_ScrollBarSlider).center();
    QWindow* handle = window().windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(handle, thumb - QPoint(40, 0));
    ASSERT_TRUE(bar("scrB").isSliderDown());
    const int blue = bar("scrB").value();
    ASSERT_LT(blue, 142);
    EXPECT_EQ(description("lblColor"), qtText(testing_support::swatchDescription(20, 200, blue)));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, thumb - QPoint(40, 0));
}

struct Copy {
    const char* label;
    std::string ExpectedOutputs::*output; // what it copies: the triple or the code

    // What it copies after green is set to 255.
    QString text() const
    {
        return qtText(expectedOutputs(expected::startRed, 255, expected::startBlue).*output);
    }
};

void PrintTo(const Copy& c, std::ostream* os)
{
    *os << c.label;
}

class PressToCopy : public Accessibility, public testing::WithParamInterface<Copy> { };

TEST_P(PressToCopy, PutsTheFieldTextOnTheClipboard)
{
    const Copy& c = GetParam();
    ASSERT_EQ(actions(c.label).value(0), QAccessibleActionInterface::pressAction());
    value("scrG").setCurrentValue(255);
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    // The description always tells what a press would copy.
    EXPECT_EQ(description(c.label), c.text());
    press(c.label);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.text());
    EXPECT_TRUE(reports.empty());

    // The same news as a click gives, as a notification, which a screen reader speaks when it
    // appears.
    const auto& bubble = window().news();
    ASSERT_TRUE(bubble.isVisible());
    QAccessibleInterface* news
        = QAccessible::queryAccessibleInterface(const_cast<ui::CopyNews*>(&bubble));
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->role(), QAccessible::Notification);
    EXPECT_EQ(news->text(QAccessible::Name),
        qtText(testing_support::formatted(expected::copiedNews, c.text().toStdString())));
}

INSTANTIATE_TEST_SUITE_P(TwoLabels, PressToCopy,
    testing::Values(
        Copy { "rgbTEXT", &ExpectedOutputs::triple }, Copy { "hrxTEXT", &ExpectedOutputs::code }),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(Accessibility, PressingTheNoticeTogglesItAndRenamesIt)
{
    press("About");
    EXPECT_EQ(caption("About"), "");
    EXPECT_EQ(name("About"), qtText(expected::hiddenNoticeName));
    EXPECT_EQ(accessible("About").role(), QAccessible::Button);
    press("About");
    EXPECT_EQ(caption("About"), qtText(expected::notice));
    EXPECT_EQ(name("About"), qtText(expected::notice));
}

} // namespace
