// Delayed and repeating calls, messages and named operations.

#include <gtest/gtest.h>

#include "probe.hpp"

using namespace engine_test;

namespace {

// Copies out the journal entries that contain "ping@" and keeps their order, so what else a probe
// records, such as "p:first" on its first frame, does not disturb a count or an exact comparison.
std::vector<std::string> pings() {
  std::vector<std::string> out;
  for (auto& j : journal())
    if (j.find("ping@") != std::string::npos) out.push_back(j);
  return out;
}

// Empties the whole shared journal after spawning, not just the new probe's entries. A test that
// makes a second probe after stepping loses what was recorded before it.
Probe* make_probe(TestEngine& t, const char* name, SceneObject* parent = nullptr) {
  Probe* p = spawn_probe(t.engine, name, parent);
  journal().clear();
  return p;
}

// A step without a length is 1/30 s here, so a delay of 1.0 s is due on frame 30: 29 steps show
// nothing, and the next one fires it. The 60 steps after that show that the call does not repeat.
TEST(Calls, DelayedCallFiresAtTheExactFrame) {
  TestEngine t;
  auto* p = make_probe(t, "p");
  p->invoke("ping", 1.0);
  t.step(29);
  EXPECT_TRUE(pings().empty());
  t.step(1);
  EXPECT_EQ(pings(), (std::vector<std::string>{"p:ping@30"}));
  t.step(60);
  EXPECT_EQ(pings().size(), 1u);
}

// A delay of 0 asked for in the first-frame hook still fires within that same frame. The period of
// 0.5 s is 15 frames, which gives 1, 16, 31 and 46; the 46 steps end exactly on the fourth call.
TEST(Calls, RepeatingCallFirstAtOnceFiresOnTheFirstFrame) {
  TestEngine t;
  struct Starter : Component {
    static void declare(Declaration<Starter>& d) { d.op<&Starter::beat>("beat"); }
    void on_first_frame() override { invoke_repeating("beat", 0, 0.5); }
    void beat() { journal().push_back("beat@" + std::to_string(engine().clock().frames())); }
  };
  t.engine.registry().add<Starter>("Starter");
  t.engine.scene().create("s")->add<Starter>();
  t.step(46);
  EXPECT_EQ(journal(), (std::vector<std::string>{"beat@1", "beat@16", "beat@31", "beat@46"}));
}

TEST(Calls, KeepRunningWhileInactiveAndStopWhenCancelledOrDestroyed) {
  TestEngine t;
  auto* a = make_probe(t, "a");
  a->invoke_repeating("ping", 0.1, 0.1);
  a->object().set_active(false);
  // 0.1 s is three frames, so six steps hold the calls of frames 3 and 6, though the object is
  // inactive. The same six steps after the cancel would have added two more.
  t.step(6);
  EXPECT_EQ(pings().size(), 2u);
  a->cancel_invoke("ping");
  t.step(6);
  EXPECT_EQ(pings().size(), 2u);

  journal().clear();
  auto* b = make_probe(t, "b");
  b->invoke_repeating("ping", 0.1, 0.1);
  b->invoke("ping", 0.5);
  // Both calls are still waiting when the object is destroyed, the earlier one due three frames
  // on. The 30 steps pass the due times of both.
  t.engine.scene().destroy(b->object());
  t.step(30);
  EXPECT_TRUE(pings().empty());

  auto* c = make_probe(t, "c");
  c->invoke("ping", 0.1);
  c->invoke_repeating("ping", 0.2, 0.2);
  // Without a name the cancel takes every waiting call of the component, the single one and the
  // repeating one alike.
  c->cancel_invokes();
  t.step(30);
  EXPECT_TRUE(pings().empty());
}

TEST(Calls, TiesFireInTheOrderTheyWereMade) {
  TestEngine t;
  auto* a = make_probe(t, "a");
  auto* b = make_probe(t, "b");
  // b asks first although a was made first, so the expected order can only come from the order of
  // the invoke calls.
  b->invoke("ping", 0.5);
  a->invoke("ping", 0.5);
  t.step(15);
  EXPECT_EQ(pings(), (std::vector<std::string>{"b:ping@15", "a:ping@15"}));
}

// An agent's checks made together with the same times, as every agent makes them: they keep
// their order among the other calls of those moments, one cancelled by name stops alone, and
// an object destroyed by one of them (at the end of that frame) makes none after it.
TEST(Calls, RepeatingCallsMadeTogetherKeepTheirOrderAndStopEachOnTheirOwn) {
  TestEngine t;
  struct Agent : Component {
    static void declare(Declaration<Agent>& d) {
      d.op<&Agent::look>("look");
      d.op<&Agent::walk>("walk");
      d.op<&Agent::rest>("rest");
    }
    std::string tag;
    int walks = 0;
    bool leave_after_walks = false;
    void note(const char* what) {
      journal().push_back(tag + ":" + what + "@" + std::to_string(engine().clock().frames()));
    }
    void look() { note("look"); }
    void walk() {
      note("walk");
      // Destroying waits for the end of the frame, so b's "rest" on frame 30 still follows its
      // second "walk", and frame 45 has nothing from b. The count moves only for an agent that has
      // the flag set.
      if (leave_after_walks && ++walks == 2) engine().scene().destroy(object());
    }
    void rest() { note("rest"); }
  };
  t.engine.registry().add<Agent>("Agent");
  const auto agent = [&](const char* name) {
    auto* a = t.engine.scene().create(name)->add<Agent>();
    a->tag = name;
    // All three calls share a delay and a period of 0.5 s, so they fall due together on frames 15,
    // 30 and 45, and only the order of asking separates them.
    for (const char* op : {"look", "walk", "rest"}) a->invoke_repeating(op, 0.5, 0.5);
    return a;
  };
  Agent* a = agent("a");
  // This also clears the journal, which loses nothing because no frame has run yet.
  make_probe(t, "p")->invoke("ping", 0.5);  // between the two agents' calls
  agent("b")->leave_after_walks = true;
  t.step(15);
  a->cancel_invoke("walk");
  t.step(30);
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "p:first", "a:look@15", "a:walk@15", "a:rest@15", "p:ping@15",
                           "b:look@15", "b:walk@15", "b:rest@15",                            //
                           "a:look@30", "a:rest@30", "b:look@30", "b:walk@30", "b:rest@30",  //
                           "a:look@45", "a:rest@45"}));
}

// An unknown name is ignored without a log line, both as a delayed call, whose time passes within
// the ten steps, and as a message sent at once.
TEST(Calls, UnknownOperationDoesNothing) {
  TestEngine t;
  auto* p = make_probe(t, "p");
  p->invoke("no_such_op", 0.1);
  t.engine.send_message(p->object(), "no_such_op");
  t.step(10);
  EXPECT_TRUE(t.engine.log().captured().empty());
}

TEST(Calls, WrongArgumentKindIsOneErrorAndNoCall) {
  TestEngine t;
  auto* p = make_probe(t, "p");
  // Three identical mistakes must leave a single log entry. The call with no argument below has a
  // different text, so it is counted on its own.
  for (int i = 0; i < 3; ++i) t.engine.send_message(p->object(), "take_int", Arg(std::string("x")));
  t.engine.send_message(p->object(), "take_int", Arg(std::int32_t{4}));
  t.engine.send_message(p->object(), "take_float", Arg(2.5f));
  t.engine.send_message(p->object(), "take_string", Arg(std::string("hi")));
  p->invoke("take_int", 0);  // a delayed call passes no argument
  t.step();
  // Messages arrive during the send itself, before any frame, which is why "p:first" from the one
  // step comes last.
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"p:int 4", "p:float 2.500000", "p:string hi", "p:first"}));
  EXPECT_EQ(t.engine.log().captured_count("Probe.take_int takes int, called with string"), 1u);
  EXPECT_EQ(t.engine.log().captured_count("Probe.take_int takes int, called with no argument"), 1u);
}

// The number 7 reaches the operation as the value recorded as "busy", while the string "busy" is
// refused: names are not converted, and the error speaks of an int.
TEST(Calls, AnOperationTakingAnEnumerationIsCalledWithItsNumber) {
  TestEngine t;
  auto* p = make_probe(t, "p");
  t.engine.send_message(p->object(), "take_mood", Arg(std::int32_t{7}));
  t.engine.send_message(p->object(), "take_mood", Arg(std::int32_t{3}));
  t.engine.send_message(p->object(), "take_mood", Arg(std::string("busy")));
  EXPECT_EQ(journal(), (std::vector<std::string>{"p:busy", "p:mood 3"}));
  EXPECT_EQ(t.engine.log().captured_count("Probe.take_mood takes int, called with string"), 1u);
}

TEST(Messages, UpwardMessageReachesTheObjectAndActiveAncestorsOnly) {
  TestEngine t;
  auto* grand = make_probe(t, "grand");
  auto* parent = make_probe(t, "parent", &grand->object());
  auto* child = make_probe(t, "child", &parent->object());
  make_probe(t, "sibling", &parent->object());
  make_probe(t, "grandchild", &child->object());
  // Switching the parent off and on again must leave it able to receive. The journal is cleared
  // afterwards so that only the message's own entries are compared, nearest object first, with the
  // sibling and the grandchild absent.
  parent->object().set_active(false);
  parent->object().set_active(true);
  journal().clear();
  t.engine.send_upwards(child->object(), "take_int", Arg(std::int32_t{1}));
  EXPECT_EQ(journal(), (std::vector<std::string>{"child:int 1", "parent:int 1", "grand:int 1"}));

  // An inactive object in the chain does not receive; the ones above it still do.
  journal().clear();
  // Spawned directly because make_probe has no way to ask for an inactive object. The leaf below
  // it has no probe, so the message has to climb past two objects before one records it.
  SceneObject* hidden = &spawn_probe(t.engine, "hidden", &grand->object(), false)->object();
  SceneObject* leaf = t.engine.scene().create("leaf", hidden);
  t.engine.send_upwards(*leaf, "take_int", Arg(std::int32_t{2}));
  EXPECT_EQ(journal(), (std::vector<std::string>{"grand:int 2"}));
}

TEST(Pointer, EventTriggerCallsTheNamedOperationWithItsArgument) {
  TestEngine t;
  auto* target = make_probe(t, "target");
  SceneObject* spot = t.engine.scene().create("spot");
  SceneObject* spot_visual = t.engine.scene().create("visual", spot);
  // The trigger sits on the parent of the tapped object and calls an operation on a third,
  // unrelated object, so the tap must first climb and then be redirected.
  auto* trigger = spot->add<EventTrigger>();
  trigger->target = ObjectRef(&target->object());
  trigger->op = "take_int";
  trigger->arg = std::int32_t{5};
  t.engine.tap(*spot_visual);  // a child without handlers passes the event up
  EXPECT_EQ(journal().back(), "target:int 5");
}

}  // namespace
