// The texts that contenders read: the same in every run.
#ifndef KORVANE_BENCH_INPUTS_H_
#define KORVANE_BENCH_INPUTS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// A text in the form that each contender takes; nobody pays for the other's.
struct Text {
  std::string narrow;  // UTF-8
  std::wstring wide;
};
using Texts = std::vector<Text>;

// "http://www.example42.org/news/page1234.html": about 44 characters.
Texts plain_pages();

// About 144 characters: an escaped name, some of it beyond ASCII, and a query.
Texts downloads();

// "ftp://mary:p%40ss7@ftp.news.site42.org:2121/pub/file-7.bin": about 60
// characters; a third of the users and half of the passwords escaped.
Texts urls_with_user();

// The info hash, an escaped name and four to six escaped trackers.
Texts magnet_links();

// An escaped name, size and hash; every other one with a root hash.
Texts ed2k_links();

// The lines of a file in UTF-8, without empty ones.
Texts read_lines(const std::string& path);

// Bytes without a pattern.
std::string random_bytes(std::size_t size);

Text make_text(std::string narrow);

// `text` as often as it takes to have `size` characters.
std::string repeated(std::string_view text, std::size_t size);

}  // namespace bench

#endif  // KORVANE_BENCH_INPUTS_H_
