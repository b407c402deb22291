#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/ClassTable.h"
#include "framework/Object.h"
#include "framework/Properties.h"
#include "framework/String.h"

namespace framework {

// Base of the window's controls. A control points up to its window weakly; the window holds it.
class Control : public Object {
public:
    static const ClassTable* Lookup_();
    static void Constructor(Object* self);

    const String& Name() const { return name_; }
    std::int32_t Index() const { return index_; }
    std::int32_t TabPanelIndex() const { return tabPanelIndex_; }
    Ref<framework::Window> Window() const;

    framework::Window* window_() const { return window_ptr_; }
    virtual void attach_(framework::Window* window); // entered in a window
    virtual void detach_();                          // the window closes
    virtual void changed_() {}                       // a property was set
    // Runs the routine bound to `event`, if any, with this control.
    void fire_(const std::string& event);
    void bind_(const std::string& event, Routine routine) { handlers_[event] = routine; }

    struct Properties;

protected:
    explicit Control(const ClassTable* cls) : Object(cls) {}
    ~Control() override;

    String name_;
    std::int32_t index_ = 0;
    std::int32_t tabPanelIndex_ = 0;
    framework::Window* window_ptr_ = nullptr;
    std::map<std::string, Routine> handlers_;
};

struct Control::Properties {
    static constexpr PropertyDesc kOwn[] = {
        Stored<&Control::name_>("Name"), // 0
        Stored<&Control::index_>("Index"),
        Stored<&Control::tabPanelIndex_>("TabPanelIndex"),
        NoSetter("Handle", PropType::Int32),
        NoSetter("MouseX", PropType::Int32),
        NoSetter("MouseY", PropType::Int32), // 5
        NoSetter("MouseCursor", PropType::Int32),
        NoSetter("Scope", PropType::Int32),
        NoSetter("PanelIndex", PropType::Int32),
        NoSetter("ControlID", PropType::Int32),
        NoSetter("Super", PropType::Text), // 10
        NoSetter("Transparent", PropType::Boolean),
        NoSetter("DoubleBuffer", PropType::Boolean),
        NoSetter("EraseBackground", PropType::Boolean), // 13
    };
};

} // namespace framework
