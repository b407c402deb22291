/*
 * Checks where the about window gets its picture and what happens when there is none. In release
 * 1.2 it comes from a file in the bundle's Resources folder and stays for the whole process; in
 * release 1.1 it is resource 168 of the application's fork and stays until permapic_Exit_.
 * kRelease12 is fixed at compile time, so the tests of the other release skip themselves. Each
 * situation is tried by a direct call and through the about command, whose window is searched for
 * the picture well and closed again.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Startup.h"
#include "app/Talvaro.h"
#include "common/App.h"
#include "common/Release.h"
#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/Exceptions.h"
#include "framework/ImageWell.h"
#include "framework/Picture.h"
#include "framework/Runtime.h"
#include "framework/Window.h"
#include "framework/WindowLists.h"
#include "resources/Quorvel2.h"
#include "support/Fixtures.h"
#include "support/TempBundle.h"
#include "windows/AboutWindow.h"

using namespace framework;
using testsupport::JpegBytes;
using testsupport::kJpegType;
using testsupport::str;
using testsupport::TempBundle;

namespace {

// Not empty and not an image, so the loader gets as far as decoding and has to fail there.
const std::vector<std::uint8_t> kNoPicture = {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e', 0, 1, 2, 3};

class AboutPictureTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        framework::testing::SetApplicationVersion(1, 2, 0);
        // Drops a picture that an earlier test may have left, before the new application instance
        // is made.
        Quorvel2::permapic_Exit_();
        Startup::NewAppInstance_();
    }
    void TearDown() override
    {
        Quorvel2::permapic_Exit_();
        RuntimeTest::TearDown();
    }

    // The about command; the window it built, closed again, and what its picture well showed.
    Ref<Picture> WellOfABuiltWindow(std::size_t* controls = nullptr)
    {
        EXPECT_FALSE(Talvaro::AboutAboutTalvaro_Action_(App().get()));
        const Ref<Window> window = GetImplicitWindow_(AboutWindow::AboutWindow::kClassName);
        // The caller's count keeps its starting value here, so a window that was not built does
        // not pass for one with an empty well.
        if (!window) return nullptr;
        if (controls) *controls = window->controls().size();
        const Ref<Object> well = window->controlByName("ImageWell2");
        // Taken before the window closes; the Ref keeps the picture alive afterwards.
        Ref<Picture> shown =
            well && well->isA(ImageWell::Lookup_()) ? static_cast<ImageWell*>(well.get())->Image() : nullptr;
        // Closed so that the next command has to build a new window and ask for the picture again.
        callMethod<void>(window.get(), WindowSlot::Close);
        return shown;
    }

    TempBundle bundle;
};

// Release 1.2 keeps its picture for the whole process, so its steps run in one test, in order.
TEST_F(AboutPictureTest, Release12TriesUntilItHasThePictureThenKeepsIt)
{
    if constexpr (!kRelease12) GTEST_SKIP() << "release 1.2's picture file";

    // No folders above the executable: the exception reaches the caller, every call.
    framework::testing::SetApplicationFile("/");
    // With no folders above the executable, a first load has to throw. If a picture comes back
    // instead, this process already keeps one and the failing steps below could not be reached.
    Ref<Picture> early;
    try {
        early = x_Quorvel2_::Quorvel2();
    } catch (const NilObjectException&) {
    }
    if (early) GTEST_SKIP() << "an earlier test of this process already loaded the picture";
    EXPECT_THROW(x_Quorvel2_::Quorvel2(), NilObjectException);
    EXPECT_THROW(Talvaro::AboutAboutTalvaro_Action_(App().get()), NilObjectException);

    // The controls before the picture are complete, the picture's well is entered without its list,
    // and nothing after it is made.
    {
        // Made by hand and not by the about command, so that the half-built window can still be
        // examined after the exception.
        const Ref<Object> object = RuntimeNewObject(AboutWindow::AboutWindow::Lookup_());
        ASSERT_TRUE(object);
        auto* window = static_cast<Window*>(object.get());
        AboutWindow::AboutWindow::Layout(window);
        EXPECT_THROW(AboutWindow::AboutWindow::CreateControls(window), NilObjectException);
        // The first well and the picture's well; the exception stopped the controls that would
        // follow.
        ASSERT_EQ(window->controls().size(), 2u);
        const auto* outer = static_cast<RectControl*>(window->controlByName("ImageWell1").get());
        const auto* inner = static_cast<ImageWell*>(window->controlByName("ImageWell2").get());
        ASSERT_TRUE(outer && inner);
        EXPECT_EQ(str(outer->Name()), "ImageWell1");
        EXPECT_EQ(outer->Width(), 409);
        // The window already finds this control as ImageWell2, but its own name is still empty
        // because its properties had not been set.
        EXPECT_EQ(str(inner->Name()), "");
        EXPECT_EQ(str(inner->InitialParent()), "");
        EXPECT_FALSE(inner->Image());
        EXPECT_EQ(str(window->Title()), "About Talvaro");
        window->disposeControls_();
    }

    // Situations that yield no picture: each call tries again, the well stays empty, nothing else is missing.
    bundle.makeCurrent();
    const std::filesystem::path contents = bundle.resources().parent_path();
    struct NoPicture {
        const char* situation;
        std::function<void()> arrange;
    };
    // The rows run in order, and each starts from what the one before left on disk: nothing, a
    // file in the folder's place, the real folder, an empty picture file, then one with other
    // bytes. Moving a row changes what it tests.
    const NoPicture situations[] = {
        {"no Resources folder", [] {}},
        {"Resources is a file", [&] { std::ofstream(contents / "Resources") << "x"; }},
        {"no Quorvel2.JPG",
         [&] {
             std::filesystem::remove(contents / "Resources");
             bundle.makeResources();
         }},
        {"empty Quorvel2.JPG", [&] { bundle.writeResource("Quorvel2.JPG", {}); }},
        {"Quorvel2.JPG holds no picture", [&] { bundle.writeResource("Quorvel2.JPG", kNoPicture); }},
    };
    for (const NoPicture& s : situations) {
        SCOPED_TRACE(s.situation);
        s.arrange();
        EXPECT_FALSE(x_Quorvel2_::Quorvel2());
        // The second call shows that the empty result of the first did no harm to later attempts.
        EXPECT_FALSE(x_Quorvel2_::Quorvel2());
        std::size_t controls = 0;
        EXPECT_FALSE(WellOfABuiltWindow(&controls));
        // Unlike in the exception case above, a missing picture does not stop the building: all
        // six controls are there.
        EXPECT_EQ(controls, 6u);
    }
    EXPECT_EQ(framework::testing::Counters().unhandledExceptions, 0);

    // The file in place: loaded once, and then neither the file nor the folders are looked at again.
    const std::vector<std::uint8_t> jpeg = JpegBytes(24, 16);
    ASSERT_FALSE(jpeg.empty());
    bundle.writeResource("Quorvel2.JPG", jpeg);
    const Ref<Picture> first = x_Quorvel2_::Quorvel2();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 24);
    EXPECT_EQ(first->Height(), 16);
    bundle.removeResource("Quorvel2.JPG");
    // The file is gone, so this can only be the picture already loaded.
    EXPECT_EQ(x_Quorvel2_::Quorvel2(), first);
    framework::testing::SetApplicationFile("/");
    // The same path made the call throw at the start of the test; the kept picture is returned
    // before the folders matter.
    EXPECT_EQ(x_Quorvel2_::Quorvel2(), first);
    EXPECT_EQ(WellOfABuiltWindow(), first);
}

struct ForkCase {
    const char* situation;
    // True where there is no usable fork at all, false where the fork is good but gives no picture
    // for 168.
    bool raises; // else: nil
    std::function<void(const TempBundle&)> arrange;
};

// The row with another type stores real JPEG data, so it is the type that rules it out. In the
// last row type and ID are right and the decoding fails.
const ForkCase kForkCases[] = {
    {"no resource fork", true, [](const TempBundle&) {}},
    {"fork that is no resource file", true, [](const TempBundle& b) { b.writeResource(b.forkName(), kNoPicture); }},
    {"empty fork", false, [](const TempBundle& b) { b.writeFork({}); }},
    {"picture 169 but not 168", false,
     [](const TempBundle& b) {
         b.writeFork({{kJpegType, 169, JpegBytes()}});
     }},
    {"168 of another type", false,
     [](const TempBundle& b) {
         b.writeFork({{framework::ResourceFork::fourCC("PICT"), 168, JpegBytes()}});
     }},
    {"168 that holds no picture", false,
     [](const TempBundle& b) {
         b.writeFork({{kJpegType, 168, kNoPicture}});
     }},
};

TEST_F(AboutPictureTest, Release11WithoutResource168HasNoPictureAndKeepsNone)
{
    if constexpr (kRelease12) GTEST_SKIP() << "release 1.1's resource fork";
    for (const ForkCase& c : kForkCases) {
        SCOPED_TRACE(c.situation);
        // A new bundle for each case, so no fork of the case before is left. It hides the
        // fixture's member of the same name.
        TempBundle bundle;
        c.arrange(bundle);
        // Asked twice, to show that a failure is neither remembered nor turned into a kept
        // picture.
        for (int call = 0; call < 2; ++call) {
            if (c.raises)
                EXPECT_THROW(Quorvel2::Quorvel2(), NilObjectException);
            else
                EXPECT_FALSE(Quorvel2::Quorvel2());
            EXPECT_FALSE(Quorvel2::permapic_);
        }
        if (c.raises) {
            EXPECT_THROW(Talvaro::AboutAboutTalvaro_Action_(App().get()), NilObjectException);
            // The failed command leaves no window behind under the class name.
            EXPECT_FALSE(GetImplicitWindow_(AboutWindow::AboutWindow::kClassName));
        } else {
            std::size_t controls = 0;
            EXPECT_FALSE(WellOfABuiltWindow(&controls));
            // One control fewer than the about window of release 1.2.
            EXPECT_EQ(controls, 5u);
        }
    }
}

TEST_F(AboutPictureTest, Release11KeepsResource168UntilExit)
{
    if constexpr (kRelease12) GTEST_SKIP() << "release 1.1's resource fork";
    bundle.writeFork({});
    EXPECT_FALSE(Quorvel2::Quorvel2());
    // The fork is asked again once the picture is there.
    bundle.writeFork({{kJpegType, 167, JpegBytes(8, 8)}, {kJpegType, 168, JpegBytes(30, 20)}});
    const Ref<Picture> first = Quorvel2::Quorvel2();
    ASSERT_TRUE(first);
    // Picture 167 is 8 wide, so a width of 30 proves that 168 was chosen.
    EXPECT_EQ(first->Width(), 30);
    EXPECT_EQ(Quorvel2::permapic_, first);

    bundle.removeResource(bundle.forkName());
    // Served from permapic_, as the fork has just been removed.
    EXPECT_EQ(Quorvel2::Quorvel2(), first);
    EXPECT_EQ(WellOfABuiltWindow(), first);

    const int held = first->refCount();
    Quorvel2::permapic_Exit_();
    EXPECT_FALSE(Quorvel2::permapic_);
    // permapic_ held exactly one reference. The picture itself lives on, because the test still
    // holds it.
    EXPECT_EQ(first->refCount(), held - 1);
    EXPECT_THROW(Quorvel2::Quorvel2(), NilObjectException); // nothing kept, the fork is gone
}

} // namespace
