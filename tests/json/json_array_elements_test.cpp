/*
 * Checks the function that cuts the text of a JSON array of objects into one piece per object, and
 * that it gives no result for any other layout.
 */
#include "json/json_array_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sorvane {
namespace {

// Turns a refusal into the single entry "(none)", so that it cannot be mistaken for an empty
// array, which gives an empty list.
std::vector<std::string> elementsOf(const char *text)
{
    const auto elements = json::arrayObjectElements(QByteArrayView(text));
    if (!elements)
        return {"(none)"};
    std::vector<std::string> out;
    for (const QByteArrayView element : *elements)
        out.emplace_back(element.data(), std::size_t(element.size()));
    return out;
}

TEST(JsonArrayElements, SplitsAnArrayOfObjects)
{
    // Brackets inside strings must not count. In {"v":"\\"} the backslash is itself escaped, so
    // the next quote closes the string; in {"u":"\"}"} the quote belongs to the text.
    const struct
    {
        const char *text;
        std::vector<std::string> elements;
    } cases[] = {
        {"[]", {}},
        {" \r\n\t[ ] \n", {}},
        {R"([{"a":1}])", {R"({"a":1})"}},
        {" [ {\"a\":[1,{\"b\":2}]} ,\n{} ] ", {R"({"a":[1,{"b":2}]})", "{}"}},
        {R"([{"t":"}]{["},{"u":"\"}"},{"v":"\\"},{"w":"\\\"]"}])",
         {R"({"t":"}]{["})", R"({"u":"\"}"})", R"({"v":"\\"})", R"({"w":"\\\"]"})"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(elementsOf(c.text), c.elements) << c.text;
}

TEST(JsonArrayElements, GivesNoneForAnyOtherLayout)
{
    for (const char *text : {
             "", "   ", "{}", "[1]", R"([{"a":1},2])", R"([{"a":1}] x)", R"([{"a":1}] ])", R"([{"a":1})",
             R"([{"a":1},])", R"([{"a":1} {"b":2}])", R"([{"a":[1}])", R"([{"a":"x})", R"([{"a":"x\"}])",
             "\xEF\xBB\xBF[]", R"([,{"a":1}])",
         })
        EXPECT_FALSE(json::arrayObjectElements(QByteArrayView(text)).has_value()) << text;
}

} // namespace
} // namespace sorvane
