/*
 * Holds the text, style and display switches of a text field as plain members, which
 * TextEditPeer::sync reads through the accessors. The constructor is protected, so the class
 * serves only as the base of a concrete control. The text keeps its carriage returns here; the
 * peer converts them for display.
 */
#pragma once

#include "framework/RectControl.h"
#include "framework/TextStyle.h"

namespace framework {

// What the multi-line text controls share: TextArea in the current form, EditField in the classic.
// Line ends in the text are carriage returns.
class TextEdit : public RectControl {
public:
    const String& Text() const { return text_; }
    bool ReadOnly() const { return readOnly_; }
    bool MultiLine() const { return multiLine_; }
    bool Border() const { return border_; }
    bool ScrollBarVertical() const { return scrollV_; }
    bool ScrollBarHorizontal() const { return scrollH_; }
    bool Styled() const { return styled_; }
    bool HideSelection() const { return hideSelection_; }
    std::uint32_t BackColor() const { return backColor_; }
    double TextSize() const { return style_.size; }
    std::uint8_t TextUnit() const { return style_.unit; }
    void SetTextUnit(std::uint8_t unit);
    const TextStyle& style() const { return style_; }

protected:
    explicit TextEdit(const ClassTable* cls) : RectControl(cls) {}
    std::unique_ptr<ControlPeer> makePeer_() override;

    // Protected rather than private, since TextArea's property table takes the addresses of these
    // fields.
    String text_;
    TextStyle style_;
    bool border_ = true, multiLine_ = false, readOnly_ = false, password_ = false, styled_ = false;
    bool acceptTabs_ = false, scrollH_ = false, scrollV_ = false, useFocusRing_ = true, hideSelection_ = true;
    std::uint32_t backColor_ = 0xFFFFFF;
    std::int32_t limitText_ = 0, alignment_ = 0;
    String dataSource_, dataField_, format_, mask_;
};

} // namespace framework
