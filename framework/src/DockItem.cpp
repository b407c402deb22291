#include "framework/DockItem.h"

#include "framework/ClassTable.h"
#include "framework/Exceptions.h"
#include "framework/Window.h"
#include "Peers.h"

namespace framework {

const ClassTable* DockItem::Lookup_()
{
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("DockItem", nullptr);
        c->methods = {{"ResetIcon", asRoutine(&DockItem::ResetIcon), ""},
                      {"UpdateNow", asRoutine(&DockItem::UpdateNow), ""}};
        return c;
    }();
    return cls;
}

DockItem::DockItem(Window* window) : Object(Lookup_()), window_(window) {}

void DockItem::ResetIcon(Object* self)
{
    if (!self) RaiseNilObjectException();
    auto* item = static_cast<DockItem*>(self);
    Window* w = item->window_;
    // The tile is redrawn only when the face changed since the last reset.
    if (!w || !w->peer() || w->faceGeneration() == item->shownGeneration_) return;
    item->shownGeneration_ = w->faceGeneration();
    ++item->renders_count_;
    w->peer()->renderIcon();
}

void DockItem::UpdateNow(Object* self) { ResetIcon(self); }

} // namespace framework
