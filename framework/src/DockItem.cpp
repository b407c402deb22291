/*
 * Redraws a window's icon when the window's face has changed. The window's face generation is
 * compared with the one the item last drew, and both operations go through that comparison, so
 * repeated calls cost little.
 */
#include "framework/DockItem.h"

#include "Peers.h"
#include "framework/ClassDeclaration.h"
#include "framework/Exceptions.h"
#include "framework/Window.h"

namespace framework {

const ClassTable* DockItem::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "DockItem",
        .members =
            {
                Operation("ResetIcon", "%%", &ResetIcon),
                Operation("UpdateNow", "%%", &UpdateNow),
            },
    });
    return cls;
}

DockItem::DockItem(Window* window) : Object(Lookup_()), window_(window) {}

void DockItem::ResetIcon(Object* self)
{
    if (!self) RaiseNilObjectException();
    auto* item = static_cast<DockItem*>(self);
    Window* w = item->window_;
    // The tile is redrawn only when the face changed since the last reset.
    if (!w || w->faceGeneration() == item->shownGeneration_) return;
    // Recorded before drawing, so if the generation moves on during the drawing, the numbers
    // differ again and the next reset redraws.
    item->shownGeneration_ = w->faceGeneration();
    ++item->renders_count_;
    w->peer()->renderIcon();
}

void DockItem::UpdateNow(Object* self) { ResetIcon(self); }

} // namespace framework
