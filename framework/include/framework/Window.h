#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/Object.h"
#include "framework/Properties.h"
#include "framework/String.h"

namespace framework {

class WindowPeer;

// Slots of Window's method table. Both forms share them up to DependencyList;
// the current form adds Constructor, TrueWindow, FocusNext and FocusPrevious.
namespace WindowSlot {
constexpr std::size_t Show = 0, Hide = 3, Close = 4, Refresh = 5, AddControl = 19, ClassicConstructor = 21, New = 23,
                      UnifiedClose = 34, DependencyList = 45, Constructor = 46;
} // namespace WindowSlot

struct WindowControlEntry {
    String name;
    Ref<Object> control;
};

class Window : public Object {
public:
    static const ClassTable* Lookup_();

    // Properties.
    bool Visible() const;
    void SetVisible(bool visible);
    const String& Title() const { return title_; }
    void SetTitle(const String& title);
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    bool Resizeable() const { return resizeable_; }
    bool CloseButton() const { return closeButton_; }
    bool MinimizeButton() const { return minimizeButton_; }
    bool MaximizeButton() const { return maximizeButton_; }
    bool MenuBarVisible() const { return menuBarVisible_; }
    std::int32_t Placement() const { return placement_; }
    std::int32_t Frame() const { return frame_; }
    bool Composite() const { return composite_; }
    std::int32_t MacProcId() const { return macProcId_; }
    bool HasBackColor() const { return hasBackColor_; }
    std::uint32_t BackColor() const { return backColor_; }
    std::int32_t MinWidth() const { return minWidth_; }
    std::int32_t MaxWidth() const { return maxWidth_; }
    bool ContentsChanged() const { return contentsChanged_; }
    Ref<DockItem> DockItem_() const;

    // Controls, in the order they were entered.
    const std::vector<WindowControlEntry>& controls() const { return controls_; }
    Ref<Object> controlByName(const String& name) const;

    // Operations behind the method table's slots.
    static void Show(Object* self);
    static void Hide(Object* self);
    static void Close(Object* self);
    static void Refresh(Object* self);
    static void AddControl_(Object* self, const String* name, Object* control);
    static Object* New_(Object* self, const ClassTable* cls); // one new reference
    static void UnifiedClose_(Object* self);
    static void Constructor(Object* self); // the build sequence

    WindowPeer* peer() const { return peer_.get(); }
    // Number of times the face (any shown text) has changed; the dock tile redraws on change.
    std::uint64_t faceGeneration() const { return faceGeneration_; }
    void faceChanged_() { ++faceGeneration_; }
    bool isClosed() const { return closed_; }
    void disposeControls_();

    static Object* factory_(const ClassTable* cls);

protected:
    explicit Window(const ClassTable* cls);
    ~Window() override;

private:
    friend struct WindowProperties;
    void takeDown_();
    void syncPeer_();

    String title_;
    bool visible_ = true;
    std::int32_t width_ = 300, height_ = 300, placement_ = 0, frame_ = 0, macProcId_ = 0;
    std::int32_t minWidth_ = 64, minHeight_ = 64, maxWidth_ = 32000, maxHeight_ = 32000;
    bool fullScreen_ = false, menuBarVisible_ = true, closeButton_ = true, resizeable_ = true, liveResize_ = true;
    bool maximizeButton_ = true, minimizeButton_ = true, composite_ = false, hasBackColor_ = false;
    std::uint32_t backColor_ = 0xFFFFFF;
    String balloonHelp_;
    bool contentsChanged_ = false;
    bool built_ = false, closed_ = false;
    std::uint64_t faceGeneration_ = 0;
    std::vector<WindowControlEntry> controls_;
    Ref<framework::DockItem> dockItem_;
    std::unique_ptr<WindowPeer> peer_;
};

// The control entered in the window under that name, or nil.
Ref<Object> RuntimeWindowControlByName(Window* window, const String& name);

// The same as the class that the caller knows it to be, without a cast.
template <class T>
Ref<T> RuntimeWindowControlByName(const Ref<Window>& window, const String& name)
{
    return Ref<T>(static_cast<T*>(RuntimeWindowControlByName(window.get(), name).get()));
}

// Window's property table; keys are the indices of its classic entries.
struct WindowProperties {
    static void visible(Object&, const PropertyValue&);
    static void width(Object&, const PropertyValue&);
    static void height(Object&, const PropertyValue&);
    static void placement(Object&, const PropertyValue&);
    static void title(Object&, const PropertyValue&);
    static void fullScreen(Object&, const PropertyValue&);
    static void menuBarVisible(Object&, const PropertyValue&);
    static void closeButton(Object&, const PropertyValue&);
    static void resizeable(Object&, const PropertyValue&);
    static void maximizeButton(Object&, const PropertyValue&);
    static void minimizeButton(Object&, const PropertyValue&);
    static void frame(Object&, const PropertyValue&);
    static void composite(Object&, const PropertyValue&);
    static void liveResize(Object&, const PropertyValue&);
    static void hasBackColor(Object&, const PropertyValue&);
    static void backColor(Object&, const PropertyValue&);
    static void balloonHelp(Object&, const PropertyValue&);
    static void minWidth(Object&, const PropertyValue&);
    static void minHeight(Object&, const PropertyValue&);
    static void maxWidth(Object&, const PropertyValue&);
    static void maxHeight(Object&, const PropertyValue&);
    static void macProcId(Object&, const PropertyValue&);
};

inline constexpr PropertyDesc kWindowOwnProperties[] = {
    {"Visible", PropType::Boolean, Forms::Both, &WindowProperties::visible}, // 0
    {"Left", PropType::Int32, Forms::Both, nullptr},
    {"Top", PropType::Int32, Forms::Both, nullptr},
    {"Width", PropType::Int32, Forms::Both, &WindowProperties::width},
    {"Height", PropType::Int32, Forms::Both, &WindowProperties::height},
    {"Placement", PropType::Int32, Forms::Both, &WindowProperties::placement}, // 5
    {"Title", PropType::Text, Forms::Both, &WindowProperties::title},
    {"FullScreen", PropType::Boolean, Forms::Both, &WindowProperties::fullScreen},
    {"MenuBarVisible", PropType::Boolean, Forms::Both, &WindowProperties::menuBarVisible},
    {"Handle", PropType::Int32, Forms::Both, nullptr},
    {"CloseButton", PropType::Boolean, Forms::Both, &WindowProperties::closeButton}, // 10
    {"Movable", PropType::Boolean, Forms::Both, nullptr},
    {"Resizeable", PropType::Boolean, Forms::Both, &WindowProperties::resizeable},
    {"Modal", PropType::Boolean, Forms::Both, nullptr},
    {"MaximizeButton", PropType::Boolean, Forms::Both, &WindowProperties::maximizeButton},
    {"MinimizeButton", PropType::Boolean, Forms::Both, &WindowProperties::minimizeButton}, // 15
    {"Frame", PropType::Int32, Forms::Both, &WindowProperties::frame},
    {"Composite", PropType::Boolean, Forms::Both, &WindowProperties::composite},
    {"LiveResize", PropType::Boolean, Forms::Both, &WindowProperties::liveResize},
    {"MouseX", PropType::Int32, Forms::Both, nullptr},
    {"MouseY", PropType::Int32, Forms::Both, nullptr}, // 20
    {"HasBackColor", PropType::Boolean, Forms::Both, &WindowProperties::hasBackColor},
    {"BackColor", PropType::Color, Forms::Both, &WindowProperties::backColor},
    {"BalloonHelp", PropType::Text, Forms::Both, &WindowProperties::balloonHelp},
    {"MinWidth", PropType::Int32, Forms::Both, &WindowProperties::minWidth},
    {"MinHeight", PropType::Int32, Forms::Both, &WindowProperties::minHeight}, // 25
    {"MaxWidth", PropType::Int32, Forms::Both, &WindowProperties::maxWidth},
    {"MaxHeight", PropType::Int32, Forms::Both, &WindowProperties::maxHeight},
    {"MacProcId", PropType::Int32, Forms::Both, &WindowProperties::macProcId},
    {"Focus", PropType::Int32, Forms::Both, nullptr},
    {"MouseCursor", PropType::Int32, Forms::Both, nullptr}, // 30
    {"ContentsChanged", PropType::Boolean, Forms::Both, nullptr},
    {"ControlCount", PropType::Int32, Forms::Both, nullptr},
    {"Backdrop", PropType::Int32, Forms::Both, nullptr},
    {"DockItem", PropType::Int32, Forms::Both, nullptr},
    {"MenuBar", PropType::Int32, Forms::Both, nullptr}, // 35
    {"Toolbar", PropType::Int32, Forms::Both, nullptr},
    {"ShowAsSheet", PropType::Boolean, Forms::Both, nullptr},
    {"HandleID", PropType::Int32, Forms::Both, nullptr},
    {"EraseBackground", PropType::Boolean, Forms::Both, nullptr},
    {"Transparent", PropType::Boolean, Forms::Both, nullptr}, // 40
    {"ImplicitInstance", PropType::Boolean, Forms::Both, nullptr},
    {"DefaultLocation", PropType::Int32, Forms::Both, nullptr},
    {"Deactivated", PropType::Boolean, Forms::Both, nullptr},
    {"ScreenIndex", PropType::Int32, Forms::Both, nullptr},
    {"DocumentFile", PropType::Int32, Forms::Both, nullptr}, // 45
    {"ShowInDock", PropType::Boolean, Forms::Both, nullptr},
};

inline constexpr std::span<const PropertyDesc> kWindowProperties[] = {kWindowOwnProperties};

} // namespace framework
