/*
 * Checks that a delegate built from an invoker, a target, an object and a signature reaches its
 * target, and that ShowURL hands addresses on untouched. The free functions act as targets and
 * record their calls in received and plainCalls, which the fixture resets in SetUp so that one
 * test's calls do not count in the next. The invoker sets the shape of the call: with the object,
 * with the object and a Boolean result, or with no object.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ClassTable.h"
#include "framework/Delegate.h"
#include "framework/Runtime.h"
#include "framework/ShowURL.h"
#include "framework/Timer.h"
#include "support/Fixtures.h"

using namespace framework;

namespace {

std::vector<Object*> received;
int plainCalls = 0;

void onObject(Object* self) { received.push_back(self); }
bool answerTrue(Object* self)
{
    received.push_back(self);
    return true;
}
bool answerFalse(Object* self)
{
    received.push_back(self);
    return false;
}
void plain() { ++plainCalls; }

class Delegates : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        received.clear();
        plainCalls = 0;
    }
    // Initialised when the fixture is constructed, so the object already exists when SetUp runs.
    const Ref<Object> object = RuntimeNewObject(Timer::Lookup_());
};

TEST_F(Delegates, MethodDelegateCallsItsTargetWithItsObjectAndHoldsIt)
{
    // Later counts are compared with this one, so the test does not rely on how many references
    // exist at the start.
    const int before = object->refCount();
    {
        const Ref<Delegate> d =
            RuntimeCreateDelegate(asRoutine(&Delegate::IM_Invoke), asRoutine(&onObject), object.get(), "(  )");
        ASSERT_TRUE(d);
        EXPECT_EQ(object->refCount(), before + 1);
        EXPECT_EQ(d->entry(), asRoutine(&onObject)); // the callable entry is the target itself
        EXPECT_EQ(d->object(), object.get());
        EXPECT_EQ(d->signature().str(), "(  )");
        EXPECT_EQ(d->signature().encoding(), Encoding::ASCII);
        d->invoke();
        EXPECT_EQ(received, std::vector<Object*>{object.get()});
    }
    // The delegate ended with the block, and its one reference must have gone with it.
    EXPECT_EQ(object->refCount(), before);
}

TEST_F(Delegates, BooleanDelegatePassesTheResultOn)
{
    const Ref<Delegate> yes = RuntimeCreateDelegate(asRoutine(&Delegate::IM_InvokeBoolean), asRoutine(&answerTrue),
                                                    object.get(), "(  ) as Boolean");
    const Ref<Delegate> no = RuntimeCreateDelegate(asRoutine(&Delegate::IM_InvokeBoolean), asRoutine(&answerFalse),
                                                   object.get(), "(  ) as Boolean");
    EXPECT_TRUE(Delegate::IM_InvokeBoolean(yes.get()));
    EXPECT_FALSE(Delegate::IM_InvokeBoolean(no.get()));
    // Two entries show that both targets were entered, so neither answer was a default.
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(Delegates, PlainDelegateNeedsNoObject)
{
    const Ref<Delegate> d = RuntimeCreateDelegate(asRoutine(&Delegate::Invoke), asRoutine(&plain), nullptr, "");
    ASSERT_TRUE(d);
    d->invoke();
    EXPECT_EQ(plainCalls, 1);
    EXPECT_EQ(d->object(), nullptr);
}

TEST_F(Delegates, NoInvokerOrNoTargetIsNoDelegate)
{
    // The object is valid in both calls, so the empty result comes from the missing routine alone.
    EXPECT_FALSE(RuntimeCreateDelegate(nullptr, asRoutine(&onObject), object.get(), ""));
    EXPECT_FALSE(RuntimeCreateDelegate(asRoutine(&Delegate::IM_Invoke), nullptr, object.get(), ""));
}

class ShowURLs : public testsupport::RuntimeTest {};

TEST_F(ShowURLs, InterceptedURLsArriveUnchangedAndInOrder)
{
    // Percent escapes, blanks and a non-ASCII letter would each show up any escaping, decoding or
    // re-encoding on the way.
    const std::vector<std::string> sent = {
        "https://tamsek.example/talvaro/",
        "mailto:tamsek@tamsek.example?subject=Comments%20on%20Tamsek%27s%20Talvaro%20for%20Mac%20OS%20X",
        "https://tamsek.example/caf\u00e9 with blanks",
    };
    for (const std::string& url : sent) ShowURL(String(url));
    EXPECT_EQ(urls, sent);
}

} // namespace
