#include "framework/ImageWell.h"

#include "framework/ClassTable.h"
#include "Peers.h"

namespace framework {

const ClassTable* ImageWell::Lookup_()
{
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("ImageWell", RectControl::Lookup_());
        c->factory = &ImageWell::factory_;
        return c;
    }();
    return cls;
}

Object* ImageWell::factory_(const ClassTable* cls) { return new ImageWell(cls); }

std::unique_ptr<ControlPeer> ImageWell::makePeer_() { return CreateImageWellPeer(*this); }

void ImageWell::SetImage(const Ref<Picture>& picture)
{
    image_ = picture;
    changed_();
}

} // namespace framework
