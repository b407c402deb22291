#pragma once

namespace framework {

class Object;
struct ClassTable;
class String;
class Application;
class Window;
class Control;
class RectControl;
class StaticText;
class ImageWell;
class PushButton;
class TextArea;
class EditField;
class Timer;
class DockItem;
class MenuItem;
class MenuBar;
class Picture;
class FolderItem;
class ResourceFork;
class Delegate;
class Date;
template <class T>
class Ref;

} // namespace framework
