#include "url/url_object.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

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

struct Url : url_object {
  Url() = default;
  Url(const wchar_t* its_schema, const wchar_t* its_user,
      const wchar_t* its_password, std::wstring its_host, unsigned its_port,
      std::wstring its_path, const wchar_t* its_extra = L"") {
    schema = its_schema;
    user = its_user;
    password = its_password;
    host = std::move(its_host);
    port = its_port;
    path = std::move(its_path);
    extra = its_extra;
  }
};

TEST(Schema, IsKnownWholeInAnyCase) {
  const struct {
    std::wstring text;
    unsigned type;
    unsigned port;
  } rows[] = {
      {L"http://", 0, 80},
      {L"HTTP://", 0, 80},
      {L"hTtP://", 0, 80},
      {L"ftp://", 1, 21},
      {L"mms://", 2, 1755},
      {L"https://", 3, 443},
      {L"mmst://", 4, 1755},
      {L"peer://", 5, 3077},
      {L"rtsp://", 6, 554},
      {L"RTSPT://", 7, 554},
      {L"ftps://", 8, 21},
      {L"FTPS://", 8, 21},
      {L"", 10, 80},
      {L"http", 10, 80},
      {L"http:", 10, 80},
      {L"http:/", 10, 80},
      {L"http://x", 10, 80},
      {L" http://", 10, 80},
      {L"foo://", 10, 80},
      {L"://", 10, 80},
      {L"http;//", 10, 80},
      {L"HTTP\x1A//", 10, 80},    // ":" less 32
      {L"\u0148ttp://", 10, 80},  // low byte "H"
      {L"\u212Attp://", 10, 80},
      {L"@TTP://", 10, 80},
      {std::wstring(L"http://\0", 8), 10, 80},
      {{static_cast<wchar_t>(0x80000068), L't', L't', L'p', L':', L'/', L'/'},
       10,
       80},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.text));
    EXPECT_EQ(url_object::schema_type_for(row.text), row.type);
    url_object url;
    url.schema = row.text;
    EXPECT_EQ(url.schema_type(), row.type);
    EXPECT_EQ(url.default_port(), row.port);
  }
  for (const unsigned type : {9U, 11U, 0xFFFFFFFFU}) {
    EXPECT_EQ(url_object::default_port_for(static_cast<SCHEMA_TYPE>(type)), 80U)
        << type;
  }
}

TEST(ParseUrl, SplitsAtFixedSeparators) {
  const struct {
    std::wstring url;
    Url want;
  } rows[] = {
      {L"", {}},
      {L"http://h", {L"http://", L"", L"", L"h", 80, L"/"}},
      // Leading blanks go, trailing ones stay.
      {L"  \t http://host/a/b.zip ",
       {L"http://", L"", L"", L"host", 80, L"/a/b.zip "}},
      {L"\nhttp://h", {L"\nhttp://", L"", L"", L"h", 80, L"/"}},
      {L"http://h ", {L"http://", L"", L"", L"h ", 80, L"/"}},
      // The case stays, and so does every other character.
      {L"HTTP://Host:8080", {L"HTTP://", L"", L"", L"Host", 8080, L"/"}},
      {L"a b://x y/p q", {L"a b://", L"", L"", L"x y", 80, L"/p q"}},
      {L"a:b//c://h", {L"a:b//c://", L"", L"", L"h", 80, L"/"}},
      {L"x://y://z", {L"x://", L"", L"", L"y", 0, L"//z"}},
      {L"\u4E2D://\U0001F600/\u4E2D",
       {L"\u4E2D://", L"", L"", L"\U0001F600", 80, L"/\u4E2D"}},
      // An authority may be empty at the end only.
      {L"http://", {L"http://", L"", L"", L"", 80, L"/"}},
      {L"http://?x", {L"http://", L"", L"", L"?x", 80, L"/"}},
      {L"http://@/", {L"http://", L"", L"", L"", 80, L"/"}},
      // Of several "@" the last splits, of several ":" the first.
      {L"ftp://u:p:q@h/x", {L"ftp://", L"u", L"p:q", L"h", 21, L"/x"}},
      {L"http://a@b@host/", {L"http://", L"a@b", L"", L"host", 80, L"/"}},
      {L"http://a@b:c@h", {L"http://", L"a@b", L"c", L"h", 80, L"/"}},
      {L"http://a:b@c:d@h:5", {L"http://", L"a", L"b@c:d", L"h", 5, L"/"}},
      {L"http://a:@h", {L"http://", L"a", L"", L"h", 80, L"/"}},
      {L"http://:p@h", {L"http://", L"", L"p", L"h", 80, L"/"}},
      {L"http://:@:@h", {L"http://", L"", L"@:", L"h", 80, L"/"}},
      {L"http://h/@:", {L"http://", L"", L"", L"h", 80, L"/@:"}},
      // User and password are decoded, host and path are not.
      {L"http://u%41:%42@h%43/%44",
       {L"http://", L"uA", L"B", L"h%43", 80, L"/%44"}},
      {L"http://%3A%40:%2F@h", {L"http://", L":@", L"/", L"h", 80, L"/"}},
      {L"http://\u00FC%41:%41@h",
       {L"http://", L"\u00FC%41", L"A", L"h", 80, L"/"}},
      {L"http://u%C3%A9:%C3%A9@h",
       {L"http://", L"u\u00E9", L"\u00E9", L"h", 80, L"/"}},
      // Ports are the low 32 bits of the number.
      {L"http://h:/x", {L"http://", L"", L"", L"h", 0, L"/x"}},
      {L"http://h:0080", {L"http://", L"", L"", L"h", 80, L"/"}},
      {L"http://:7", {L"http://", L"", L"", L"", 7, L"/"}},
      {L"http://h:4294967295", {L"http://", L"", L"", L"h", 4294967295, L"/"}},
      {L"http://h:4294967297", {L"http://", L"", L"", L"h", 1, L"/"}},
      {L"http://h:18446744073709551615",
       {L"http://", L"", L"", L"h", 4294967295, L"/"}},
      {L"http://h:18446744073709551617",
       {L"http://", L"", L"", L"h", 4294967295, L"/"}},
      {L"https://h", {L"https://", L"", L"", L"h", 443, L"/"}},
      {L"peer://h", {L"peer://", L"", L"", L"h", 3077, L"/"}},
      {L"foo://h", {L"foo://", L"", L"", L"h", 80, L"/"}},
      // The fragment goes, the query stays; only a path has them.
      {L"http://h/p?q=1#frag#2", {L"http://", L"", L"", L"h", 80, L"/p?q=1"}},
      {L"http://h/#", {L"http://", L"", L"", L"h", 80, L"/"}},
      {L"http://h#f/p", {L"http://", L"", L"", L"h#f", 80, L"/p"}},
      {L"http://h?q", {L"http://", L"", L"", L"h?q", 80, L"/"}},
      {std::wstring(L"http://h\0i/\0j", 13),
       {L"http://", L"", L"", std::wstring(L"h\0i", 3), 80,
        std::wstring(L"/\0j", 3)}},
  };
  for (const auto& row : rows) {
    url_object got;
    EXPECT_TRUE(url_object::parse_url(row.url, 65001, got)) << row.url;
    EXPECT_EQ(got, row.want) << row.url;
  }
}

Url old() { return {L"S", L"U", L"P", L"H", 9, L"A", L"E"}; }

TEST(ParseUrl, SetsWhatItFoundBeforeAFault) {
  const struct {
    std::wstring url;
    Url want;
  } rows[] = {
      {L"   ", old()},
      {L"h/x", old()},
      {L"http:/x", old()},
      {L"http:", old()},
      {L"://x", old()},
      {L"  ://x", old()},
      {L"http:///x", {L"http://", L"U", L"P", L"H", 9, L"A", L"E"}},
      {L"http:////", {L"http://", L"U", L"P", L"H", 9, L"A", L"E"}},
      {L"ftp://h:8a/x", {L"ftp://", L"", L"", L"H", 9, L"A", L"E"}},
      {L"ftp://h:1:2/x", {L"ftp://", L"", L"", L"H", 9, L"A", L"E"}},
      {L"ftp://h: 80", {L"ftp://", L"", L"", L"H", 9, L"A", L"E"}},
      {L"ftp://h:-1", {L"ftp://", L"", L"", L"H", 9, L"A", L"E"}},
      {L"ftp://h:8/:9", {L"ftp://", L"", L"", L"h", 8, L"/:9", L"E"}},
      {L"ftp://h:\uFF11", {L"ftp://", L"", L"", L"H", 9, L"A", L"E"}},
      {L"ftp://[::1]/", {L"ftp://", L"", L"", L"H", 9, L"A", L"E"}},
      {L"ftp://u%41:p%42@h:x", {L"ftp://", L"uA", L"pB", L"H", 9, L"A", L"E"}},
  };
  for (const auto& row : rows) {
    url_object got = old();
    EXPECT_EQ(url_object::parse_url(row.url, 0, got), row.want.port == 8)
        << row.url;
    EXPECT_EQ(got, row.want) << row.url;
  }
}

TEST(ParseUrl, ClearsEverythingForTheEmptyTextOnly) {
  url_object url = old();
  EXPECT_TRUE(url_object::parse_url(L"", 0, url));
  EXPECT_EQ(url, url_object::null_url());
  EXPECT_EQ(url, url_object());
  url = old();
  EXPECT_TRUE(url_object::parse_url(L"http://h", 0, url));
  EXPECT_EQ(url.extra, L"E");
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
  const struct {
    Url url;
    std::wstring want;
  } rows[] = {
      {{}, L""},
      {{L"http://", L"u", L"p", L"h", 0, L"/x"}, L""},
      {{L"http://", L"", L"", L"h", 80, L"/x", L"E"}, L"http://h/x"},
      {{L"HTTP://", L"", L"", L"h", 80, L"/x"}, L"HTTP://h/x"},
      {{L"https://", L"", L"", L"h", 80, L"/x"}, L"https://h:80/x"},
      {{L"https://", L"", L"", L"h", 443, L"/x"}, L"https://h/x"},
      {{L"ftps://", L"", L"", L"h", 990, L""}, L"ftps://h:990"},
      {{L"foo://", L"", L"", L"h", 80, L"/"}, L"foo://h/"},
      {{L"", L"", L"", L"", 4294967295, L""}, L":4294967295"},
      {{L"http://", L"u", L"", L"h", 80, L"/"}, L"http://u:@h/"},
      {{L"http://", L"", L"p", L"h", 80, L"/"}, L"http://:p@h/"},
      {{L"http://", L"a b", L"c@d:%41%", L"h i", 80, L"/j k"},
       L"http://a%20b:c%40d%3A%41%25@h i/j k"},
      {{L"http://", L"\u00FC\U0001F600", L"", L"\u4E2D", 80, L"/\u4E2D"},
       L"http://\u00FC\U0001F600:@\u4E2D/\u4E2D"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.url.to_string(), row.want);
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
