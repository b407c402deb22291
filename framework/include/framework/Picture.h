#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "framework/Object.h"

namespace framework {

class PictureData;

// A decoded image.
class Picture : public Object {
public:
    static const ClassTable* Lookup_();
    // Decodes image bytes (JPEG, PNG, ...); nil when they hold no picture.
    static Ref<Picture> decode(std::span<const std::uint8_t> bytes);

    std::int32_t Width() const;
    std::int32_t Height() const;
    const PictureData& data_() const { return *pictureData_; }

private:
    template <class T, class... A>
    friend Ref<T> make(A&&...);
    explicit Picture(std::unique_ptr<PictureData> data);
    ~Picture() override;
    std::unique_ptr<PictureData> pictureData_;
};

} // namespace framework
