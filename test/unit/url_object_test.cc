#include <korvane/url_object.h>

#include <korvane/korvane_links.h>
#include "table.h"

TEST(schemes, AreWholeAndInAnyCase) {
  const Table row = [](const Text& schema, unsigned type, unsigned port) {
    url_object url;
    url.schema = schema;
    EXPECT_EQ(url.schema_type(), type);
    EXPECT_EQ(url.default_port(), port);
    // Files are loaded from all of them but one.
    const Bytes narrow(schema.begin(), schema.end());
    unsigned supported = 2;
    EXPECT_EQ(is_support_schema(narrow.data(), narrow.size(), &supported), 0);
    EXPECT_EQ(supported, type < SCHEMA_UNKNOWN && type != SCHEMA_PEER);
  };
  row(L"http://", 0, 80);
  row(L"FTP://", 1, 21);
  row(L"mms://", 2, 1755);
  row(L"HttpS://", 3, 443);
  row(L"mmst://", 4, 1755);
  row(L"peer://", 5, 3077);
  row(L"rtsp://", 6, 554);
  row(L"rtspt://", 7, 554);
  row(L"ftps://", 8, 21);
  for (const Text& other :
       {L""s, L"://"s, L"http"s, L"http:/"s, L"http;//"s, L"http://x"s,
        L" http://"s, L"foo://"s, L"xhttps://"s, L"@TTP://"s, L"HTTP\x1A//"s,
        L"http://\0"s, L"\0ftp://"s, L"\xE8ttp://"s}) {
    row(other, 10, 80);
  }
  EXPECT_EQ(url_object::schema_type_for(L"\x168ttp://"), 10U);
  EXPECT_EQ(url_object::schema_type_for(L"\x80000068ttp://"), 10U);
  EXPECT_EQ(url_object::default_port_for(SCHEMA_TYPE(9)), 80U);
  EXPECT_EQ(url_object::default_port_for(SCHEMA_TYPE(~0U)), 80U);
}

// Whether `text` is a URL, and the members after it was parsed over others.
static Text parsed(const Text& text) {
  url_object url = {L"S", L"U", L"P", L"H", 9, L"A", L"E"};
  const bool is_url = url_object::parse_url(text, 65001, url);
  return (is_url ? L"" : L"no ") + url.schema + L" " + url.user + L" " +
         url.password + L" " + url.host + L" " + std::to_wstring(url.port) +
         L" " + url.path + L" " + url.extra;
}

TEST(url_object, ParseUrlSetsWhatItFinds) {
  EXPECT_EQ(parsed(L" \t foo://h/x "), L"foo://   h 80 /x  E");
  EXPECT_EQ(parsed(L"a:b//://\0:/\0?:@"s), L"a:b//://   \0 0 /\0?:@ E"s);
  EXPECT_EQ(parsed(L"x://y://z"), L"x://   y 0 //z E");
  EXPECT_EQ(parsed(L"HTTP://"), L"HTTP://    80 / E");
  EXPECT_EQ(parsed(L"peer://?x#f"), L"peer://   ?x#f 3077 / E");
  // The last "@" and the first ":" count.
  EXPECT_EQ(parsed(L"http://@/"), L"http://    80 / E");
  EXPECT_EQ(parsed(L"ftp://u@:p:@h/"), L"ftp:// u@ p: h 21 / E");
  EXPECT_EQ(parsed(L"f://u:p@:4294967297"), L"f:// u p  1 / E");
  EXPECT_EQ(parsed(L"f://h:18446744073709551616"), L"f://   h 4294967295 / E");
  // User and password are decoded, host and path are not.
  EXPECT_EQ(parsed(L"f://%41:%2F@%43/%44"), L"f:// A / %43 80 /%44 E");
  EXPECT_EQ(parsed(L"f://ü%41:%C3%A9@h"), L"f:// ü%41 é h 80 / E");
  EXPECT_EQ(parsed(L"http://h/?q#f#g"), L"http://   h 80 /?q E");
  EXPECT_EQ(parsed(L""), L"    0  ");
  EXPECT_EQ(url_object::null_url().port, 0U);
}

TEST(url_object, ParseUrlKeepsTheMembersAfterAFault) {
  for (const Text none : {L"   ", L"http:", L"http:/x", L"://x", L"\t://x"}) {
    EXPECT_EQ(parsed(none), L"no S U P H 9 A E") << none;
  }
  EXPECT_EQ(parsed(L"http:///x"), L"no http:// U P H 9 A E");
  for (const Text port : {L"8a", L"1:2", L"-1", L" 80", L"\x80000031"}) {
    EXPECT_EQ(parsed(L"f://%41:@h:" + port), L"no f:// A  H 9 A E") << port;
  }
  // The text may be a member of the target.
  for (Text url_object::*const member :
       {&url_object::schema, &url_object::user, &url_object::path}) {
    url_object url;
    url.*member = L"ftp://user:password@host.example:2121/path";
    EXPECT_TRUE(url_object::parse_url(url.*member, 0, url));
    EXPECT_EQ(url.to_string(), L"ftp://user:password@host.example:2121/path");
  }
}

TEST(url_object, ToStringPrintsWhatItHolds) {
  const Table prints = [](const url_object& url, const Text& want) {
    EXPECT_EQ(url.to_string(), want);
  };
  prints({L"http://", L"u", L"p", L"h", 0, L"/x", L"E"}, L"");
  prints({L"HTTP://", L"", L"", L"h", 80, L"/x", L"E"}, L"HTTP://h/x");
  prints({L"https://", L"u", L"", L"h", 80, L"", L""}, L"https://u:@h:80");
  prints({L"", L"", L"p", L"", ~0U, L"", L"E"}, L":p@:4294967295");
  prints({L"f://", L"a ü", L"c@%41%", L"h i", 80, L"/j k", L""},
         L"f://a%20ü:c%40%41%25@h i/j k");
}
