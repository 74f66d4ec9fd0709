/*
 * Tests the link picked for a list row's product page and the check that accepts only http and
 * https addresses.
 */
#include "browser/model/ProductUrl.h"

#include <gtest/gtest.h>

namespace browser {
namespace {

TEST(ProductUrl, IsTheToolsOwnAddressElseTheMakersJapaneseOne) {
  ToolListItem row;
  row.maker.URL_JP = "https://maker.example.jp/";
  row.maker.URL_EN = "https://maker.example.jp/en/";
  // With no address of its own, the tool takes the maker's Japanese address, and the English one
  // is not chosen.
  EXPECT_EQ(ProductUrl(row), "https://maker.example.jp/");
  row.tool.URL = "https://maker.example.jp/products/em4";
  EXPECT_EQ(ProductUrl(row), "https://maker.example.jp/products/em4");
  row.tool.URL.clear();
  row.maker.URL_JP.clear();
  // With neither address set, the result is empty even though the English address remains.
  EXPECT_EQ(ProductUrl(row), "");
}

TEST(IsWebAddress, AcceptsOnlyHttpAndHttps) {
  const struct {
    const char* address;
    bool web;
  } cases[] = {
      {"https://maker.example.jp/", true},
      {"http://maker.example.jp/p?id=1", true},
      {"HTTPS://MAKER.EXAMPLE.JP/", true},
      {"", false},
      {"/usr/bin/xterm", false},
      {"file:///etc/passwd", false},
      {"ftp://maker.example.jp/", false},
      {"javascript:alert(1)", false},
      {" https://maker.example.jp/", false},
      {"https:/maker.example.jp/", false},
      {"maker.example.jp", false},
  };
  // The scheme matches regardless of case, but it must open the text and be followed by two
  // slashes. Other schemes, paths and bare host names are rejected.
  for (const auto& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.web) << c.address;
}

}  // namespace
}  // namespace browser
