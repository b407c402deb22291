/*
 * Declares the ImageWell class and the peer that shows it. A new picture is stored before
 * changed_() runs, because the sync which that triggers shows the state the model holds by then.
 */
#include "framework/ImageWell.h"

#include "Peers.h"
#include "framework/ClassDeclaration.h"

namespace framework {

const ClassTable* ImageWell::Lookup_()
{
    static const ClassTable* cls = DeclareClass({
        .name = "ImageWell",
        .base = RectControl::Lookup_(),
        .factory = &factory_,
    });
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
