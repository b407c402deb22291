/*
 * Makes the peer for an editable text control and reports changes of its text unit.
 */
#include "framework/TextEdit.h"

#include "Peers.h"

namespace framework {

std::unique_ptr<ControlPeer> TextEdit::makePeer_() { return CreateTextEditPeer(*this); }

void TextEdit::SetTextUnit(std::uint8_t unit)
{
    style_.unit = unit;
    changed_();
}

} // namespace framework
