#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Object.h"
#include "framework/Picture.h"
#include "framework/String.h"

namespace framework {

// An item of the file system, which need not exist.
class FolderItem : public Object {
public:
    static const ClassTable* Lookup_();
    static Ref<FolderItem> atPath_(const std::string& path);

    const std::string& path_() const { return path_string_; }
    String Name() const;
    bool Exists() const;
    bool Directory() const;
    Ref<FolderItem> Parent() const;                  // nil at the root
    Ref<FolderItem> Child(const String& name) const; // nil when the name cannot name a child
    // What the file holds; nothing when it cannot be read or is too large to be ours.
    std::vector<std::uint8_t> bytes_() const;
    // The picture the file holds; nil when it cannot be read or holds none.
    Ref<Picture> OpenAsPicture() const;

private:
    template <class T, class... A>
    friend Ref<T> make(A&&...);
    explicit FolderItem(std::string path);
    std::string path_string_;
};

} // namespace framework
