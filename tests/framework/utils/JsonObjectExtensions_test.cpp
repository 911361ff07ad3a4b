/*
 * Checks how typed values are read from a JSON object's field, and what happens when the field is
 * absent, null or unreadable. The tests wrap one raw value in an object through a helper, then ask
 * the different readers for that same field. The last test covers the parser itself, which must
 * limit nesting depth.
 */
#include "framework/utils/JsonObjectExtensions.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"

namespace {

using Json = JsonObjectExtensions;

// The value is spliced in as raw JSON, so a text must bring its own quotes: 12 is a number and
// "12" in quotes is a string.
JsonValue Field(const std::string& value) { return ParseJson(R"({"f":)" + value + "}"); }

TEST(JsonFields, NumbersAreReadThroughTheirTextInEveryStyle) {
  // An int is given only for a whole number in range: 12.5 and 2147483648 (INT_MAX + 1) read as 0,
  // though the float column keeps them. A trailing minus or parentheses make a number negative.
  const struct {
    const char* json;
    int asInt;
    float asFloat;
  } cases[] = {
      {"12", 12, 12},
      {"12.0", 12, 12},
      {"12.5", 0, 12.5f},
      {"-4.34", 0, -4.34f},
      {"2147483648", 0, 2147483648.0f},
      {"-2147483648", INT_MIN, -2147483648.0f},
      {"1e60", 0, 0},
      {"true", 0, 0},
      {R"(" +1,234 ")", 1234, 1234},
      {R"("5-")", -5, -5},
      {R"json("(7)")json", -7, -7},
      {R"("\u00a41.5e2")", 150, 150},
      {R"(".5")", 0, 0.5f},
      {R"("(7")", 0, 0},
      {R"("--5")", 0, 0},
      {R"("1.5,0")", 0, 0},
      {R"("12abc")", 0, 0},
      {R"("nan")", 0, 0},
      {R"("")", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Json::parseJsonInt(Field(c.json), "f"), c.asInt) << c.json;
    // The default of -1 is for an absent field; one that is present but unreadable still gives 0.
    EXPECT_EQ(Json::tryParseJsonInt(Field(c.json), "f", -1), c.asInt) << c.json;
    EXPECT_EQ(Json::parseJsonFloat(Field(c.json), "f"), c.asFloat) << c.json;
  }
}

TEST(JsonFields, TextsBooleansAndLists) {
  for (const char* yes : {R"("Yes")", R"("TRUE")", R"("y")", "1", "1.0", "true"})
    EXPECT_TRUE(Json::parseJsonBool(Field(yes), "f")) << yes;
  for (const char* no : {R"("no")", "0", "2", "false", "null"}) EXPECT_FALSE(Json::parseJsonBool(Field(no), "f")) << no;
  EXPECT_EQ(Json::parseJsonString(Field("true"), "f"), "True");
  EXPECT_EQ(Json::parseJsonString(Field("0.25"), "f"), "0.25");

  EXPECT_THAT(Json::parseJsonObjList<std::string>(Field(R"([2,"a"])"), "f", JsonTextForm),
              testing::Optional(testing::ElementsAre("2", "a")));
  EXPECT_FALSE(Json::parseJsonObjList<std::string>(Field("{}"), "f", JsonTextForm));
}

TEST(JsonFields, AnAbsentFieldGivesTheDefaultOrItsOwnKindOfError) {
  EXPECT_THROW(Json::parseJsonInt(ParseJson("{}"), "f"), engine::KeyNotFoundError);
  EXPECT_THROW(Json::parseJsonInt(Field("null"), "f"), engine::NullReferenceError);
  EXPECT_THROW(Json::parseJsonInt(ParseJson("null"), "f"), engine::NullReferenceError);
  EXPECT_THROW(Json::parseJsonInt(ParseJson("[]"), "f"), engine::InvalidCastError);
  // The same four inputs split the readers: one returns its default, one an empty text, and the
  // float reader throws the same error for each, unlike the int reader above.
  for (const char* text : {"{}", R"({"f":null})", "null", "[]"}) {
    const JsonValue json = ParseJson(text);
    EXPECT_EQ(Json::tryParseJsonInt(json, "f", -1), -1);
    EXPECT_EQ(Json::parseJsonString(json, "f"), "");
    EXPECT_THROW(Json::parseJsonFloat(json, "f"), engine::NullReferenceError);
  }
}

TEST(ParseJson, RefusesRunawayNestingButNotBracketsInsideStrings) {
  EXPECT_THROW(ParseJson(std::string(100000, '[') + std::string(100000, ']')), engine::FormatError);
  // The text starts with an escaped quote. A depth check that took it for the closing quote would
  // count the hundred brackets after it as nesting.
  EXPECT_NO_THROW(ParseJson(R"("\")" + std::string(100, '[') + '"'));
}

}  // namespace
