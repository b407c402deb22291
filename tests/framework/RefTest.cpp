/*
 * Follows counted objects from creation to their end. Probe and the class finalisers write to the
 * shared events log, so a test can compare both what happened and in which order: finalisers from
 * the most derived class up to the base, then the destructor. The tests of Ref watch the count
 * directly while references are copied, moved, adopted and given up.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ClassTable.h"
#include "framework/Object.h"
#include "framework/Ref.h"

using namespace framework;

namespace {

std::vector<std::string> events;

// A counted object whose class chain has finalisers at two of its three levels.
class Probe : public Object {
public:
    explicit Probe(const ClassTable* cls, int value = 7) : Object(cls), value(value) {}
    ~Probe() override { events.push_back("deleted"); }
    int value;
};

class SubProbe : public Probe {
public:
    using Probe::Probe;
};

// The cast is unchecked, so a finaliser that calls this belongs on classes whose objects are
// Probes.
void logFinaliser(const char* who, Object* self)
{
    // The object is still whole while its finalisers run.
    events.push_back(std::string(who) + " " + std::to_string(static_cast<Probe*>(self)->value));
}

const ClassTable* baseClass()
{
    // The finaliser is set inside the initialiser, so the table is complete before a caller can
    // get at it.
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("Test.ProbeBase", nullptr);
        c->finaliser = [](Object* self) { logFinaliser("base", self); };
        return c;
    }();
    return cls;
}
const ClassTable* middleClass()
{
    // Leaves a gap in the chain: the walk must pass over this level and still reach the base.
    static const ClassTable* cls = NewClassTable("Test.ProbeMiddle", baseClass()); // no finaliser
    return cls;
}
const ClassTable* derivedClass()
{
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("Test.ProbeDerived", middleClass());
        c->finaliser = [](Object* self) { logFinaliser("derived", self); };
        return c;
    }();
    return cls;
}

class Counted : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    // Objects still held when a test body ends log their end before this runs, and those entries
    // are dropped here.
    void TearDown() override { events.clear(); }
};

TEST_F(Counted, FinalisersRunMostDerivedFirstOnceTheLastReferenceGoes)
{
    Ref<Probe> first = make<Probe>(derivedClass(), 42);
    EXPECT_EQ(first->refCount(), 1);
    Ref<Probe> second = first;
    Ref<Object> third(first.get());
    EXPECT_EQ(first->refCount(), 3);
    first = nullptr;
    second = nullptr;
    EXPECT_TRUE(events.empty());
    // The last reference is a Ref<Object>, yet the whole Probe must end, which its virtual
    // destructor allows.
    third = nullptr;
    EXPECT_EQ(events, (std::vector<std::string>{"derived 42", "base 42", "deleted"}));
}

TEST_F(Counted, FinaliserThatTakesATemporaryReferenceDoesNotEndTheObjectTwice)
{
    static const ClassTable* cls = [] {
        ClassTable* c = NewClassTable("Test.ProbeKeeper", baseClass());
        // As framework routines do when handed an object: keep it alive for the call.
        c->finaliser = [](Object* self) {
            // Raises the count and lowers it again while the object is already ending. That second
            // drop to zero must not start the finalisers or the delete over again.
            const Ref<Object> keep(self);
            events.push_back("keeper");
        };
        return c;
    }();
    {
        const Ref<Probe> p = make<Probe>(cls, 1);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"keeper", "base 1", "deleted"}));
}

TEST_F(Counted, RefCopiesRetainMovesAndAdoptionsDoNot)
{
    // A new object starts with a count of 1 that no Ref holds yet, which is why adopt leaves the
    // count alone and the plain constructor adds one.
    Probe* raw = new Probe(baseClass());
    Ref<Probe> adopted = Ref<Probe>::adopt(raw); // takes the first reference over
    EXPECT_EQ(raw->refCount(), 1);
    Ref<Probe> taken(raw); // takes one of its own
    EXPECT_EQ(raw->refCount(), 2);
    Ref<Probe> copy = adopted;
    EXPECT_EQ(raw->refCount(), 3);
    Ref<Probe> moved = std::move(copy);
    EXPECT_EQ(raw->refCount(), 3);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(moved == adopted);

    // An alias, so that both assignments below really have the same object on each side.
    Ref<Probe>& same = moved;
    moved = same; // self-assignment keeps the reference
    EXPECT_EQ(raw->refCount(), 3);
    moved = std::move(same);
    EXPECT_EQ(moved.get(), raw);
    EXPECT_EQ(raw->refCount(), 3);

    Ref<Object> widened = taken; // converting copy
    EXPECT_EQ(raw->refCount(), 4);
    Ref<Object> widenedMove = std::move(taken); // converting move
    EXPECT_EQ(raw->refCount(), 4);
    EXPECT_FALSE(taken);

    Object* leaked = widenedMove.leak(); // given up without a release
    EXPECT_FALSE(widenedMove);
    EXPECT_EQ(raw->refCount(), 4);
    // Between leak and this line the reference belongs to nobody; without the adoption the count
    // could never reach zero.
    Ref<Object> back = Ref<Object>::adopt(leaked);

    // Four references are left, in adopted, moved, widened and back. Dropping three leaves one, so
    // nothing may be logged yet.
    widened = nullptr;
    back = nullptr;
    moved = nullptr;
    EXPECT_TRUE(events.empty());
    adopted = nullptr;
    EXPECT_EQ(events, (std::vector<std::string>{"base 7", "deleted"}));
}

TEST_F(Counted, AssigningReleasesTheOldObject)
{
    Ref<Probe> a = make<Probe>(baseClass(), 1);
    const Ref<Probe> b = make<Probe>(baseClass(), 2);
    // The first object had a as its sole holder and ends during the assignment, not at the end of
    // the test.
    a = b;
    EXPECT_EQ(events, (std::vector<std::string>{"base 1", "deleted"}));
    EXPECT_EQ(b->refCount(), 2);
    const Ref<Probe> none;
    EXPECT_TRUE(none == nullptr);
    EXPECT_FALSE(Ref<Probe>(static_cast<Probe*>(nullptr)));
}

TEST_F(Counted, IsAFollowsTheChain)
{
    // The answer comes from the class table given at creation, not from the C++ type SubProbe.
    const Ref<SubProbe> p = make<SubProbe>(derivedClass(), 3);
    EXPECT_TRUE(p->isA(baseClass()));
    EXPECT_TRUE(p->isA(middleClass()));
    EXPECT_TRUE(p->isA(derivedClass()));
    const Ref<Probe> q = make<Probe>(middleClass(), 4);
    EXPECT_FALSE(q->isA(derivedClass()));
}

} // namespace
