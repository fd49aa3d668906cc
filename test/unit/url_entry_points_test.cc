#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "allocation_counter.h"
#include "exact_copy.h"
#include "rows.h"
#include "url/korvane_links.h"
#include "url/url_object.h"

extern "C" int use_link_functions_from_c(void);

namespace {

constexpr unsigned kCodePage = 65001;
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

// The parts that the last six fields of a row tell.
Parts parts_of(const Row& row) {
  return {row[1], row[2], row[3], row[4], row[6], number(row[5])};
}

TEST(ParseUrlU, WritesEveryPartAndNothingElse) {
  for (const Row& row : rows_of("urls")) {
    const Parts parts = parts_of(row);
    const auto type = url_object::schema_type_for(parts.schema);
    const bool is_known = type != SCHEMA_UNKNOWN;
    const auto info = patterned();
    EXPECT_EQ(parse(row[0], *info), is_known ? 0 : URL_E_UNSUPPORTED) << row[0];
    EXPECT_TRUE(same(*info, *record_of(parts, is_known ? 5 : 0))) << row[0];
  }
  for (const unsigned code_page : {0U, 0xFFFFFFFFU}) {
    const auto info = patterned();
    EXPECT_EQ(parse(L"mms://h", *info, code_page), 0);
    EXPECT_EQ(info->code_page, code_page);
  }
}

TEST(ParseUrlU, LeavesTheRecordOfNoUrlAlone) {
  const auto info = patterned();
  for (const Row& row : rows_of("faults")) {
    EXPECT_EQ(parse(row[0], *info), URL_E_PARSE) << row[0];
  }
  EXPECT_EQ(parse(L"", *info), URL_E_UNSUPPORTED);
  const std::wstring longer(300, L's');
  EXPECT_EQ(parse(longer + L"://h", *info), URL_E_UNSUPPORTED);
  EXPECT_EQ(parse(L"foo://" + longer, *info), URL_E_UNSUPPORTED);
  EXPECT_TRUE(same(*info, *patterned()));
}

TEST(ParseUrlU, StopsAtTheFirstPartThatDoesNotFit) {
  std::wstring Parts::*const texts[] = {&Parts::user, &Parts::password,
                                        &Parts::host, &Parts::path};
  for (int i = 0; i < 4; ++i) {
    const std::size_t capacity = i < 3 ? 256 : 2048;
    for (const std::size_t length : {capacity - 1, capacity, capacity + 1}) {
      SCOPED_TRACE(testing::Message() << "part " << i << ", length " << length);
      Parts parts = {L"http://", L"u", L"p", L"h", L"/", 80};
      (parts.*texts[i]).resize(length, L't');
      const bool fits = length <= capacity;
      const auto info = patterned();
      EXPECT_EQ(parse(parts.schema + parts.user + L":" + parts.password + L"@" +
                          parts.host + parts.path,
                      *info),
                fits ? 0 : URL_E_BUFFER);
      EXPECT_TRUE(same(*info, *record_of(parts, fits ? 5 : i + 1)));
    }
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
  for (const Row& row : rows_of("printed")) {
    EXPECT_EQ(printed(*record_of(parts_of(row))), row[0]);
  }
  // The low half of the port counts.
  Parts parts = {L"http://", L"", L"", L"h", L"/", 0x100000050};
  EXPECT_EQ(printed(*record_of(parts)), L"http://h/");
  parts.port = 0x100000000;
  EXPECT_EQ(printed(*record_of(parts)), L"");
  // Lengths are trusted: the host runs on into the port behind it.
  parts.host = std::wstring(257, L'Q');
  parts.port = L'Q';
  EXPECT_EQ(printed(*record_of(parts)), L"http://" + parts.host + L":81/");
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
  for (const Row& row : rows_of("names of URLs")) {
    const ExactCopy url{std::wstring_view(row[0])};
    const std::size_t size = row[1].size();
    for (const std::size_t capacity : {size - 1, size, size + 2}) {
      const bool fits = capacity >= size;
      std::wstring out(size + 2, L'#');
      std::size_t length = capacity;
      EXPECT_EQ(
          parse_filename_u(out.data(), &length, url.data(), url.size(), 0),
          fits ? 0 : URL_E_BUFFER);
      EXPECT_EQ(length, fits ? size : capacity) << row[0];
      EXPECT_EQ(out, fits ? row[1] + L"##" : std::wstring(size + 2, L'#'));
    }
  }
}

TEST(ParseFilenameU, HandsTheCodePageOn) {
  wchar_t out[8];
  std::size_t length = 8;
  EXPECT_EQ(parse_filename_u(out, &length, L"h/caf%E9%E9", 11, 1251), 0);
  EXPECT_EQ(std::wstring(out, length), L"caf\u0439\u0439");
}

TEST(IsSupportSchema, TakesWholeSchemesThatFilesAreLoadedFrom) {
  for (const Row& row : rows_of("supported")) {
    const std::string text = bytes(row[0]);
    const ExactCopy schema{std::string_view(text)};
    unsigned supported = 0xA5;
    EXPECT_EQ(is_support_schema(schema.data(), schema.size(), &supported), 0);
    EXPECT_EQ(supported, number(row[1])) << row[0];
  }
}

// Outputs of every kind, in the state that a failure leaves them in.
class UrlFunctions : public testing::Test {
 protected:
  void expect_untouched() {
    EXPECT_TRUE(same(*info_, *patterned()));
    EXPECT_EQ(out_, std::wstring(2048, L'#'));
    EXPECT_EQ(length_, 2048U);
    EXPECT_EQ(supported_, 0xA5U);
  }
  long parse_url(const std::wstring& url) {
    return parse_url_u(url.data(), url.size(), 0, info_.get());
  }
  long print(const url_info_u& info) {
    return url_info_to_str_u(out_.data(), &length_, &info);
  }
  long parse_filename(const std::wstring& url) {
    return parse_filename_u(out_.data(), &length_, url.data(), url.size(), 0);
  }
  long is_support(const std::string& schema) {
    return is_support_schema(schema.data(), schema.size(), &supported_);
  }

  std::unique_ptr<url_info_u> info_ = patterned();
  std::wstring out_ = std::wstring(2048, L'#');
  std::size_t length_ = 2048;
  unsigned supported_ = 0xA5;
};

TEST_F(UrlFunctions, RefuseNullPointers) {
  const wchar_t* const url = L"http://h";
  wchar_t* const out = out_.data();
  for (const long answer : {parse_url_u(nullptr, 0, 0, info_.get()),
                            parse_url_u(url, 8, 0, nullptr),
                            url_info_to_str_u(nullptr, &length_, info_.get()),
                            url_info_to_str_u(out, nullptr, info_.get()),
                            url_info_to_str_u(out, &length_, nullptr),
                            parse_filename_u(nullptr, &length_, url, 8, 0),
                            parse_filename_u(out, nullptr, url, 8, 0),
                            parse_filename_u(out, &length_, nullptr, 0, 0),
                            is_support_schema(nullptr, 0, &supported_),
                            is_support_schema("http://", 7, nullptr)}) {
    EXPECT_EQ(answer, URL_E_INVALID_ARG);
  }
  expect_untouched();
}

TEST_F(UrlFunctions, RefuseAbsurdLengths) {
  for (const std::size_t absurd :
       {std::size_t{1} << 32, std::size_t{1} << 61, ~std::size_t{0}}) {
    EXPECT_EQ(parse_url_u(L"", absurd, 0, info_.get()), URL_E_BUFFER);
    EXPECT_EQ(parse_filename_u(out_.data(), &length_, L"", absurd, 0),
              URL_E_BUFFER);
    EXPECT_EQ(is_support_schema("", absurd, &supported_), URL_E_BUFFER);
    for (std::uint64_t url_info_u::*const field :
         {&url_info_u::schema_len, &url_info_u::user_len,
          &url_info_u::password_len, &url_info_u::host_len,
          &url_info_u::path_len}) {
      const auto info = record_of({L"http://", L"u", L"p", L"h", L"/", 81});
      (*info).*field = absurd;
      EXPECT_EQ(print(*info), URL_E_BUFFER);
    }
  }
  expect_untouched();
}

// Texts that are told by their first unit: the rest is not read.
TEST_F(UrlFunctions, TakeTheLongestLength) {
  const std::size_t longest = 0xFFFFFFFF;
  EXPECT_EQ(parse_url_u(L"://", longest, 0, info_.get()), URL_E_PARSE);
  EXPECT_EQ(parse_filename_u(out_.data(), &length_, L"?", longest, 0), 0);
  EXPECT_EQ(is_support_schema("", longest, &supported_), 0);
  const auto info = record_of({L"http://", L"", L"", L"h", L"/", 0});
  info->path_len = longest;
  EXPECT_EQ(print(*info), 0);
}

TEST_F(UrlFunctions, AllocateOnlyForForeignText) {
  const std::wstring plain = L"https://host:8080/a/b?c=d#e";
  const std::wstring user = L"ftp://user:pass%20word@host/a";
  const std::wstring name = L"http://h/a%20:" + std::wstring(250, L'n');
  const std::wstring long_name = name + std::wstring(250, L'n');
  const std::string schema = "rtspt://";
  const auto info = record_of({L"ftp://", L"u ", L"", L"h", L"/", 12345});
  EXPECT_EQ(allocations_of([&] { parse_url(plain); }), 0U);
  EXPECT_EQ(allocations_of([&] { parse_url(user); }), 0U);
  EXPECT_EQ(allocations_of([&] { print(*info); }), 0U);
  length_ = 2048;
  EXPECT_EQ(allocations_of([&] { parse_filename(name); }), 0U);
  length_ = 2048;
  EXPECT_EQ(allocations_of([&] { parse_filename(long_name); }), 1U);
  EXPECT_EQ(allocations_of([&] { is_support(schema); }), 0U);
}

TEST_F(UrlFunctions, AnswerWantOfMemoryAndWriteNothing) {
  const std::wstring foreign = std::wstring(300, L'n') + L"%E9";
  const std::wstring url = L"ftp://" + foreign + L":" + foreign + L"@h";
  const std::string schema = "foo://\xE9 and more than fits in place";
  const auto refusals = [this](auto call) {
    const auto is_refused = [this](long answer) {
      EXPECT_EQ(answer, URL_E_BUFFER);
      expect_untouched();
    };
    const std::size_t count = fail_each_allocation(call, is_refused);
    // The last call succeeded.
    info_ = patterned();
    out_.assign(2048, L'#');
    length_ = 2048;
    supported_ = 0xA5;
    return count;
  };
  EXPECT_GT(refusals([&] { return parse_url(url); }), 4U);
  EXPECT_GT(refusals([&] { return parse_filename(url); }), 2U);
  EXPECT_GT(refusals([&] { return is_support(schema); }), 1U);
}

TEST(LinkFunctions, AreUsableFromC) {
  EXPECT_EQ(use_link_functions_from_c(), 0) << "the line that failed";
}

}  // namespace
