#include <gtest/gtest.h>

#include "com/corvex/utils/ByteArray.h"
#include "runtime/ClassRegistry.h"

using namespace com::corvex::utils;
using runtime::Dynamic;

TEST(UtilsByteArray, ReadsStayInsideTheBuffer) {
    auto shared = std::make_shared<ByteArray::Bytes>(ByteArray::Bytes{'a', 'b', 'c'});
    ByteArray b(shared);
    EXPECT_EQ(b.bytes, shared);  // the bytes are shared, not copied
    EXPECT_EQ(b.readUTFBytes(2), "ab");
    EXPECT_EQ(b.readUTFBytes(5), "c");  // fewer at the end
    EXPECT_EQ(b.position, 3);
    EXPECT_EQ(b.readUTFBytes(1), "");
    b.position = -7;
    EXPECT_EQ(b.readUTFBytes(1), "a");
    b.position = 1000;
    EXPECT_EQ(b.readUTFBytes(-4), "");
    EXPECT_EQ(b.position, 3);
    EXPECT_EQ(ByteArray(nullptr).length(), 0);

    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.utils.ByteArray");
    ASSERT_TRUE(cls);
    auto made = cls->create({});
    ASSERT_TRUE(std::dynamic_pointer_cast<ByteArray>(made));
    auto byName = std::make_shared<ByteArray>(shared);
    EXPECT_EQ(byName->getField("length"), Dynamic(3));
    EXPECT_THROW(byName->setField("length", 9), std::exception);
    byName->setField("position", 1);
    EXPECT_EQ(byName->getField("readUTFBytes").call({2}), Dynamic("bc"));
}
