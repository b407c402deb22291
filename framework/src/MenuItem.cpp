/*
 * Keeps a tree of menu items, finds them by position or name, and sends a chosen one to the
 * application. A parent holds references to its children, while a child points back without
 * holding its parent. Changes climb to the root and are noted there if it is a menu bar. The
 * static slot functions adapt the methods to the class table, casting the object and passing
 * references across as raw pointers.
 */
#include "framework/MenuItem.h"

#include "framework/Application.h"
#include "framework/ClassDeclaration.h"
#include "framework/Dispatch.h"
#include "framework/MenuBar.h"

namespace framework {

const ClassTable* MenuItem::Lookup_()
{
    // In each signature the result stands between the two percent signs and the arguments follow:
    // "%o<MenuItem>%i4" takes a 32-bit integer and returns a menu item, and "%%" takes and returns
    // nothing.
    static const ClassTable* cls = DeclareClass({
        .name = "MenuItem",
        .members =
            {
                Operation("Enable", "%%", &Enable),
                Unsupported<"Close">("%%"),
                Operation("Item", "%o<MenuItem>%i4", &ItemSlot),
                Operation("Count", "%i4%", &CountSlot),
                Operation("Child", "%o<MenuItem>%s", &ChildSlot),
                Operation("Append", "%%o<MenuItem>", &AppendSlot),
                Unsupported<"Insert">("%%i4o<MenuItem>"),
                Unsupported<"Remove">("%%i4"),
                Unsupported<"Remove">("%%o<MenuItem>"),
                Unsupported<"Remove">("%%s"),
                Unsupported<"_Lookup">("%o<MenuItem>%s"),
                Unsupported<"_Lookup">("%o<MenuItem>%si4"),
                Operation("MenuItem", "%%", &Constructor).constructs(),
                Unsupported<"MenuItem">("%%sv").in(Forms::ClassicOnly),
                Unsupported<"Constructor">("%%sv").in(Forms::CurrentOnly),
                Unsupported<"PopUp">("%o<MenuItem>%"),
                Unsupported<"PopUp">("%o<MenuItem>%i4i4"),
                Unsupported<"_Swap">("%%so<MenuItem>"),
                Unsupported<"_DisableEntirely">("%%"),
                Unsupported<"_SelfEnable">("%%"),
                Unsupported<"MenuItem">("%%sv").in(Forms::CurrentOnly),
            },
    });
    return cls;
}

MenuItem::MenuItem(const ClassTable* cls) : Object(cls) {}

MenuItem::~MenuItem()
{
    // A child may outlive its parent through another reference; without this, changed_() would
    // climb through a dangling pointer.
    for (auto& child : children_) child->parent_ptr_ = nullptr;
}

Ref<MenuItem> MenuItem::New() { return make<MenuItem>(Lookup_()); }

Ref<MenuItem> MenuItem::Item(std::int32_t index) const
{
    // Valid positions run from 0 to Count() - 1; with three children, 3 and -1 both give null.
    if (index < 0 || index >= Count()) return nullptr;
    return children_[std::size_t(index)];
}

Ref<MenuItem> MenuItem::Child(const String& name) const
{
    // If names repeat, the first child in order is returned.
    for (const auto& child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

void MenuItem::Append(const Ref<MenuItem>& item)
{
    if (!item) RaiseNilObjectException();
    // The link is set before changed_() runs, and children_ then holds a reference that keeps the
    // item alive.
    item->parent_ptr_ = this;
    children_.push_back(item);
    changed_();
}

void MenuItem::changed_()
{
    // If a bar holds File and File holds Open, a change to Open climbs to File, then to the bar,
    // and bumps the bar. In a tree without a bar at its root, nothing is bumped.
    MenuItem* root = this;
    while (root->parent_ptr_) root = root->parent_ptr_;
    if (root->isA(MenuBar::Lookup_())) static_cast<MenuBar*>(root)->bump_();
}

void MenuItem::choose_()
{
    const Ref<Object> app = GetAppObject_();
    // Without an application object, or with auto-enable off, choosing the item does nothing.
    if (!app || !autoEnable_) return;
    // The command's handler may take this item out of its menu; the extra reference keeps it alive
    // until the call returns.
    const Ref<MenuItem> keep(this);
    callMethod<bool, Object*>(app.get(), ApplicationSlot::HandleMenuCommand, this);
}

// A new item is empty as it is made; the constructor adds nothing.
void MenuItem::Constructor(Object*) {}

void MenuItem::Enable(Object* self) { static_cast<MenuItem*>(self)->SetAutoEnable(true); }

Object* MenuItem::ItemSlot(Object* self, std::int32_t index)
{
    // leak() gives up the reference without releasing it, so the caller becomes its owner and has
    // to adopt it, as InvokeObjectMethod does.
    return static_cast<MenuItem*>(self)->Item(index).leak();
}

std::int32_t MenuItem::CountSlot(Object* self) { return static_cast<MenuItem*>(self)->Count(); }

Object* MenuItem::ChildSlot(Object* self, const String* name)
{
    return static_cast<MenuItem*>(self)->Child(*name).leak();
}

void MenuItem::AppendSlot(Object* self, Object* item)
{
    // The argument is only borrowed: the Ref made here adds a count of its own and leaves the
    // caller's reference alone.
    static_cast<MenuItem*>(self)->Append(Ref<MenuItem>(static_cast<MenuItem*>(item)));
}

} // namespace framework
