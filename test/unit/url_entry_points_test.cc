#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "allocation_counter.h"
#include "exact_copy.h"
#include "url/korvane_links.h"

extern "C" int use_link_functions_from_c(void);

namespace {

constexpr unsigned kCodePage = 65001;
constexpr std::size_t kAbsurdLengths[] = {
    std::size_t{1} << 32, std::size_t{1} << 48, std::size_t{1} << 61,
    std::numeric_limits<std::size_t>::max()};

// A record that holds a pattern wherever a test puts nothing.
std::unique_ptr<url_info_u> patterned() {
  auto info = std::make_unique<url_info_u>();
  std::memset(info.get(), 0xA5, sizeof(*info));
  return info;
}

bool same(const url_info_u& a, const url_info_u& b) {
  const auto bytes_of = [](const url_info_u& info) {
    return std::string_view(reinterpret_cast<const char*>(&info), sizeof(info));
  };
  return bytes_of(a) == bytes_of(b);
}

template <std::size_t kCapacity>
void put(std::wstring_view text, std::uint64_t& length,
         wchar_t (&field)[kCapacity]) {
  length = text.size();
  text.copy(field, kCapacity);
}

struct Parts {
  std::wstring schema, user, password, host, path;
  std::uint64_t port;
};

// What a call writes that gets as far as the first `count` texts; all five of
// them come with the port and the code page.
std::unique_ptr<url_info_u> record_of(const Parts& parts, int count = 5,
                                      unsigned code_page = kCodePage) {
  auto info = patterned();
  if (count > 0) put(parts.schema, info->schema_len, info->schema);
  if (count > 1) put(parts.user, info->user_len, info->user);
  if (count > 2) put(parts.password, info->password_len, info->password);
  if (count > 3) put(parts.host, info->host_len, info->host);
  if (count < 5) return info;
  put(parts.path, info->path_len, info->path);
  info->port = parts.port;
  info->code_page = code_page;
  return info;
}

long parse(const std::wstring& url, url_info_u& info,
           unsigned code_page = kCodePage) {
  const ExactCopy text{std::wstring_view(url)};
  return parse_url_u(text.data(), text.size(), code_page, &info);
}

TEST(ParseUrlU, WritesEveryPartAndNothingElse) {
  const struct {
    std::wstring url;
    Parts want;
  } rows[] = {
      {L"http://h", {L"http://", L"", L"", L"h", L"/", 80}},
      {L" PEER://h:4294967295/p?q#f",
       {L"PEER://", L"", L"", L"h", L"/p?q", 4294967295}},
      {L"ftp://u%20v:p%C3%A9@h%20/%41",
       {L"ftp://", L"u v", L"p\u00E9", L"h%20", L"/%41", 21}},
      {L"http://\u00FC%20:\U0001F600@\u4E2D:/\u4E2D",
       {L"http://", L"\u00FC%20", L"\U0001F600", L"\u4E2D", L"/\u4E2D", 0}},
      {std::wstring(L"http://a\0/\0", 11),
       {L"http://", L"", L"", std::wstring(L"a\0", 2), std::wstring(L"/\0", 2),
        80}},
  };
  for (const auto& row : rows) {
    for (const unsigned code_page : {65001U, 0U, 0xFFFFFFFFU}) {
      const auto info = patterned();
      EXPECT_EQ(parse(row.url, *info, code_page), 0) << row.url;
      EXPECT_TRUE(same(*info, *record_of(row.want, 5, code_page))) << row.url;
    }
  }
}

TEST(ParseUrlU, LeavesTheRecordOfNoUrlAlone) {
  const struct {
    std::wstring url;
    long want;
  } rows[] = {
      {L"", URL_E_UNSUPPORTED},
      {L"foo://h/x", URL_E_UNSUPPORTED},
      {std::wstring(300, L's') + L"://h", URL_E_UNSUPPORTED},
      {L"foo://" + std::wstring(300, L'h'), URL_E_UNSUPPORTED},
      {L"h/x", URL_E_PARSE},
      {L" ", URL_E_PARSE},
      {L"http:///x", URL_E_PARSE},
      {L"foo:///x", URL_E_PARSE},
      {L"http://u:p@h:x", URL_E_PARSE},
  };
  for (const auto& row : rows) {
    const auto info = patterned();
    EXPECT_EQ(parse(row.url, *info), row.want) << row.url;
    EXPECT_TRUE(same(*info, *patterned())) << row.url;
  }
}

TEST(ParseUrlU, StopsAtTheFirstPartThatDoesNotFit) {
  const auto text = [](std::size_t length) {
    return std::wstring(length, L't');
  };
  const auto url_of = [](const Parts& parts) {
    return parts.schema + parts.user + L":" + parts.password + L"@" +
           parts.host + parts.path;
  };
  for (const std::size_t length : {255U, 256U, 257U}) {
    const Parts rows[] = {
        {L"http://", text(length), L"p", L"h", L"/", 80},
        {L"http://", L"u", text(length), L"h", L"/", 80},
        {L"http://", L"u", L"p", text(length), L"/", 80},
        {L"http://", text(256), text(length), L"h", L"/", 80},
    };
    const int written_before[] = {1, 2, 3, 2};
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "row " << i << ", length " << length);
      const bool fits = length <= URL_FIELD_CAPACITY;
      const auto info = patterned();
      EXPECT_EQ(parse(url_of(rows[i]), *info), fits ? 0 : URL_E_BUFFER);
      EXPECT_TRUE(
          same(*info, *record_of(rows[i], fits ? 5 : written_before[i])));
    }
  }
  for (const std::size_t length : {2047U, 2048U, 2049U}) {
    const Parts parts = {L"http://", L"u", L"p", L"h", L"/" + text(length - 1),
                         80};
    const bool fits = length <= URL_PATH_CAPACITY;
    const auto info = patterned();
    EXPECT_EQ(parse(url_of(parts), *info), fits ? 0 : URL_E_BUFFER) << length;
    EXPECT_TRUE(same(*info, *record_of(parts, fits ? 5 : 4))) << length;
  }
}

TEST(ParseUrlU, MeasuresUserAndPasswordDecoded) {
  std::wstring escapes;
  for (int i = 0; i < 256; ++i) escapes += L"%41";
  const auto info = patterned();
  EXPECT_EQ(parse(L"http://" + escapes + L":" + escapes + L"@h", *info), 0);
  const std::wstring decoded(256, L'A');
  EXPECT_TRUE(
      same(*info, *record_of({L"http://", decoded, decoded, L"h", L"/", 80})));
  EXPECT_EQ(parse(L"http://" + escapes + L"x@h", *info), URL_E_BUFFER);
}

std::wstring printed(const url_info_u& info) {
  std::wstring out(8192, L'\0');
  std::size_t length = out.size();
  EXPECT_EQ(url_info_to_str_u(out.data(), &length, &info), 0);
  out.resize(length);
  return out;
}

TEST(UrlInfoToStrU, PrintsTheRecord) {
  const struct {
    Parts parts;
    std::wstring want;
  } rows[] = {
      {{L"http://", L"", L"", L"h", L"/x", 80}, L"http://h/x"},
      {{L"http://", L"u v", L"", L"h", L"/x", 81}, L"http://u%20v:@h:81/x"},
      {{L"FTP://", L"", L"p@", L"h", L"", 21}, L"FTP://:p%40@h"},
      {{L"foo://", L"", L"", L"h", L"/", 443}, L"foo://h:443/"},
      {{L"http://", L"u", L"p", L"h", L"/x", 0}, L""},
      // The low half of the port counts.
      {{L"http://", L"", L"", L"h", L"/x", 0x100000050}, L"http://h/x"},
      {{L"http://", L"u", L"p", L"h", L"/x", 0x100000000}, L""},
      {{L"", L"", L"", L"", L"", 0xFFFFFFFF}, L":4294967295"},
      // Lengths are trusted: the host runs on into the port behind it.
      {{L"http://", L"", L"", std::wstring(256, L'h') + L"Q", L"/", 'Q'},
       L"http://" + std::wstring(256, L'h') + L"Q:81/"},
  };
  for (const auto& row : rows) {
    const auto info = record_of(row.parts);
    EXPECT_EQ(printed(*info), row.want);
  }
}

TEST(UrlInfoToStrU, WritesOnlyWhatFits) {
  const auto info = record_of({L"http://", L"u", L"p", L"h", L"/", 81});
  const std::wstring want = L"http://u:p@h:81/";
  for (std::size_t capacity = 0; capacity < want.size() + 2; ++capacity) {
    std::wstring out(want.size() + 2, L'#');
    std::size_t length = capacity;
    const bool fits = capacity >= want.size();
    EXPECT_EQ(url_info_to_str_u(out.data(), &length, info.get()),
              fits ? 0 : URL_E_BUFFER);
    EXPECT_EQ(length, fits ? want.size() : capacity);
    EXPECT_EQ(out, fits ? want + L"##" : std::wstring(want.size() + 2, L'#'));
  }
}

TEST(ParseFilenameU, NamesTheLastSegmentBeforeTheQuery) {
  const struct {
    std::wstring url, want;
  } rows[] = {
      {L"http://h/a/b.zip?x=1", L"b.zip"},
      {L"http://h/dir/My%20File.zip?x=1", L"My File.zip"},
      {L"http://h/a/", L"index.html"},
      {L"", L"index.html"},
      {L"?", L"index.html"},
      {L"name", L"name"},
      {L"a\\b/c\\d.txt", L"d.txt"},
      {L"http://h/a.zip?url=http://i/b.zip", L"a.zip"},
      {L"http://h/a.zip?b/c?d/e", L"a.zip"},
      {L"http://h/a&b.zip?x", L"a&b.zip"},
      {L"http://h/a.zip#f", L"a.zip#f"},
      {L"http://h/a:b|c", L"a_b_c"},
      {L"http://h/f ", L"f"},
      // Escaped separators and queries count after all.
      {L"http://h/a%2Fb%5Cc.zip", L"c.zip"},
      {L"http://h/c.zip%3Fd=e", L"c.zip_"},
      {L"http://h/c.zip%3Furl=d%2Fe%26f%3F", L"e"},
      {L"http://h/%E4%B8%AD.txt", L"\u4E2D.txt"},
      {L"http://h/\U0001F600%20", L"\U0001F600%20"},
      {std::wstring(L"http://h/a\0b", 12), L"a"},
      {std::wstring(L"\0/a", 3), L"a"},
  };
  for (const auto& row : rows) {
    const ExactCopy url{std::wstring_view(row.url)};
    std::wstring out(row.want.size() + 2, L'#');
    for (const std::size_t capacity : {row.want.size(), out.size()}) {
      std::size_t length = capacity;
      EXPECT_EQ(
          parse_filename_u(out.data(), &length, url.data(), url.size(), 0), 0)
          << row.url;
      EXPECT_EQ(length, row.want.size()) << row.url;
      EXPECT_EQ(out, row.want + L"##") << row.url;
    }
    std::wstring untouched(row.want.size(), L'#');
    std::size_t length = row.want.size() - 1;
    EXPECT_EQ(
        parse_filename_u(untouched.data(), &length, url.data(), url.size(), 0),
        URL_E_BUFFER)
        << row.url;
    EXPECT_EQ(length, row.want.size() - 1) << row.url;
    EXPECT_EQ(untouched, std::wstring(row.want.size(), L'#')) << row.url;
  }
}

TEST(ParseFilenameU, HandsTheCodePageOn) {
  const std::wstring url = L"http://h/caf%E9%E9";
  wchar_t out[8];
  std::size_t length = 8;
  EXPECT_EQ(parse_filename_u(out, &length, url.data(), url.size(), 1251), 0);
  EXPECT_EQ(std::wstring(out, length), L"caf\u0439\u0439");
}

TEST(IsSupportSchema, TakesWholeSchemesThatFilesAreLoadedFrom) {
  const struct {
    std::string schema;
    unsigned want;
  } rows[] = {
      {"http://", 1},
      {"HTTPS://", 1},
      {"ftp://", 1},
      {"ftps://", 1},
      {"mms://", 1},
      {"mmst://", 1},
      {"rtsp://", 1},
      {"Rtspt://", 1},
      {"peer://", 0},
      {"", 0},
      {"https", 0},
      {"http://x", 0},
      {"foo://", 0},
      // A text ends at its first zero and where it cannot be read.
      {std::string("http://\0x\0", 10), 1},
      {std::string("\0http://", 8), 0},
      {"http://\x81", 1},
      {"http://\xE4", 0},
      {"\xC3\xA4://", 0},
  };
  for (const auto& row : rows) {
    const ExactCopy schema{std::string_view(row.schema)};
    unsigned supported = 0xA5;
    EXPECT_EQ(is_support_schema(schema.data(), schema.size(), &supported), 0);
    EXPECT_EQ(supported, row.want) << row.schema;
  }
}

TEST(UrlFunctions, RefuseNullPointers) {
  auto info = patterned();
  wchar_t out[4] = {L'#'};
  std::size_t length = 4;
  unsigned supported = 0xA5;
  const wchar_t* const url = L"http://h";
  EXPECT_EQ(parse_url_u(nullptr, 0, 0, info.get()), URL_E_INVALID_ARG);
  EXPECT_EQ(parse_url_u(url, 8, 0, nullptr), URL_E_INVALID_ARG);
  EXPECT_EQ(url_info_to_str_u(nullptr, &length, info.get()), URL_E_INVALID_ARG);
  EXPECT_EQ(url_info_to_str_u(out, nullptr, info.get()), URL_E_INVALID_ARG);
  EXPECT_EQ(url_info_to_str_u(out, &length, nullptr), URL_E_INVALID_ARG);
  EXPECT_EQ(parse_filename_u(nullptr, &length, url, 8, 0), URL_E_INVALID_ARG);
  EXPECT_EQ(parse_filename_u(out, nullptr, url, 8, 0), URL_E_INVALID_ARG);
  EXPECT_EQ(parse_filename_u(out, &length, nullptr, 0, 0), URL_E_INVALID_ARG);
  EXPECT_EQ(is_support_schema(nullptr, 0, &supported), URL_E_INVALID_ARG);
  EXPECT_EQ(is_support_schema("http://", 7, nullptr), URL_E_INVALID_ARG);
  EXPECT_TRUE(same(*info, *patterned()));
  EXPECT_EQ(out[0], L'#');
  EXPECT_EQ(length, 4U);
  EXPECT_EQ(supported, 0xA5U);
}

TEST(UrlFunctions, RefuseAbsurdLengths) {
  const auto untouched = record_of({L"http://", L"u", L"p", L"h", L"/", 81});
  auto info = record_of({L"http://", L"u", L"p", L"h", L"/", 81});
  wchar_t out[64];
  std::size_t length = 64;
  unsigned supported = 0xA5;
  for (const std::size_t absurd : kAbsurdLengths) {
    EXPECT_EQ(parse_url_u(L"http://h", absurd, 0, info.get()), URL_E_BUFFER);
    EXPECT_TRUE(same(*info, *untouched));
    EXPECT_EQ(parse_filename_u(out, &length, L"a", absurd, 0), URL_E_BUFFER);
    EXPECT_EQ(is_support_schema("ftp://", absurd, &supported), URL_E_BUFFER);
    for (std::uint64_t* field :
         {&info->schema_len, &info->user_len, &info->password_len,
          &info->host_len, &info->path_len}) {
      const std::uint64_t before = *field;
      *field = absurd;
      EXPECT_EQ(url_info_to_str_u(out, &length, info.get()), URL_E_BUFFER);
      *field = before;
    }
  }
  EXPECT_EQ(length, 64U);
  EXPECT_EQ(supported, 0xA5U);
}

// Texts that are told by their first unit: the rest is not read.
TEST(UrlFunctions, TakeTheLongestLength) {
  const std::size_t longest = 0xFFFFFFFF;
  auto info = record_of({L"http://", L"", L"", L"h", L"/", 0});
  info->path_len = longest;
  wchar_t out[16];
  std::size_t length = 16;
  unsigned supported = 0xA5;
  EXPECT_EQ(parse_url_u(L"://", longest, 0, info.get()), URL_E_PARSE);
  EXPECT_EQ(parse_filename_u(out, &length, L"?", longest, 0), 0);
  EXPECT_EQ(is_support_schema("", longest, &supported), 0);
  EXPECT_EQ(url_info_to_str_u(out, &length, info.get()), 0);
}

TEST(UrlFunctions, AllocateOnlyForForeignText) {
  const std::wstring plain = L"https://host.example:8080/a/b?c=d#e";
  const std::wstring user = L"ftp://user:pass%20word@host.example/a";
  const std::wstring name = L"http://h/a%20name%3A" + std::wstring(200, L'n');
  const std::wstring long_name = L"http://h/%41" + std::wstring(2000, L'n');
  const auto info = patterned();
  wchar_t out[2048];
  const auto name_of = [&out](const std::wstring& url) {
    std::size_t length = 2048;
    parse_filename_u(out, &length, url.data(), url.size(), 0);
  };
  EXPECT_EQ(allocations_of([&] {
              parse_url_u(plain.data(), plain.size(), 0, info.get());
            }),
            0U);
  EXPECT_EQ(allocations_of(
                [&] { parse_url_u(user.data(), user.size(), 0, info.get()); }),
            0U);
  EXPECT_EQ(allocations_of([&] { name_of(name); }), 0U);
  EXPECT_EQ(allocations_of([&] { name_of(long_name); }), 1U);
  EXPECT_EQ(allocations_of([&] {
              unsigned supported;
              is_support_schema("rtspt://", 8, &supported);
            }),
            0U);
}

TEST(UrlFunctions, AnswerWantOfMemoryAndWriteNothing) {
  const auto fails = [](long answer) { EXPECT_EQ(answer, URL_E_BUFFER); };
  const std::wstring foreign(300, L'n');
  const std::wstring url = L"ftp://" + foreign + L"%E9:" + foreign + L"%E9@h";
  const auto info = patterned();
  EXPECT_GT(fail_each_allocation(
                [&] {
                  const long answer =
                      parse_url_u(url.data(), url.size(), 0, info.get());
                  return answer;
                },
                [&](long answer) {
                  fails(answer);
                  EXPECT_TRUE(same(*info, *patterned()));
                }),
            4U);

  wchar_t out[512] = {L'#'};
  std::size_t length = 512;
  EXPECT_GT(fail_each_allocation(
                [&] {
                  return parse_filename_u(out, &length, url.data(), url.size(),
                                          0);
                },
                [&](long answer) {
                  fails(answer);
                  EXPECT_EQ(length, 512U);
                  EXPECT_EQ(out[0], L'#');
                }),
            2U);

  unsigned supported = 0xA5;
  const std::string schema = "foo://\xE9 and more than fits in place";
  EXPECT_GT(fail_each_allocation(
                [&] {
                  return is_support_schema(schema.data(), schema.size(),
                                           &supported);
                },
                [&](long answer) {
                  fails(answer);
                  EXPECT_EQ(supported, 0xA5U);
                }),
            1U);

  const auto printed_info =
      record_of({L"http://", L"", L"", L"h", L"/", 12345});
  length = 512;
  EXPECT_GT(
      fail_each_allocation(
          [&] { return url_info_to_str_u(out, &length, printed_info.get()); },
          [&](long answer) {
            fails(answer);
            EXPECT_EQ(length, 512U);
          }),
      0U);
}

TEST(UrlFunctions, AreUsableFromC) {
  EXPECT_EQ(use_link_functions_from_c(), 0) << "the line that failed";
}

}  // namespace
