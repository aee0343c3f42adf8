#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../InputFakes.h"
#include "../models/GameDataFixture.h"
#include "com/corvex/behavior/Attribute.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/io/AttributeValues.h"
#include "com/corvex/io/tdx/snippet/TdxAttributeDef.h"
#include "com/corvex/io/tdx/snippet/TdxMapElement.h"
#include "com/corvex/io/tdx/snippet/TdxSnippetDef.h"
#include "tdx/core/TdxTypes.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxReader.h"

// Map values that share their blocks: the data format lets a list block be
// referred to from several places, so a map element may name the list that
// holds it, or two elements the same list. Such values are read with a bound
// on their nesting and on what they build, and refused with a failure that
// the trace places in its file and record.

namespace attribute_values_test {
namespace {

using namespace game_data_fixture;
using input_fakes::TraceCapture;
using com::corvex::io::tdx::snippet::TdxAttributeDef;
using com::corvex::io::tdx::snippet::TdxMapElement;
using com::corvex::io::tdx::snippet::TdxSnippetDef;

// A behaviour file of one definition (ID 13) whose attributes 4, 5, ... are
// map values, one per length: `levels` maps, each holding "a" (the next
// one, or 1 in the last) and "b" (the number 2). The data-file writer nests
// its descriptions 64 levels deep at most, so deeper chains are linked from
// several attributes (linkChains).
std::string chainsOfMaps(const std::vector<int>& lengths) {
    std::string attributes;
    int id = 4;
    for (int levels : lengths) {
        std::string value = "1";
        for (int i = 0; i < levels; ++i)
            value = R"({"$list": "TdxMapElement", "items": [{"key": "a", "value": )" + value +
                    R"(}, {"key": "b", "value": 2}]})";
        if (!attributes.empty()) attributes += ", ";
        attributes += R"({"$type": "TdxAttributeDef", "id": )" + std::to_string(id++) +
                      R"(, "name": "_bag", "type": "map", "defaultValue": )" + value + "}";
    }
    return R"({"root": {"$list": "TdxSnippetDef", "items": [{"$type": "TdxSnippetDef", "id": 13, "name": "Walk",
               "classname": "Design_1_1_Walk", "attributes": [)" +
           attributes + "]}]}}";
}

void put32(std::vector<std::uint8_t>& bytes, tdx::Address at, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (24 - 8 * i));
}

// The map lists of each attribute's chain from the outside in, and where
// each element's value is stored.
struct ChainBlock {
    tdx::Address list;
    tdx::Address valueOfA, valueOfB;
};
std::vector<std::vector<ChainBlock>> blocksOf(const std::vector<std::uint8_t>& bytes) {
    auto reader = tdx::TdxReader::create(com::corvex::io::tdx::Typedefs::get(), false, false);
    reader->readData(bytes);
    auto definitions = reader->getRootRecordList();
    auto& definition = definitions->next<TdxSnippetDef>();
    auto attributes = definition.getAttributes();
    std::vector<std::vector<ChainBlock>> out;
    for (std::int32_t k = 0; k < attributes->length(); ++k) {
        out.emplace_back();
        auto list = attributes->next<TdxAttributeDef>().getDefaultValue().objectAs<tdx::TdxList>();
        while (list) {
            const tdx::Address element = list->elementAddress;
            out.back().push_back({list->getAddress(), element + TdxMapElement::value->getAddress(),
                                  element + list->elementSize + TdxMapElement::value->getAddress()});
            list = list->next<TdxMapElement>().getValue().objectAs<tdx::TdxList>();
        }
    }
    return out;
}

// A dynamic value of kind list at `at`, naming the block `list`.
void pointAt(std::vector<std::uint8_t>& bytes, tdx::Address at, tdx::Address list) {
    put32(bytes, at, com::corvex::io::tdx::Typedefs::get()->getTypecode(tdx::TdxTypes::LIST));
    put32(bytes, at + 4, static_cast<std::int32_t>(list));
}

// One chain of the given lengths' sum, as attribute 4: the innermost map of
// each chain names the outermost of the next.
std::vector<std::uint8_t> linkedChain(const std::vector<int>& lengths) {
    auto bytes = tdxwriter::writeDescriptionText(chainsOfMaps(lengths), com::corvex::io::tdx::Typedefs::get());
    const auto chains = blocksOf(bytes);
    for (std::size_t k = 0; k + 1 < chains.size(); ++k) pointAt(bytes, chains[k].back().valueOfA, chains[k + 1][0].list);
    return bytes;
}

class AttributeValuesTest : public GameDataTest {
protected:
    void putBehaviors(std::vector<std::uint8_t> bytes) {
        putGame(R"({"$type": "TdxGame"})");
        putBytes("assets/data/behaviors.tdx", std::move(bytes));
    }
    // The map value of attribute 4, or the failure's text.
    std::string readBag(runtime::TextMapPtr* bag = nullptr) {
        try {
            auto walk = Data::get()->behaviors->get(13).objectAs<com::corvex::behavior::Behavior>();
            auto value = (*walk->attributes)["4"].objectAs<com::corvex::behavior::Attribute>()->value;
            if (bag) *bag = value.textMap();
            return "";
        } catch (const runtime::Failure& failure) {
            return failure.text();
        }
    }
};

TEST_F(AttributeValuesTest, AMapThatHoldsItselfIsRefusedAndTheTraceNamesTheFile) {
    auto bytes = tdxwriter::writeDescriptionText(chainsOfMaps({1}), com::corvex::io::tdx::Typedefs::get());
    const auto blocks = blocksOf(bytes)[0];
    ASSERT_EQ(blocks.size(), 1u);
    pointAt(bytes, blocks[0].valueOfB, blocks[0].list);  // "b" is the map itself
    putBehaviors(bytes);
    TraceCapture trace;
    const std::string refused = readBag();
    EXPECT_EQ(refused, "A map value holds itself (the list at address " + std::to_string(blocks[0].list) + ")");
    EXPECT_TRUE(trace.contains("Error: " + refused + ", reading assets/data/behaviors.tdx, behaviour 13"))
        << ::testing::PrintToString(trace.lines);
}

TEST_F(AttributeValuesTest, NestingIsBoundedAndSharedBlocksCannotMultiply) {
    // 64 levels are read; 65 are refused.
    for (int levels : {64, 65}) {
        SCOPED_TRACE(levels);
        reset();
        putBehaviors(linkedChain({16, 16, 16, levels - 48}));
        runtime::TextMapPtr bag;
        const std::string refused = readBag(&bag);
        if (levels == 64) {
            ASSERT_EQ(refused, "");
            int depth = 0;
            for (auto at = bag; at; at = (*at)["a"].textMap()) ++depth;
            EXPECT_EQ(depth, 64);
        } else {
            EXPECT_EQ(refused, "A map value nested deeper than 64 levels");
        }
    }
    // Forty levels whose two elements both name the next list: a file of a
    // few kilobytes that would build 2^40 maps.
    reset();
    auto bytes = tdxwriter::writeDescriptionText(chainsOfMaps({16, 16, 8}), com::corvex::io::tdx::Typedefs::get());
    auto chains = blocksOf(bytes);
    std::vector<ChainBlock> blocks;
    for (const auto& chain : chains) blocks.insert(blocks.end(), chain.begin(), chain.end());
    for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
        pointAt(bytes, blocks[i].valueOfA, blocks[i + 1].list);
        pointAt(bytes, blocks[i].valueOfB, blocks[i + 1].list);
    }
    const std::size_t size = bytes.size();
    putBehaviors(std::move(bytes));
    EXPECT_EQ(readBag(), "A map value builds more entries than its file of " + std::to_string(size) +
                             " bytes can hold without sharing");
    // Shared blocks within that bound are read, each as a map of its own.
    reset();
    bytes = tdxwriter::writeDescriptionText(chainsOfMaps({3}), com::corvex::io::tdx::Typedefs::get());
    const auto three = blocksOf(bytes)[0];
    pointAt(bytes, three[0].valueOfB, three[1].list);
    putBehaviors(std::move(bytes));
    runtime::TextMapPtr bag;
    ASSERT_EQ(readBag(&bag), "");
    EXPECT_NE((*bag)["a"].textMap(), (*bag)["b"].textMap());
    EXPECT_EQ((*(*bag)["b"].textMap())["b"].toInt(), 2);
}

}  // namespace
}  // namespace attribute_values_test
