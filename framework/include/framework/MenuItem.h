#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/Object.h"
#include "framework/String.h"

namespace framework {

// A menu item; appended to a menu bar it is a menu, appended to a menu an item of it.
// An item whose Text is "-" is a separator.
class MenuItem : public Object {
public:
    static const ClassTable* Lookup_();
    static Ref<MenuItem> New(); // the no-parameter constructor

    const String& Name() const { return name_; }
    void SetName(const String& name)
    {
        name_ = name;
        changed_();
    }
    const String& Text() const { return text_; }
    void SetText(const String& text)
    {
        text_ = text;
        changed_();
    }
    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool on)
    {
        autoEnable_ = on;
        changed_();
    }
    const String& KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(const String& s)
    {
        shortcut_ = s;
        changed_();
    }
    bool isSeparator() const { return text_ == String("-"); }

    std::int32_t Count() const { return std::int32_t(children_.size()); }
    Ref<MenuItem> Item(std::int32_t index) const;
    Ref<MenuItem> Child(const String& name) const; // nil when none has that name
    void Append(const Ref<MenuItem>& item);
    const std::vector<Ref<MenuItem>>& children() const { return children_; }
    // Called when the user chooses this item.
    void choose_();

    // Operations behind the method table's slots.
    static void Constructor(Object* self);
    static void Enable(Object* self);
    static Object* ItemSlot(Object* self, std::int32_t index);
    static std::int32_t CountSlot(Object* self);
    static Object* ChildSlot(Object* self, const String* name);
    static void AppendSlot(Object* self, Object* item);

protected:
    explicit MenuItem(const ClassTable* cls);
    ~MenuItem() override;
    void changed_();

private:
    template <class T, class... A>
    friend Ref<T> make(A&&...);
    String name_, text_;
    bool autoEnable_ = false;
    String shortcut_; // a new item has no shortcut
    std::vector<Ref<MenuItem>> children_;
    MenuItem* parent_ptr_ = nullptr;
};

} // namespace framework
