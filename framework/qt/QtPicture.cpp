#include <QImage>

#include "PictureData.h"
#include "framework/ClassTable.h"
#include "framework/Picture.h"

namespace framework {

const ClassTable* Picture::Lookup_()
{
    static const ClassTable* cls = NewClassTable("Picture", nullptr);
    return cls;
}

Picture::Picture(std::unique_ptr<PictureData> data) : Object(Lookup_()), pictureData_(std::move(data)) {}
Picture::~Picture() = default;

Ref<Picture> Picture::decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) return nullptr;
    auto data = std::make_unique<PictureData>();
    data->image = QImage::fromData(bytes.data(), int(bytes.size()));
    if (data->image.isNull()) return nullptr;
    return make<Picture>(std::move(data));
}

std::int32_t Picture::Width() const { return pictureData_->image.width(); }
std::int32_t Picture::Height() const { return pictureData_->image.height(); }

} // namespace framework
