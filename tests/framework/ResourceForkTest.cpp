/*
 * Writes resource files in memory, parses them back and checks what the resulting fork hands out,
 * then does the same through files on disk. One sample set of resources feeds nearly every test.
 * Layout works out from the written bytes where the parts sit, so the damage table can change one
 * field at a time, and readEverything walks the data of a fork that was accepted after damage. The
 * ApplicationFork tests also depend on an application path that outlives a single test, so their
 * fixture sets it back.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "framework/Bundle.h"
#include "framework/FolderItem.h"
#include "framework/Picture.h"
#include "framework/ResourceFork.h"
#include "framework/Testing.h"

using namespace framework;
using fwtest::Bytes;

namespace {

constexpr std::uint32_t kJPEG = ResourceFork::fourCC("JPEG");
constexpr std::uint32_t kTEXT = ResourceFork::fourCC("TEXT");
constexpr std::uint32_t kIcon = ResourceFork::fourCC("icns");

// Starts 3, 10, 17 and wraps at 256. As 7 is odd, no value repeats within 256 bytes, so data taken
// from a slightly shifted offset does not match.
Bytes pattern(std::size_t n)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = std::uint8_t(i * 7 + 3);
    return b;
}

// Several types, interleaved, negative and duplicate IDs across types, an empty resource.
const std::vector<ResourceToWrite>& sampleResources()
{
    static const std::vector<ResourceToWrite> resources = {
        {kJPEG, 168, fwtest::jpegBytes(40, 30)},
        {kTEXT, 128, fwtest::textBytes("Talvaro")},
        {kJPEG, -16455, fwtest::pngBytes(8, 6)},
        {kIcon, 168, pattern(1000)},
        {kTEXT, 129, {}},
        {kJPEG, 200, fwtest::textBytes("not a picture at all")},
    };
    return resources;
}

// Reads n bytes, high byte first, for n up to 4: the bytes 01 02 give 258. at() throws beyond the
// end, so a wrong offset fails the test instead of reading stray memory.
std::uint32_t be(const Bytes& b, std::size_t at, std::size_t n)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = v << 8 | b.at(at + i);
    return v;
}
// The counterpart of be: for n = 2 the shifts are 8 and then 0. Bits of v above n bytes are
// dropped.
void setBe(Bytes& b, std::size_t at, std::size_t n, std::uint32_t v)
{
    for (std::size_t i = 0; i < n; ++i) b.at(at + i) = std::uint8_t(v >> (8 * (n - 1 - i)));
}

// Where the parts of a written fork sit.
struct Layout {
    std::size_t dataOffset, mapOffset, typeList, firstType, firstRef, firstData;
    // Each offset builds on the ones before it, so the order of the assignments matters. The fork
    // must be intact and hold at least one resource, because its first type and first reference
    // are followed.
    explicit Layout(const Bytes& f)
    {
        dataOffset = be(f, 0, 4);
        mapOffset = be(f, 4, 4);
        // The map keeps the place of the type list at its byte 24, counted from the start of the
        // map.
        typeList = mapOffset + be(f, mapOffset + 24, 2);
        firstType = typeList + 2;
        // Behind the four-byte type and the two-byte count comes the place of the reference list,
        // counted from the type list and not from the map.
        firstRef = typeList + be(f, firstType + 6, 2);
        // A reference holds its data offset in three bytes, after the ID, the name offset and one
        // byte of attributes. The offset leads to the resource's four-byte length; the content
        // follows that.
        firstData = dataOffset + be(f, firstRef + 5, 3);
    }
};

// Touches every byte the fork hands out, so a span past the end shows under the address sanitizer.
std::size_t readEverything(const ResourceFork& fork)
{
    // Goes by the sample's type and ID pairs, so a resource whose type or ID was damaged is passed
    // over.
    std::size_t sum = 0;
    for (const auto& r : sampleResources())
        if (const auto data = fork.data(r.type, r.id))
            for (std::uint8_t byte : *data) sum += byte;
    return sum;
}

TEST(ResourceFork, WrittenResourcesReadBack)
{
    const auto& resources = sampleResources();
    const Ref<ResourceFork> fork = ResourceFork::parse(WriteResourceFile(resources));
    ASSERT_TRUE(fork);
    for (const auto& r : resources) {
        SCOPED_TRACE(r.id);
        const auto data = fork->data(r.type, r.id);
        ASSERT_TRUE(data.has_value());
        // For TEXT 129 this compares two empty vectors: a resource without bytes is found, which
        // sets it apart from a missing one.
        EXPECT_EQ(Bytes(data->begin(), data->end()), r.data);
    }
    EXPECT_FALSE(fork->data(kTEXT, 130).has_value());
    EXPECT_FALSE(fork->data(ResourceFork::fourCC("PICT"), 168).has_value());
    EXPECT_FALSE(fork->data(kJPEG, 128).has_value()); // the ID exists, but as another type
}

TEST(ResourceFork, EmptyForkHoldsNothing)
{
    // A file without resources still parses to a fork, and its lookups simply come back empty.
    const Ref<ResourceFork> fork = ResourceFork::parse(WriteResourceFile({}));
    ASSERT_TRUE(fork);
    EXPECT_FALSE(fork->data(kJPEG, 168).has_value());
    EXPECT_FALSE(fork->GetPicture(168));
}

TEST(ResourceFork, GetPictureDecodesOnlyPictures)
{
    const Ref<ResourceFork> fork = ResourceFork::parse(WriteResourceFile(sampleResources()));
    ASSERT_TRUE(fork);
    const Ref<Picture> jpeg = fork->GetPicture(168);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Width(), 40);
    EXPECT_EQ(jpeg->Height(), 30);
    // PNG data filed under the JPEG type is decoded too, so the type code does not fix the image
    // format.
    const Ref<Picture> png = fork->GetPicture(-16455);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 8);
    EXPECT_FALSE(fork->GetPicture(200)); // a picture resource whose data is no picture
    EXPECT_FALSE(fork->GetPicture(128)); // no picture resource of that ID
    EXPECT_FALSE(fork->GetPicture(0));
}

TEST(ResourceFork, EveryTruncationIsNoFork)
{
    const Bytes whole = WriteResourceFile(sampleResources());
    for (std::size_t n = 0; n < whole.size(); ++n) {
        // An exactly sized copy, so that a read past its end is a read past the allocation.
        const Ref<ResourceFork> fork = ResourceFork::parse(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(n)));
        EXPECT_FALSE(fork) << "length " << n;
        // Reached when the check above has failed; the sanitizer then shows whether the accepted
        // fork also reaches past its bytes.
        if (fork) readEverything(*fork);
    }
}

struct Damage {
    const char* what;
    std::function<void(Bytes&, const Layout&)> apply;
};

TEST(ResourceFork, DamagedForksAreNoFork)
{
    const Bytes whole = WriteResourceFile(sampleResources());
    // Flipping the top byte of a header field turns a small n into 0xFF000000 + n, far past the
    // end. Other rows miss by little: a data offset two bytes before the data's end leaves no room
    // for the four-byte length found there. Counts are stored less one, so size() - 1 claims all
    // six sample references for the first type.
    const Damage rows[] = {
        {"data offset inside the header", [](Bytes& f, const Layout&) { setBe(f, 0, 4, 0); }},
        {"data offset past the end", [](Bytes& f, const Layout&) { f[0] ^= 0xFF; }},
        {"map offset past the end", [](Bytes& f, const Layout&) { f[4] ^= 0xFF; }},
        {"data length past the end", [](Bytes& f, const Layout&) { f[8] ^= 0xFF; }},
        {"map length past the end", [](Bytes& f, const Layout&) { f[12] ^= 0xFF; }},
        {"map offset plus length past the end",
         [](Bytes& f, const Layout& l) { setBe(f, 4, 4, std::uint32_t(l.mapOffset + 1)); }},
        {"data length cuts the last resource", [](Bytes& f, const Layout&) { setBe(f, 8, 4, be(f, 8, 4) - 1); }},
        {"map too short for its header", [](Bytes& f, const Layout&) { setBe(f, 12, 4, 27); }},
        {"type list past the map", [](Bytes& f, const Layout& l) { setBe(f, l.mapOffset + 24, 2, 0xFFFF); }},
        {"type list at the map's last byte",
         [](Bytes& f, const Layout& l) { setBe(f, l.mapOffset + 24, 2, std::uint32_t(f.size() - l.mapOffset - 1)); }},
        {"more types than the map holds", [](Bytes& f, const Layout& l) { setBe(f, l.typeList, 2, 0xFFFE); }},
        {"more references than the map holds", [](Bytes& f, const Layout& l) { setBe(f, l.firstType + 4, 2, 0xFFFF); }},
        {"a type that also claims the other types' references",
         [](Bytes& f, const Layout& l) { setBe(f, l.firstType + 4, 2, std::uint32_t(sampleResources().size() - 1)); }},
        {"reference list past the map", [](Bytes& f, const Layout& l) { setBe(f, l.firstType + 6, 2, 0xFFFF); }},
        {"resource data past the data", [](Bytes& f, const Layout& l) { setBe(f, l.firstRef + 5, 3, 0xFFFFFF); }},
        {"resource data at the data's end",
         [](Bytes& f, const Layout& l) { setBe(f, l.firstRef + 5, 3, be(f, 8, 4) - 2); }},
        {"resource length past the data", [](Bytes& f, const Layout& l) { setBe(f, l.firstData, 4, 0xFFFFFFFF); }},
        {"resource length one too long",
         [](Bytes& f, const Layout& l) {
             // The room for content is the data length less the resource's offset less 4 for the
             // length field. Subtracting 3 asks for one byte more: with 100 bytes of data and
             // offset 0, 96 would fit and 97 is written.
             setBe(f, l.firstData, 4, std::uint32_t(be(f, 8, 4) - (l.firstData - l.dataOffset) - 3));
         }},
    };
    for (const Damage& r : rows) {
        SCOPED_TRACE(r.what);
        Bytes damaged = whole;
        // The layout comes from the intact bytes, so it does not depend on the damage being
        // applied.
        r.apply(damaged, Layout(whole));
        // A row that changed nothing would hand parse a good fork and test no damage.
        ASSERT_NE(damaged, whole);
        const Ref<ResourceFork> fork = ResourceFork::parse(damaged);
        EXPECT_FALSE(fork);
        if (fork) readEverything(*fork);
    }
}

TEST(ResourceFork, AnyFlippedByteNeverReadsPastTheEnd)
{
    const Bytes whole = WriteResourceFile(sampleResources());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Bytes damaged = whole;
        damaged[at] ^= 0xFF;
        // Neither outcome is demanded: a flip inside a resource's content can leave a valid fork,
        // while one in an offset may not. What counts is that the spans of an accepted fork stay
        // inside its bytes.
        if (const Ref<ResourceFork> fork = ResourceFork::parse(std::move(damaged)))
            for (const auto& r : sampleResources())
                if (const auto data = fork->data(r.type, r.id)) {
                    ASSERT_LE(data->size(), whole.size()) << "byte " << at;
                    readEverything(*fork);
                }
    }
}

TEST(ResourceFork, OpenReadsAFileAndMissingOrEmptyFilesAreNoFork)
{
    fwtest::TempFolder folder;
    const Ref<ResourceFork> fork =
        ResourceFork::open(folder.write("Talvaro-1.1.rsrc", WriteResourceFile(sampleResources())));
    ASSERT_TRUE(fork);
    EXPECT_TRUE(fork->GetPicture(168));
    // Failure is a null Ref and not an exception, be it a missing path, a file of zero bytes or a
    // folder.
    EXPECT_FALSE(ResourceFork::open((folder.path() / "missing.rsrc").string()));
    EXPECT_FALSE(ResourceFork::open(folder.write("empty.rsrc", {})));
    EXPECT_FALSE(ResourceFork::open(folder.path().string()));
}

class ApplicationFork : public ::testing::Test {
protected:
    // Runs before the folder member is destroyed, so the application path does not go on naming a
    // deleted file in later tests.
    void TearDown() override { framework::testing::SetApplicationFile(""); }
    fwtest::TempFolder folder;
};

TEST_F(ApplicationFork, IsTheBundlesRsrcNamedAfterTheExecutable)
{
    const std::string exe = folder.write("Prog.app/Contents/MacOS/Prog", {});
    framework::testing::SetApplicationFile(exe);
    // The bundle is completed one step at a time, and the getter is asked after each. A null
    // result that was remembered would make the last step fail.
    EXPECT_FALSE(appResourceForkGetter()); // no Resources folder yet
    folder.makeFolder("Prog.app/Contents/Resources");
    EXPECT_FALSE(appResourceForkGetter()); // no fork in it
    folder.write("Prog.app/Contents/Resources/Prog.rsrc", WriteResourceFile(sampleResources()));
    const Ref<ResourceFork> fork = appResourceForkGetter();
    ASSERT_TRUE(fork);
    EXPECT_TRUE(fork->GetPicture(168));
}

TEST_F(ApplicationFork, ExecutableWithoutFoldersAboveHasNone)
{
    // The first path has no file name, the second has one but lacks the two folder levels that
    // lead to Resources.
    for (const char* exe : {"/", "/Prog"}) {
        SCOPED_TRACE(exe);
        framework::testing::SetApplicationFile(exe);
        EXPECT_FALSE(appResourceForkGetter());
    }
}

} // namespace
