// What the C functions have in common: which answer there is to what is no
// text, and that a failure writes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <tuple>
#include <utility>

#include "allocation_counter.h"
#include "exact_copy.h"
#include "rows.h"
#include "url/korvane_links.h"

extern "C" int use_link_functions_from_c(void);

namespace {

// Outputs of every kind.
struct Outputs {
  long print(const url_info_u& info) {
    return url_info_to_str_u(text, &length, &info);
  }

  url_info_u url;
  ed2k_url_info_u ed2k;
  unsigned char hash[MAGNET_HASH_SIZE];
  wchar_t text[2048];
  std::size_t length;
};

Outputs patterned() {
  Outputs out;
  std::memset(&out, '#', sizeof out);
  out.length = 2048;
  return out;
}

bool is_untouched(const Outputs& out) {
  const Outputs fresh = patterned();
  return std::memcmp(&out, &fresh, sizeof fresh) == 0;
}

using Call = long (*)(Outputs& out, const wchar_t* text, std::size_t size);

long parse_url(Outputs& out, const wchar_t* text, std::size_t size) {
  return parse_url_u(text, size, 0, &out.url);
}
long parse_filename(Outputs& out, const wchar_t* text, std::size_t size) {
  return parse_filename_u(out.text, &out.length, text, size, 0);
}
long parse_ed2k(Outputs& out, const wchar_t* text, std::size_t size) {
  return parse_ed2k_url_u(text, size, &out.ed2k);
}
long parse_magnet(Outputs& out, const wchar_t* text, std::size_t size) {
  return parse_magnet_url_u(text, size, out.hash);
}

url_info_u record(const std::wstring& host, std::uint64_t port) {
  url_info_u info = {};
  info.schema_len = std::wstring(L"http://").copy(info.schema, 7);
  info.host_len = host.size();
  std::wmemcpy(info.host, host.data(), host.size());
  info.port = port;
  return info;
}

TEST(IsSupportSchema, TakesWholeSchemesThatFilesAreLoadedFrom) {
  check<ExactCopy<char>>("supported", [](const ExactCopy<char>& schema) {
    unsigned supported = 0xA5;
    EXPECT_EQ(is_support_schema(schema.data(), schema.size(), &supported), 0);
    return supported;
  });
}

TEST(ParseFilenameU, NamesTheLastSegmentBeforeTheQuery) {
  check<ExactCopy<wchar_t>>("names of URLs", [](const auto& url) {
    Outputs out = patterned();
    EXPECT_EQ(parse_filename(out, url.data(), url.size()), 0);
    return std::wstring(out.text, out.length);
  });
}

TEST(UrlInfoToStrU, TrustsLengthsAndTakesTheLowHalfOfThePort) {
  const std::wstring longer(256, L'Q');
  const std::pair<url_info_u, std::wstring> cases[] = {
      {record(L"h", 0x100000050), L"http://h"},
      {record(L"h", 0x100000000), L""},
      {record(longer, 80), L"http://" + longer}};
  for (const auto& [info, want] : cases) {
    Outputs out = patterned();
    EXPECT_EQ(out.print(info), 0);
    EXPECT_EQ(std::wstring(out.text, out.length), want);
  }
  // The host runs on into the port behind it.
  url_info_u info = record(longer, L'Q');
  info.host_len = 257;
  Outputs out = patterned();
  EXPECT_EQ(out.print(info), 0);
  EXPECT_EQ(std::wstring(out.text, out.length), L"http://" + longer + L"Q:81");
}

TEST(LinkFunctions, RefuseNullPointers) {
  Outputs out = patterned();
  unsigned supported = 0;
  const std::pair<long, long> answers[] = {
      {parse_url(out, nullptr, 0), -11},
      {parse_url_u(L"http://h", 8, 0, nullptr), -11},
      {url_info_to_str_u(nullptr, &out.length, &out.url), -11},
      {url_info_to_str_u(out.text, nullptr, &out.url), -11},
      {url_info_to_str_u(out.text, &out.length, nullptr), -11},
      {parse_filename_u(nullptr, &out.length, L"a", 1, 0), -11},
      {parse_filename_u(out.text, nullptr, L"a", 1, 0), -11},
      {parse_filename(out, nullptr, 0), -11},
      {is_support_schema(nullptr, 0, &supported), -11},
      {is_support_schema("http://", 7, nullptr), -11},
      {parse_ed2k(out, nullptr, 5), -11},
      {parse_ed2k_url_u(L"ed2k://", 7, nullptr), -11},
      {parse_magnet(out, nullptr, 60), -1}};
  for (const auto& [got, want] : answers) {
    EXPECT_EQ(got, want) << "line " << &got - &answers[0].first;
  }
  EXPECT_TRUE(is_untouched(out));
  EXPECT_EQ(supported, 0U);
}

TEST(LinkFunctions, RefuseAbsurdLengths) {
  constexpr std::pair<Call, long> kCalls[] = {{parse_url, -4},
                                              {parse_filename, -4},
                                              {parse_ed2k, -1},
                                              {parse_magnet, -1}};
  Outputs out = patterned();
  unsigned supported = 7;
  for (const std::size_t absurd :
       {std::size_t{1} << 32, std::size_t{1} << 61, ~std::size_t{0}}) {
    for (const auto& [call, want] : kCalls) {
      EXPECT_EQ(call(out, L"", absurd), want) << absurd;
    }
    EXPECT_EQ(is_support_schema("", absurd, &supported), -4);
    for (std::uint64_t url_info_u::*const field :
         {&url_info_u::schema_len, &url_info_u::user_len,
          &url_info_u::password_len, &url_info_u::host_len,
          &url_info_u::path_len}) {
      url_info_u info = record(L"h", 81);
      info.*field = absurd;
      EXPECT_EQ(out.print(info), -4) << absurd;
    }
  }
  EXPECT_TRUE(is_untouched(out));
  EXPECT_EQ(supported, 7U);
}

// Texts that are told by their first units: the rest is not read.
TEST(LinkFunctions, TakeTheLongestLength) {
  constexpr std::size_t kLongest = 0xFFFFFFFF;
  Outputs out = patterned();
  unsigned supported = 7;
  EXPECT_EQ(parse_url(out, L"://", kLongest), -9);
  EXPECT_EQ(parse_filename(out, L"?", kLongest), 0);
  EXPECT_EQ(is_support_schema("", kLongest, &supported), 0);
  url_info_u info = record(L"h", 0);
  info.path_len = kLongest;
  EXPECT_EQ(out.print(info), 0);
}

const std::wstring& ed2k_hash() {
  static const std::wstring kHash = L"|100|0123456789ABCDEF0123456789ABCDEF|";
  return kHash;
}

TEST(LinkFunctions, AllocateOnlyForForeignText) {
  const std::wstring long_name(250, L'n');
  const std::wstring hash = L"0123456789ABCDEF0123456789ABCDEF";
  const std::wstring link = L"ed2k://|file|a" + ed2k_hash();
  const std::wstring topic = L"magnet:?xt=urn:btih:";
  const std::wstring items = L"&tr=udp%3A%2F%2Fh%3A80&dn=%20";
  const std::tuple<Call, std::wstring, std::size_t> cases[] = {
      {parse_url, L"https://host:8080/a/b?c=d#e", 0},
      {parse_url, L"ftp://user:pass%20word@host/a", 0},
      {parse_filename, L"http://h/a%20:" + long_name, 0},
      {parse_filename, L"http://h/a%20:" + long_name + long_name, 1},
      {parse_ed2k, link, 0},
      {parse_ed2k, L"ed2k://|file|a%20b" + ed2k_hash(), 0},
      {parse_ed2k, L"ed2k://|file|\x4E2D%41" + ed2k_hash(), 0},
      {parse_ed2k, L"ed2k://%7Cfile%7Ca%7C +7x%7C" + hash + L"%7C/", 0},
      {parse_ed2k, link + L"p=" + hash + L":" + hash + L"00|s=http://h/x|", 0},
      {parse_ed2k, link + L"h=AERUKZ4JVPG66AJDIVTYTK6N54ASGRLH|", 0},
      {parse_ed2k, link + L"sources,a.long.host.name.example.org:0x10|", 0},
      {parse_magnet, topic + hash + L"01234567" + items + items, 0},
      {parse_magnet, topic + hash + items, 0},
      {parse_magnet, L"magnet:?xt=x", 0}};
  for (const auto& [call, text, want] : cases) {
    Outputs out = patterned();
    EXPECT_EQ(allocations_of([&, call = call, text = text.data(),
                              size = text.size()] { call(out, text, size); }),
              want)
        << text;
  }
  Outputs out = patterned();
  unsigned supported = 0;
  const url_info_u info = record(L"host", 12345);
  EXPECT_EQ(
      allocations_of([&] {
        out.print(info);
        is_support_schema("rtspt://", 8, &supported);
        unsigned size = 9;
        base64_encode(reinterpret_cast<char*>(out.text), &size, out.hash, 6);
        base64_decode(out.hash, &size, reinterpret_cast<char*>(out.text), 8);
      }),
      0U);
}

TEST(LinkFunctions, AnswerWantOfMemoryAndWriteNothing) {
  const std::wstring foreign = std::wstring(300, L'n') + L"%E9";
  const std::wstring url = L"ftp://" + foreign + L":" + foreign + L"@h";
  const std::wstring ed2k = L"ed2k://|file|" + std::wstring(2000, L'n') +
                            L"%E4%B8%AD" + ed2k_hash() + L"sources,\x4E2D:1|";
  const std::wstring magnet =
      L"magnet:?xt=urn:btih:" + std::wstring(16, L'\xE9');
  const std::tuple<Call, std::wstring, long, std::size_t> cases[] = {
      {parse_url, url, -4, 5},
      {parse_filename, url, -4, 3},
      {parse_ed2k, ed2k, -1, 3},
      {parse_magnet, magnet, -1, 1}};
  for (const auto& [call, text, want, least] : cases) {
    Outputs out = patterned();
    const auto expect_refusal = [&out, want = want](long answer) {
      EXPECT_EQ(answer, want);
      EXPECT_TRUE(is_untouched(out));
    };
    EXPECT_GE(fail_each_allocation(
                  [&, call = call, text = text.data(), size = text.size()] {
                    return call(out, text, size);
                  },
                  expect_refusal),
              least)
        << text;
    EXPECT_FALSE(is_untouched(out));
  }
  unsigned supported = 7;
  const std::string schema = "foo://\xE9 and more than fits in place";
  const auto is_supported = [&] {
    return is_support_schema(schema.data(), schema.size(), &supported);
  };
  const auto expect_refusal = [&](long answer) {
    EXPECT_EQ(answer, -4);
    EXPECT_EQ(supported, 7U);
  };
  EXPECT_GE(fail_each_allocation(is_supported, expect_refusal), 2U);
}

TEST(LinkFunctions, AreUsableFromC) {
  EXPECT_EQ(use_link_functions_from_c(), 0) << "the line that failed";
}

}  // namespace
