// SPDX-License-Identifier: MIT
// Prints the main window's layout, from its description, as shell variables: the window's title
// (WINDOW_TITLE, by which the scripts find the window), the client area's size (CLIENT_W,
// CLIENT_H) and each control's rectangle in pixels at scale 1 (scrR_X, scrR_Y, scrR_W, scrR_H,
// ...), and the program's own times that the scripts wait on, in milliseconds: how long the news
// of a copy shows (TINTWELL_NEWS_SHOWN_MS) and the bound on the way out after the last window
// closed (TINTWELL_CLOSE_BOUND_MS); and, from the event rows, which controls take a click
// (CLICKED) and which a screen reader's press (PRESSED), each a list of control names. The
// scripts that drive the built program source it and compute where to click from these
// rectangles, how long to wait from these times and which controls to click or press from
// these lists, so a layout, timing or binding change moves their clicks and waits with it.
// Expected texts, colours and times never come from here.
// Usage: print_layout [output file]   (standard output without one)

#include "ui/app/shutdown_deadline.h"
#include "ui/description/window_description.h"
#include "ui/widgets/copy_news.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

int pixels(int twips)
{
    return twips / ui::twipsPerPixel;
}

// The text in single quotes for the shell, each quote in it written as '\''.
std::string shellQuoted(std::string_view text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// The names of the controls that some event row binds to that notification, each once, in the
// order of the rows, separated by spaces.
std::string controlsTaking(const ui::WindowDescription& window, ui::Notification notification)
{
    std::vector<std::string_view> names;
    for (const ui::EventRow& row : window.events) {
        if (row.control == nullptr || row.trigger.notification != notification)
            continue;
        if (std::find(names.begin(), names.end(), row.control->name) == names.end())
            names.push_back(row.control->name);
    }
    std::string list;
    for (const std::string_view name : names)
        list += (list.empty() ? "" : " ") + std::string(name);
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    std::FILE* out = argc > 1 ? std::fopen(argv[1], "w") : stdout;
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const ui::WindowDescription& window = ui::quorvellFormDescription();
    std::fprintf(
        out, "# The window's layout in pixels at scale 1, printed from its description.\n");
    std::fprintf(out, "WINDOW_TITLE=%s\n", shellQuoted(window.caption).c_str());
    std::fprintf(
        out, "CLIENT_W=%d CLIENT_H=%d\n", pixels(window.clientWidth), pixels(window.clientHeight));
    for (const ui::ControlDescription* control : window.controls) {
        const std::string name(control->name);
        const ui::TwipRect& rect = control->rect;
        std::fprintf(out, "%s_X=%d %s_Y=%d %s_W=%d %s_H=%d\n", name.c_str(), pixels(rect.left),
            name.c_str(), pixels(rect.top), name.c_str(), pixels(rect.width), name.c_str(),
            pixels(rect.height));
    }
    std::fprintf(out, "# The controls clicks and a screen reader's presses reach.\n");
    std::fprintf(
        out, "CLICKED=%s\n", shellQuoted(controlsTaking(window, ui::Notification::Click)).c_str());
    std::fprintf(
        out, "PRESSED=%s\n", shellQuoted(controlsTaking(window, ui::Notification::Press)).c_str());
    std::fprintf(out, "# The program's own times the scripts wait on, in milliseconds.\n");
    std::fprintf(out, "TINTWELL_NEWS_SHOWN_MS=%lld\n",
        static_cast<long long>(ui::CopyNews::shownFor.count()));
    std::fprintf(out, "TINTWELL_CLOSE_BOUND_MS=%lld\n",
        static_cast<long long>(ui::ShutdownDeadline::afterClose.count()));
    return std::fclose(out) == 0 ? 0 : 1;
}
