/*
 * Models a window as stored properties, a list of named controls and an owned WindowPeer, whose
 * content is the parent of the controls' widgets. Operations such as Show, Close and AddControl_
 * are static functions taking the object as self, so that they can stand behind the slots of a
 * method table numbered by WindowSlot. Controls are entered under a name and found again by it.
 * The rows of Window::Properties name the fields directly rather than the setters.
 */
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
// These are positions in the method table, so they can't be renumbered without it. The shared part
// ends at 45, which makes 46 the current form's first slot of its own.
constexpr std::size_t Show = 0, Hide = 3, Close = 4, Refresh = 5, AddControl = 19, ClassicConstructor = 21, New = 23,
                      UnifiedClose = 34, DependencyList = 45, Constructor = 46;
} // namespace WindowSlot

// The reference keeps the control alive for as long as its entry stays in the list.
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
    // Wrap the result with Ref::adopt. The explicit Ref constructor would retain it again, taking
    // a count of 1 to 2, and the object would outlive its last Ref.
    static Object* New_(Object* self, const ClassTable* cls); // one new reference
    static void UnifiedClose_(Object* self);
    static void Constructor(Object* self); // the build sequence

    // Borrowed, and null as long as no peer has been set. placeControl uses it untested, so the
    // window's peer has to exist before a control's sync.
    WindowPeer* peer() const { return peer_.get(); }
    // Number of times the face (any shown text) has changed; the dock tile redraws on change.
    std::uint64_t faceGeneration() const { return faceGeneration_; }
    // Adds one per change, so a reader compares with the value it saw last.
    void faceChanged_() { ++faceGeneration_; }
    bool isClosed() const { return closed_; }
    void disposeControls_();

    // Tells the peer that a property changed.
    void changed_();

    static Object* factory_(const ClassTable* cls);
    struct Properties;

protected:
    explicit Window(const ClassTable* cls);
    // Has to be defined where WindowPeer is complete, because unique_ptr needs the full type to
    // delete peer_. Being protected, it also rules out local Window variables and a plain delete
    // from outside.
    ~Window() override;

private:
    void takeDown_();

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
    // Declared last, so it is destroyed first among the members: a peer still set at that point
    // goes while controls_ and dockItem_ exist.
    std::unique_ptr<WindowPeer> peer_;
};

// The control entered in the window under that name, or nil.
Ref<Object> RuntimeWindowControlByName(Window* window, const String& name);

// The same as the class that the caller knows it to be, without a cast.
template <class T>
Ref<T> RuntimeWindowControlByName(const Ref<Window>& window, const String& name)
{
    // static_cast checks nothing, so a T that isn't the control's class gives undefined behaviour.
    // A nil lookup stays nil. The new Ref retains the control before the temporary one from the
    // lookup releases it, so the count can't reach zero in between.
    return Ref<T>(static_cast<T*>(RuntimeWindowControlByName(window.get(), name).get()));
}

// Window's property table; keys are the indices of its classic entries.
struct Window::Properties {
    // A row's index is its key: Visible is 0, CloseButton 10, ShowInDock 46. Rows without a setter
    // hold their places too, so removing one, or inserting one anywhere but at the end, would
    // renumber the rows after it.
    static constexpr PropertyDesc kOwn[] = {
        Stored<&Window::visible_>("Visible"), // 0
        NoSetter("Left", PropType::Int32),
        NoSetter("Top", PropType::Int32),
        Stored<&Window::width_>("Width"),
        Stored<&Window::height_>("Height"),
        Stored<&Window::placement_>("Placement"), // 5
        Stored<&Window::title_>("Title"),
        Stored<&Window::fullScreen_>("FullScreen"),
        Stored<&Window::menuBarVisible_>("MenuBarVisible"),
        NoSetter("Handle", PropType::Int32),
        Stored<&Window::closeButton_>("CloseButton"), // 10
        NoSetter("Movable", PropType::Boolean),
        Stored<&Window::resizeable_>("Resizeable"),
        NoSetter("Modal", PropType::Boolean),
        Stored<&Window::maximizeButton_>("MaximizeButton"),
        Stored<&Window::minimizeButton_>("MinimizeButton"), // 15
        Stored<&Window::frame_>("Frame"),
        Stored<&Window::composite_>("Composite"),
        Stored<&Window::liveResize_>("LiveResize"),
        NoSetter("MouseX", PropType::Int32),
        NoSetter("MouseY", PropType::Int32), // 20
        Stored<&Window::hasBackColor_>("HasBackColor"),
        Stored<&Window::backColor_>("BackColor"),
        Stored<&Window::balloonHelp_>("BalloonHelp"),
        Stored<&Window::minWidth_>("MinWidth"),
        Stored<&Window::minHeight_>("MinHeight"), // 25
        Stored<&Window::maxWidth_>("MaxWidth"),
        Stored<&Window::maxHeight_>("MaxHeight"),
        Stored<&Window::macProcId_>("MacProcId"),
        NoSetter("Focus", PropType::Int32),
        NoSetter("MouseCursor", PropType::Int32), // 30
        NoSetter("ContentsChanged", PropType::Boolean),
        NoSetter("ControlCount", PropType::Int32),
        NoSetter("Backdrop", PropType::Int32),
        NoSetter("DockItem", PropType::Int32),
        NoSetter("MenuBar", PropType::Int32), // 35
        NoSetter("Toolbar", PropType::Int32),
        NoSetter("ShowAsSheet", PropType::Boolean),
        NoSetter("HandleID", PropType::Int32),
        NoSetter("EraseBackground", PropType::Boolean),
        NoSetter("Transparent", PropType::Boolean), // 40
        NoSetter("ImplicitInstance", PropType::Boolean),
        NoSetter("DefaultLocation", PropType::Int32),
        NoSetter("Deactivated", PropType::Boolean),
        NoSetter("ScreenIndex", PropType::Int32),
        NoSetter("DocumentFile", PropType::Int32), // 45
        NoSetter("ShowInDock", PropType::Boolean),
    };
};

// One table is enough, as Window derives straight from Object, while a control's list starts with
// its base classes' tables.
inline constexpr std::span<const PropertyDesc> kWindowProperties[] = {Window::Properties::kOwn};

} // namespace framework
