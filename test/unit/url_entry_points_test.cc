// The functions with C linkage that read links. That they agree with the
// classes is a property that fuzz/ checks.
#include <korvane/korvane_links.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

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

// Programs are compiled with these.
static_assert(URL_E_UNSUPPORTED == -1 && URL_E_BUFFER == -4 &&
              URL_E_PARSE == -9 && URL_E_INVALID_ARG == -11 &&
              BASE64_E_BUFFER == -16 && BASE64_E_CHARACTER == -18);

// Outputs of every kind, full of "#".
struct Outputs {
  Outputs() { std::memset(this, '#', sizeof *this); }
  bool operator==(const Outputs& other) const {
    // NOLINTNEXTLINE(*-suspicious-memory-comparison,*exp42-c,*flp37-c)
    return std::memcmp(this, &other, sizeof *this) == 0;
  }
  url_info_u url;
  ed2k_url_info_u ed2k;
  unsigned char hash[MAGNET_HASH_SIZE];
  wchar_t text[1024];
  unsigned supported;
};
thread_local Outputs out;
thread_local std::size_t length = 0;

long parse_url(const wchar_t* url, std::size_t size) {
  return parse_url_u(url, size, 0, &out.url);
}
long parse_filename(const wchar_t* url, std::size_t size) {
  return parse_filename_u(out.text, &length, url, size, 0);
}
long parse_ed2k(const wchar_t* url, std::size_t size) {
  return parse_ed2k_url_u(url, size, &out.ed2k);
}
long parse_magnet(const wchar_t* url, std::size_t size) {
  return parse_magnet_url_u(url, size, out.hash);
}

long print_url(const wchar_t* url, std::size_t size) {
  url_info_u info;
  const long result = parse_url_u(url, size, 0, &info);
  return result != 0 ? result : url_info_to_str_u(out.text, &length, &info);
}

// Calls one of them on exactly a text, with untouched outputs.
using Parse = long (*)(const wchar_t* url, std::size_t size);
long run(Parse parse, const Text& url, std::size_t capacity = 1000,
         std::size_t fail = 0) {
  const ExactCopy copy(url);
  out = {};
  length = capacity;
  asked = 0;
  failing = fail;
  const long result = parse(copy.data(), copy.size());
  failing = 0;
  return result;
}

const Text kName(256, L'n');
const Text kEscapes = Text(200, L'n') + L"%D6%D0";
const Text kHash = L"000102030405060708090A0B0C0D0E0F";
const Text kEd2k = L"ed2k://|file|" + kEscapes + L"|4294967297|" + kHash;
const Text kMagnet = L"magnet:?xt=urn:btih:";

TEST(url_entry_points, ParseUrlStopsAtWhatDoesNotFit) {
  const Table row = [](const Text& url, long want) {
    EXPECT_EQ(run(parse_url, url), want);
    EXPECT_EQ(out == Outputs(), want != 0 && want != URL_E_BUFFER);
    EXPECT_EQ(out.url.code_page == 0, want == 0);
  };
  const Text path = L"/" + Text(2047, L'p');
  row(L"ftp://" + kName + L":" + kName + L"@" + kName + path, 0);
  row(L"ftp://" + kName + L"u:@h", -4);
  row(L"ftp://:" + kName + L"p@h", -4);
  row(L"ftp://" + kName + L"h", -4);
  row(L"ftp://h" + path + L"p", -4);
  row(L"", -1);
  row(kName + L"://h", -1);
  row(L"ftp:///", -9);
}

TEST(url_entry_points, UrlInfoToStrTrustsTheLengths) {
  url_info_u info = {};
  EXPECT_EQ(parse_url_u(L"http://u%41@h:81/p", 18, 0, &info), 0);
  const Table prints = [&info](std::uint64_t port, const Text& want) {
    info.port = port;
    Text text(want.size() + 1, L'#');
    std::size_t size = want.size();
    EXPECT_EQ(url_info_to_str_u(text.data(), &size, &info), 0);
    EXPECT_EQ(text, want + L"#");
    EXPECT_EQ(size, want.size());
    if (want.empty()) return;
    --size;
    EXPECT_EQ(url_info_to_str_u(text.data(), &size, &info), -4);
    EXPECT_EQ(size, want.size() - 1);
  };
  prints(81, L"http://uA:@h:81/p");
  prints(0x100000050, L"http://uA:@h/p");
  prints(0x100000000, L"");
  info.host_len = 257;  // and the port behind the host
  std::wmemset(info.host, L'h', 256);
  prints(L'Q', L"http://uA:@" + Text(256, L'h') + L"Q:81/p");
  // Into the record itself.
  std::size_t size = 20;
  info.host_len = 1;
  EXPECT_EQ(url_info_to_str_u(info.host, &size, &info), 0);
  EXPECT_EQ(Text(info.host, size), L"http://uA:@h:81/p");
}

TEST(url_entry_points, ParseFilenameCutsTheQueryBeforeItDecodes) {
  const Table row = [](const Text& url, const Text& want) {
    EXPECT_EQ(run(parse_filename, url, want.size()), 0);
    EXPECT_EQ(Text(out.text, length + 1), want + Outputs().text[0]);
    EXPECT_EQ(run(parse_filename, url, want.size() - 1), -4);
    EXPECT_EQ(length, want.size() - 1);
  };
  row(L"?", L"index.html");
  row(L"http://h/a/b\\c%20d?x/y", L"c d");
  row(L"http://h/a&b:?url=/c", L"a&b_");
  row(L"h/c.zip%3Fd=e", L"c.zip_");
  row(L"h/c%3Furl=d%2Fe%26f%3F", L"e");
}

TEST(url_entry_points, ParseEd2kCutsTheName) {
  const Table row = [](const Text& name, const Text& want) {
    const Text url = L"ed2k://|file|" + name + L"|4294967297|" + kHash;
    EXPECT_EQ(run(parse_ed2k, url), 0);
    EXPECT_EQ(Text(out.ed2k.name, 1024),
              want + Text(1024 - want.size(), L'\0'));
    EXPECT_EQ(out.ed2k.size, 1);
    EXPECT_EQ(out.ed2k.hash[15], 15);
  };
  row(Text(1024, L'n'), Text(1023, L'n'));
  row(L"b:%41%00c", L"b_A");
}

TEST(url_entry_points, RefuseNullPointersAndAbsurdLengths) {
  out = {};
  EXPECT_EQ(parse_url(nullptr, 0), -11);
  EXPECT_EQ(parse_url_u(L"http://h", 8, 0, nullptr), -11);
  EXPECT_EQ(url_info_to_str_u(nullptr, &length, &out.url), -11);
  EXPECT_EQ(url_info_to_str_u(out.text, nullptr, &out.url), -11);
  EXPECT_EQ(url_info_to_str_u(out.text, &length, nullptr), -11);
  EXPECT_EQ(parse_filename(nullptr, 0), -11);
  EXPECT_EQ(parse_filename_u(nullptr, &length, L"a", 1, 0), -11);
  EXPECT_EQ(parse_filename_u(out.text, nullptr, L"a", 1, 0), -11);
  EXPECT_EQ(is_support_schema(nullptr, 0, &out.supported), -11);
  EXPECT_EQ(is_support_schema("http://", 7, nullptr), -11);
  EXPECT_EQ(parse_ed2k(nullptr, 5), -11);
  EXPECT_EQ(parse_ed2k_url_u(L"ed2k://", 7, nullptr), -11);
  EXPECT_EQ(parse_magnet(nullptr, 60), -1);
  EXPECT_EQ(parse_magnet(L"magnet:?dn=x", 12), -1);
  for (const std::size_t size : {1UL << 32, ~0UL}) {
    EXPECT_EQ(parse_url(L"", size), -4);
    EXPECT_EQ(parse_filename(L"", size), -4);
    EXPECT_EQ(is_support_schema("", size, &out.supported), -4);
    EXPECT_EQ(parse_ed2k(L"", size), -1);
    EXPECT_EQ(parse_magnet(L"", size), -1);
    for (const auto field : {&url_info_u::schema_len, &url_info_u::user_len,
                             &url_info_u::password_len, &url_info_u::host_len,
                             &url_info_u::path_len}) {
      url_info_u info = {};
      info.port = 80;
      info.*field = size;
      EXPECT_EQ(url_info_to_str_u(out.text, &length, &info), -4) << size;
    }
  }
  EXPECT_TRUE(out == Outputs());
}

TEST(url_entry_points, OutOfMemoryTheyWriteAndLoseNothing) {
  const Table row = [](Parse parse, const Text& url, long want) {
    EXPECT_EQ(run(parse, url), 0);
    const std::size_t count = asked;
    EXPECT_NE(count, 0U);
    for (std::size_t n = 1; n <= count; ++n) {
      const auto memory_after = [&] {
        EXPECT_EQ(run(parse, url, 1000, n), want);
        EXPECT_TRUE(out == Outputs());
        return mallinfo2().uordblks;
      };
      const std::size_t used = memory_after();
      EXPECT_LE(memory_after(), used);
      EXPECT_EQ(run(parse, url), 0);
    }
  };
  row(parse_url, L"ftp://" + kEscapes + L"@h", -4);
  row(print_url, L"ftp://" + kName, -4);
  row(parse_filename, kEscapes + Text(500, L'n'), -4);
  row(parse_ed2k, kEd2k, -1);
  row(parse_magnet, kMagnet + Text(16, L'\xE9'), -1);
}

TEST(url_entry_points, NeedMemoryForForeignTextAlone) {
  const Table row = [](Parse parse, const Text& url, std::size_t want) {
    EXPECT_EQ(run(parse, url), 0);
    EXPECT_EQ(asked, want);
  };
  const Text link = L"ed2k://|file|a%20b|100|" + kHash + L"|";
  row(parse_url, L"ftp://user:pass%20word@host:8080/a/b?c=d#e", 0);
  row(parse_filename, L"http://h/a%20:" + Text(249, L'n'), 0);
  row(parse_filename, L"h/a%20:" + Text(500, L'n'), 1);
  row(parse_ed2k, link + L"h=" + Text(32, L'A') + L"|p=" + kHash, 0);
  row(parse_ed2k, link + L"s=http://h/x|sources,a.long.host.name:0x10|", 0);
  row(parse_ed2k, L"ed2k://%7Cfile%7C中%41%7C +7x%7C" + kHash + L"%7C", 0);
  row(parse_ed2k, L"ed2k://|file|" + Text(2000, L'n') + L"|1|" + kHash, 0);
  row(parse_magnet, kMagnet + kHash + L"01234567&tr=%3A&dn=%20", 0);
}

TEST(url_entry_points, WorkInTwoThreads) {
  const auto use = [] {
    for (int i = 0; i < 100; ++i) {
      EXPECT_EQ(run(parse_url, L"ftp://" + kEscapes + L"@h"), 0);
      EXPECT_EQ(run(parse_filename, kEscapes), 0);
      EXPECT_EQ(run(parse_ed2k, kEd2k), 0);
      EXPECT_EQ(run(parse_magnet, kMagnet + kHash), 0);
    }
  };
  std::thread other(use);
  use();
  other.join();
}

}  // namespace
