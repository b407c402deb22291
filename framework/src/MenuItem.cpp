#include "framework/MenuItem.h"

#include "framework/Application.h"
#include "framework/ClassTable.h"
#include "framework/Dispatch.h"
#include "framework/MenuBar.h"
#include "framework/Runtime.h"

namespace framework {

namespace {

void nothing(Object*) {}

struct SlotSpec {
    const char* name;
    const char* types;
    Routine routine;
    bool currentOnly;
    bool classicOnly = false;
};

const SlotSpec kSlots[] = {
    {"Enable", "%%", asRoutine(&MenuItem::Enable), false},
    {"Close", "%%", asRoutine(&MenuItem::CloseSlot), false},
    {"Item", "%o<MenuItem>%i4", asRoutine(&MenuItem::ItemSlot), false},
    {"Count", "%i4%", asRoutine(&MenuItem::CountSlot), false},
    {"Child", "%o<MenuItem>%s", asRoutine(&MenuItem::ChildSlot), false},
    {"Append", "%%o<MenuItem>", asRoutine(&MenuItem::AppendSlot), false},
    {"Insert", "%%i4o<MenuItem>", nullptr, false},
    {"Remove", "%%i4", nullptr, false},
    {"Remove", "%%o<MenuItem>", nullptr, false},
    {"Remove", "%%s", nullptr, false},
    {"_Lookup", "%o<MenuItem>%s", nullptr, false},
    {"_Lookup", "%o<MenuItem>%si4", nullptr, false},
    {"MenuItem", "%%", nullptr, false},
    {"MenuItem", "%%sv", nullptr, false, true},   // the older form's constructor stands here
    {"Constructor", "%%sv", nullptr, true},
    {"PopUp", "%o<MenuItem>%", nullptr, false},
    {"PopUp", "%o<MenuItem>%i4i4", nullptr, false},
    {"_Swap", "%%so<MenuItem>", nullptr, false},
    {"_DisableEntirely", "%%", nullptr, false},
    {"_SelfEnable", "%%", nullptr, false},
    {"MenuItem", "%%sv", nullptr, true},
};

} // namespace

const ClassTable* MenuItem::Lookup_()
{
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("MenuItem", nullptr);
        const bool classic = RuntimeForm() == FrameworkForm::Classic;
        for (const SlotSpec& s : kSlots) {
            if (classic ? s.currentOnly : s.classicOnly) continue;
            std::string text;
            if (classic) text = ClassicSlotText(s.name, s.types, "MenuItem");
            c->methods.push_back({s.name, s.routine ? s.routine : asRoutine(&nothing), text});
        }
        return c;
    }();
    return cls;
}

MenuItem::MenuItem(const ClassTable* cls) : Object(cls) {}

MenuItem::~MenuItem()
{
    for (auto& child : children_) child->parent_ptr_ = nullptr;
}

Ref<MenuItem> MenuItem::New() { return make<MenuItem>(Lookup_()); }

Ref<MenuItem> MenuItem::Item(std::int32_t index) const
{
    if (index < 0 || index >= Count()) return nullptr;
    return children_[std::size_t(index)];
}

Ref<MenuItem> MenuItem::Child(const String& name) const
{
    for (const auto& child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

void MenuItem::Append(const Ref<MenuItem>& item)
{
    if (!item) RaiseNilObjectException();
    item->parent_ptr_ = this;
    children_.push_back(item);
    changed_();
}

void MenuItem::changed_()
{
    MenuItem* root = this;
    while (root->parent_ptr_) root = root->parent_ptr_;
    if (root->isA(MenuBar::Lookup_())) static_cast<MenuBar*>(root)->bump_();
}

void MenuItem::choose_()
{
    const Ref<Object> app = GetAppObject_();
    if (!app || !autoEnable_) return;
    const Ref<MenuItem> keep(this);
    callMethod<bool, Object*>(app.get(), ApplicationSlot::HandleMenuCommand, this);
}

void MenuItem::Enable(Object* self) { static_cast<MenuItem*>(self)->SetAutoEnable(true); }
void MenuItem::CloseSlot(Object*) {}

Object* MenuItem::ItemSlot(Object* self, std::int32_t index)
{
    return static_cast<MenuItem*>(self)->Item(index).leak();
}

std::int32_t MenuItem::CountSlot(Object* self) { return static_cast<MenuItem*>(self)->Count(); }

Object* MenuItem::ChildSlot(Object* self, const String* name)
{
    return static_cast<MenuItem*>(self)->Child(*name).leak();
}

void MenuItem::AppendSlot(Object* self, Object* item)
{
    static_cast<MenuItem*>(self)->Append(Ref<MenuItem>(static_cast<MenuItem*>(item)));
}

} // namespace framework
