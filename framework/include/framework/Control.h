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
    // Runs the routine bound to `event`, if any, with this control.
    void fire_(const std::string& event);
    void bind_(const std::string& event, Routine routine) { handlers_[event] = routine; }

    struct Props {
        static void name(Object&, const PropertyValue&);
        static void index(Object&, const PropertyValue&);
        static void tabPanelIndex(Object&, const PropertyValue&);
    };

protected:
    explicit Control(const ClassTable* cls) : Object(cls) {}
    ~Control() override;

    String name_;
    std::int32_t index_ = 0;
    std::int32_t tabPanelIndex_ = 0;
    framework::Window* window_ptr_ = nullptr;
    std::map<std::string, Routine> handlers_;
};

inline constexpr PropertyDesc kControlOwnProperties[] = {
    {"Name", PropType::Text, Forms::Both, &Control::Props::name}, // 0
    {"Index", PropType::Int32, Forms::Both, &Control::Props::index},
    {"TabPanelIndex", PropType::Int32, Forms::Both, &Control::Props::tabPanelIndex},
    {"Handle", PropType::Int32, Forms::Both, nullptr},
    {"MouseX", PropType::Int32, Forms::Both, nullptr},
    {"MouseY", PropType::Int32, Forms::Both, nullptr}, // 5
    {"MouseCursor", PropType::Int32, Forms::Both, nullptr},
    {"Scope", PropType::Int32, Forms::Both, nullptr},
    {"PanelIndex", PropType::Int32, Forms::Both, nullptr},
    {"ControlID", PropType::Int32, Forms::Both, nullptr},
    {"Super", PropType::Text, Forms::Both, nullptr}, // 10
    {"Transparent", PropType::Boolean, Forms::Both, nullptr},
    {"DoubleBuffer", PropType::Boolean, Forms::Both, nullptr},
    {"EraseBackground", PropType::Boolean, Forms::Both, nullptr}, // 13
};

} // namespace framework
