#pragma once

#include <QLabel>

namespace framework {

// A label that shows every glyph of its line whole, whatever font it fell back to.
// QLabel places text by the font's line height, which is taller than a rectangle laid out for
// the bare size, and so cuts off what hangs below the line; this one places it by its ink.
class UnclippedLabel final : public QLabel {
protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace framework
