#include "resources/Quorvel2.h"

#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/ResourceFork.h"

using namespace framework;

namespace x_Quorvel2_ {

Ref<Picture> Quorvel2()
{
    // NOTE: never released; the picture lives until the process ends.
    static Ref<Picture>* pic = new Ref<Picture>();
    if (!*pic) {
        const Ref<FolderItem> resources = GetApplicationBundleResources_();
        if (resources) {
            const Ref<FolderItem> file = resources->Child("Quorvel2.JPG");
            if (!file) RaiseNilObjectException();
            *pic = file->OpenAsPicture();
        }
    }
    return *pic;
}

} // namespace x_Quorvel2_

namespace Quorvel2 {

Ref<Picture> permapic_;

Ref<Picture> Quorvel2()
{
    if (!permapic_) {
        const Ref<ResourceFork> fork = appResourceForkGetter();
        if (!fork) RaiseNilObjectException();
        permapic_ = fork->GetPicture(kPictureID);
    }
    return permapic_;
}

void permapic_Exit_() { permapic_ = nullptr; }

} // namespace Quorvel2
