/*
 * Pins down how folder items handle paths, pictures and the application's Resources folder. Child
 * and Parent are tested on path text, while the picture and bundle tests build real files in a
 * temporary folder. The bundle tests first set the application file, since
 * GetApplicationBundleResources_ starts from it and climbs. They also keep two failures apart: a
 * missing Resources folder gives an empty Ref, but too few folders above the executable throws.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "framework/Bundle.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/Picture.h"
#include "framework/Testing.h"

using namespace framework;

namespace {

TEST(FolderItems, ChildIsOneNameInsideTheFolder)
{
    const Ref<FolderItem> folder = FolderItem::atPath_("/opt/Talvaro.app/Contents");
    // Built from an array with a known size, because a C string would stop at the zero and leave
    // the valid name "a".
    const std::uint8_t withZero[] = {'a', 0, 'b'};
    const struct {
        const char* what;
        String name;
    } refused[] = {
        {"empty", ""},
        {"this folder", "."},
        {"the folder above", ".."},
        {"a path", "Resources/Quorvel2.JPG"},
        {"a way up", "../MacOS"},
        {"the root", "/"},
        {"an absolute path", "/etc/passwd"},
        {"a trailing slash", "Resources/"},
        {"a zero byte", String::fromBytes(withZero)},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(folder->Child(r.name));
    }
    // A leading dot is allowed, and so are three dots: just the exact names "." and ".." are
    // special.
    for (const char* name : {"Resources", "Quorvel2.JPG", ".hidden", "...", "a b", "\u65e5\u672c"}) {
        SCOPED_TRACE(name);
        const Ref<FolderItem> child = folder->Child(name);
        ASSERT_TRUE(child);
        EXPECT_EQ(child->path_(), std::string("/opt/Talvaro.app/Contents/") + name);
        EXPECT_EQ(child->Name().str(), name);
        ASSERT_TRUE(child->Parent());
        EXPECT_EQ(child->Parent()->path_(), folder->path_());
    }
}

TEST(FolderItems, ParentsEndAtTheRoot)
{
    const struct {
        const char* path;
        const char* parent; // nullptr: none
    } rows[] = {
        {"/", nullptr}, {"/Prog", "/"}, {"/opt/Talvaro.app", "/opt"}, {"/a/b/c", "/a/b"}, {"relative", nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path);
        const Ref<FolderItem> parent = FolderItem::atPath_(r.path)->Parent();
        if (r.parent) {
            ASSERT_TRUE(parent);
            EXPECT_EQ(parent->path_(), r.parent);
        } else {
            EXPECT_FALSE(parent);
        }
    }
    // The path has five stops: /a/b/c/d, /a/b/c, /a/b, /a and /. The limit of 10 ends the test if
    // the root ever became its own parent, which would otherwise loop for ever.
    int steps = 0;
    for (Ref<FolderItem> f = FolderItem::atPath_("/a/b/c/d"); f; f = f->Parent()) ASSERT_LT(++steps, 10);
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(FolderItem::atPath_(""));
}

TEST(FolderItems, OpenAsPictureYieldsOnlyRealPictures)
{
    fwtest::TempFolder folder;
    const Ref<FolderItem> root = FolderItem::atPath_(folder.path().string());
    folder.write("Quorvel2.JPG", fwtest::jpegBytes(64, 48));
    folder.write("small.png", fwtest::pngBytes(3, 2));
    // This file, the text file and the folder below must all be refused, so a picture's extension
    // is not enough to get a Picture.
    folder.write("empty.JPG", {});
    folder.write("notes.txt", fwtest::textBytes("Release 1.2\rRelease 1.1\r"));
    folder.makeFolder("Resources.JPG");

    const Ref<Picture> jpeg = root->Child("Quorvel2.JPG")->OpenAsPicture();
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Width(), 64);
    EXPECT_EQ(jpeg->Height(), 48);
    const Ref<Picture> png = root->Child("small.png")->OpenAsPicture();
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 3);

    for (const char* name : {"missing.JPG", "empty.JPG", "notes.txt", "Resources.JPG"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(root->Child(name)->OpenAsPicture());
    }
}

class BundleResources : public ::testing::Test {
protected:
    // The override outlives a single test, so it is cleared here before the next one asks for the
    // application file.
    void TearDown() override { framework::testing::SetApplicationFile(""); }
    fwtest::TempFolder folder;
};

TEST_F(BundleResources, ResourcesFolderIsTwoLevelsAboveTheExecutable)
{
    const std::string exe = folder.write("Talvaro.app/Contents/MacOS/Talvaro", {});
    const std::string resources = folder.makeFolder("Talvaro.app/Contents/Resources");
    folder.write("Talvaro.app/Contents/Resources/Quorvel2.JPG", fwtest::jpegBytes(16, 16));
    framework::testing::SetApplicationFile(exe);
    EXPECT_EQ(ApplicationFile_()->path_(), exe);
    // From Contents/MacOS/Talvaro the first parent is MacOS and the second is Contents, whose
    // child Resources is the result.
    const Ref<FolderItem> found = GetApplicationBundleResources_();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path_(), resources);
    EXPECT_TRUE(found->Directory());
    EXPECT_TRUE(found->Child("Quorvel2.JPG")->OpenAsPicture());
}

TEST_F(BundleResources, NilWhenThereIsNoResourcesFolder)
{
    framework::testing::SetApplicationFile(folder.write("Talvaro.app/Contents/MacOS/Talvaro", {}));
    EXPECT_FALSE(GetApplicationBundleResources_());
    // A file of that name is no folder either.
    folder.write("Talvaro.app/Contents/Resources", fwtest::textBytes("not a folder"));
    EXPECT_FALSE(GetApplicationBundleResources_());
}

TEST_F(BundleResources, NoFoldersAboveTheExecutableIsNilObjectException)
{
    // "/" has no parent at all, while "/Talvaro" has the parent "/" but nothing above that. The
    // climb must fail with the exception at either step.
    for (const char* exe : {"/", "/Talvaro"}) {
        SCOPED_TRACE(exe);
        framework::testing::SetApplicationFile(exe);
        EXPECT_THROW(GetApplicationBundleResources_(), NilObjectException);
    }
}

TEST_F(BundleResources, WithoutAnOverrideTheExecutableIsThisProcess)
{
    // An empty name means no override.
    framework::testing::SetApplicationFile("");
    const Ref<FolderItem> exe = ApplicationFile_();
    ASSERT_TRUE(exe);
    EXPECT_TRUE(exe->Exists());
    EXPECT_FALSE(exe->Directory());
}

} // namespace
