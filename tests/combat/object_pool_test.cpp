/*
 * Checks when an object pool reuses, grows, recycles or refuses. MakePool applies each test's
 * settings while the scene is being built, and Take then shows a copy or yields null if the pool
 * refuses.
 */
#include "content/combat/pools.h"
#include "support/engine_test.h"

namespace {

class ObjectPoolTest : public EngineTest {
protected:
    void MakePool(const std::function<void(ObjectPool&)>& setUp) {
        Scene::Build([&] {
            setUp(content::AddPool({"Spark", [](SceneObject& spark) { spark.AddChild("Glow"); }}, 2));
        });
        pool = ObjectPool::Named("Spark");
    }
    Ref<SceneObject> Take() { return ShowPooled(pool, kZero); }

    Ref<ObjectPool> pool;
};

TEST_F(ObjectPoolTest, ReusesBeforeItGrows) {
    MakePool([](ObjectPool&) {});
    const auto first = Take();
    Take();
    Take();
    EXPECT_EQ(pool->GetActivedObjectCount(), 3);
    first->SetActive(false);
    EXPECT_EQ(Take(), first);
}

TEST_F(ObjectPoolTest, RecyclesTheOldestCopy) {
    MakePool([](ObjectPool& p) { p.willGrow = false, p.forceUpdate = true; });
    const auto first = Take();
    const auto second = Take();
    EXPECT_EQ(Take(), first);
    // A direct request recycles the next oldest copy but hands it over switched off; showing it is
    // left to the caller.
    EXPECT_EQ(pool->GetObject(), second);
    EXPECT_FALSE(second->IsActive());
}

TEST_F(ObjectPoolTest, CoolsDownFromWakingAndAfterEveryRequest) {
    MakePool([](ObjectPool& p) { p.amount = 1, p.willGrow = false, p.getCD = 1.5s; });
    EXPECT_FALSE(Take());
    Advance(1.6s);
    const auto copy = Take();
    ASSERT_TRUE(copy);
    Advance(1.6s);
    // The cool-down has passed, so this refusal comes from the sole copy being in use, yet it
    // starts another 1.5 seconds.
    EXPECT_FALSE(Take());
    copy->SetActive(false);
    EXPECT_FALSE(Take()) << "the refused request restarted the cool-down";
}

TEST_F(ObjectPoolTest, AnEmptyPoolNeverGrowsAndANameIsNoPath) {
    MakePool([](ObjectPool& p) { p.amount = 0; });
    EXPECT_FALSE(Take());
    EXPECT_FALSE(ObjectPool::Named("Spark/"));
}

}  // namespace
