#pragma once

#include "framework/Picture.h"
#include "framework/RectControl.h"

namespace framework {

// A picture well: a sunken frame that shows a picture, fitted inside it. The control
// itself lives in the picture-well plug-in and is reached through its entry points.
class ImageWell : public RectControl {
public:
    static const ClassTable* Lookup_();
    static Object* factory_(const ClassTable* cls);

    Ref<Picture> Image() const { return image_; }
    void SetImage(const Ref<Picture>& picture);

protected:
    explicit ImageWell(const ClassTable* cls) : RectControl(cls) {}
    std::unique_ptr<ControlPeer> makePeer_() override;

private:
    Ref<Picture> image_;
};

inline constexpr std::span<const PropertyDesc> kImageWellProperties[] = {Control::Properties::kOwn,
                                                                         RectControl::Properties::kOwn};

} // namespace framework
