// A saved map's runs of small elements, cut out before the parse: every text
// gives the document (and the refusal) that the parse of the whole text
// gives, whether its runs are cut, left to the parse or the text is parsed
// whole.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "game/resources/XmlElement.h"

namespace element_runs_test {

using game::resources::XmlElement;

// The element and all it holds as text: names, attributes in order, the
// text of an element of text alone, the children.
void describe(const XmlElement& x, std::string& out) {
    out += "<" + x.name();
    for (const auto& [name, value] : x.attributes()) out += " " + name + "=[" + value + "]";
    out += ">";
    if (auto data = x.innerData()) out += "{" + *data + "}";
    for (const auto& c : x.elements()) describe(*c, out);
    out += "</>";
}

struct Parsed {
    std::string document, error;
    std::size_t cut = 0;  // the elements read from runs
};

Parsed parsed(const std::string& text, bool cutRuns) {
    Parsed p;
    const auto root = XmlElement::parseStored(text, &p.error, cutRuns);
    if (!root) return p;
    describe(*root, p.document);
    // The elements of runs have no node of the document.
    std::vector<std::shared_ptr<XmlElement>> todo{root};
    while (!todo.empty()) {
        const auto x = todo.back();
        todo.pop_back();
        if (x->runName()) ++p.cut;
        for (const auto& c : x->elements()) todo.push_back(c);
    }
    return p;
}

// A map as the editor saves it (its line ends and indents among them), and
// an asset of another kind with elements of the same names.
const std::string SAVED =
    "<library>\n<asset type=\"map\" name=\"m\" width=\"4\" height=\"3\" depth=\"2\">\n"
    "\t<sector id=\"0\" col=\"0\" row=\"0\"></sector>\n"
    "\t<pt r=\"0\" c=\"0\" l=\"0\" ts=\"keep\" tid=\"1\"></pt>\n"
    "\t<pt r=\"0\" c=\"0\" l=\"1\" ts=\"keep\" tid=\"0\"></pt>\n"
    "\t<pt r=\"0\" c=\"1\" l=\"0\" ts=\"keep\" tid=\"7\" sec=\"0,1\"/>\n"
    "\t<sectormap3D>0,0,0,0</sectormap3D>\n"
    "\t<pt r=\"2\" c=\"3\" l=\"0\" ts=\"k e&gt;p\" tid=\"1\"></pt>\n"
    "\t<insectorgraph sector=\"0\">\n\t\t<node r=\"0\" c=\"0\"></node>\n\t\t<node r=\"0\" c=\"1\"></node>\n"
    "\t</insectorgraph>\n\t<insectorgraph sector=\"0\">\n"
    "\t\t<cons fromrow=\"0\" fromcol=\"0\" torow=\"0\" tocol=\"1\" cost=\"1\" color=\"1\" name=\"\"></cons>\n"
    "\t\t<cons fromrow=\"0\" fromcol=\"1\" torow=\"0\" tocol=\"0\" cost=\"1.4142135623730951\" color=\"1\" "
    "name=\"door\"></cons>\n"
    "\t</insectorgraph>\n</asset>\n"
    "<asset type=\"actor\" name=\"a\"><pt r=\"9\"></pt><insectorgraph><node r=\"1\"></node></insectorgraph>"
    "</asset>\n</library>\n";

TEST(ElementRuns, ASavedMapsRunsAreCutAndReadAsTheWholeParseReadsThem) {
    const Parsed whole = parsed(SAVED, false), cut = parsed(SAVED, true);
    EXPECT_EQ(cut.error, "");
    EXPECT_EQ(cut.document, whole.document);
    // Four cells (one with a character reference left to the parse), two
    // nodes and two links; none of the other asset's.
    EXPECT_EQ(cut.cut, 7u);
    EXPECT_EQ(whole.cut, 0u);
    EXPECT_NE(cut.document.find("<pt r=[0] c=[1] l=[0] ts=[keep] tid=[7] sec=[0,1]></>"), std::string::npos);
}

TEST(ElementRuns, EveryFormAndFaultReadsAsTheWholeParseReadsIt) {
    // Each case puts its text in place of the map's third cell.
    const std::string third = "<pt r=\"0\" c=\"1\" l=\"0\" ts=\"keep\" tid=\"7\" sec=\"0,1\"/>";
    const std::size_t at = SAVED.find(third);
    ASSERT_NE(at, std::string::npos);
    const std::string cases[] = {
        "<!-- <pt r=\"5\"></pt> -->",            // markup the walk does not follow: parsed whole
        "<![CDATA[<pt r=\"5\"></pt>]]>",
        "<?pi <pt r=\"5\"></pt>?>",
        "<pt r=\"1\" c=\"2\">x</pt>",            // not empty
        "<pt r=\"1\"><b/></pt>",
        "<pt r='1'></pt>",                       // other quotes and blanks
        "<pt  r=\"1\"></pt>",
        "<pt r = \"1\"></pt>",
        "<pt r=\"1\" ></pt>",
        "<pt r=\"1\"></pt >",
        "<pt r=\"1\" / >",
        "<pt r=\"a&amp;b\"></pt>",               // a character reference, a '<', a '>'
        "<pt r=\"<\"></pt>",
        "<pt r=\">\"></pt>",
        "<pt r=\"1\" r=\"2\"></pt>",             // a name twice: the first counts
        "<pt r=\"1\"c=\"2\"></pt>",              // attributes run together
        "<pt r=\"1\"\nc=\"2\"></pt>",
        "<pt r=\"\xc3\xa9\" \xc3\xa9=\"1\"></pt>",  // longer characters
        "<pt r=\"1\" 2=\"x\"></pt>",             // not a name
        "<pt r=\"1\" c-d=\"x\" e.f=\"y\" g:h=\"z\"></pt>",
        "<pt r=\"1\"></p>",                      // faults
        "<pt r=\"1\">",
        "<pt r=\"1\"",
        "<pt r=\"1></pt>",
        "<pt r=1></pt>",
        "</asset>",
        "<pt/><pt></pt><pts r=\"1\"/><p r=\"1\"/>",  // empty; other names
        "<_/><_ a=\"1\"/><_></_>",               // elements named as a run's mark
        "<node r=\"1\" c=\"1\"></node><cons fromrow=\"1\"></cons>",  // a graph's outside a graph
        "<insectorgraph><insectorgraph><node r=\"1\"/></insectorgraph><pt r=\"1\"/></insectorgraph>",
        "<asset type=\"map\"><pt r=\"3\"/></asset>",  // an asset within the map
        std::string("<pt r=\"1\" a=\"1\" b=\"1\" c=\"1\" d=\"1\" e=\"1\" f=\"1\" g=\"1\" h=\"1\" i=\"1\" j=\"1\" ") +
            "k=\"1\" l=\"1\" m=\"1\" n=\"1\" o=\"1\"></pt>",  // more attributes than a run's element takes
        "",
    };
    std::vector<std::string> texts;
    for (const auto& c : cases) texts.push_back(std::string(SAVED).replace(at, third.size(), c));
    // The asset's type: not "map", named later or twice, or written so.
    for (const char* type : {"type=\"mapx\"", "name=\"x\" type=\"map\"", "type=\"x\" type=\"map\"",
                             "type=\"map\" type=\"x\"", "type=\"m&#97;p\"", "type='map'", "type =\"map\""}) {
        std::string t = SAVED;
        t.replace(t.find("type=\"map\""), 10, type);
        texts.push_back(t);
    }
    texts.push_back("<?xml version=\"1.0\"?>" + SAVED);
    texts.push_back("\xef\xbb\xbf" + SAVED);
    texts.push_back(SAVED + "<more/>");
    texts.push_back(SAVED.substr(0, SAVED.size() - 12));  // the library never closed
    texts.push_back(std::string(SAVED).insert(at, std::string(1, '\0')));
    for (const auto& text : texts) {
        const Parsed whole = parsed(text, false), cut = parsed(text, true);
        EXPECT_EQ(cut.document, whole.document) << text;
        EXPECT_EQ(cut.error, whole.error) << text;
    }
}

// The same of pugixml's document, as pugixml reads it on its own.
void describe(pugi::xml_node x, std::string& out) {
    out += std::string("<") + x.name();
    for (pugi::xml_attribute a : x.attributes()) out += std::string(" ") + a.name() + "=[" + a.value() + "]";
    out += ">";
    if (auto data = XmlElement::innerDataOf(x)) out += "{" + *data + "}";
    for (pugi::xml_node c : x.children())
        if (c.type() == pugi::node_element) describe(c, out);
    out += "</>";
}

// Character references in the saved map's cells, nodes and links, and
// around them: the document is pugixml's own, whether the runs are cut or
// not. A reference to the character 0 is refused, wherever the parse reads
// it as one (pugixml would cut the value or text at it); in a comment, a
// CDATA section or a processing instruction it is none.
TEST(ElementRuns, CharacterReferencesReadAsPugixmlsDocumentHoldsThem) {
    const std::string third = "<pt r=\"0\" c=\"1\" l=\"0\" ts=\"keep\" tid=\"7\" sec=\"0,1\"/>";
    const std::size_t at = SAVED.find(third);
    ASSERT_NE(at, std::string::npos);
    const struct {
        std::string text;
        bool refused;
    } cases[] = {
        {R"(<pt r="&#49;" c="&#x31;" l="&#x0031;" ts="k&amp;e&lt;p&gt;&quot;&apos;" tid="&#65;&#x41;"/>)", false},
        {R"(<pt r="&#0" c="&#;" l="&#x;" ts="&#X0;" tid="&#x0g;" sec="&#00a;"/>)", false},
        {R"(<pt r="1"/><!-- &#0; --><pt r="2"/>)", false},
        {R"(<pt r="1"/><?pi &#x0;?><pt r="2"/>)", false},
        {R"(<pt r="1"><![CDATA[&#0;]]></pt>)", false},
        {R"(<pt r="1" ts="&lt;!--"/><pt r="2"/>)", false},
        {R"(<pt r="1&#0;"/>)", true},
        {R"(<pt r="1&#x0;"/>)", true},
        {R"(<pt r="1&#00;"/>)", true},
        {R"(<pt r="1&#x00000;"/>)", true},
        {R"(<pt r="1&#4294967296;"/>)", true},
        {R"(<pt r="1&#x100000000;"/>)", true},
        {R"(<pt r='1&#0;'/>)", true},
        {R"(<pt r="1">&#0;</pt>)", true},
        {R"(<pt r="<!--" c="&#0;"/><!-- -->)", true},
        {R"(<!-- &#0; --><node r="0" c="0&#0; r&#0;&quot;5"/>)", true},
        {R"(<pt r="1&#0; c&#0;&quot;9"/>)", true},
    };
    std::vector<std::pair<std::string, bool>> texts;
    for (const auto& c : cases) texts.emplace_back(std::string(SAVED).replace(at, third.size(), c.text), c.refused);
    // In a link of a graph, and in a declaration's subset, which the walk
    // does not follow: taken as read.
    const std::string link = "cost=\"1\" color=\"1\" name=\"\"";
    texts.emplace_back(std::string(SAVED).replace(SAVED.find(link), link.size(), "cost=\"1\" color=\"1&#0; name&#0;&quot;x\" name=\"\""), true);
    texts.emplace_back("<!DOCTYPE library [<!ENTITY e \"&#0;\">]>" + SAVED, true);
    texts.emplace_back(std::string(SAVED).insert(at, std::string(1, '\0')), true);
    for (const auto& [text, refused] : texts) {
        // pugixml takes each text but the one with a zero byte.
        pugi::xml_document d;
        const bool zeroByte = text.find('\0') != std::string::npos;
        ASSERT_EQ(bool(d.load_buffer(text.data(), text.size())), !zeroByte) << text;
        std::string own;
        describe(d.document_element(), own);
        for (bool cutRuns : {false, true}) {
            const Parsed p = parsed(text, cutRuns);
            if (refused) {
                EXPECT_EQ(p.document, "") << text;
                EXPECT_NE(p.error.find("which no XML text may hold"), std::string::npos) << text << ": " << p.error;
            } else {
                EXPECT_EQ(p.error, "") << text;
                EXPECT_EQ(p.document, own) << text;
            }
        }
    }
}

// Random changes of the saved map, made of the bytes and words of its
// markup: the document and its refusal are those of the whole parse.
TEST(ElementRuns, ChangedTextsReadAsTheWholeParseReadsThem) {
    const char* const words[] = {"<",   ">",    "/",    "\"",   "'",    "=",     " ",   "&",    "<!--", "-->",
                                 "<pt", "</pt>", "<_/>", "a",    "0",    "\xc3", "\n",  "\t",   "/>",   "></pt>",
                                 "<cons", "</insectorgraph>", "<insectorgraph>", "\"map\"", "<asset type=\"map\">"};
    std::mt19937 random(20261229);
    std::size_t cutSome = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string text = SAVED;
        const int changes = 1 + int(random() % 3);
        for (int k = 0; k < changes; ++k) {
            const std::size_t at = random() % (text.size() + 1);
            switch (random() % 3) {
                case 0: text.insert(at, words[random() % std::size(words)]); break;
                case 1: text.erase(at, 1 + random() % 6); break;
                default: {
                    const std::size_t n = std::min<std::size_t>(1 + random() % 40, text.size() - std::min(at, text.size()));
                    text.insert(at, text.substr(at, n));
                }
            }
        }
        const Parsed whole = parsed(text, false), cut = parsed(text, true);
        EXPECT_EQ(cut.document, whole.document) << round << ": " << text;
        EXPECT_EQ(cut.error, whole.error) << round << ": " << text;
        if (cut.cut > 0) ++cutSome;
    }
    // Most changes leave a text the walk gives up on or the parse refuses;
    // enough leave runs to cut.
    EXPECT_GT(cutSome, 100u);
}

}  // namespace element_runs_test
