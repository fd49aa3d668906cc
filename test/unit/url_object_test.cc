#include <korvane/url_object.h>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "rows.h"

namespace {

using Text = std::wstring;

url_object old() { return {L"S", L"U", L"P", L"H", 9, L"A", L"E"}; }

// The members, after the one that nothing changes.
auto members(const url_object& url, const Text& extra = L"E") {
  EXPECT_EQ(url.extra, extra);
  return std::tuple(url.schema, url.user, url.password, url.host, url.port,
                    url.path);
}

TEST(Schema, IsKnownWholeInAnyCase) {
  check<Text>("schema", [](const Text& schema) {
    url_object url;
    url.schema = schema;
    return std::tuple(
        agreed(url.schema_type(), url_object::schema_type_for(schema)),
        url.default_port());
  });
  for (const unsigned type : {9U, 11U, 0xFFFFFFFFU}) {
    EXPECT_EQ(url_object::default_port_for(static_cast<SCHEMA_TYPE>(type)), 80U)
        << type;
  }
}

TEST(ParseUrl, SetsWhatItFindsAndKeepsTheRest) {
  const auto parsed = [](bool is_url) {
    return [is_url](const Text& text) {
      url_object url = old();
      EXPECT_EQ(url_object::parse_url(text, 65001, url), is_url);
      return members(url);
    };
  };
  check<Text>("urls", parsed(true));
  check<Text>("faults", parsed(false));
}

TEST(ParseUrl, ClearsEverythingForTheEmptyTextOnly) {
  url_object url = old();
  EXPECT_TRUE(url_object::parse_url(L"", 0, url));
  const auto nothing = std::tuple(Text(), Text(), Text(), Text(), 0U, Text());
  EXPECT_EQ(members(url, L""), nothing);
  EXPECT_EQ(members(url_object::null_url(), L""), nothing);
  EXPECT_EQ(members(url_object(), L""), nothing);
}

TEST(ParseUrl, TakesAMemberOfItsTargetAsText) {
  const Text text = L"ftp://user:password@host.example:2121/path";
  url_object want;
  url_object::parse_url(text, 0, want);
  for (Text url_object::*const member :
       {&url_object::schema, &url_object::user, &url_object::path}) {
    url_object url;
    url.*member = text;
    EXPECT_TRUE(url_object::parse_url(url.*member, 0, url));
    EXPECT_EQ(members(url, L""), members(want, L""));
  }
}

TEST(ToString, PrintsWhatItHolds) {
  check<Text, Text, Text, Text, unsigned, Text>(
      "printed", [](const Text& schema, const Text& user, const Text& password,
                    const Text& host, unsigned port, const Text& path) {
        const url_object url = {schema, user, password, host, port, path, L"E"};
        return url.to_string();
      });
}

}  // namespace
