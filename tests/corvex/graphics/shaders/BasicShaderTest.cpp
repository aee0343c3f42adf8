/*
 * Checks how shaders link into chains and what they do when they have nothing to draw with.
 * combine stores a weak link forward and an owning link back, so whoever holds the end of a chain
 * keeps its earlier members alive. Links that would form a loop are refused, and a plain shader
 * without a pass accepts calls and answers with fixed values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "com/corvex/graphics/shaders/BasicShader.h"
#include "com/corvex/graphics/shaders/InvertShader.h"
#include "com/corvex/graphics/shaders/PostProcess.h"
#include "corvex/graphics/ScreenTestSupport.h"
#include "runtime/ClassRegistry.h"

using namespace com::corvex::graphics::shaders;

TEST(BasicShader, CombineLinksAChainHeldFromItsEnd) {
    auto a = std::make_shared<BasicShader>();
    auto b = std::make_shared<BasicShader>();
    auto c = std::make_shared<BasicShader>();
    // combine returns its argument, so the calls read from left to right: a to b, then b to c.
    EXPECT_EQ(a->combine(b)->combine(c), c);
    EXPECT_EQ(a->multipassTarget.lock(), b);
    EXPECT_EQ(b->multipassTarget.lock(), c);
    EXPECT_EQ(c->multipassParent, b);
    EXPECT_EQ(b->multipassParent, a);
    EXPECT_FALSE(a->multipassParent);

    // Combining again overwrites the target; the earlier one keeps its parent.
    auto d = std::make_shared<BasicShader>();
    a->combine(d);
    EXPECT_EQ(a->multipassTarget.lock(), d);
    EXPECT_EQ(d->multipassParent, a);
    EXPECT_EQ(b->multipassParent, a);

    // Holding the last shader keeps the chain before it.
    std::weak_ptr<BasicShader> first = a;
    a.reset();
    b.reset();
    // c still owns b, and both b and d own a, so a is released after both ends are gone.
    EXPECT_FALSE(first.expired());
    c.reset();
    d.reset();
    EXPECT_TRUE(first.expired());
}

TEST(BasicShader, ALinkThatWouldCloseALoopIsRefused) {
    auto a = std::make_shared<BasicShader>();
    auto b = std::make_shared<BasicShader>();
    auto c = std::make_shared<BasicShader>();
    a->combine(b)->combine(c);
    screen_test::Traces traces;
    // a is already an ancestor of c through b. The link is refused and traced, yet the argument is
    // still returned.
    EXPECT_EQ(c->combine(a), a);
    EXPECT_EQ(a->combine(a), a);
    EXPECT_EQ(traces.lines.size(), 2u);
    EXPECT_TRUE(traces.contains("cannot be combined"));
    EXPECT_FALSE(c->multipassTarget.lock());
    EXPECT_FALSE(a->multipassParent);
    // A loop written by name does not hang the check.
    b->multipassParent = b;
    // b is its own parent here, so walking up from c would meet b again and again without an end.
    EXPECT_EQ(c->combine(std::make_shared<BasicShader>())->multipassParent, c);
    // The parent link owns its target, so b would keep itself alive if this were left in place.
    b->multipassParent = nullptr;
}

TEST(BasicShader, APlainShaderWithoutAPassAnswersWithoutEffect) {
    auto plain = std::static_pointer_cast<BasicShader>(
        runtime::classes::create("com.corvex.graphics.shaders.BasicShader", {}));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->toString(), "BasicShader");
    EXPECT_FALSE(plain->model);
    plain->setProperty("x", 1);
    EXPECT_EQ(plain->getProperty("x"), -1);
    plain->setTimeScale(2);
    plain->tweenProperty("x", 3);
    plain->enable();
    plain->disable();
    EXPECT_FALSE(plain->combine(nullptr));
    // By name, combine takes a shader; anything else counts as none.
    auto other = std::make_shared<BasicShader>();
    EXPECT_EQ(plain->getField("combine").call({runtime::Dynamic(other)}).objectAs<BasicShader>(), other);
    EXPECT_EQ(other->multipassParent, plain);
    EXPECT_TRUE(plain->getField("combine").call({runtime::Dynamic(3)}).isNull());
}

TEST(BasicShader, WithoutGlAnEffectKeepsItsPassAndNoValues) {
    auto invert = std::make_shared<InvertShader>();
    ASSERT_TRUE(invert->model);
    invert->setTimeScale(0.5);
    EXPECT_EQ(invert->model->timeScale, 0.5);
    invert->setProperty("amount", 1);
    EXPECT_EQ(invert->getProperty("amount"), -1);
}
