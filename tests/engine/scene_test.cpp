/*
 * Checks how scenes, components, poses, timers, routines and events behave over time. Witness
 * components write what happens to them into one shared diary, and the tests step frames or
 * advance the clock, then compare the diary with the order they expect. Reading the diary also
 * empties it, so a check sees what came after the last read or clear. Started hands out a
 * component whose wake, enable and start are already past.
 */
#include "engine/scene/template.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Nothing empties this between tests, so a test that reads it without calling Started first has to
// clear it.
std::vector<std::string> diary;

std::vector<std::string> ReadDiary() { return std::exchange(diary, {}); }

/// Writes its life into the diary.
class Witness : public Component {
public:
    std::function<void()> inFrame = [] {};

    void Tick() { Note("tick"); }
    void Tock() { Note("tock"); }
    // Cancels by method, not by timer, so all pending timers of TickOnce go at once.
    void TickOnce() {
        Note("tick");
        Cancel<&Witness::TickOnce>();
    }
    void Vanish() {
        Note("vanish");
        Object().Destroy();
    }
    // The number is written before the wait, so Run shows "0" without a frame. A gap of zero still
    // waits for the next frame.
    Routine Count(int times, Seconds gap) {
        for (int i = 0; i < times; ++i) {
            Note(std::to_string(i));
            co_await Wait(gap);
        }
    }
    Routine CountThenThrow() {
        co_await Count(1, 0s);
        Note("after");
        throw std::runtime_error("boom");
    }
    // A routine that deactivates its own object runs on to its next co_await and is not resumed
    // after that.
    Routine HideSelf() {
        Object().SetActive(false);
        Note("still here");
        co_await NextFrame();
        Note("never");
    }

private:
    void Note(const std::string& what) { diary.push_back(Object().name + " " + what); }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { inFrame(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public EngineTest {
protected:
    // The frame lets OnStart run. Clearing afterwards also drops what earlier objects wrote during
    // that frame.
    Witness& Started(std::string name = "a") {
        auto& witness = Scene::Create(std::move(name)).Add<Witness>();
        StepFrame();
        diary.clear();
        return witness;
    }
};

TEST_F(SceneTest, ComponentWakesOnceAndStartsAfterItsCreatorReturned) {
    diary.clear();
    // Make returns an inactive copy, so nothing wakes until SetActive. Start then waits for the
    // next frame, and a second activation repeats neither wake nor start.
    SceneObject& copy = Template{"a", [](SceneObject& object) { object.Add<Witness>(); }}.Make();
    EXPECT_THAT(ReadDiary(), IsEmpty());
    copy.SetActive(true);
    EXPECT_THAT(ReadDiary(), ElementsAre("a wake", "a enable"));
    StepFrame();
    copy.SetActive(false);
    copy.SetActive(true);
    StepFrame();
    EXPECT_THAT(ReadDiary(), ElementsAre("a start", "a disable", "a enable"));
}

TEST_F(SceneTest, OldSceneGoesBeforeTheNewOneWakesAndMarkedObjectsSurvive) {
    Ref<Witness> kept = Started("kept");
    kept->Object().KeepAcrossScenes();
    Ref<Witness> old = Started("old");
    Scene::Register("Next", [] {
        Scene::Create("a").Add<Witness>();
        Scene::Create("b").Add<Witness>();
    });
    // Both new objects wake before either is enabled, so one may look for the other in its
    // OnEnable.
    LoadScene("Next");
    EXPECT_THAT(ReadDiary(), ElementsAre("old disable", "old destroy", "a wake", "b wake", "a enable", "b enable",
                                         "a start", "b start"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(old);
    // A Ref to a destroyed component throws when used instead of reaching freed memory.
    EXPECT_THROW(old->Tick(), std::logic_error);
}

TEST_F(SceneTest, ExceptionEndsOnlyItsOwnCallback) {
    ExpectError("Witness on /a");
    // Using an empty Ref throws. Started("b") steps a frame too, so this callback already fails
    // there once.
    Started("a").inFrame = [] { Ref<Witness>()->Tick(); };
    auto& second = Started("b");
    second.inFrame = [&] { second.Tick(); };
    StepFrame();
    EXPECT_THAT(ReadDiary(), ElementsAre("b tick"));
}

TEST_F(SceneTest, PathsAndSearchesFindInactiveObjects) {
    SceneObject& leaf = Scene::FindOrCreate("/Root/Middle/Leaf");
    leaf.Add<Witness>();
    leaf.Parent()->SetActive(false);
    // A leading slash ties the path to a root object. Without it, the path may match the tail of a
    // longer one, as "Leaf" does.
    for (const char* path : {"/Root/Middle/Leaf", "Root/Middle/Leaf", "Middle/Leaf", "Leaf"}) {
        EXPECT_EQ(Scene::Find(path).Get(), &leaf) << path;
    }
    EXPECT_FALSE(Scene::Find("/Leaf"));
    EXPECT_FALSE(Scene::FindComponent<Witness>());
    EXPECT_TRUE(Scene::FindComponent<Witness>(Inactive::Include));
}

template <int>
class Kind : public Component {};

TEST_F(SceneTest, SearchesForComponentsSeeThemComeAndGo) {
    SceneObject& object = Scene::Create("a");
    EXPECT_FALSE(object.Get<Witness>());
    Witness& first = object.Add<Witness>();
    EXPECT_EQ(object.Get<Witness>().Get(), &first);
    // This miss comes before the Add, so a remembered "none" must give way once the component
    // exists.
    EXPECT_FALSE(object.Get<Kind<0>>());
    object.Add<Kind<0>>();
    EXPECT_TRUE(object.Get<Kind<0>>());
    // More kinds than a search remembers, then the first again.
    EXPECT_FALSE(object.Get<Kind<1>>());
    EXPECT_FALSE(object.Get<Kind<2>>());
    EXPECT_FALSE(object.Get<Kind<3>>());
    EXPECT_FALSE(object.Get<Kind<4>>());
    EXPECT_EQ(object.Get<Witness>().Get(), &first);

    // Of two components of one type, the one added first is found. The second takes over when the
    // first is gone.
    Witness& second = object.Add<Witness>();
    EXPECT_EQ(object.Get<Witness>().Get(), &first);
    first.Remove();
    StepFrame();
    EXPECT_EQ(object.Get<Witness>().Get(), &second);
    EXPECT_EQ(object.GetInChildren<Kind<0>>().Get(), object.Get<Kind<0>>().Get());
}

TEST_F(SceneTest, ChildFollowsItsParentAndKeepsItsPlaceWhenFreed) {
    SceneObject& parent = Scene::Create("parent");
    SceneObject& child = parent.AddChild("child", {0, 0, 2});
    EXPECT_EQ(child.Position(), Vector3(0, 0, 2));
    // A quarter turn about y swings the child's offset from (0, 0, 2) to (2, 0, 0), and the
    // parent's (1, 0, 0) makes that (3, 0, 0).
    parent.SetPose({1, 0, 0}, Euler(0, 90, 0));
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5f);
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {3, 0, 0}), 1e-5f);
    EXPECT_NEAR(child.EulerAngles().y, 90, 1e-3f);
}

TEST_F(SceneTest, AMoveReachesWhateverBelowWasReadSinceTheLastOne) {
    SceneObject& parent = Scene::Create("parent");
    SceneObject& child = parent.AddChild("child", {0, 0, 2});
    SceneObject& grandchild = child.AddChild("grandchild", {0, 0, 1});
    EXPECT_EQ(grandchild.Position(), Vector3(0, 0, 3));
    parent.SetPosition({1, 0, 0});
    EXPECT_EQ(parent.Position(), Vector3(1, 0, 0));  // Only the parent learns where it is.
    // The child and grandchild have not been read since the last move, yet this one must still
    // reach them.
    parent.SetPosition({2, 0, 0});
    EXPECT_EQ(grandchild.Position(), Vector3(2, 0, 3));
    // Reading the child but not the grandchild leaves one up to date and the other not. The next
    // move must reach both.
    parent.SetPosition({3, 0, 0});
    EXPECT_EQ(child.Position(), Vector3(3, 0, 2));
    parent.SetPosition({4, 0, 0});
    EXPECT_EQ(child.Position(), Vector3(4, 0, 2));
    EXPECT_EQ(grandchild.Position(), Vector3(4, 0, 3));
}

TEST_F(SceneTest, TimersStackFireInDueOrderAndRunOnInactiveObjects) {
    auto& witness = Started();
    witness.Object().SetActive(false);
    diary.clear();
    witness.After<&Witness::Tock>(0.2s);
    witness.After<&Witness::Tick>(0.1s);
    // Due times are 0.1, 0.2 and 0.2. Equal times fire in the order they were set, so Tock comes
    // before this second Tick.
    witness.After<&Witness::Tick>(0.2s);
    EXPECT_TRUE(witness.IsPending<&Witness::Tick>());
    StepFrame(0.25s);
    EXPECT_THAT(ReadDiary(), ElementsAre("a tick", "a tock", "a tick"));
    EXPECT_FALSE(witness.IsPending<&Witness::Tick>());
}

TEST_F(SceneTest, RepeatingTimerCatchesUpButNotAfterALongStall) {
    auto& witness = Started();
    witness.Every<&Witness::Tick>(0.01s, 0.01s);
    // 25 frames of 0.04s with four ticks each make 100. The 60s frame below would owe 6000, but 33
    // run.
    Advance(1s, 0.04s);
    EXPECT_EQ(ReadDiary().size(), 100u);
    StepFrame(60s);
    EXPECT_EQ(ReadDiary().size(), 33u);
}

TEST_F(SceneTest, TimerMayCancelItselfOrDestroyItsObject) {
    Ref<Witness> witness = Started();
    witness->Every<&Witness::TickOnce>(0.01s, 0.001s);
    // The first TickOnce, at 0.01s, cancels this timer as well, which leaves a single "tick".
    witness->Every<&Witness::TickOnce>(0.015s, 0.001s);
    witness->Every<&Witness::Vanish>(0.1s, 0.1s);
    Advance(1s);
    EXPECT_THAT(ReadDiary(), ElementsAre("a tick", "a vanish", "a disable", "a destroy"));
    EXPECT_FALSE(witness);
}

TEST_F(SceneTest, RoutineRunsToItsFirstWaitAndIsStoppedByNameOrDeactivation) {
    auto& witness = Started();
    witness.Run<&Witness::Count>(9, 0s);
    EXPECT_THAT(ReadDiary(), ElementsAre("a 0"));
    StepFrame();
    EXPECT_THAT(ReadDiary(), ElementsAre("a 1"));
    witness.Stop<&Witness::Count>();
    witness.Run<&Witness::Count>(9, 1s);
    // Too short for the new wait of 1s. It also shows that Stop ended the first Count, which would
    // have written in each frame.
    Advance(0.98s);
    EXPECT_THAT(ReadDiary(), ElementsAre("a 0"));
    // Deactivation also ends the waiting Count, and the reactivation below revives neither
    // routine.
    witness.Run<&Witness::HideSelf>();
    witness.Object().SetActive(true);
    Advance(3s);
    EXPECT_THAT(ReadDiary(), ElementsAre("a disable", "a still here", "a enable"));
}

TEST_F(SceneTest, RoutineAwaitsAnotherAndItsExceptionIsLogged) {
    ExpectError("boom");
    Started().Run<&Witness::CountThenThrow>();
    Advance(0.1s);
    EXPECT_THAT(ReadDiary(), ElementsAre("a 0", "a after"));
}

TEST_F(SceneTest, ListenersMayChangeWhileRaisedAndGoWithTheirOwner) {
    auto& owner = Started();
    Event<> event;
    ListenerId doomed = 0;
    // The first raise skips the listener removed before its turn and the one added during it, so
    // just Tick is heard. The second raise calls Tick and then Tock.
    const ListenerId first = event.Add([&] {
        event.Remove(doomed);
        event.Add(owner, &Witness::Tock);
    });
    doomed = event.Add([] { diary.push_back("removed"); });
    event.Add(owner, &Witness::Tick);
    event.Raise();
    // Otherwise the second raise would add Tock once more.
    event.Remove(first);
    event.Raise();
    EXPECT_THAT(ReadDiary(), ElementsAre("a tick", "a tick", "a tock"));

    auto reply = WhileAlive(owner, [] { diary.push_back("reply"); });
    owner.Object().Destroy();
    StepFrame();
    // Destroying the owner wrote "disable" and "destroy", which are not what is checked here.
    diary.clear();
    event.Raise();
    reply();
    EXPECT_THAT(ReadDiary(), IsEmpty());
}

}  // namespace
