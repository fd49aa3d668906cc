#include <korvane/url_object.h>

#include <korvane/korvane_links.h>
#include "table.h"

namespace {

TEST(url_object, SchemesAreWholeAndOfEitherCase) {
  const Table row = [](const Text& schema, unsigned type, unsigned port) {
    url_object url;
    url.schema = schema;
    EXPECT_EQ(url.schema_type(), type);
    EXPECT_EQ(url.default_port(), port);
    // Files are loaded from all of them but one.
    const std::string narrow(schema.begin(), schema.end());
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
  for (const unsigned type : {9U, 11U, 0xFFFFFFFFU}) {
    EXPECT_EQ(url_object::default_port_for(SCHEMA_TYPE(type)), 80U) << type;
  }
}

void expect_members(const url_object& url, const url_object& want) {
  EXPECT_EQ(url.schema, want.schema);
  EXPECT_EQ(url.user, want.user);
  EXPECT_EQ(url.password, want.password);
  EXPECT_EQ(url.host, want.host);
  EXPECT_EQ(url.port, want.port);
  EXPECT_EQ(url.path, want.path);
  EXPECT_EQ(url.extra, want.extra);
}

TEST(url_object, ParseUrlSetsWhatItFinds) {
  const Table row = [](const Text& text, const Text& schema, const Text& user,
                       const Text& password, const Text& host, unsigned port,
                       const Text& path) {
    url_object url = {L"S", L"U", L"P", L"H", 9, L"A", L"E"};
    EXPECT_EQ(url_object::parse_url(text, 65001, url), path != L"A");
    expect_members(url, {schema, user, password, host, port, path, L"E"});
  };
  row(L"http://h", L"http://", L"", L"", L"h", 80, L"/");
  row(L" \t foo://h /x ", L"foo://", L"", L"", L"h ", 80, L"/x ");
  row(L"a:b//://\0:/\0?:@"s, L"a:b//://", L"", L"", L"\0"s, 0, L"/\0?:@"s);
  row(L"HTTP://H:0080", L"HTTP://", L"", L"", L"H", 80, L"/");
  row(L"x://y://z", L"x://", L"", L"", L"y", 0, L"//z");
  row(L"http://", L"http://", L"", L"", L"", 80, L"/");
  row(L"peer://?x#f", L"peer://", L"", L"", L"?x#f", 3077, L"/");
  // The last "@" and the first ":" count.
  row(L"http://@/", L"http://", L"", L"", L"", 80, L"/");
  row(L"ftp://u:p:q@h/x", L"ftp://", L"u", L"p:q", L"h", 21, L"/x");
  row(L"http://a@b:c@h", L"http://", L"a@b", L"c", L"h", 80, L"/");
  row(L"http://:@:@h:5", L"http://", L"", L"@:", L"h", 5, L"/");
  // User and password are decoded, host and path are not.
  row(L"f://%41:%2F@%43/%44", L"f://", L"A", L"/", L"%43", 80, L"/%44");
  row(L"f://ü%41:%C3%A9@h", L"f://", L"ü%41", L"é", L"h", 80, L"/");
  // The low 32 bits of a port count.
  row(L"http://:4294967297", L"http://", L"", L"", L"", 1, L"/");
  row(L"f://h:18446744073709551616", L"f://", L"", L"", L"h", ~0U, L"/");
  // The fragment goes.
  row(L"http://h/?q#f#g", L"http://", L"", L"", L"h", 80, L"/?q");
  // Faults, and what was found before them.
  row(L"   ", L"S", L"U", L"P", L"H", 9, L"A");
  row(L"http:/x", L"S", L"U", L"P", L"H", 9, L"A");
  row(L"http:", L"S", L"U", L"P", L"H", 9, L"A");
  row(L"\t://x", L"S", L"U", L"P", L"H", 9, L"A");
  row(L"http:///x", L"http://", L"U", L"P", L"H", 9, L"A");
  row(L"ftp://u%41:@h:8a/x", L"ftp://", L"uA", L"", L"H", 9, L"A");
  row(L"ftp://h:1:2/x", L"ftp://", L"", L"", L"H", 9, L"A");
  row(L"ftp://h:-1", L"ftp://", L"", L"", L"H", 9, L"A");
  row(L"ftp://h:\x80000031", L"ftp://", L"", L"", L"H", 9, L"A");
}

TEST(url_object, EmptyTextIsTheNullUrl) {
  url_object url = {L"S", L"U", L"P", L"H", 9, L"A", L"E"};
  EXPECT_TRUE(url_object::parse_url(L"", 0, url));
  expect_members(url, {L"", L"", L"", L"", 0, L"", L""});
  expect_members(url_object::null_url(), url);
}

TEST(url_object, ParseUrlMayReadAMemberOfItsTarget) {
  for (Text url_object::*const member :
       {&url_object::schema, &url_object::user, &url_object::path}) {
    url_object url;
    url.*member = L"ftp://user:password@host.example:2121/path";
    EXPECT_TRUE(url_object::parse_url(url.*member, 0, url));
    expect_members(url, {L"ftp://", L"user", L"password", L"host.example", 2121,
                         L"/path", url.extra});
  }
}

TEST(url_object, ToStringPrintsWhatItHolds) {
  const Table row = [](const url_object& url, const Text& want) {
    EXPECT_EQ(url.to_string(), want);
  };
  row({L"http://", L"u", L"p", L"h", 0, L"/x", L"E"}, L"");
  row({L"HTTP://", L"", L"", L"h", 80, L"/x", L"E"}, L"HTTP://h/x");
  row({L"https://", L"u", L"", L"h", 80, L"", L"E"}, L"https://u:@h:80");
  row({L"", L"", L"p", L"", ~0U, L"", L"E"}, L":p@:4294967295");
  row({L"f://", L"a b", L"c@%41%", L"h i", 80, L"/j k", L"E"},
      L"f://a%20b:c%40%41%25@h i/j k");
  row({L"f://", L"ü", L"", L"中", 80, L"/中", L"E"}, L"f://ü:@中/中");
}

}  // namespace
