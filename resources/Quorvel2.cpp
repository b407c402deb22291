#include "resources/Quorvel2.h"

#include "framework/Bundle.h"
#include "framework/Exceptions.h"

using namespace framework;

namespace x_Quorvel2_ {

Ref<Picture> Quorvel2()
{
    // NOTE: never released; the picture lives until the process ends.
    static Ref<Picture>* pic = new Ref<Picture>();
    if (!*pic) {
        const Ref<FolderItem> resources = GetApplicationBundleResources_();
        if (resources) *pic = NotNil(resources->Child("Quorvel2.JPG"))->OpenAsPicture();
    }
    return *pic;
}

} // namespace x_Quorvel2_

namespace Quorvel2 {

Ref<Picture> permapic_;

Ref<Picture> Quorvel2()
{
    if (!permapic_) permapic_ = NotNil(appResourceForkGetter())->GetPicture(kPictureID);
    return permapic_;
}

void permapic_Exit_() { permapic_ = nullptr; }

} // namespace Quorvel2
