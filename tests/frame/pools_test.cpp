/*
 * Exercises the object pool, which lends out copies of a template and takes them back, and the
 * list controller, which reuses copies for its elements. Tests tell a reused copy from a new one
 * by comparing addresses or names. Objects can also die while they are lent or waiting, and the
 * pool has to notice that.
 */
#include "frame/pools/engine_object_pool.h"
#include "frame/pools/list_controller.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

class PoolsTest : public EngineTest {
 protected:
  PoolsTest() { WriteAsset("Egg.json", R"({"name": "Egg"})"); }

  // The index chooses the template, not a place in the list. The callback refers to the name
  // parameter, so it has to run before Add returns.
  ListElementHandle& Add(std::string name, int index = 0) {
    return list.AddElementWithIndex(index).OnCreate([&](Object& element) { element.SetName(name); });
  }
  // Children are read in the order they have on screen, and inactive ones, such as copies waiting
  // for reuse, are left out.
  std::string Shown() const {
    std::string names;
    for (const Object* child : list.Owner().Children()) names += child->IsActive() ? child->Name() : "";
    return names;
  }

  EngineObjectPool& pool = EngineObjectPool::Instance();
  ListController& list =
      Make(R"({"ListController": {"templates": [{"name": "A"}, {"name": "B"}]}})").Get<ListController>();
};

TEST_F(PoolsTest, AnObjectIsLentToOneUserAtATime) {
  EXPECT_EQ(pool.GetObject("NoSuchEgg"), nullptr);
  Object& first = *pool.GetObject("Egg");
  EXPECT_FALSE(first.IsActive());
  first.SetActive(true);
  pool.PoolObject(first);
  // Giving an object back twice must not enter it twice, or the two requests below would get the
  // same object.
  pool.PoolObject(first);
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(&pool.GetObject(Template::Load("Egg")), &first);
  EXPECT_NE(pool.GetObject("Egg"), &first);

  Object& stranger = Object::Create("Stranger");
  // The pool did not create this object, so it leaves it alone and active.
  pool.PoolObject(stranger);
  EXPECT_TRUE(stranger.IsActive());
}

TEST_F(PoolsTest, ObjectsThatDiedWithTheirParentAreForgotten) {
  Object& nest = Object::Create("Nest");
  Object& waiting = *pool.GetObject("Egg");
  // One egg dies while lent and the other while waiting in the pool, so both kinds of record must
  // be dropped.
  pool.GetObject("Egg")->SetParent(&nest);
  waiting.SetParent(&nest);
  pool.PoolObject(waiting);
  nest.Destroy();
  Frames();

  // These are likely to take the dead objects' addresses.
  for (int i = 0; i < 4; ++i) pool.PoolObject(Object::Create("Stranger"));
  EXPECT_EQ(pool.GetObject("Egg")->Name(), "Egg");
}

TEST_F(PoolsTest, WhatWaitedFiveMinutesUnaskedIsDestroyedButTheWarmedStay) {
  WriteAsset("Nest.json", R"({"name": "Nest"})");
  pool.Warm("Nest", -1);  // does nothing
  pool.Warm("Nest", 2);
  std::vector<Ref<Object>> eggs, nests;
  for (int i = 0; i < 3; ++i) eggs.emplace_back(*pool.GetObject("Egg"));
  for (int i = 0; i < 2; ++i) nests.emplace_back(*pool.GetObject("Nest"));
  // The pool hands out what came back last, so eggs[2] is the one asked for below. That request
  // restarts its wait, while the other two pass the limit. The nests wait just as long but are
  // kept, because two were warmed.
  for (const Ref<Object>& object : eggs) pool.PoolObject(*object);
  for (const Ref<Object>& object : nests) pool.PoolObject(*object);
  Play(301);
  pool.PoolObject(*pool.GetObject("Egg"));  // one of the three is asked for again
  Play(301);
  EXPECT_EQ(pool.GetObject("Egg"), &*eggs[2]);
  Frames();
  EXPECT_FALSE(eggs[0]);
  EXPECT_FALSE(eggs[1]);
  EXPECT_TRUE(nests[0] && nests[1]);
}

TEST_F(PoolsTest, AListReusesCopiesPerTemplateAndSortsOnlyTheScreen) {
  ListElementHandle& first = Add("x");
  Object& copy = first.Instance();
  Add("3a");
  Add("1b");
  list.RemoveElement(first);
  // The removed copy belongs to template 0, so an element of template 1 can't have it; the next
  // one of template 0 does, and is shown last.
  EXPECT_NE(&Add("2c", 1).Instance(), &copy);
  EXPECT_EQ(&Add("1d").Instance(), &copy);
  EXPECT_EQ(Shown(), "3a1b2c1d");

  const auto digit = [](ListElementHandle& element) { return element.Instance().Name()[0]; };
  list.Sort(digit);
  EXPECT_EQ(Shown(), "1b1d2c3a");
  list.Sort(digit, true);
  // Equal digits keep their order when descending too: 1b stays before 1d, so this is not the
  // ascending order reversed. Item still counts in the order of adding, whatever the screen shows.
  EXPECT_EQ(Shown(), "3a2c1b1d");
  EXPECT_EQ(list.Item(1).Instance().Name(), "1b");
  // The list has two templates, so 1 is the last valid index.
  EXPECT_THROW(list.AddElementWithIndex(2), Error);
}

TEST_F(PoolsTest, RemovalCallbacksSeeALiveElementAndMayChangeTheList) {
  std::string removed;
  const auto note = [&](Object& element) { removed += element.IsActive() ? element.Name() : "?"; };
  Add("a").OnDestroy(note);
  Add("b").OnDestroy(note);
  Add("c").OnDestroy([&](Object& element) {
    note(element);
    // This clears the list again from within the clearing. Elements go last to first, and each
    // must be reported just once.
    list.ClearList();
  });
  list.ClearList();
  EXPECT_EQ(removed, "cba");

  // These may reuse the copies of a, b and c, but must not inherit their callbacks: the text stays
  // "cba" after clearing.
  for (const char* name : {"d", "e", "f", "g"}) Add(name);
  EXPECT_EQ(Shown(), "defg");
  list.ClearList();
  EXPECT_EQ(removed, "cba");
}

}  // namespace
}  // namespace kivo
