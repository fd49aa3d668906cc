// Every function of the libraries: what is left when memory or a converter
// lacks, how often memory is asked for, and two threads at a time.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <thread>

#include <korvane/bt_magnet_url_parser.h>
#include <korvane/ed2k_file_link.h>
#include <korvane/encoders.h>
#include <korvane/format_utility.h>
#include <korvane/korvane_host.h>
#include <korvane/korvane_links.h>
#include <korvane/korvane_url.h>
#include <korvane/url_object.h>
#include <korvane/xstringutil.h>
#include "table.h"

// How often this thread asked for memory, and which time it does not get it.
static thread_local std::size_t asked = 0;
static thread_local std::size_t failing = 0;

void* operator new(std::size_t size) {
  void* const block = ++asked == failing ? nullptr : std::malloc(size);
  return block != nullptr ? block : throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  operator delete(block);
}

#ifdef __SANITIZE_THREAD__
// The converters' modules are loaded under locks that the sanitizer does not
// know.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libc.so.6\ncalled_from_lib:ld-linux\n";
}
#endif

namespace {

const Text kName(255, L'n');
const Text kUrl = L"ftp://" + kName + L"%D6%D0@h/" + kName + L"%D6%D0";
const Text kHash = L"0123456789ABCDEF0123456789ABCDEF";
// A name that is no UTF-8 to its end needs a converter.
const Text kLink = L"ed2k://|file|a%20b|100|" + kHash + L"|";
const Text kEd2k = L"ed2k://|file|" + kName + L"%E4%B8%AD%FF|100|" + kHash;
const Text kTopic = L"magnet:?xt=urn:btih:";
const Text kMagnet = kTopic + Text(16, L'\xE9');

// The low bytes of all units.
template <typename... Texts>
Bytes all(const Texts&... texts) {
  Bytes bytes;
  (bytes.append(texts.begin(), texts.end()), ...);
  return bytes;
}

Bytes use_text() {
  const Bytes path = Bytes(80, '5') + "/" + Bytes(80, '%') + ".\n";
  const char* const data = path.data();
  const int size = int(path.size());
  Bytes out[6];
  xstringutil::GetLine(data, size, out[0]);
  xstringutil::SplitNetPathFile(path, out[1], out[2]);
  xstringutil::SplitFileName(path, out[3], out[4]);
  qk::crypto::base64::encode(path, out[5]);
  return all(
      out[0], out[1], out[2], out[3], out[4], out[5],
      xstringutil::Data2BitString(data, size),
      xstringutil::DataToHexString(data, size, " "),
      xstringutil::EscapeString(data, size),
      xstringutil::EscapePath(data, size), xstringutil::UnescapeString(path),
      xstringutil::Int64ToString(-1234567890123456789),
      qk::text::format_utility_t<char>::to_string(1e300),
      qk::text::format_utility_t<wchar_t>::kilo_format(1e300),
      wstring_2_utf8(kName + L"\x4E2D"), string_2_wstring(path + "\xE9"),
      encode_base16(data, 80), encode_base32(data, 80), encode_url(data, 80),
      utf8_2_hexstr(path + "\x80"), korvane_url_t<char>::encode(path.c_str()),
      korvane_url_t<wchar_t>::encode(path.c_str()));
}

Bytes use_links() {
  url_object url;
  url_object::parse_url(kUrl, 936, url);
  ed2k_file_link link(L"-", 0, {});
  link.create_from_ed2k_url(kEd2k + L"|p=" + kHash + L"|s=" + kUrl +
                            L"|/|sources," + kName + L":1|");
  Bytes narrow;
  Text wide;
  link.get_ed2k_url(narrow, 15);
  link.get_ed2k_url(wide, 15);
  bt_magnet_url_parser magnet(kMagnet + L"&tr=" + kName + L"&dn=" + kName);
  magnet.parse_magnet_url();
  return all(url.user, url.to_string(), url_object::decode(kUrl),
             url_object::encode_ex(kUrl), url_object::file_name_for(kUrl, 936),
             narrow, wide, magnet.get_info_hash(), magnet.get_display_name(),
             magnet.get_trackers().at(0));
}

// Lets each request for memory fail in turn. `check` sees what comes of it,
// nothing if that is an exception. Nothing is lost, and then all is as usual.
template <typename Use, typename Check>
void fail_each(Use use, Check check) {
  const auto usual = use();
  for (std::size_t n = 1;; ++n) {
    const std::size_t used_before = mallinfo2().uordblks;
    std::optional<decltype(use())> result;
    asked = 0;
    failing = n;
    try {
      result = use();
    } catch (const std::bad_alloc&) {
    }
    failing = 0;
    if (asked < n) break;
    check(result);
    result.reset();
    EXPECT_EQ(mallinfo2().uordblks, used_before) << n;
    EXPECT_EQ(use(), usual) << n;
  }
}

TEST(all_functions, ThrowWhenMemoryLacks) {
  for (const auto use : {use_text, use_links}) {
    fail_each(use, [](const auto& result) { EXPECT_FALSE(result); });
  }
}

struct Outputs {
  Outputs() { std::memset(this, '#', sizeof *this); }
  bool operator==(const Outputs& other) const {
    return std::memcmp(this, &other, sizeof *this) == 0;
  }
  url_info_u url;
  ed2k_url_info_u ed2k;
  wchar_t text[512];
  unsigned char hash[MAGNET_HASH_SIZE];
} outputs;
std::size_t length;

// The functions with C linkage that may need memory.
long parse_url(const Text& url) {
  return parse_url_u(url.data(), url.size(), 0, &outputs.url);
}
long parse_filename(const Text& url) {
  length = std::size(outputs.text);
  return parse_filename_u(outputs.text, &length, url.data(), url.size(), 0);
}
long parse_ed2k(const Text& url) {
  return parse_ed2k_url_u(url.data(), url.size(), &outputs.ed2k);
}
long parse_magnet(const Text& url) {
  return parse_magnet_url_u(url.data(), url.size(), outputs.hash);
}

TEST(all_functions, WithCLinkageReturnACodeWhenMemoryLacks) {
  const Table row = [](long (*parse)(const Text&), const Text& url, long code) {
    const auto use = [&] { return outputs = {}, parse(url); };
    EXPECT_EQ(use(), 0);
    fail_each(use, [code](const auto& result) {
      EXPECT_EQ(result, code);
      EXPECT_TRUE(outputs == Outputs());
    });
  };
  row(parse_url, kUrl, -4);
  row(parse_filename, kUrl, -4);
  row(parse_ed2k, kEd2k, -1);
  row(parse_magnet, kMagnet, -1);
}

TEST(all_functions, WithCLinkageNeedMemoryForForeignTextAlone) {
  const Table row = [](long (*parse)(const Text&), const Text& url,
                       std::size_t want) {
    asked = 0;
    EXPECT_EQ(parse(url), 0);
    EXPECT_EQ(asked, want);
  };
  row(parse_url, L"ftp://user:pass%20word@host:8080/a/b?c=d#e", 0);
  row(parse_filename, L"http://h/a%20:" + Text(249, L'n'), 0);
  row(parse_filename, L"h/a%20:" + Text(500, L'n'), 1);
  row(parse_ed2k, kLink + L"h=AERUKZ4JVPG66AJDIVTYTK6N54ASGRLH|p=" + kHash, 0);
  row(parse_ed2k, kLink + L"s=http://h/x|sources,a.long.host.name:0x10|", 0);
  row(parse_ed2k, L"ed2k://%7Cfile%7C中%41%7C +7x%7C" + kHash + L"%7C", 0);
  row(parse_ed2k, L"ed2k://|file|" + Text(2000, L'n') + L"|1|" + kHash, 0);
  row(parse_magnet, kTopic + kHash + L"&tr=udp%3A%2F%2Fh%3A80&dn=%20", 0);
}

TEST(all_functions, WorkInTwoThreads) {
  const auto use = [] {
    const Bytes text = use_text();
    const Bytes links = use_links();
    for (int i = 0; i < 100; ++i) {
      EXPECT_EQ(use_text(), text);
      EXPECT_EQ(use_links(), links);
    }
  };
  std::thread other(use);
  use();
  other.join();
}

}  // namespace
