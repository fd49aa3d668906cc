#include "url/url_object.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <tuple>

#include "rows.h"

// Compares and prints all members.
auto members(const url_object& url) {
  return std::tie(url.schema, url.user, url.password, url.host, url.port,
                  url.path, url.extra);
}
bool operator==(const url_object& a, const url_object& b) {
  return members(a) == members(b);
}
void PrintTo(const url_object& url, std::ostream* out) {
  *out << testing::PrintToString(members(url));
}

namespace {

// The object that the last six fields of a row tell.
url_object url_of(const Row& row) {
  return {row[1], row[2], row[3], row[4], static_cast<unsigned>(number(row[5])),
          row[6], L"E"};
}

url_object old() { return url_of({L"", L"S", L"U", L"P", L"H", L"9", L"A"}); }

TEST(Schema, IsKnownWholeInAnyCase) {
  for (const Row& row : rows_of("schema")) {
    EXPECT_EQ(url_object::schema_type_for(row[0]), number(row[1])) << row[0];
    url_object url;
    url.schema = row[0];
    EXPECT_EQ(url.schema_type(), number(row[1])) << row[0];
    EXPECT_EQ(url.default_port(), number(row[2])) << row[0];
  }
  for (const unsigned type : {9U, 11U, 0xFFFFFFFFU}) {
    EXPECT_EQ(url_object::default_port_for(static_cast<SCHEMA_TYPE>(type)), 80U)
        << type;
  }
}

TEST(ParseUrl, SetsWhatItFindsAndKeepsTheRest) {
  for (const char* table : {"urls", "faults"}) {
    for (const Row& row : rows_of(table)) {
      url_object got = old();
      EXPECT_EQ(url_object::parse_url(row[0], 65001, got),
                table == std::string_view("urls"))
          << row[0];
      EXPECT_EQ(got, url_of(row)) << row[0];
    }
  }
}

TEST(ParseUrl, ClearsEverythingForTheEmptyTextOnly) {
  url_object url = old();
  EXPECT_TRUE(url_object::parse_url(L"", 0, url));
  EXPECT_EQ(url, url_object::null_url());
  EXPECT_EQ(url, url_object());
}

TEST(ParseUrl, TakesAMemberOfItsTargetAsText) {
  const std::wstring text = L"ftp://user:password@host.example:2121/path";
  url_object want;
  url_object::parse_url(text, 0, want);
  for (std::wstring url_object::*const member :
       {&url_object::schema, &url_object::user, &url_object::path}) {
    url_object url;
    url.*member = text;
    EXPECT_TRUE(url_object::parse_url(url.*member, 0, url));
    EXPECT_EQ(url, want);
  }
}

TEST(ParseUrl, ReadsUserAndPasswordInTheCodePage) {
  url_object url;
  EXPECT_TRUE(url_object::parse_url(L"http://%D6%D0:caf%E9@h", 936, url));
  EXPECT_EQ(url.user, L"\u4E2D");
  EXPECT_TRUE(url_object::parse_url(L"http://%D6%D0:caf%E9@h", 1252, url));
  EXPECT_EQ(url.password, L"caf\u00E9");
}

TEST(ToString, PrintsWhatItHolds) {
  for (const Row& row : rows_of("printed")) {
    EXPECT_EQ(url_of(row).to_string(), row[0]);
  }
}

// Makes URLs that print as what they are: with a host, since "http:///" is no
// URL; with a non-ASCII user only where it needs no escapes, since such text
// counts as decoded; without an escaped "%", since that is printed bare.
class UrlMaker {
 public:
  explicit UrlMaker(unsigned seed) : random_(seed) {}

  std::wstring make() {
    std::wstring url = pick({L"http://", L"FTP://", L"mms://", L"rtspT://",
                             L"https://", L"ftps://", L"x y://", L"peer://"});
    if (chance(3)) url += user() + L"@";
    url += L"h" + text(L"abcXYZ019.-_~%?#\u4E2D\U0001F600[] ", 12);
    if (chance(3)) url += L":" + std::to_wstring(1 + number(70000));
    if (chance(4)) return url;
    url += L"/" + text(L"abc/%2F?=&:@ \\|\u00E9\U0010FFFF", 40);
    if (chance(4)) url += L"#" + text(L"ab#/?", 5);
    return url;
  }

 private:
  std::wstring user() {
    if (chance(4)) return text(L"\u00E9\u4E2Dabc.-_!", 9);
    std::wstring user = text(L"abcXYZ 09@;&+<>", 9);
    if (chance(2)) user += pick({L"%20", L"%3a", L"%7E", L"%5C", L"%4"});
    if (chance(2)) user += L":" + text(L"abc:@19 #?=", 9);
    return user;
  }
  std::wstring pick(std::initializer_list<const wchar_t*> choices) {
    return choices.begin()[number(choices.size())];
  }
  std::wstring text(std::wstring_view alphabet, std::size_t longest) {
    std::wstring made(number(longest + 1), L'\0');
    for (wchar_t& unit : made) unit = alphabet[number(alphabet.size())];
    return made;
  }
  bool chance(std::size_t of) { return number(of) == 0; }
  std::size_t number(std::size_t below) { return random_() % below; }

  std::mt19937 random_;
};

TEST(ToString, PrintsWhatParsesBackTheSame) {
  UrlMaker maker(20191105);
  unsigned parsed = 0;
  for (int i = 0; i < 10000; ++i) {
    const std::wstring text = maker.make();
    url_object first;
    if (!url_object::parse_url(text, 65001, first)) continue;
    ++parsed;
    url_object second;
    EXPECT_TRUE(url_object::parse_url(first.to_string(), 65001, second));
    ASSERT_EQ(first, second) << text;
  }
  EXPECT_GT(parsed, 9000U);
}

}  // namespace
