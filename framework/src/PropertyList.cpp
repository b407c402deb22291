/*
 * Decodes a packed list of property entries and applies each to an object through the property's
 * setter. In the current form an entry starts with a name ended by a blank, otherwise with a
 * two-byte key; the value follows, its width set by the property's type. Entries take effect as
 * they are read, so when a bad one raises an exception, those before it stay applied.
 */
#include "framework/PropertyList.h"

#include <vector>

#include "framework/ClassTable.h"
#include "framework/Exceptions.h"
#include "framework/Object.h"

namespace framework {

namespace {

// Collects the classes from derived to base, then walks them backwards, so the result runs base
// first: a PushButton gives Control, RectControl, PushButton, leaving out those without properties
// of their own.
std::vector<std::span<const PropertyDesc>> chainOf(const ClassTable* cls)
{
    std::vector<const ClassTable*> lineage;
    for (const ClassTable* c = cls; c; c = c->base) lineage.push_back(c);
    std::vector<std::span<const PropertyDesc>> chain;
    for (auto it = lineage.rbegin(); it != lineage.rend(); ++it)
        if (!(*it)->ownProperties.empty()) chain.push_back((*it)->ownProperties);
    return chain;
}

// A cursor over the list. It views the bytes without copying them, so the list has to outlive it;
// pos_ moves past what is read and tells where an error lies.
class Reader {
public:
    Reader(std::string_view bytes, const ClassTable* cls) : bytes_(bytes), cls_(cls) {}

    bool done() const { return pos_ == bytes_.size(); }

    std::string_view name()
    {
        const std::size_t blank = bytes_.find(' ', pos_);
        if (blank == std::string_view::npos) fail("an entry has no blank after its name");
        if (blank == pos_) fail("an entry names no property");
        const std::string_view n = bytes_.substr(pos_, blank - pos_);
        pos_ = blank + 1;
        return n;
    }

    std::uint32_t number(std::size_t width)
    {
        need(width);
        std::uint32_t v = 0;
        // The most significant byte comes first: 01 2C gives 1 × 256 + 44 = 300. The cast keeps
        // bytes above 7F from being sign-extended into the higher bits.
        for (std::size_t i = 0; i < width; ++i) v = v << 8 | static_cast<std::uint8_t>(bytes_[pos_ + i]);
        pos_ += width;
        return v;
    }

    PropertyValue value(const PropertyDesc& d)
    {
        PropertyValue v;
        v.type = d.type;
        switch (d.type) {
        // The four bytes are taken as two's complement, so FF FF FF FF becomes -1.
        case PropType::Int32: v.i = std::int32_t(number(4)); break;
        case PropType::Boolean: v.b = number(1) != 0; break;
        case PropType::Color: v.rgb = number(3); break;
        case PropType::Text: {
            const std::uint32_t n = number(4);
            // The length comes from the list itself, so it is checked first; substr alone would
            // quietly return a shorter text.
            need(n);
            v.text = bytes_.substr(pos_, n);
            pos_ += n;
            break;
        }
        default: fail("property " + std::string(d.name) + " cannot be set by a list");
        }
        return v;
    }

    [[noreturn]] void fail(const std::string& what) const
    {
        throw PropertyListException("property list for " + cls_->name + ", at byte " + std::to_string(pos_) + ": " +
                                    what);
    }

private:
    void need(std::size_t n) const
    {
        // Compares with what is left instead of adding n to pos_, which could overflow for a huge
        // length. pos_ never passes the end, so the subtraction cannot wrap.
        if (bytes_.size() - pos_ < n) fail("the list ends inside an entry");
    }

    std::string_view bytes_;
    const ClassTable* cls_;
    std::size_t pos_ = 0;
};

} // namespace

void SetProperties_(Object* object, const String& list)
{
    if (!object) RaiseNilObjectException();
    const auto chain = chainOf(object->classTable());
    const FrameworkForm form = RuntimeForm();
    Reader in(list.bytes(), object->classTable());
    while (!in.done()) {
        FoundProperty found;
        std::string named;
        if (form == FrameworkForm::Current) {
            named = std::string(in.name());
            found = findByName(chain, named, form);
            if (!found.desc) in.fail("no property named " + named);
        } else {
            const auto key = std::uint16_t(in.number(2));
            found = findByKey(chain, key);
            named = "key " + std::to_string(key);
            if (!found.desc) in.fail("no property with " + named);
        }
        // Tested before the value is read, so the reported byte is the one just after the name or
        // key.
        if (!found.desc->set) in.fail("property " + std::string(found.desc->name) + " has no setter");
        const PropertyValue v = in.value(*found.desc);
        found.desc->set(*object, v);
    }
}

} // namespace framework
